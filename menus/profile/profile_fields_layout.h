// The avatar tile and the name and nation fields beside it, which the form that first makes a profile and the popup
// that edits it both show. The tile opens the avatar picker and the nation button the nation picker; each screen
// chooses the sizes for its room and the titles for its wording.
#pragma once

#include "foundation/localization/key.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class Portrait;

struct ProfileFieldsLook {
  float avatarTile = 0;
  float avatarPortrait = 0;
  float fieldWidth = 0;
  Vec2 nationButton;
  Key nameTitle;
  Key nationTitle;
};

/// The widgets that the screen keeps, and what a tap on the avatar or the nation calls.
struct ProfileFieldsParts {
  Ref<Portrait>& avatar;
  Ref<TextInput>& name;
  Ref<Image>& flag;
  Ref<Label>& nation;
  Handler onOpenAvatar;
  Handler onOpenNation;
};

/// The red line that says a name will not do, hidden until then. The screen binds it as it needs.
View NameWarning();

/// The tile and the fields in a row. `warning` stands under the name, in room kept for it, so that the fields do not
/// jump when it shows. The name takes no more than a profile can store.
View ProfileFields(const ProfileFieldsLook& look, const ProfileFieldsParts& parts, View warning);

}  // namespace brawlora
