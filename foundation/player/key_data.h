// The texts under which the player's state is stored. Saved games depend on every letter of them, so odd spellings
// stay, and so does a text that differs from its field's name. All are keys of `Prefs()` unless noted.
#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace brawlora::KeyData {

/// A key of a numbered family: the base followed directly by the number, as in "keyStarOnLevel12".
inline std::string Indexed(std::string_view base, int index) { return std::string(base) + std::to_string(index); }

// Days, settings, tutorials and rewards.
inline constexpr char keyPrevDay[] = "keyPrevDay";
inline constexpr char keygiftDailyPresent[] = "keygiftDailyPresent";
// The stored text has an "Is" that the field lacks. It is a separate entry from
// "keyDoubleCoinpack", which belongs to the offer pack.
inline constexpr char keyDoubleCoin[] = "keyIsDoubleCoin";
// Separate from `keyPackRemoveAds`: writing one of the two entries leaves the other as it was.
inline constexpr char keyIsRemoveAds[] = "keyIsRemoveAds";
inline constexpr char keyCountMatchWin[] = "keyCountMatchWin";
inline constexpr char keyResetDay[] = "keyResetDay";
inline constexpr char keyResetSubNewDay[] = "keyResetSubNewDay";
inline constexpr char keyLanguage[] = "keyLanguage";
inline constexpr char keyTutorialInGame[] = "keyTutorialInGame";
inline constexpr char keyTutorialUpgrade[] = "keyTutorialUpgrade";
inline constexpr char keyTutorialVersus[] = "keyTutorialVersus";
inline constexpr char keyAutoOpenDaily[] = "keyAutoOpenDaily";
inline constexpr char keyRdShowX2[] = "keyRdShowX2";
// The field shortens "Index" to "Ind"; the stored text has the full word.
inline constexpr char keyCountIndShowX2[] = "keyCountIndexShowX2";
inline constexpr char keyTimerOnlineReward[] = "keyTimerOnlineReward";
// The stored text begins with "keyTimer", as that of `keyTimerOnlineReward` does, though the field
// leaves "Timer" out.
inline constexpr char keyOnlineRewardDone[] = "keyTimerOnlineRewardDone";
// Here "timer" has a small t, unlike in the two texts above. A prefix built from those would miss
// this entry.
inline constexpr char keyOnlineRewardIndex[] = "keytimerOnlineRewardIndex";
inline constexpr char keyDayGiftOnline[] = "keyDayGiftOnline";
// The stored text says "Winning" and ends in "PvP" with a capital P, while most PvP keys below
// write "Pvp".
inline constexpr char keyCoinWinPvp[] = "keyCoinWinningPvP";
inline constexpr char keyDayOfYearPack[] = "keyDayOfYearPack";
inline constexpr char keyPassLevelLimited[] = "keyPassLevelLimited";

// The strongest hero.
inline constexpr char keyStrongestHeroBP[] = "StrongestHeroBP";
inline constexpr char keyNameHeroStrongest[] = "keyNameHeroStrongest";
inline constexpr char keyLevelHeroStrongest[] = "keyLevelHeroStrongest";
inline constexpr char keyIDHeroStrongest[] = "keyIDHeroStrongest";
// Differs from the entry above only by "All". In `VariableSystem`, the search over all unlocked
// heroes sets `IdHeroStrongestAll`, and the search within a league sets `IdHeroStrongest`.
inline constexpr char keyIDHeroStrongestAll[] = "keyIDHeroStrongestAll";
// Written with "Id", where the matching hero key has "ID". Replacing "Hero" by "Human" in that
// text would therefore not give this one.
inline constexpr char keyIdHumanStrongestAll[] = "keyIdHumanStrongestAll";
inline constexpr char keyIDHumanStrongest[] = "keyIDHumanStrongest";
inline constexpr char keyNameHumanStrongest[] = "keyNameHumanStrongest";
// Starts with "key", whereas the hero's counterpart is stored as plain "StrongestHeroBP".
inline constexpr char keyStrongestHumanBP[] = "keyStrongestHumanBP";

// Offer packs bought.
inline constexpr char keyPackStarter[] = "keyStarterPack";
// In this group the field puts "Pack" first and the stored text puts it last, so the text cannot
// be derived from the field's name.
inline constexpr char keyPackBestValue[] = "keyBestValuePack";
inline constexpr char keyPackSpecial[] = "keySpecialPack";
inline constexpr char keyPackYellowZephran[] = "keyYellowZephranPack";
inline constexpr char keyPackTorvane[] = "keyTorvanePack";
inline constexpr char keyPackBlue[] = "keyBluePack";
// The stored text has "Warrior", which the field does not mention.
inline constexpr char keyPackGreenPack[] = "keyGreenWarriorPack";
inline constexpr char keyPackGod[] = "keyGodPack";
// The stored text has "Form" between "Last" and "Pack".
inline constexpr char keyPackMoltarLast[] = "keyMoltarLastFormPack";
// Ends in a small "pack", unlike its neighbours, so code that appends "Pack" to a name would miss
// it.
inline constexpr char keyPackDoubleCoin[] = "keyDoubleCoinpack";
inline constexpr char keyPackRemoveAds[] = "keyRemoveAdsPack";
inline constexpr char keyPackNoel[] = "keyNoelPack";
// The keys from here to the end of the group are the normal texts with "Human" appended, so
// "keyGodPack" becomes "keyGodPackHuman". The double coin, remove ads and Noel packs have no such
// twin, and their single entry is all there is.
inline constexpr char keyPackStarterHuman[] = "keyStarterPackHuman";
inline constexpr char keyPackBestValueHuman[] = "keyBestValuePackHuman";
inline constexpr char keyPackSpecialHuman[] = "keySpecialPackHuman";
inline constexpr char keyPackYellowZephranHuman[] = "keyYellowZephranPackHuman";
// The field is spelled "Huamn" but the text "Human". Only the text reaches the store, so the
// field's name has no effect on saved games.
inline constexpr char keyPackTorvaneHuamn[] = "keyTorvanePackHuman";
inline constexpr char keyPackBlueHuman[] = "keyBluePackHuman";
inline constexpr char keyPackGreenPackHuman[] = "keyGreenWarriorPackHuman";
inline constexpr char keyPackGodHuman[] = "keyGodPackHuman";
inline constexpr char keyPackMoltarLastHuman[] = "keyMoltarLastFormPackHuman";

// PvP and the player's profile.
inline constexpr char keyVipPvp[] = "keyVipPvp";
inline constexpr char keyIdHeroSelectedPvp[] = "keyIdHeroSelectedPvp";
inline constexpr char keyCountMatchLeague[] = "keyCountMatchLeague";
inline constexpr char keyCountMatchWinLeague[] = "keyCountMatchWinLeague";
inline constexpr char keyPvpCoin[] = "keyPvpCoin";
inline constexpr char keyPvpPoint[] = "keyPvpPoint";
// Begins with the whole text of `keyPvpPoint`. They are separate entries, but a search by prefix
// would find both.
inline constexpr char keyPvpPointNewSeason[] = "keyPvpPointNewSeason";
inline constexpr char keyNamePlayer[] = "keyNamePlayer";
inline constexpr char keyIDNational[] = "keyIDNational";
// The stored text leaves out the "Id" of the field.
inline constexpr char keyIdAvtSelected[] = "keyAvtSelected";
inline constexpr char keyCoinGiftInPvpDay[] = "keyCoinGiftInPvpDay";
// Has the same words as the entry above in another order. They are two entries, so take care which
// of them a call names.
inline constexpr char keyPvpCoinGiftInDay[] = "keyPvpCoinGiftInDay";
inline constexpr char keyTotalCoinInPvp[] = "keyTotalCoinInPvp";
inline constexpr char keyTypeRateLike[] = "keyTypeRateLike";
inline constexpr char keyTypeRateDislike[] = "keyTypeRateDislike";
inline constexpr char keyTypeRateReport[] = "keyTypeRateReport";
inline constexpr char keyEndSeasonPvp[] = "keyEndSeasonPvp";
// Shares its text with the next constant: after a 5 is stored through either name, both read 5,
// and clearing one clears both.
inline constexpr char keyCountMatchWinSeason[] = "keyCountMatchWinSeason";
inline constexpr char keyCountMatchPlayedSeason[] = "keyCountMatchWinSeason";  // The same entry as the one above.

// The daily challenge.
inline constexpr char keyIsPlayedChallenge[] = "keyIsPlayedChallenge";
inline constexpr char keyIDPlayChallenge[] = "keyIDPlayChallenge";

// Purchases restored on this device.
inline constexpr char keyRestorePackStarter[] = "keyRestorePackStarter";
// Restore keys put "Pack" before the name, as their fields do, while the purchase keys above put
// it after: "keyRestorePackGod" beside "keyGodPack". Neither text can be made from the other by
// adding a prefix.
inline constexpr char keyRestorePackBestValue[] = "keyRestorePackBestValue";
inline constexpr char keyRestorePackSpecial[] = "keyRestorePackSpecial";
inline constexpr char keyRestorePackYellowZephran[] = "keyRestorePackYellowZephran";
inline constexpr char keyRestorePackTorvane[] = "keyRestorePackTorvane";
inline constexpr char keyRestorePackBlue[] = "keyRestorePackBlue";
// Ends in "GreenPack", without the "Warrior" of the purchase key.
inline constexpr char keyRestorePackGreenPack[] = "keyRestorePackGreenPack";
inline constexpr char keyRestorePackGod[] = "keyRestorePackGod";
// Lacks the "Form" that the purchase key has.
inline constexpr char keyRestorePackMoltarLast[] = "keyRestorePackMoltarLast";
inline constexpr char keyRestorePackDoubleCoin[] = "keyRestorePackDoubleCoin";
inline constexpr char keyRestorePackRemoveAds[] = "keyRestorePackRemoveAds";
inline constexpr char keyRestorePackNoel[] = "keyRestorePackNoel";
// This key and the next stand for no offer pack of the list above, and their texts have no "Pack".
inline constexpr char keyRestoreVipPvp[] = "keyRestoreVipPvp";
inline constexpr char keyRestoreDragonMember[] = "keyRestoreDragonMember";

// Launches and cross-promotion.
inline constexpr char keyCountOpenGame[] = "keyCountOpenGame";
inline constexpr char keyCountMatchPush[] = "keyCountMatchPush";

// Offer countdowns.
inline constexpr char keyCdTimePackStarter[] = "keyCdTimePackStarter";
// The double coin and remove ads packs have no key in this group. There is one countdown key for
// each of the other packs, with no "Human" twin.
inline constexpr char keyCdTimePackBestValue[] = "keyCdTimePackBestValue";
inline constexpr char keyCdTimePackSpecial[] = "keyCdTimePackSpecial";
inline constexpr char keyCdTimePackYellowZephran[] = "keyCdTimePackYellowZephran";
inline constexpr char keyCdTimePackTorvane[] = "keyCdTimePackTorvane";
inline constexpr char keyCdTimePackBlue[] = "keyCdTimePackBlue";
// Ends in "Green" alone, where the restore key ends in "GreenPack".
inline constexpr char keyCdTimePackGreen[] = "keyCdTimePackGreen";
inline constexpr char keyCdTimePackGod[] = "keyCdTimePackGod";
inline constexpr char keyCdTimePackMoltarLast[] = "keyCdTimePackMoltarLast";
inline constexpr char keyCdTimePackNoel[] = "keyCdTimePackNoel";

// The power challenge.
inline constexpr char keyIndexJoinPowerMode[] = "keyIndexJoinPowerMode";
inline constexpr char keyFloorCurrent[] = "keyFloorCurrent";
// The field ends in "Save", the stored text in "Saved".
inline constexpr char keyFloorSave[] = "keyFloorSaved";
inline constexpr char keyIsCanPlayPCMode[] = "keyIsCanPlayPCMode";
inline constexpr char keySavedLstItem[] = "keySavedLstItem";
// The stored text spells "List" out, while the key above keeps "Lst" in its text as well.
inline constexpr char keyLstItem[] = "keyListItem";

// Souls.
inline constexpr char keySoul1[] = "keySoul1";
// As the number comes last, `Indexed("keySoul", 2)` gives this same text. `keySoul1` must not
// serve as a base itself: `Indexed(keySoul1, 0)` gives "keySoul10", the entry of another soul.
inline constexpr char keySoul2[] = "keySoul2";
inline constexpr char keySoul3[] = "keySoul3";
inline constexpr char keySoul4[] = "keySoul4";
inline constexpr char keySoul5[] = "keySoul5";
inline constexpr char keySoul6[] = "keySoul6";
inline constexpr char keySoul7[] = "keySoul7";
inline constexpr char keySoul8[] = "keySoul8";
inline constexpr char keySoul9[] = "keySoul9";
inline constexpr char keySoul10[] = "keySoul10";
// Here the number stands in the middle. `Indexed` appends it at the end, so it cannot build these
// texts from one base, and each needs its own constant.
inline constexpr char keySoul1BoughtInDay[] = "keySoul1BoughtInDay";
inline constexpr char keySoul2BoughtInDay[] = "keySoul2BoughtInDay";
inline constexpr char keySoul3BoughtInDay[] = "keySoul3BoughtInDay";
inline constexpr char keySoul4BoughtInDay[] = "keySoul4BoughtInDay";
inline constexpr char keySoul5BoughtInDay[] = "keySoul5BoughtInDay";
inline constexpr char keySoul6BoughtInDay[] = "keySoul6BoughtInDay";
inline constexpr char keySoul7BoughtInDay[] = "keySoul7BoughtInDay";
inline constexpr char keySoul8BoughtInDay[] = "keySoul8BoughtInDay";
inline constexpr char keySoul9BoughtInDay[] = "keySoul9BoughtInDay";
inline constexpr char keySoul10BoughtInDay[] = "keySoul10BoughtInDay";
inline constexpr char keyIsRdDailyDeal[] = "keyIsRdDailyDeal";

// Stars and the battle pass.
inline constexpr char keyStarCollect[] = "keyStarCollect";
// A base for `Indexed`, to be followed by a level number; the key above is a single entry.
inline constexpr char keyStarOnLevel[] = "keyStarOnLevel";
inline constexpr char keyGetFreeBattlePass[] = "keyGetFreeBattlePass";
// Separate from the free entry above, so the two tracks are stored independently.
inline constexpr char keyGetGloryBattlePass[] = "keyGetGloryBattlePass";
// "Boughted" and the small p of "pass" are part of the saved text, although the two keys above
// write "BattlePass".
inline constexpr char keyBoughtedBattlepass[] = "keyBoughtedBattlepass";

// The flash sale.
inline constexpr char keyIsRunFlashSale[] = "keyIsRunTimeFlashSale";
inline constexpr char keyIndexPackFlashSale[] = "keyIndexPackFlashSale";
// Spelled "Boughted" in the store as well.
inline constexpr char keyBoughtedItemFlashSale[] = "keyBoughtedItemFlashSale";
inline constexpr char keyFactorRdFlashSale[] = "keyFactorRdFlashSale";

// The ape planet.
inline constexpr char keyHPBossApePlanet[] = "keyHPBossApePlanet";
// Writes "Hp" where the key above has "HP". Adding "Saved" to that text would name a different
// entry.
inline constexpr char keyHpBossApePlanetSaved[] = "keyHpBossApePlanetSaved";
// Has "Mod" without an e, unlike "keyModeApeCurrent" below.
inline constexpr char keyMaxModApeOnDayOpened[] = "keyMaxModApeOnDayOpened";
inline constexpr char keyModeApeCurrent[] = "keyModeApeCurrent";
inline constexpr char keyCountFreeApe[] = "keyCountFreeApe";
inline constexpr char keyCountVideoApe[] = "keyCountVideoApe";
inline constexpr char keyCountFightPayApe[] = "keyCountFightPayApe";
inline constexpr char keyHpFactorApeMode[] = "keyHpFactorApeMode";

// The subscription.
inline constexpr char keyCountShowSubWinStory[] = "keyCountShowSubWinStory";
inline constexpr char keyCountShowSubDailyGift[] = "keyCountShowSubDailyGift";
inline constexpr char keyCountShowSubEndFreeApe[] = "keyCountShowSubEndFreeApe";
// Says only "Ads", while the limit in the remote configuration is called
// `limitShowSubVideoAdsApe`.
inline constexpr char keyCountShowSubAdsApe[] = "keyCountShowSubAdsApe";
inline constexpr char keyIsRegisterSub[] = "keyIsRegisterSub";
inline constexpr char keySubcriptionTrialed[] = "keySubcriptionTrialed";  // In `PlainPrefs()`.

/// Followed by the index of a daily offer: bought today, as 1. The review presentation keeps its own.
inline constexpr char kPurchaseOkPack[] = "PurchaseOkPack_";
// The underscore separates the index from the name: offer 2 is "PurchaseOkPack_2" in the normal
// presentation and "PurchaseOkPackHuman_2" in the other.
inline constexpr char kPurchaseOkPackHuman[] = "PurchaseOkPackHuman_";

/// Followed by a level number: how often that story level was played.
inline constexpr char kCountMatchInLevel[] = "countMatchInLevel_";
/// Set once the player is past the level at which the story used to end.
inline constexpr char kLevelMigrationDone[] = "checkLevelMaxForThisVersion1.6";

}  // namespace brawlora::KeyData
