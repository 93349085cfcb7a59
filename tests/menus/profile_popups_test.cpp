// The player's public profile: the suggested first name, the rules for a name, the paid rename and its doubling price,
// the pickers and the nations' table.
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/draw/picture.h"
#include "engine/services/device.h"
#include "engine/services/json.h"
#include "engine/services/store.h"
#include "foundation/localization/localize.h"
#include "foundation/player/key_data.h"
#include "menus/menu_manager.h"
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/popup_change_infor_user.h"
#include "menus/profile/popup_create_name.h"
#include "modes/pvp/form_pvp.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class ProfilePopups : public PlayTest {
 protected:
  // The purse of 100 is what the expected balances below are reckoned from.
  ProfilePopups() {
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyNamePlayer=text:Mira",
                   "keyPvpCoin=int:100"};
  }

  static MenuManager& Menu() { return *MenuManager::Instance(); }
  // Compares whole texts, not parts of them, so "40" would not be found in a label reading "-40".
  bool Shows(const std::string& text) {
    const Json screen = Play("screen");
    return std::ranges::any_of(screen["texts"].Items(), [&](const Json& shown) { return shown.AsString() == text; });
  }
  /// Opens the profile and adds `typed` to the name in it, as a player would.
  void TypeNewName(const std::string& typed) {
    // Typing adds to the kept name, so "Rex" gives "MiraRex", and Return ends the editing. An
    // empty `typed` leaves the field as it was. The popup's own buttons are left for the caller to
    // tap.
    Play(R"(until FormMenu
            wait 1.5
            open PopupChangeInforUser
            wait 0.6
            tap PopupChangeInforUser/name)");
    if (!typed.empty()) Play("type " + typed);
    Play("key Return down\nkey Return up");
  }
};

TEST_F(ProfilePopups, TheSuggestedNameIsStickAndTheDevicesLastTenCharactersAsDigits) {
  Game();
  // The last ten characters of the first identifier are 0a1b2c3d4e. Digits stay and letters count
  // from a as 1, giving 0112233445. "Ab" is shorter than ten, so it is used whole and without
  // padding, and capitals count like small letters: 12.
  for (const auto& [identifier, name] : {std::pair{"ffff0a1b2c3d4e", "Stick0112233445"}, {"Ab", "Stick12"}}) {
    Device().identifier = identifier;
    EXPECT_EQ(Profile::RandomNameStick(), name);
  }
}

TEST_F(ProfilePopups, ANameIsLettersAndDigitsOfAnyScript) {
  for (const char* name : {"Mira", "Stick0112233445", "Việt", "ユキ", "Joaõ", "李"}) {
    EXPECT_FALSE(Profile::HasSpecialCharacter(name)) << name;
  }
  // Spaces, underscores and punctuation are refused, the katakana middle dot among them, and so is
  // a byte that cannot occur in UTF-8.
  for (const char* name : {"a b", "a_b", "Zed!", "x.y", "ユ・キ", "\xff"})
    EXPECT_TRUE(Profile::HasSpecialCharacter(name)) << name;
}

// The saved count of 3 makes the price 5 doubled twice, 20, so 100 coins become 80. The count then
// moves to 4, and the popup shows the next price as -40.
TEST_F(ProfilePopups, TheThirdPaidRenameCostsTwentyAndTheNextIsShownAsForty) {
  options.set.push_back("keyCountChangeName=int:3");
  TypeNewName("Rex");
  EXPECT_TRUE(Shows("20"));
  Play(R"(tap PopupChangeInforUser/_OnCheckEditName
          wait 0.3
          tap PopupChangeInforUser/_OnConfirmChangeName
          wait 0.3)");
  EXPECT_EQ(Prefs().GetInt(KeyData::keyPvpCoin), 80);
  EXPECT_EQ(Prefs().GetString(KeyData::keyNamePlayer), "MiraRex");
  EXPECT_EQ(Prefs().GetInt("keyCountChangeName"), 4);
  EXPECT_TRUE(Shows("-40"));
  // It stays open for another change.
  EXPECT_TRUE(Menu().formPopupChangeInforUser->isOpened);
}

TEST_F(ProfilePopups, TheLobbysProfileButtonOpensItAndARenameReachesTheLobbyAtOnce) {
  Play(R"(until FormMenu
          wait 1.5
          open FormPvP
          wait 1
          tap FormPvP/_OnClickProfile
          wait 0.6
          tap PopupChangeInforUser/name
          type Rex
          key Return down
          key Return up
          tap PopupChangeInforUser/_OnCheckEditName
          wait 0.3
          tap PopupChangeInforUser/_OnConfirmChangeName
          wait 0.3
          tap PopupChangeInforUser/Close
          wait 0.6)");
  // No count is saved at the start, so this is the first paid rename and costs 5 of the 100 coins.
  EXPECT_EQ(Prefs().GetInt(KeyData::keyPvpCoin), 95);
  // The lobby's card and purse, without the lobby being opened again.
  EXPECT_EQ(Menu().formPvp->strName, "MiraRex");
  EXPECT_TRUE(Shows("MiraRex"));
  EXPECT_TRUE(Shows("95"));
}

TEST_F(ProfilePopups, TooFewPvpCoinsLeaveTheNameAndTheBalanceAsTheyWere) {
  options.set.push_back("keyCountChangeName=int:3");
  // This later entry overrides the 100 coins set by the fixture and leaves the player one short of
  // the price of 20.
  options.set.push_back("keyPvpCoin=int:19");
  TypeNewName("Rex");
  Play(R"(tap PopupChangeInforUser/_OnCheckEditName
          wait 0.3
          tap PopupChangeInforUser/_OnConfirmChangeName
          wait 0.3)");
  EXPECT_TRUE(Shows(Localize(Key::NotEnoughCoinPvp)));
  EXPECT_EQ(Prefs().GetInt(KeyData::keyPvpCoin), 19);
  EXPECT_EQ(Prefs().GetString(KeyData::keyNamePlayer), "Mira");
  EXPECT_EQ(Prefs().GetInt("keyCountChangeName", 1), 3);
}

TEST_F(ProfilePopups, ANameThatWillNotDoIsWarnedOfAndTheKeptOneComesBack) {
  // The names tried are "MiraRe x" and "Mira_Rex", which fail on the space and the underscore.
  for (const char* typed : {"Re x", "_Rex"}) {
    SCOPED_TRACE(typed);
    TypeNewName(typed);
    Play("tap PopupChangeInforUser/_OnCheckEditName\nwait 0.3");
    EXPECT_TRUE(Shows(Localize(Key::SpecialCharacters)));
    EXPECT_FALSE(Shows(Localize(Key::TitleWantChangeName)));
    // By now the warning has gone and the field is back to the kept name. The popup is then closed
    // so that the next pass can open it afresh.
    Play("wait 1.4");
    EXPECT_FALSE(Shows(Localize(Key::SpecialCharacters)));
    EXPECT_TRUE(Shows("Mira"));
    Play("tap PopupChangeInforUser/Close\nwait 0.8");
  }
  EXPECT_EQ(Prefs().GetInt(KeyData::keyPvpCoin), 100);
}

TEST_F(ProfilePopups, AnEmptyNewNameIsRefusedBeforeItCanBePaidFor) {
  TypeNewName("");
  // Holding Backspace for 1.5 seconds repeats it until the whole name is gone. The empty field
  // gets the same warning as a forbidden character, and the question that leads to paying never
  // appears.
  Play(R"(tap PopupChangeInforUser/name
          key Backspace down
          wait 1.5
          key Backspace up
          tap PopupChangeInforUser/_OnCheckEditName
          wait 0.3)");
  EXPECT_TRUE(Shows(Localize(Key::SpecialCharacters)));
  EXPECT_FALSE(Shows(Localize(Key::TitleWantChangeName)));
  EXPECT_EQ(Prefs().GetString(KeyData::keyNamePlayer), "Mira");
  EXPECT_EQ(Prefs().GetInt(KeyData::keyPvpCoin), 100);
}

// For an owner of the battle pass the first button is enough: no confirming tap is made, the name
// is saved and the popup closes. The purse stays at 100, and the count still reads as 1, so free
// renames do not raise the later price.
TEST_F(ProfilePopups, AMemberRenamesForFreeAndAtOnce) {
  options.set.push_back(fmt::format("{}=bool:true", KeyData::keyBoughtedBattlepass));
  TypeNewName("Rex");
  EXPECT_TRUE(Shows(Localize(Key::Free)));
  Play("tap PopupChangeInforUser/_OnCheckEditName\nwait 0.8");
  EXPECT_EQ(Prefs().GetString(KeyData::keyNamePlayer), "MiraRex");
  EXPECT_EQ(Prefs().GetInt(KeyData::keyPvpCoin), 100);
  EXPECT_EQ(Prefs().GetInt("keyCountChangeName", 1), 1);
  EXPECT_FALSE(Menu().formPopupChangeInforUser->isOpened);
}

TEST_F(ProfilePopups, ThePriceDoublesButNeverWrapsBelowZero) {
  Game();
  PopupChangeInforUser& popup = *Menu().formPopupChangeInforUser;
  // The price is 5 doubled count - 1 times. At count 30 that would be 5 * 2^29 = 2684354560, above
  // the largest int, 2147483647, so the price stops at that limit; 5000 checks a count far beyond
  // the width of an int.
  const std::pair<int, int> prices[] = {{1, 5},
                                        {2, 10},
                                        {3, 20},
                                        {4, 40},
                                        {30, std::numeric_limits<int>::max()},
                                        {5000, std::numeric_limits<int>::max()}};
  for (const auto& [count, price] : prices) {
    popup.countChangeName = count;
    EXPECT_EQ(popup.GetCoinNeedChangeName(), price) << count;
  }
}

TEST_F(ProfilePopups, TheFirstNameIsKeptWithTheChosenNationAndAvatarAndUploaded) {
  // Replaces the fixture's whole list, which drops the saved name; with a name kept,
  // CheckCreateName would return true and ask for nothing.
  options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"};
  options.server = true;
  bool named = false;
  Play("until FormMenu\nwait 1.5");
  // False means that a name is still needed. The popup is then open, and the callback has run by
  // the time a name has been accepted.
  EXPECT_FALSE(Menu().popupCreateName->CheckCreateName([&] { named = true; }));
  Play(R"(wait 0.6
          tap PopupCreateName/name
          key Backspace down
          wait 2
          key Backspace up
          tap PopupCreateName/_OnClickCreateName
          wait 0.3)");
  // Nothing is kept without a name.
  EXPECT_TRUE(Shows(Localize(Key::SpecialCharacters)));
  EXPECT_EQ(Prefs().GetString(KeyData::keyNamePlayer), "");
  Play(R"(tap PopupCreateName/name
          type Tamsin
          key Return down
          key Return up
          tap PopupCreateName/_OnClickOpenNational
          until PopupSelectNational
          wait 0.6
          tap PopupSelectNational/_OnClickSelectNational:7
          wait 0.8
          tap PopupCreateName/_OnClickCreateName
          wait 1)");
  EXPECT_TRUE(named);
  EXPECT_EQ(Prefs().GetString(KeyData::keyNamePlayer), "Tamsin");
  EXPECT_EQ(Prefs().GetInt(KeyData::keyIDNational), 7);
  EXPECT_FALSE(Menu().popupCreateName->isOpened);
  // Read from the server's own store and not from the game, so the name and nation are known to
  // have arrived there.
  const std::optional<std::string> uploaded = Game().Server()->Store().RandomProfile();
  ASSERT_TRUE(uploaded);
  EXPECT_EQ((*Json::Parse(*uploaded))["Name"].AsString(), "Tamsin");
  EXPECT_EQ((*Json::Parse(*uploaded))["IdNational"].AsInt(), 7);
  // With a name, the popup is not needed.
  EXPECT_TRUE(Menu().popupCreateName->CheckCreateName({}));
}

TEST_F(ProfilePopups, TheAvatarPickerOffersOnlyOwnedHeroes) {
  Play(R"(until FormMenu
          wait 1.5
          open PopupSelectAvatar
          wait 0.6)");
  const Json screen = Play("screen");
  std::vector<std::string> avatars;
  for (const Json& button : screen["buttons"].Items()) {
    // The number after the colon is the hero's index. Comparing the whole list with a single entry
    // also fails if a hero who is not owned is offered.
    if (button.AsString().starts_with("PopupSelectAvatar/_OnClickSelectAvt:")) avatars.push_back(button.AsString());
  }
  // A new player owns the first hero alone.
  EXPECT_EQ(avatars, std::vector<std::string>{"PopupSelectAvatar/_OnClickSelectAvt:0"});
}

TEST_F(ProfilePopups, EveryNationHasAFlagAndANameAndAnyOtherNumberIsNationNone) {
  Game();
  ASSERT_GE(Nations::Count(), 31);
  EXPECT_EQ(Localize(Nations::Name(0)), "Global");
  for (int id = 0; id < Nations::Count(); ++id) {
    EXPECT_FALSE(Nations::Flag(id).IsMissing()) << id;
    // An unknown key gives the text shown for a missing caption, so a nation whose name equals it
    // has no caption of its own.
    EXPECT_NE(Localize(Nations::Name(id)), Localize(Caption{"no.such.caption"})) << id;
  }
  // One below the range, one past its end and one far beyond it all fall back to nation 0,
  // "Global", and its flag.
  for (const int id : {-1, Nations::Count(), 1 << 30}) {
    EXPECT_EQ(Nations::Checked(id), 0);
    EXPECT_EQ(Nations::Flag(id), Nations::Flag(0));
  }
}

}  // namespace
}  // namespace brawlora
