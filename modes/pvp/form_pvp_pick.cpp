// The timed pick of a hero for a PvP match, and the player's side of it.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/tables.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/pvp/form_pvp.h"
#include "modes/pvp/item_hero_pvp.h"
#include "modes/pvp/leagues.h"
#include "modes/pvp/opponent_maker.h"
#include "modes/select/form_vs.h"
#include "modes/select/hero_looks.h"

namespace brawlora {
namespace {

constexpr int kPercent = 100;
constexpr float kGlide = 0.3f;

/// "S1" is shown as "S+".
std::string ShownRank(RankID rank) {
  std::string name(NameOf(rank));
  std::ranges::replace(name, '1', '+');
  return name;
}

}  // namespace

void FormPvP::InitSelectChar() {
  EnsureBuilt();
  objPopupSelectHero->SetActive(true);
  // Whether it came by the search or an invitation, the wait is over once the pick shows.
  objLoading->SetActive(false);

  const League& league = CurrentLeague();
  int matches = 0, wins = 0;
  for (int i = 0; i < std::ssize(Leagues::All()); ++i) {
    matches += Leagues::StoredMatches(i);
    wins += Leagues::StoredWins(i);
  }
  for (const Ref<ItemHeroPvP>& tile : arrItemPvP) {
    const HeroID id = tile->ID;
    const bool owned = id < std::ssize(DataCache::arrCharData) && DataCache::arrCharData[std::size_t(id)].isUnlock;
    tile->DisableCannotSelect();
    tile->OnDeselected();
    tile->_Init(id, owned);
    if (owned && !league.Admits(DataCache::arrCharData[std::size_t(id)].rank)) tile->OnCannotSelect();
  }
  ArrangeHeroTiles();

  std::vector<std::string> ranks;
  ranks.reserve(league.rankCanPlay.size());
  for (const RankID rank : league.rankCanPlay) ranks.push_back(ShownRank(rank));
  txtNote->SetText(fmt::format("{} {}", Localize(Key::TitleCanChooseHero), fmt::join(ranks, ", ")));

  // Only the strongest hero that the league admits is chosen for the player.
  const HeroID strongest = VariableSystem::GetStrongestHeroBP(league);
  VariableSystem::IDHeroPvpSelected = strongest;
  SetInfor(strongest, true);

  playerCorner_.txtTotalWinning->SetText(std::to_string(VariableSystem::TotalCoinInPvp.Get()));
  winRatePlayer = matches <= 0 ? 0 : std::clamp(TruncateToInt(float(wins) / float(matches) * kPercent), 0, kPercent);
  playerCorner_.txtWinRate->SetText(fmt::format("{}%", winRatePlayer));
  VariableSystem::leagueMatch.matchWinInLeague = Leagues::StoredWins(IdLeagueCurrent);
  VariableSystem::leagueMatch.matchPlayedInLeague = Leagues::StoredMatches(IdLeagueCurrent);
  txtMatchWon->SetText(matches == 0 ? "0/0" : fmt::format("{}/{}", wins, matches));
  txtStrongestHero->SetText(VariableSystem::NameHeroStrongest.Get());
  playerCorner_.player.Show(strName, IdAvt, IdNational, VariableSystem::IsVipPvp == 1);
  const LeagueMatch& match = VariableSystem::leagueMatch;
  enemyCorner_.player.Show(match.NameBot, match.IdAvtBot, match.IdNationalBot, match.IsComVip);
  enemyCorner_.figure->Owner().SetActive(false);
  objLoadingWait->SetActive(true);
  objArrowEnemy->SetActive(false);

  pickCountdown_.Stop();
  pickCountdown_ = Run(IERunTimeToPlay(1));
}

// Owned heroes come first, in the order of the table, and the choice is in view.
void FormPvP::ArrangeHeroTiles() {
  int place = 0;
  for (const Ref<ItemHeroPvP>& tile : arrItemPvP) {
    if (tile->isUnlock) tile->Owner().SetSiblingIndex(place++);
  }
  heroStrip_->ScrollTo(0);
}

Routine FormPvP::IERunTimeToPlay(float time) {
  int countdown = kPickSeconds;
  timeCountdown = kPickSeconds;
  txtTimeCountdown->SetText(std::to_string(countdown));
  co_await Seconds(time);
  while (countdown > 0) {
    --countdown;
    --timeCountdown;
    txtTimeCountdown->SetText(std::to_string(countdown));
    co_await Seconds(time);
  }
  Log::Info("TO PlayGame");
  // The opponent is sized from the hero that will fight, whatever the pick last showed.
  MeasureSelected();
  RandomEnemy();
  co_await Seconds(kRevealSeconds);
  VariableSystem::IDSelected = IdSelect;
  objPopupSelectHero->SetActive(false);
  MenuManager::Instance()->formVS->Open();
}

void FormPvP::_OnClickSelectHero(HeroID id) {
  if (timeCountdown <= 0) return;
  PlaySoundClick();
  SetInfor(id, true);
}

void FormPvP::SetInfor(HeroID id, bool isForPlayer) {
  if (id < 0 || id >= std::ssize(DataCache::arrCharData)) return;
  if (!isForPlayer) {
    // The opponent's side only shows its hero: the player's figures stay those of the player's hero.
    SetActiveHero(enemyCorner_, id);
    return;
  }
  ItemHeroPvP* tile = id < std::ssize(arrItemPvP) ? arrItemPvP[std::size_t(id)].Get() : nullptr;
  if (!tile || !tile->isUnlock || tile->isCannotSelected) return;
  if (IdSelect >= 0 && IdSelect < std::ssize(arrItemPvP)) arrItemPvP[std::size_t(IdSelect)]->OnDeselected();
  IdSelect = id;
  tile->_OnClickSelected();
  playerCorner_.txtName->SetText(DataCache::arrCharData[std::size_t(id)].name);
  MeasureSelected();
  SetActiveHero(playerCorner_, id);
  if (auto* scroll = tile->Owner().GetInParents<ScrollView>()) scroll->ScrollIntoView(tile->Owner(), kGlide);
}

void FormPvP::MeasureSelected() {
  if (IdSelect < 0 || IdSelect >= std::ssize(DataCache::arrCharData)) return;
  const CharacterData& hero = DataCache::arrCharData[std::size_t(IdSelect)];
  battlePowerSelected = TruncateToInt(
      OpponentMaker::PowerAt(hero, static_cast<float>(hero.level), VariableSystem::SetValueRank(hero.rank)));
  if (hero.indexBreakthrough > 0) {
    factorMoreBreakThourgh = Tables::Ingame().BreakThroughAt(hero.indexBreakthrough).factorBP;
    VariableSystem::leagueMatch.BPPlayer = TruncateToInt(factorMoreBreakThourgh * float(battlePowerSelected));
  } else {
    factorMoreBreakThourgh = 0;
    VariableSystem::leagueMatch.BPPlayer = battlePowerSelected;
  }
}

// Every preview is drawn from the roster, as in the fight, so a hero looks the same on both.
void FormPvP::SetActiveHero(const Corner& corner, HeroID id) {
  corner.figure->SetLook(HeroLook(id).look);
  corner.figure->color = HeroTint(id);
  corner.figure->Owner().SetActive(true);
}

}  // namespace brawlora
