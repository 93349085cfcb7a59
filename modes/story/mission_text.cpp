/*
 * Builds a mission's sentence by looking up the text named after the mission's kind and putting
 * one value in place of its "X". The value is a name or a number, depending on the kind, and ids
 * that point outside their table become an empty string.
 */
#include "modes/story/mission_text.h"

#include <fmt/core.h>

#include <cmath>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/player/data_cache.h"

namespace brawlora {
namespace {

std::string Text(std::string_view keyName) { return LocalizationManager::getBehaviour().GetLocalizedValue(keyName); }

std::string SkillName(int idSkill) {
  // The range check comes before the cast, since a negative id would turn into a huge index.
  if (idSkill < 0 || idSkill >= static_cast<int>(kMissionSkillNames.size())) return {};
  // A skill's text has a placeholder of its own, "Skill", which is filled here before the result
  // goes into the mission's sentence.
  return Substitute(Text(kMissionSkillNames[static_cast<std::size_t>(idSkill)]), "Skill", Localize(Key::Skill));
}

std::string Replacement(const MisionData& mission) {
  switch (mission.typeMission) {
    case TypeMissionStar::CharType:
      return mission.heroId >= 0 && mission.heroId < static_cast<int>(DataCache::arrCharData.size())
                 ? DataCache::arrCharData[static_cast<std::size_t>(mission.heroId)].name
                 : std::string();
    case TypeMissionStar::TagType: {
      const auto& tags = DataStarStoryMode::Instance()->dataTagNames;
      return mission.tag >= 0 && mission.tag < static_cast<int>(tags.size())
                 ? tags[static_cast<std::size_t>(mission.tag)].name
                 : std::string();
    }
    case TypeMissionStar::TimeType:
      return FloatText(mission.timeToWin);
    case TypeMissionStar::SkillType1:
    case TypeMissionStar::SkillType2:
      return SkillName(mission.idSkill);
    case TypeMissionStar::HPType1:
    case TypeMissionStar::HPType2:
      // The share is stored as a fraction and shown as a percentage, so 0.3 reads as 30.
      return FloatText(mission.percentHP * 100);
    case TypeMissionStar::HitComboType:
      return std::to_string(mission.hitCombo);
    case TypeMissionStar::DpsType:
      return std::to_string(mission.dps);
    default:
      // A kind without a value swaps "X" for "X", which leaves its text as it was.
      return "X";
  }
}

}  // namespace

std::string FloatText(float value) {
  // Sums such as 0.6 * 2 + 1.76 land a hair beside the number they mean; two decimals are all these texts show.
  return fmt::format("{}", std::round(value * 100) / 100);
}

std::string GetTextMission(const MisionData& mission) {
  return Substitute(Text(NameOf(mission.typeMission)), "X", Replacement(mission));
}

}  // namespace brawlora
