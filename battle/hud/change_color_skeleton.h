// Shows a figure of the interface either as it is or painted over in one flat colour.
#pragma once

#include "engine/animation/skeleton.h"
#include "foundation/prelude.h"

namespace brawlora {

class ChangeColorSkeleton : public Component {
 public:
  explicit ChangeColorSkeleton(Skeleton& skeleton) : skeletonAnimation(skeleton) {}

  /// Values for the skeleton's `fill`.
  Color originalMaterial = kClear;
  Color replacementMaterial = kWhite;
  bool replacementEnabled = true;

  /// Applies the one that `replacementEnabled` chooses.
  void SetReplacementEnabled() const {
    if (skeletonAnimation) skeletonAnimation->fill = replacementEnabled ? replacementMaterial : originalMaterial;
  }

 private:
  void Start() override { SetReplacementEnabled(); }

  Ref<Skeleton> skeletonAnimation;
};

}  // namespace brawlora
