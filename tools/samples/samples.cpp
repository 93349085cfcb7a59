#include "tools/samples/samples.h"

namespace brawlora::samples {

void BuildDrawing();
void BuildFighterClips();
void BuildFighterAirClips();
void BuildApeClips();
void BuildHeroes();
void BuildEnemies();
void BuildPortraits();
void BuildSparring();
void BuildKit();
void BuildPage();
void BuildPopup();
void BuildShowcase();
void BuildPrototype();
void BuildRespawn();
void BuildBlasts();
void BuildHits();
void BuildPower2();

std::span<const Sample> All() {
  static constexpr Sample kSamples[] = {
      {"drawing", BuildDrawing},
      {"fighter_clips", BuildFighterClips},
      {"fighter_air_clips", BuildFighterAirClips},
      {"ape_clips", BuildApeClips},
      {"heroes", BuildHeroes},
      {"enemies", BuildEnemies},
      {"portraits", BuildPortraits},
      {"sparring", BuildSparring},
      {"kit", BuildKit},
      {"page", BuildPage},
      {"popup", BuildPopup},
      {"showcase", BuildShowcase},
      {"prototype", BuildPrototype},
      {"respawn", BuildRespawn},
      {"blasts", BuildBlasts},
      {"hits", BuildHits},
      {"power2", BuildPower2},
  };
  return kSamples;
}

}  // namespace brawlora::samples
