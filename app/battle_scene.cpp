#include "app/scenes.h"
#include "battle/arena/stage.h"
#include "battle/effects/hit_effects.h"
#include "battle/match/game_manager.h"
#include "battle/projectiles/blast_templates.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/ui/fix_resolution_canvas.h"
#include "foundation/ui/form_base.h"

namespace brawlora {
namespace {

/// Each lies over those before it: `game.formPause = CreateForm<FormPause>(canvas);`.
void CreateScreens([[maybe_unused]] GameManager& game, [[maybe_unused]] GameObject& canvas) {
  // During the fight.

  // Results.

  // Offers and rewards.

  // Notices and overlays, the loading screen last.
}

}  // namespace

void BuildBattleScene() {
  GameObject::Create("Sound").Add<SoundControlInGame>();
  GameManager& game = GameObject::Create("GameManager").Add<GameManager>();
  BuildStage(game);
  game.arrPrefabSkill1 = BlastTemplates();
  game.lstEffHit = HitEffectTemplates();

  GameObject& canvas = Canvas::Create().Owner();
  canvas.Add<FixResolutionCanvas>();
  BuildBattleHud(game, canvas);
  CreateScreens(game, canvas);
}

}  // namespace brawlora
