// Loads the heroes, their skills and their breakthroughs.
#include "engine/core/service.h"
#include "foundation/data/table_files.h"
#include "foundation/data/tables.h"

namespace brawlora::Tables {
namespace {

constexpr int kStateTimeCount = 4;
// Also the upper limit for `limitBreakThrough`, so raising it takes more rows in the steps table.
constexpr int kBreakThroughCount = 11;
constexpr int kButtonSkinCount = 6;
/// Bounds that keep every product of a level and a gain within 32 bits.
constexpr int kHighestLevel = 1000;
// The largest product is 1000 * 1'000'000 = 1'000'000'000, under the int limit of 2'147'483'647.
// Check this again before raising either bound, since `Health` and `Attack` multiply as ints.
constexpr int kLargestGain = 1'000'000;

// The list given to `OnlyFields` names the same keys that are read below it, so the two must
// change together.
InforActiveSkill ReadActiveSkill(const TableRow& row) {
  OnlyFields(row, {"id", "name", "damage", "kiUsing", "timecChargeRate", "timeSkillRate", "timeCooldown",
                   "indexPrefabsSkill", "indexPrefabsHit"});
  return {.id = row["id"].Int(),
          .name = row["name"].Text(),
          .damage = row["damage"].Float(0),
          .kiUsing = row["kiUsing"].Float(0),
          .timecChargeRate = row["timecChargeRate"].Float(0),
          .timeSkillRate = row["timeSkillRate"].Float(0),
          .timeCooldown = row["timeCooldown"].Float(0),
          .indexPrefabsSkill = row["indexPrefabsSkill"].Int(0),
          .indexPrefabsHit = row["indexPrefabsHit"].Int(0)};
}

InforPassiveSkill ReadPassiveSkill(const TableRow& row) {
  OnlyFields(row, {"id", "name", "valuePassive", "TimeRemaining", "TimeCooldown", "ValueCondition"});
  return {.Id = row["id"].Int(),
          .Name = row["name"].Text(),
          .valuePassive = row["valuePassive"].Float(0),
          .TimeRemaining = row["TimeRemaining"].Float(0),
          .TimeCooldown = row["TimeCooldown"].Float(0),
          .ValueCondition = row["ValueCondition"].Float(0)};
}

void ReadPrice(const TableRow& row, CharacterData& hero) {
  hero.isUnlock = row.BoolOr("isUnlock", false);
  hero.typeUnlock = ReadEnum<TypeUnlock>(row["typeUnlock"]);
  hero.coinUnlock = row["coinUnlock"].Int(0);
  hero.coinUpgrade = row["coinUpgrade"].Int(1);
  // `CharacterData` starts out with a coin product as its price, so this must be cleared for
  // heroes that are not sold for money.
  hero.iapPrice = IAP_Product::None;
  if (hero.typeUnlock != TypeUnlock::Dollar && hero.typeUnlock != TypeUnlock::FlashSale) {
    if (row.Has("iapPrice")) row["iapPrice"].Fail("is only for a hero that is sold for money");
    return;
  }
  hero.iapPrice = ReadEnum<IAP_Product>(row["iapPrice"]);
  // Relies on the hero products standing side by side in `IAP_Product`. The sale variants come
  // after `brw_rankbe_char` and are refused, and a hero product appended to the enum later would
  // need this test widened.
  if (hero.iapPrice < IAP_Product::brw_ranka_char || hero.iapPrice > IAP_Product::brw_rankbe_char) {
    row["iapPrice"].Fail("is not a product that unlocks a hero");
  }
}

/// `identity` is the hero's row of the roster, `row` its numbers.
CharacterData ReadHero(const TableRow& identity, const TableRow& row) {
  OnlyFields(row,
             {"id", "maxHp", "factorIncHealth", "damage", "factorIncDame", "ki", "factorIncKI", "maxKi", "moveSpeed",
              "maxSpeed", "levelMax", "skillId", "coinUpgrade", "typeUnlock", "coinUnlock", "isUnlock", "iapPrice"});
  // Fields without a column, such as `level`, `indexBreakthrough` and `regenKiSpeed`, keep the
  // defaults of `CharacterData`.
  CharacterData hero;
  hero.id = row["id"].Int();
  hero.name = identity["name"].Text();
  hero.rank = ReadEnum<RankID>(identity["rank"]);
  // Makes the hero table depend on `Ingame()`, so `LoadedIngame` must never call `Heroes()` in
  // turn.
  if (!Ingame().SoulPriceOf(hero.rank)) identity["rank"].Fail("has no row among the souls of tables/breakthrough.json");
  for (const TableRow& tag : identity["tags"].Rows()) hero.lstTagLists.push_back(ReadTag(tag));
  hero.skillId = ReadEnum<SkillSpecialID>(row["skillId"]);
  hero.hp = hero.maxHp = row["maxHp"].Float(1);
  hero.damage = row["damage"].Float(1);
  hero.ki = row["ki"].Float(1);
  // `ki` must be read before this, as it is the lower bound: a hero with a `ki` of 150 can't have
  // a `maxKi` of 120. `moveSpeed` bounds `maxSpeed` in the same way.
  hero.maxKi = row["maxKi"].Float(hero.ki);
  hero.moveSpeed = row["moveSpeed"].Float(1);
  hero.maxSpeed = row["maxSpeed"].Float(hero.moveSpeed);
  hero.factorIncHealth = row["factorIncHealth"].Int(1, kLargestGain);
  hero.factorIncDame = row["factorIncDame"].Int(1, kLargestGain);
  hero.factorIncKI = row["factorIncKI"].Int(0, kLargestGain);
  hero.levelMax = row["levelMax"].Int(1, kHighestLevel);
  ReadPrice(row, hero);
  // Needs `levelMax`, so it follows the reads above. `level` is still 0 here, so each slot starts
  // at level 1 with its full cost, and only the caps differ between heroes: a `levelMax` of 50
  // gives the blast a cap of 6.
  hero.DeriveSkillSlots();
  return hero;
}

std::vector<CharacterData> ReadHeroes(const TableRow& identities, const TableRow& numbers,
                                      const std::vector<InforRateCharacter>& stateTimes) {
  const std::vector<TableRow> who = NumberedRows(identities);
  std::vector<CharacterData> heroes;
  for (const TableRow& row : NumberedRows(numbers, static_cast<int>(who.size()))) {
    // One hero is added for each row, so `heroes.size()` is the position of the current row and
    // pairs it with the same row of the roster. Skipping a row would shift every later pair.
    heroes.push_back(ReadHero(who[heroes.size()], row));
    heroes.back().lstTimeRateStates = stateTimes;
  }
  return heroes;
}

struct LoadedHeroes : ListCharacterData {
  LoadedHeroes() {
    const TableRow skills = TableRow::Load("tables/skills.json");
    OnlyFields(skills, {"active", "passive", "stateTimes"});
    for (const TableRow& row : NumberedRows(skills["active"], kEnumCount<TypeActiveSkill>)) {
      lstInforActiveSkill.push_back(ReadActiveSkill(row));
    }
    for (const TableRow& row : NumberedRows(skills["passive"], kEnumCount<TypePassiveSkill>)) {
      lstInforPassviceSkill.push_back(ReadPassiveSkill(row));
    }
    // Read before the heroes, because `ReadHeroes` gives each of them its own copy.
    std::vector<InforRateCharacter> stateTimes;
    for (const TableRow& row : NumberedRows(skills["stateTimes"], kStateTimeCount)) {
      OnlyFields(row, {"id", "name", "timeRate"});
      stateTimes.push_back({row["id"].Int(), row["name"].Text(), row["timeRate"].Float(0)});
    }

    const TableRow numbers = TableRow::Load("tables/heroes.json");
    OnlyFields(numbers, {"heroes", "humans"});
    listCharacterData = ReadHeroes(Roster()["heroes"], numbers["heroes"], stateTimes);
    lstCharDataHuman = ReadHeroes(Roster()["humans"], numbers["humans"], stateTimes);
    // The first rows double as records of the fighter kinds, so a shorter table would leave some
    // of the 22 kinds without one.
    if (listCharacterData.size() < kEnumCount<Characters>) numbers["heroes"].Fail("needs a row for each fighter kind");
  }
};

// The values are given by position, so their order must follow the fields of `HeroData`.
HeroData ReadHeroData(const TableRow& row) {
  return {row["id"].Int(), ReadEnum<Characters>(row["kind"]), ReadEnum<TypeColorKI>(row["kiColor"]),
          row["buttonSkin"].Int(0, kButtonSkinCount - 1)};
}

struct LoadedIngame : DataIngame {
  LoadedIngame() {
    // With three apes in the roster, `apeSkin` may run from 0 to 2.
    const int lastApe = static_cast<int>(Roster()["apes"].Rows().size()) - 1;
    // One pass fills all three tables, so a hero has the same index in each of them.
    for (const TableRow& row : NumberedRows(Roster()["heroes"])) {
      const HeroData hero = ReadHeroData(row);
      heroesData.push_back(hero);
      enemiesVersus.push_back({hero.heroId, hero.kind});
      gorvanSkinData.push_back({hero.heroId, row["apeSkin"].Int(0, lastApe), ToIndex(hero.typeColorKI)});
    }
    for (const TableRow& row : NumberedRows(Roster()["humans"])) heroesDataReview.push_back(ReadHeroData(row));
    // `kNoEnemy` serves as the row count too, so enemy ids run from 0 to 162 and 163 stays free to
    // mean none.
    for (const TableRow& row : NumberedRows(Roster()["enemies"], kNoEnemy)) {
      EnemiesStory.push_back(
          {row["id"].Int(), ReadEnum<Characters>(row["kind"]), ReadEnum<TypeColorKI>(row["kiColor"])});
    }

    const TableRow file = TableRow::Load("tables/breakthrough.json");
    OnlyFields(file, {"steps", "souls"});
    // Steps are numbered from 1, which matches the `- 1` in `BreakThroughAt`: step 1 is row 0.
    for (const TableRow& row : NumberedRows(file["steps"], kBreakThroughCount, "levelBreak", 1)) {
      OnlyFields(row, {"levelBreak", "percentIncrease", "timeDuring", "timeCooldown", "limitUse", "factorBP"});
      dataBreakThrough.push_back({row["levelBreak"].Int(), row["percentIncrease"].Int(0), row["timeDuring"].Int(1),
                                  row["timeCooldown"].Int(0), row["limitUse"].Int(1), row["factorBP"].Float(1)});
    }
    for (const TableRow& row : file["souls"].Rows()) {
      OnlyFields(row, {"rankID", "soulsID", "value", "limitBreakThrough"});
      const auto rank = ReadEnum<RankID>(row["rankID"]);
      // Searches only the rows added so far, so it has to come before the `push_back` to catch a
      // rank listed twice.
      if (SoulPriceOf(rank)) row["rankID"].Fail("has a row already");
      const auto soul = ReadEnum<SoulsID>(row["soulsID"]);
      // `NOTHING` is a valid name in the enum, so `ReadEnum` alone doesn't exclude it, yet its
      // index lies just past the last tier.
      if (soul == SoulsID::NOTHING) row["soulsID"].Fail("is not a tier of souls");
      dataPriceSoulRanks.push_back(
          {rank, soul, row["value"].Int(1), row["limitBreakThrough"].Int(1, kBreakThroughCount)});
    }
  }
};

}  // namespace

// Callers get the const base type, so the loading stays private to this namespace and the tables
// can't be changed through the reference.
const ListCharacterData& Heroes() { return Service<LoadedHeroes>(); }
const DataIngame& Ingame() { return Service<LoadedIngame>(); }

}  // namespace brawlora::Tables
