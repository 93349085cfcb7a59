/*
 * Turns a pack type into flags and picture numbers, then shows the matching part of the popup.
 * _Init sets that state and calls Open, which hides what an earlier opening left behind and lets
 * ActiveGiftPack turn on what the flags ask for. The ordinary packs get their OK button at once,
 * while the holiday pack runs a timed routine that adds coins and brings the button last.
 */
#include "menus/popups/popup_gift_pack.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/utils.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/words.h"

namespace brawlora {
namespace {

constexpr int kPurchaseClip = 4;

struct PackLayout {
  int heroPicture;
  /// Shown in the normal presentation only; -1 for none.
  int coinPicture;
};

/// By `PACK`, from the starter pack to the last of the hero packs.
constexpr std::array<PackLayout, 9> kHeroPacks{
    {{0, 0}, {1, -1}, {2, 1}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}}};

/// The art of each hero pack, and the heaps of coins that come with some.
Picture PackPicture(int index) { return kit::Art(fmt::format("packs/{}", index + 1)).picture; }
constexpr std::array kCoinPictures{"coins_4", "coins_5"};

}  // namespace

// All flags and both picture numbers are reset first, as the same popup may have shown another
// pack before.
void PopupGiftPack::_Init(PACK typePack) {
  isNormalPack = isDoubleCoin = isRemoveAds = isNoelPack = false;
  idSprChar = -1;
  idSprCoin = -1;
  const int pack = static_cast<int>(typePack);
  if (pack >= static_cast<int>(PACK::StarterPack) && pack <= static_cast<int>(PACK::MoltarLastFormPack)) {
    // The row is the pack's value less one, so StarterPack must be 1 and the table needs a row for
    // each value up to MoltarLastFormPack. Value 3 takes row 2, {2, 1}: the picture packs/3 with
    // coins_5, or with no coins in the review presentation, where idSprCoin stays -1.
    const PackLayout& layout = kHeroPacks[static_cast<std::size_t>(pack - 1)];
    isNormalPack = true;
    idSprChar = layout.heroPicture;
    if (!IsForReview()) idSprCoin = layout.coinPicture;
  }
  isDoubleCoin = typePack == PACK::DoubleCoinPack;
  isRemoveAds = typePack == PACK::RemoveAdsPack;
  isNoelPack = typePack == PACK::NoelPack;
  Open();
}

void PopupGiftPack::Open() {
  EnsureBuilt();
  FormBase::Open();
  if (VariableSystem::IsSound) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(kPurchaseClip);
  }
  OnResetAll();
  ActiveGiftPack();
}

void PopupGiftPack::OnResetAll() {
  // A routine still running from an earlier opening would otherwise go on to add its coins and
  // show OK in the popup as newly opened.
  noel_.Stop();
  for (const Ref<GameObject>& part :
       {btnOk, objDoubleCoin, objRemoveAds, objNoel, objLight, objNormal, objCoinNoel, objEffNoel}) {
    part->SetActive(false);
  }
  imgCoin->Owner().SetActive(false);
}

void PopupGiftPack::ActiveGiftPack() {
  if (isNormalPack) {
    objNormal->SetActive(true);
    imgAvtChar->SetPicture(PackPicture(idSprChar));
    if (idSprCoin >= 0 && idSprCoin < std::ssize(kCoinPictures)) {
      imgCoin->SetPicture(kit::Art(kCoinPictures[static_cast<std::size_t>(idSprCoin)]).picture);
      imgCoin->Owner().SetActive(true);
    }
    btnOk->SetActive(true);
  }
  if (isDoubleCoin) {
    objDoubleCoin->SetActive(true);
    btnOk->SetActive(true);
  }
  if (isRemoveAds) {
    objRemoveAds->SetActive(true);
    btnOk->SetActive(true);
  }
  if (isNoelPack) {
    objNoel->SetActive(true);
    // The routine ends with the closed gift turned off and OnResetAll does not touch it, so it has
    // to be turned on again here.
    objEaster->SetActive(true);
    objLight->SetActive(true);
    SetGiftNoel();
  }
}

void PopupGiftPack::SetGiftNoel() {
  noel_.Stop();
  noel_ = Run(IEGiftNoel());
}

// Counted from the start, the glow comes at 2 seconds, the coins at 2.5 and the OK button at 3.5.
// The coins are added in the same step that reveals them: a routine stopped before then grants
// nothing, and one stopped later has already paid.
Routine PopupGiftPack::IEGiftNoel() {
  co_await Seconds(kNoelGlow);
  objEffNoel->SetActive(true);
  co_await Seconds(kNoelOpen);
  objEaster->SetActive(false);
  objLight->SetActive(false);
  objCoinNoel->SetActive(true);
  noelCoins = Random().Range(kNoelCoinsFrom, kNoelCoinsTo);
  VariableSystem::AddCoins(noelCoins);
  VariableSystem::LogResource("source", "eastereggnoel", noelCoins);
  txtCoinNoel->SetText("+" + Utils::formatStringWithDot(noelCoins));
  co_await Seconds(kNoelOk);
  btnOk->SetActive(true);
}

// Reads the OK button itself instead of a separate flag, so it is false before the popup is built
// and, for the holiday pack, until the routine ends.
bool PopupGiftPack::CanClose() const { return btnOk && btnOk->IsActiveSelf(); }

void PopupGiftPack::_OnClickOk() {
  PlaySoundClick();
  Close();
}

}  // namespace brawlora
