// The rows of the gift, price and reward tables. They are plain values; the screens and stores that load them give
// them their meaning.
#pragma once

#include <vector>

#include "foundation/data/enums.h"

namespace brawlora {

// The cards turned after a PvP match.

struct GiftCard {
  TypeCardGiftBox typeCard{};
  int value = 0;
  float percent = 0;
};

struct TypeGiftCard {
  TypeCardGiftBox typeCardGift{};
  std::vector<int> arrRandom;
  int percentOpen = 0;
};

struct RewardGiftCard {
  LuagueType leagueType{};
  std::vector<TypeGiftCard> typeGiftCard;
};

// The daily challenge.

struct GiftChallenge {
  TypeCardGiftBox typeGift{};
  int valueAdd = 0;
};

struct DataGiftChallenge {
  /// The band of story levels to which the row applies.
  std::vector<int> rangerLevelGift;
  std::vector<GiftChallenge> giftFree;
  std::vector<GiftChallenge> giftPayer;
  std::vector<int> rangerRdBot;
};

// Souls on sale.

struct SoulData {
  SoulsID soulId{};
  int priceCoin = 0;
  int pricePvp = 0;
  /// For each day.
  int limitBuy = 0;
};

struct ItemSoulPack {
  SoulsID soulId{};
  int value = 0;
};

struct SoulPackData {
  int price = 0;
  IAP_Product keyPrice{};
  std::vector<ItemSoulPack> arrItemSoulPack;
};

struct RandomizeByRank {
  RankID rankId{};
  std::vector<int> lstRdSoulPack;
  std::vector<int> lstRdTypeSoul;
};

// The ape planet and the tower.

struct RewardData {
  TypeReward typeReward{};
  int coinsAdd = 0;
  int coinsPvpAdd = 0;
  SoulsID soulId{};
  int soulsGift = 0;
};

struct GiftsInTower {
  SoulsID soulsID{};
  int giftSouls = 0;
};

// The login calendar and the battle pass.

struct GiftDaily {
  ResourceGame type{};
  SoulsID typesoulStart{};
  int value = 0;
  ResourceGame typeNextMonth{};
  SoulsID typesoul{};
  int valueNextMonth = 0;
};

struct GiftDailyData {
  int day = 0;
  GiftDaily giftDaily;
};

struct GiftDataPass {
  TypeUnlock typeGift{};
  int valueGift = 0;
  SoulsID idSoul{};
  HeroID heroId = 0;
  int indexHero = 0;
};

// Offer packs.

struct GiftHero {
  HeroID idHero = 0;
  int levelHeroGift = 0;
};

struct GiftPack {
  PACK Type{};
  std::vector<GiftHero> Gifts;
  int Coin = 0;
  bool isHaveRemoveAds = false;
  bool isDoubleCoin = false;
  bool isHaveEasterEgg = false;
};

}  // namespace brawlora
