/*
 * Climbs the tower mode floor by floor in a full match and checks what a won floor pays and what
 * the hero takes to the next one. Play starts the climb from a script line, AwaitFloor brings it
 * to a running floor, and WinFloor beats the enemy and waits for the floor after. Coins are
 * compared with a count noted beforehand, so the purse at the start does not matter.
 */
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "modes/tower/data_tower_mode.h"
#include "modes/tower/popup_select_item.h"
#include "online/store/cc_iap.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

class TowerFloors : public MatchTest {
 protected:
  /// Starts the match as soon as the intro is over, whatever is on offer: the item picker is put aside untouched.
  void AwaitFloor() {
    ASSERT_TRUE(Game().WaitUntil([] { return !Match().isEndMatch; }, 15));
    Play("wait 4.1");
    if (Match().popupSelectItem->isOpened) Match().popupSelectItem->Close();
    Match().StartClock();
    Match().isTesting = true;
  }

  // Finish has to leave isEndMatch raised, or the wait in AwaitFloor would pass at once on the
  // floor just won.
  void WinFloor() {
    Finish(Enemy());
    AwaitFloor();
  }

  /// Starts the climb with the floors' interstitial due every so many floors, counting those shown.
  void ClimbCountingInterstitialsEvery(int floors) {
    Play("battle tower");
    AwaitFloor();
    // Hooked up once floor 1 is running, so whatever was shown on the way there is not counted.
    Links().showInterstitial = [this] { ++interstitials; };
    CC_Interface::current->indexShowAdsPowerMode = floors;
  }

  int interstitials = 0;
};

TEST_F(TowerFloors, AWonFloorPaysAndTheHeroGoesOnAsItIs) {
  ClimbCountingInterstitialsEvery(2);
  const int coins = VariableSystem::Coins;
  Hero().Hp = 123;

  for (int floor = 1; floor <= 3; ++floor) WinFloor();
  // The rewards of floors 1 to 3, 694 coins together; the purse must have grown by the same sum.
  EXPECT_EQ(Match().coinAllPC, 200 + 230 + 264);
  EXPECT_EQ(VariableSystem::Coins, coins + Match().coinAllPC);
  EXPECT_EQ(VariableSystem::Soul1, 1);
  EXPECT_EQ(Match().lstGiftSoulsInTower.size(), 1u);
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(Enemy().Hp, DataTowerMode::Instance()->hpCurrent);
  Play(R"(expect keyFloorCurrent == 4
          expect keyFloorSaved == 4
          expect CoinPCGifted_3 == true
          expect hero.hp == 123
          expect hero.x == -4)");
}

TEST_F(TowerFloors, NeitherRemovedAdsNorTheWeeklyMembershipSeeTheFloorsInterstitial) {
  ClimbCountingInterstitialsEvery(1);
  VariableSystem::IsRemoveAds = true;
  WinFloor();
  EXPECT_EQ(interstitials, 0) << "removed ads";
  // Switched off again so that the second win is covered by the membership alone, whose expiry
  // lies a day (86400 s) ahead.
  VariableSystem::IsRemoveAds = false;
  CC_IAP::current->subInformation = CC_IAP::SubInfor{
      .idSub = "brw_vipweekly", .isSubcribe = true, .expireDate = VariableSystem::GetNow().AddSeconds(86400)};
  WinFloor();
  CC_IAP::current->subInformation.reset();
  EXPECT_EQ(interstitials, 0);
  WinFloor();
  EXPECT_EQ(interstitials, 1) << "without either, every floor has it";
}

TEST_F(TowerFloors, AFloorWithASoulHoldsItsRewardBackForTheDrop) {
  Play("battle tower");
  SkipAds();
  AwaitFloor();
  // In game seconds after the last blow. Floor 1 gives no soul, so its coins come 2 s after the burst; floor 2 drops
  // its soul 0.5 s after the burst, and pays 3.2 s after that.
  for (const auto& [soulAt, paidAt] : {std::pair{0.0f, 3.6f}, {2.1f, 5.3f}}) {
    // Both rows put the burst 1.6 s after the blow: 1.6 + 2 = 3.6 for floor 1, then 1.6 + 0.5 =
    // 2.1 for the soul and 2.1 + 3.2 = 5.3 for the coins of floor 2.
    const int coins = VariableSystem::Coins, souls = VariableSystem::Soul1;
    Finish(Enemy());
    const double blow = Time::Elapsed();
    // Counts from the blow and not from the call, so the wait for the coins includes the wait for
    // the soul before it.
    const auto secondsUntil = [&](const std::function<bool()>& condition) {
      EXPECT_TRUE(Game().WaitUntil(condition, 20));
      return Time::Elapsed() - blow;
    };
    if (soulAt > 0) {
      EXPECT_NEAR(secondsUntil([&] { return VariableSystem::Soul1 > souls; }), soulAt, 0.05);
    }
    EXPECT_NEAR(secondsUntil([&] { return VariableSystem::Coins > coins; }), paidAt, 0.05);
    EXPECT_EQ(VariableSystem::Soul1, soulAt > 0 ? souls + 1 : souls);
    AwaitFloor();
  }
}

TEST_F(TowerFloors, AFallAfterAWonFloorIsStillOfferedTheRevive) {
  Play("battle tower");
  SkipAds();
  AwaitFloor();
  WinFloor();
  Finish(Hero());
  Play("wait 0.5\nrevive\nwait 3\nexpect running == true");
  EXPECT_EQ(Hero().Hp, Hero().MaxHp);
  Finish(Hero());
  // The revive of this run is spent, so the second fall gets no offer and the command reports an
  // error.
  EXPECT_FALSE(Match().IsReviveOnOffer());
  EXPECT_NE(ErrorOf("revive"), "");
}

TEST_F(TowerFloors, CarriedItemsAndTheResumeGiftComeOnceInARun) {
  Play("battle tower level=10");
  SkipAds();
  DataTowerMode& tower = *DataTowerMode::Instance();
  tower.AddItem(ItemPCMode::AtkUpLv1);
  // Noted before the first floor starts. A gift repeated on the second floor would show as extra
  // coins, and an item applied twice as 1.21 times the damage instead of 1.1.
  const int coins = VariableSystem::Coins + tower.coinGiftsAll + tower.coinInFloors;
  const float damage = Hero().Damage;
  AwaitFloor();
  WinFloor();
  EXPECT_EQ(VariableSystem::Coins, coins);
  EXPECT_FLOAT_EQ(Hero().Damage, damage * 1.1f);
}

TEST_F(TowerFloors, ItemsRaiseTheHeroWithinItsLimits) {
  Play("battle tower");
  CharController& hero = Hero();
  hero.Hp = 500;
  hero.MaxHp = hero.MaxKi = 1000;
  hero.Ki = 0;
  hero.Damage = hero.damageSaved = 100;
  hero.MoveSpeed = 12;
  using enum ItemPCMode;
  for (const ItemPCMode item : {RegenHPLv1, MaxHpUpLv2, AtkUpLv3, MaxKiUpLv1, MaxSpeedUpLv3, MaxSpeedUpLv3, Berseker}) {
    Match().AddItem(item);
  }
  EXPECT_FLOAT_EQ(hero.Hp, 1000);
  EXPECT_FLOAT_EQ(hero.MaxHp, 1200);
  EXPECT_FLOAT_EQ(hero.damageSaved, 130);
  EXPECT_FLOAT_EQ(hero.Ki, 100);
  EXPECT_EQ(hero.MoveSpeed, 19);
  EXPECT_TRUE(hero.isBerseker && !hero.isLastChance);
  // Hp stands at 1000 of 1200 here, so a regen may add 200 at most and has to stop at the maximum.
  Match().AddItem(RegenHPLv3);
  EXPECT_EQ(hero.Hp, hero.MaxHp);
}

TEST_F(TowerFloors, AFloorWonAsTheApeIsFollowedByTheHero) {
  Game();
  const auto& heroes = Tables::Heroes().listCharacterData;
  const HeroID id = std::ranges::find(heroes, SkillSpecialID::Gorvan, &CharacterData::skillId)->id;
  Play(fmt::format("battle tower hero={} breakthrough=10", id));
  SkipAds();
  AwaitFloor();
  const CharController* hero = &Hero();
  Play("tap special\nwait 2.5");
  ASSERT_EQ(Hero().character, Characters::Gorvan);
  WinFloor();
  EXPECT_EQ(&Hero(), hero);
  EXPECT_FALSE(Match().charGorvan->IsLive());
  // A floor starts with the hero at x = -4, so passing 4 shows that the controls move the restored
  // hero.
  Play("tap teleport\nwait 0.5\nexpect hero.x > 4");
}

TEST_F(TowerFloors, AFloorWonDuringABoostStartsTheNextWithoutIt) {
  Game();
  const auto& heroes = Tables::Heroes().listCharacterData;
  const HeroID id = std::ranges::find(heroes, SkillSpecialID::Bersek, &CharacterData::skillId)->id;
  Play(fmt::format("battle tower hero={} breakthrough=10", id));
  SkipAds();
  AwaitFloor();
  const float damage = Hero().Damage;
  Play("tap special\nwait 2.5");
  ASSERT_GT(Hero().Damage, damage);
  WinFloor();
  EXPECT_EQ(Hero().Damage, damage);
  EXPECT_FALSE(Hero().isUsingBreakThrough || Hero().skeletonAura->IsActiveSelf());
}

}  // namespace
}  // namespace brawlora
