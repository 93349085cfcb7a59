/*
 * Gathers the build functions of the sample scenes into one table of names, which All() hands out
 * as a span. The functions are declared here by hand, so each must match its definition in name,
 * parameters and namespace. A row whose function is defined nowhere fails only at link time.
 */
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
void BuildCrowdIn(int arena);

// A row holds a plain pointer to a function without parameters, so the arena's number is fixed as
// a template argument: BuildArena<3> calls BuildCrowdIn(3).
template <int kArena>
void BuildArena() {
  BuildCrowdIn(kArena);
}
void BuildPower1();
void BuildPower2();

std::span<const Sample> All() {
  // Static, because the returned span points into it.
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
      {"arena_0", BuildArena<0>},
      {"arena_1", BuildArena<1>},
      {"arena_2", BuildArena<2>},
      {"arena_3", BuildArena<3>},
      {"arena_4", BuildArena<4>},
      {"arena_5", BuildArena<5>},
      {"power1", BuildPower1},
      {"power2", BuildPower2},
  };
  return kSamples;
}

}  // namespace brawlora::samples
