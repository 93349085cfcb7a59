// A level's tile in a chapter's strip: its number, the opponent's portrait and the stars won, or a lock. Its face
// says whether the level has been passed, is the one to play next, or lies ahead.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace brawlora {

namespace kit {
class Face;
}

class ItemLevelStory : public Component {
 public:
  /// The colours of the face, by `Face`, and of the glow behind a passed and the current level.
  enum class Look { Locked, Reached, Current };
  static constexpr std::array<Color, 3> arrSttBtn{Color::Hex(0x3A3566), Color::Hex(0x3F8CFF), Color::Hex(0xFFC531)};
  static constexpr std::array<Color, 2> arrEffBtn{Color::Hex(0x3F8CFF, 0), Color::Hex(0xFFC531, 0.9f)};

  Ref<kit::Face> imgButton;
  Ref<GameObject> objTxtNumber, objLock, objEnemy;
  std::array<Ref<GameObject>, 3> arrObjStarsOn;
  Ref<Image> imgEff;
  bool isUnlock = false;

  /// Lights the first `counStar` stars, then looks open or locked.
  void _Init(bool _isUnlock, int counStar);
  void Opened();
  /// Open, with the current level's face.
  void OnSelect();
  void Lock();
  void SetEffect(Color color);

 private:
  void OnShowStar(int count);
  void ShowOpen(Look look);
};

}  // namespace brawlora
