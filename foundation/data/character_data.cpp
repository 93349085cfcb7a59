/*
 * Works out a hero's skill slots and groups the hero table by rank. The slots are stored results,
 * so `DeriveSkillSlots` must run again after `level` or `levelMax` changes. The grouping is built
 * once, in the constructor, from `Tables::Heroes`.
 */
#include "foundation/data/character_data.h"

#include <algorithm>
#include <span>

#include "engine/core/service.h"
#include "foundation/data/tables.h"

namespace brawlora {
namespace {

/// How a skill slot starts, and what each of its levels takes off.
struct SlotRule {
  std::span<const int> thresholds;
  float ki;
  float kiStep;
  float cooldown;
  float firstCooldownStep;
  float cooldownStep;
};

constexpr SlotRule kBlast{CharacterData::lstLvUnlock1, 15, 1, 0, 0, 0};
constexpr SlotRule kBeam{CharacterData::lstLvUnlock2, 100, 3, 6, 0.3f, 0.4f};
constexpr SlotRule kUltimate{CharacterData::lstLvUnlock3, 150, 5, 10, 0.4f, 0.4f};
constexpr SlotRule kTeleport{CharacterData::lstLvUnlock4, 25, 1, 3, 0.1f, 0.1f};

}  // namespace

void CharacterData::DeriveSkillSlots() {
  // Starting over from the rule's values makes repeated calls give the same result. For the beam
  // at level 20 of 50, two thresholds are reached and three lie within the cap: slot level 3, cap
  // 4, Ki cost 94 and cooldown 5.3.
  const auto derive = [this](const SlotRule& rule, int& slotLevel, int& slotCap, float& kiCost, float& cooldown) {
    slotLevel = slotCap = 1;
    kiCost = rule.ki;
    cooldown = rule.cooldown;
    for (const int threshold : rule.thresholds) {
      if (levelMax >= threshold) ++slotCap;
      if (level < threshold) continue;
      // Must come before `++slotLevel`, since a slot level of 1 marks the first step.
      cooldown -= slotLevel == 1 ? rule.firstCooldownStep : rule.cooldownStep;
      kiCost -= rule.kiStep;
      ++slotLevel;
    }
  };
  derive(kBlast, levelSkill1, maxLvSkill1, kiUsingSkill1, timeCdSkill1);
  derive(kBeam, levelPower1, maxLvPower1, kiUsingPower1, timeCdPower1);
  derive(kUltimate, levelPower2, maxLvPower2, kiUsingPower2, timeCdPower2);
  derive(kTeleport, levelTele, maxLvTele, kiUsingTele, timeCdTele);
}

bool CharacterData::HasTag(TagList tag) const { return std::ranges::count(lstTagLists, tag) > 0; }

CharacterInfor::CharacterInfor() {
  for (const RankID rank : kEnum<RankID>.values) {
    InforByRank group{rank};
    for (const CharacterData& hero : Tables::Heroes().listCharacterData) {
      if (hero.rank == rank) group.heroInRank.push_back({hero.id, hero.name});
    }
    if (!group.heroInRank.empty()) inforRank.push_back(std::move(group));
  }
}

const CharacterInfor* CharacterInfor::Instance() { return &Service<CharacterInfor>(); }

}  // namespace brawlora
