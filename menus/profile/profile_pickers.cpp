/*
 * Runs the avatar and nation pickers: each opening marks the stored choice, and a tap passes the
 * entry to the host, moves the mark and closes. The host decides whether the choice is stored.
 */
#include "menus/profile/profile_pickers.h"

#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "foundation/fighters/roster.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/profile_chooser.h"

namespace brawlora {
namespace {

/// Marks the entry whose id is `id`, and no other.
template <class Entry>
void MarkOnly(const std::vector<Ref<Entry>>& entries, int id) {
  // An id that matches no entry clears every mark.
  for (const Ref<Entry>& entry : entries) entry->ShowMark(entry->ID == id);
}

}  // namespace

const FighterLook& ItemAvtSelect::GetAvt() const { return Profile::AvatarLook(ID); }

void ProfilePicker::Open() {
  EnsureBuilt();
  _Init();
  FormBase::Open();
}

void PopupSelectAvatar::_Init() {
  CheckAvtAvaiable();
  Mark(Prefs().GetInt(KeyData::keyIdAvtSelected));
}

void PopupSelectAvatar::Mark(int id) {
  EnsureBuilt();
  MarkOnly(arrItemAvtSelect, id);
}

void PopupSelectAvatar::CheckAvtAvaiable() {
  // Checked on every opening, so a hero gained since the last one appears. Hidden entries stay in
  // the list, which keeps positions equal to ids.
  for (const Ref<ItemAvtSelect>& item : arrItemAvtSelect) item->Owner().SetActive(DataCache::IsHeroOwned(item->ID));
}

void PopupSelectAvatar::_OnClickSelectAvt(int id) {
  PlaySoundClick();
  // The id serves as the index too, because Build adds the entries in order from 0.
  if (host) host->_OnClickSelectAvt(*arrItemAvtSelect[static_cast<std::size_t>(id)]);
  Mark(id);
  Close();
}

void PopupSelectNational::_Init() { Mark(Prefs().GetInt(KeyData::keyIDNational)); }

void PopupSelectNational::Mark(int id) {
  EnsureBuilt();
  MarkOnly(arrItemFlagNationals, id);
}

void PopupSelectNational::_OnClickSelectNational(int id) {
  PlaySoundClick();
  if (host) host->_OnClickSelectNational(*arrItemFlagNationals[static_cast<std::size_t>(id)]);
  Mark(id);
  Close();
}

}  // namespace brawlora
