// The world of the battle scene before any fighter stands in it: the arena with its two veils, the floor, the camera
// and the music.
#pragma once

namespace brawlora {

class GameManager;

/// Creates all of it, and points the driver's fields at it.
void BuildStage(GameManager& game);

}  // namespace brawlora
