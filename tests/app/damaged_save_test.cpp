// A store that holds values the game never writes, as an old version, a hand-edited file or a damaged disk may leave
// them: ids, levels, indexes and languages out of range, values of the wrong kind, and dates that do not read. The
// game must start on it, show its menu, and take the player through the screens that read those values and into a
// fight, without a crash or a sanitizer's report. Every row runs in both presentations: the review presentation reads
// its own heroes and its own packs, and comes from a served configuration that an earlier run kept.
#include "foundation/platform/presentation.h"
#include "foundation/platform/remote_config.h"
#include "menus/menu_manager.h"
#include "menus/shop/form_select_pack.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct DamagedSave {
  const char* name;
  std::vector<std::string> set;
};

/// A returning player, so that the menu comes first; each row adds its damage.
const std::vector<std::string> kReturning = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1",
                                             "keyTutorialVersus=int:1", "levelStoryMax_=int:40"};

const DamagedSave kDamage[] = {
    {"HeroIdsOutOfRange",
     {"idHeroSelected_=int:100000", "idHeroSelectedHuman_=int:-7", "keyIdHeroSelectedPvp=int:-1",
      "keyIDHeroStrongest=int:99999", "keyIDHeroStrongestAll=int:-3"}},
    {"HeroProgressOutOfRange",
     {"Char_Level_0=int:-50", "Char_Level_1=int:2000000000", "Char_IndexBreakthrough_0=int:9999",
      "Char_IndexBreakthrough_1=int:-4", "Char_Unlock_2=text:maybe"}},
    {"StoryOutOfRange",
     {"levelStoryMax_=int:2000000000", "keyStarOnLevel0=int:77", "keyStarOnLevel1=int:-2", "keyStarCollect=int:-100",
      "Level_Unlock_9999=text:true"}},
    {"NegativeLevelAndFloors",
     {"levelStoryMax_=int:-20", "keyFloorCurrent=int:-5", "keyFloorSaved=int:1000000", "keyIndexJoinPowerMode=int:-9"}},
    {"LanguagesOutOfRange", {"keyLanguage=int:99"}},
    {"LanguageOfTheWrongKind", {"keyLanguage=text:Klingon"}},
    {"NegativeLanguage", {"keyLanguage=int:-1"}},
    {"IndexesOutOfRange",
     {"keyAvtSelected=int:5000", "keyIDNational=int:-2", "keyIDPlayChallenge=int:77", "keyDayOfYearPack=int:900",
      "keyCountIndShowX2=int:-1"}},
    {"WrongKinds",
     {"Coins=text:lots", "keyPvpCoin=double:-1e300", "levelStoryMax_=text:high", "isSound=text:loud",
      "keyPvpPointNewSeason=text:none", "keySoul1=float:3.5", "idHeroSelected_=bool:true"}},
    {"NegativeCurrencies", {"Coins=int:-500", "keyPvpCoin=int:-1", "keySoul1=int:-3", "keySoul10=int:-2000000000"}},
    {"UnreadableDates",
     {"nextspinFreeTIme=text:yesterday", "nextspin=text:2027-13-45T99:99:99", "WatchedvideoCoin_FreeShop=text:",
      "keytimeVideoAdsTurnApe=text:9999-12-31T23:59:59", "keyPrevDay=int:-400", "keyResetDay=int:100000"}},
    // Read by the review presentation alone.
    {"ReviewHeroesOutOfRange",
     {"Char_Level_Human_0=int:-50", "Char_Level_Human_1=int:2000000000", "Char_IndexBreakthrough_Human_0=int:9999",
      "Char_IndexBreakthrough_Human_1=int:-4", "Char_Unlock_Human_2=text:maybe", "Char_Unlock_Human_99999=text:True",
      "idHeroSelectedHuman_=int:100000", "keyIDHumanStrongest=int:99999", "keyIdHumanStrongestAll=int:-3",
      "keyStrongestHumanBP=int:-1", "keyNameHumanStrongest=int:5"}},
    {"ReviewPacksOfTheWrongKind",
     {"keyStarterPackHuman=int:-5", "keyBestValuePackHuman=text:yes", "keyGodPackHuman=int:7",
      "keyMoltarLastFormPackHuman=double:1e300", "PurchaseOkPackHuman_0=int:-3", "PurchaseOkPackHuman_1=text:x"}},
};

struct Presentation {
  const char* name;
  bool review;
};
const Presentation kPresentations[] = {{"Usual", false}, {"Review", true}};

class DamagedSaves : public PlayTest, public testing::WithParamInterface<std::tuple<DamagedSave, Presentation>> {
 protected:
  static bool Review() { return std::get<Presentation>(GetParam()).review; }
};

TEST_P(DamagedSaves, StartAndGoThroughTheScreensThatReadThem) {
  options.set = kReturning;
  const DamagedSave& damage = std::get<DamagedSave>(GetParam());
  options.set.insert(options.set.end(), damage.set.begin(), damage.set.end());
  if (Review()) {
    // The review presentation from the first frame on, as after a run that was served it.
    options.beforeStart = [] {
      DataRemote served;
      served.Adr_OnModeFake_NewVersion = served.isChangeModeFake_OldVersion = true;
      RemoteConfigManager::SetConfig({.data = served});
    };
  }
  Play("until FormMenu 15\nwait 1.5");
  ASSERT_EQ(IsForReview(), Review());
  MenuManager& menu = *MenuManager::Instance();
  (Review() ? menu.formSelectPackHuman : menu.formSelectPack)->Open();
  Play(Review() ? "wait 0.5\nopen FormFlashSaleReview\nwait 0.5\nopen FormDragonMemberHuman"
                : "wait 0.5\nopen FormFlashSale\nwait 0.5\nopen FormBattlePass");
  Play(R"(wait 0.5
          open FormHero
          wait 0.5
          open FormStory
          wait 0.5
          open FormSelectHeroStory
          wait 0.5
          open FormShop
          wait 0.3
          open FormSoulManager
          wait 0.3
          open FormTowerMode
          wait 0.3
          open FormSetting
          wait 0.3
          battle story
          until melee 20
          fight 2)");
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaves,
                         testing::Combine(testing::ValuesIn(kDamage), testing::ValuesIn(kPresentations)),
                         [](const testing::TestParamInfo<DamagedSaves::ParamType>& info) {
                           return std::string(std::get<DamagedSave>(info.param).name) + "_" +
                                  std::get<Presentation>(info.param).name;
                         });

}  // namespace
}  // namespace brawlora
