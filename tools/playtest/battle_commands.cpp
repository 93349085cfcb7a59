/*
 * Provides the commands that load a fight, let a bot play it, report on it and accept a revive.
 * Loading turns the words of the line into a BattleSetup for LoadBattle. Fighting runs the game
 * until the match ends and then gives the same report as the match command. The handlers keep no
 * fight state between calls: they work through the current GameManager and the static
 * VariableSystem.
 */
#include <map>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/animation/animator.h"
#include "foundation/player/variable_system.h"
#include "tools/playtest/battle_setup.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/fight_bot.h"

namespace brawlora {
namespace {

constexpr double kLongestFight = 300;

GameManager& CurrentMatch() {
  GameManager* match = GameManager::Instance();
  if (!match || !match->charController) throw CommandFailure("no fight is loaded");
  return *match;
}

// The maximum ki is passed in because the hero and the enemy keep it in differently named members,
// MaxKi and maxKI.
Json Describe(const FighterBehaviour& fighter, float maxKi) {
  return Json::Object({{"hp", fighter.Hp},
                       {"maxHp", fighter.MaxHp},
                       {"ki", fighter.Ki},
                       {"maxKi", maxKi},
                       {"damage", fighter.DamageBase()},
                       {"x", fighter.Position().x},
                       {"y", fighter.Position().y},
                       {"state", std::string(fighter.anim->StateName())}});
}

void Match(Playtest&, Arguments&, Json& answer) {
  const GameManager& match = CurrentMatch();
  answer.Set("mode", NameOf(VariableSystem::gameMode));
  answer.Set("running", match.IsMatchRunning() && !match.isPaused);
  answer.Set("ended", match.isEndMatch);
  // An ended match is won only with the enemy down and the hero still standing, so one that ends
  // with both alive is not.
  answer.Set("won", match.isEndMatch && match.enemyController->Hp <= 0 && match.charController->Hp > 0);
  answer.Set("paused", match.isPaused);
  answer.Set("time", match.timePlaying);
  answer.Set("duration", match.timeDuration);
  answer.Set("revived", match.isSaveMe && match.IsMatchRunning());
  answer.Set("stamped", match.isCheckedResultStar);
  answer.Set("bestCombo", match.hitComboHightest);
  answer.Set("firstStrike", match.idFirstAtk);
  answer.Set("hero", Describe(*match.charController, match.charController->MaxKi));
  answer.Set("enemy", Describe(*match.enemyController, match.enemyController->maxKI));
}

void Fight(Playtest& game, Arguments& arguments, Json& answer) {
  FightBot bot(game);
  // A fight may still have to be loaded or introduced, and so may the tower's next floor.
  bool hasBegun = false;
  game.WaitUntil(
      [&] {
        const GameManager* match = GameManager::Instance();
        // Before the fight has begun, a missing match means waiting on; afterwards it means that
        // the fight is over.
        if (!match) return hasBegun;
        // In the tower, an ended match with a beaten enemy may be the floor just cleared, so it
        // stops the wait only once a running match has been seen. In other modes, or after a lost
        // floor, an ended match returns at once.
        const bool floorFollows = VariableSystem::gameMode == GameMode::PowerChallenge && match->enemyController &&
                                  match->enemyController->Hp <= 0;
        if (match->isEndMatch && (hasBegun || !floorFollows)) return true;
        hasBegun |= match->IsMatchRunning();
        bot.Step();
        return false;
      },
      arguments.AmountOr(kLongestFight));
  bot.LetGo();
  // Gives the released controls one tick before the report is made.
  game.Tick();
  Match(game, arguments, answer);
}

void Battle(Playtest& game, Arguments& arguments, Json&) {
  static const std::map<std::string, GameMode> modes{
      {"story", GameMode::Story},  {"versus", GameMode::Versus},       {"training", GameMode::Trainning},
      {"pvp", GameMode::Pvp},      {"challenge", GameMode::Challenge}, {"tower", GameMode::PowerChallenge},
      {"ape", GameMode::ApePlanet}};
  static const std::map<std::string, std::optional<int> BattleSetup::*> fields{
      {"hero", &BattleSetup::hero},
      {"heroLevel", &BattleSetup::heroLevel},
      {"breakthrough", &BattleSetup::breakthrough},
      {"level", &BattleSetup::level},
      {"enemy", &BattleSetup::enemy},
      {"arena", &BattleSetup::arena},
      {"review", &BattleSetup::review},
      {"tutorial", &BattleSetup::tutorial}};

  const std::string name = arguments.Word();
  // The short names come first; any other word is tried as a name of the enum itself.
  const std::optional<GameMode> mode = modes.contains(name) ? modes.at(name) : ParseEnum<GameMode>(name);
  if (!mode) throw CommandFailure(fmt::format("there is no mode \"{}\"", name));
  BattleSetup setup{.mode = *mode};
  // All settings are read before LoadBattle runs, so an unknown one leaves the current fight as it
  // was. A setting given twice keeps its last value.
  while (!arguments.IsEmpty()) {
    const std::string word = arguments.Word();
    // For "level=12" the sign is at 5, which gives the field "level" and the value "12". A word
    // without a sign is refused before its value is read, and "level=" fails for a missing
    // argument.
    const std::size_t sign = word.find('=');
    const auto field = fields.find(word.substr(0, sign));
    if (sign == word.npos || field == fields.end()) throw CommandFailure(fmt::format("\"{}\" is no setting", word));
    setup.*field->second = TruncateToInt(Arguments(word.substr(sign + 1)).Number());
  }
  // A fight loaded directly draws the same numbers whatever the menu drew before it.
  SeedRandom(game.Seed());
  LoadBattle(setup);
  game.Tick();
}

// The revive that a watched video grants, and the ready button after it.
void Revive(Playtest& game, Arguments&, Json&) {
  GameManager& match = CurrentMatch();
  if (!match.IsReviveOnOffer()) throw CommandFailure("no revive is on offer");
  match.OnOpenAreyouReady();
  match.OnSaveMe();
  game.Tick();
}

}  // namespace

Commands BattleCommands() {
  return {{"battle", "MODE [NAME=NUMBER]...", Battle},
          {"fight", "[SECONDS]", Fight},
          {"match", "", Match},
          {"revive", "", Revive}};
}

}  // namespace brawlora
