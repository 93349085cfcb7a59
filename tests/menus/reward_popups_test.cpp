/*
 * Drives the reward popups directly through the menu manager's pointers, then checks what they
 * show. The fixture first plays up to the main menu, and each test then calls a popup's init
 * method with chosen amounts or ids. Checks on displayed text wait for the popup to appear and
 * read the screen's texts, while the others read the popup's own fields at once.
 */
#include "engine/ui/label.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/words.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/popups/popup_gift_pack.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class RewardPopups : public PlayTest {
 protected:
  RewardPopups() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}; }
  void SetUp() override { Play("until FormMenu\nwait 1.5"); }

  static MenuManager& Menu() { return *MenuManager::Instance(); }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    const Json screen = Play("screen");
    for (const Json& text : screen["texts"].Items()) texts.push_back(text.AsString());
    return texts;
  }
  // Matches a whole text, not a part of one, and reads the screen afresh on every call, so any
  // wait must come before it.
  bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }
};

TEST_F(RewardPopups, AmountsAreGroupedByThousandsButTheGiftCodesSoulsAreNot) {
  Menu().formPopupGetCoin->_Init(1234567, 0);
  Play("wait 0.4");
  EXPECT_TRUE(Shows("+1.234.567"));
  // With the 0.4 above, this makes 3.1 seconds, by which time the popup has closed with no tap.
  Play("wait 2.7");
  EXPECT_FALSE(Menu().formPopupGetCoin->isOpened);

  // Souls alone: only their row, with the picture of kind 3 counted from 1.
  Menu().formPopupGetMoreGift->_InitGiftMore(0, 0, 3, 1500);
  Play("wait 0.4");
  EXPECT_TRUE(Shows("+1500"));
  EXPECT_FALSE(Shows("+0"));
  EXPECT_EQ(Menu().formPopupGetMoreGift->SoulShown(), kit::Art("soul_3").picture);
}

TEST_F(RewardPopups, ASoulKindThatDoesNotExistShowsNoPicture) {
  PopupGetCoin& souls = *Menu().formPopupGetSoul;
  souls._Init(5, 2);
  EXPECT_FALSE(souls.SoulShown().IsEmpty());
  // A valid kind was shown just before, so a picture left over from it would fail here.
  for (const int kind : {-1, 10, 99}) {
    souls._Init(5, kind);
    EXPECT_TRUE(souls.SoulShown().IsEmpty()) << kind;
  }
  PopupGetCoin& gift = *Menu().formPopupGetMoreGift;
  gift._InitGiftMore(10, 0, 11, 1);
  EXPECT_TRUE(gift.SoulShown().IsEmpty());
}

TEST_F(RewardPopups, AGiftedHeroIsNamedOnlyForTheNamedIds) {
  PopupGiftHero& popup = *Menu().formGiftHero;
  popup.Init(3);
  Play("wait 0.4");
  EXPECT_TRUE(popup.ShowsPicture());
  // The name is written in capitals.
  std::string named = Roster::Get().Hero(*PopupGiftHero::HeroShownAs(3)).name;
  // The cast to unsigned char matters because toupper is undefined for negative values, which
  // bytes of accented letters can be.
  std::ranges::transform(named, named.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  EXPECT_TRUE(Shows(named));
  popup.Close();
  Play("wait 1");
  // This id has a picture but sets no name, so the text left by id 3 is still on screen.
  popup.Init(PopupGiftHero::kNamedIds);
  Play("wait 0.4");
  EXPECT_TRUE(popup.ShowsPicture());
  EXPECT_TRUE(Shows(named));
  // The wheel's heroes are shown as themselves.
  EXPECT_EQ(PopupGiftHero::HeroShownAs(5), 15);
  EXPECT_EQ(PopupGiftHero::HeroShownAs(6), 33);
  EXPECT_EQ(PopupGiftHero::HeroShownAs(20), PopupGiftHero::kFirstHero + 20);
  // An id with no hero shows no picture, rather than whatever was there.
  for (const int id : {-1, 1000}) {
    popup.Init(id);
    EXPECT_FALSE(popup.ShowsPicture()) << id;
    EXPECT_FALSE(PopupGiftHero::HeroShownAs(id));
  }
}

TEST_F(RewardPopups, TheHolidayPackAddsItsBonusOnceAndOnlyThenCanBeClosed) {
  PopupGiftPack& popup = *Menu().formGiftPack;
  // Read before the popup opens, since the bonus is known only as the difference in the balance.
  const int before = VariableSystem::Coins.Get();
  popup._Init(PACK::NoelPack);
  Play("wait 3.2");
  EXPECT_FALSE(popup.CanClose());
  const int bonus = VariableSystem::Coins.Get() - before;
  EXPECT_GE(bonus, PopupGiftPack::kNoelCoinsFrom);
  EXPECT_LT(bonus, PopupGiftPack::kNoelCoinsTo);
  EXPECT_EQ(bonus, popup.noelCoins);
  // The balance is compared again after OK, so a bonus paid a second time on closing would show.
  Play("wait 0.5\ntap PopupGiftPack/_OnClickOk\nwait 3");
  EXPECT_EQ(VariableSystem::Coins.Get() - before, bonus);
}

TEST_F(RewardPopups, PacksShowTheirCoinsOnlyInTheNormalPresentation) {
  PopupGiftPack& popup = *Menu().formGiftPack;
  popup._Init(PACK::SpecialPack);
  EXPECT_EQ(popup.idSprChar, 2);
  EXPECT_EQ(popup.idSprCoin, 1);
  EXPECT_TRUE(popup.CanClose());
  popup._Init(PACK::BluePack);
  EXPECT_EQ(popup.idSprCoin, -1);
  // The flag must be set before the init call, which picks the sprites; -1 stands for no sprite,
  // while 0 is a real index.
  CC_Interface::current->isForReview = true;
  popup._Init(PACK::StarterPack);
  EXPECT_EQ(popup.idSprChar, 0);
  EXPECT_EQ(popup.idSprCoin, -1);
  popup._Init(PACK::DoubleCoinPack);
  EXPECT_TRUE(popup.isDoubleCoin);
  EXPECT_EQ(popup.idSprChar, -1);
  // Reached even when a check above fails, as EXPECT does not end the test, so the shared flag is
  // always put back.
  CC_Interface::current->isForReview = false;
}

}  // namespace
}  // namespace brawlora
