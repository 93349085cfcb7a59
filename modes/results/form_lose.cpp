/*
 * Fills and shows the screen after a lost match and sends its buttons to the loading form. Open
 * requests the ad, lays out the texts by game mode, opens the base form, then fills in missions,
 * score and title, and last starts the delayed push offer. _Init can set coins and score
 * separately, but Open writes the score anew from the match.
 */
#include "modes/results/form_lose.h"

#include <algorithm>

#include "battle/match/game_manager.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/subscription/data_subcription.h"
#include "menus/system/form_loading.h"
#include "modes/results/result_parts.h"
#include "modes/story/mission_text.h"
#include "online/logger/log_manager.h"
#include "online/promotion/form_push.h"

namespace brawlora {
namespace {

constexpr float kSceneDelay = 1, kUpgradeDelay = 2;
constexpr float kPushDelay = 0.5f;

/// "99% of fighters got past this level", the share falling as the levels rise.
float ShareThatPassed(int level) {
  if (level <= 1) return 99;
  if (level == 2) return 98.24f;
  // Falls by 0.6 a level: level 12 gives 98.24 - 6 = 92.24. From level 166 on the line would be
  // negative, so the lower bound of 0.01 holds.
  return std::clamp(static_cast<float>(level - 2) * -0.6f + 98.24f, 0.01f, 98.24f);
}

}  // namespace

void FormLose::Open() {
  // Either the ad removal or a held subscription is enough to skip the ad.
  if (!VariableSystem::IsRemoveAds && !DataSubcription::IsHeld())
    CC_Interface::current->ShowInterAds("lose_endgame", VariableSystem::LevelMax);
  // Has to precede the first use of the form's objects below.
  EnsureBuilt();
  const bool story = VariableSystem::gameMode == GameMode::Story;
  // Outside the story the missions take no room, and the buttons and the title close up by themselves.
  objTxtLevel->SetActive(story);
  objTxtTitleVersus->SetActive(!story);
  if (story) txtLevel->SetText(Localize(Key::Level) + " " + std::to_string(VariableSystem::levelCurrent));
  FormBase::Open();
  // exchange sets the flag and returns its old value, so reopening this form does not log the same
  // loss twice. Outside the story the flag stays untouched.
  if (story && !std::exchange(isLogLevel, true)) LogLevel();
  OnCheckResultMission();
  txtScore->SetText(std::to_string(DamagePerSecond(*GameManager::Instance())));
  if (SoundControlInGame* sound = SoundControlInGame::Instance()) sound->PlaySoundUI(UiSound::kLoseScreen);
  // A mode that is neither Story nor Versus keeps the title text as it was.
  if (story) {
    txtTitleNotPass->SetText(Substitute(Localize(Key::TitleLoseWorld), "99",
                                        "<i><size=30><color='red'>" +
                                            FloatText(ShareThatPassed(VariableSystem::levelCurrent)) +
                                            "</color></size></i>"));
  } else if (VariableSystem::gameMode == GameMode::Versus) {
    txtTitleNotPass->SetText(Localize(Key::TitleLoseVersus));
  }
  Run(IECheckPush());
}

void FormLose::_Init(int _coinAdd, int _score) {
  EnsureBuilt();
  txtCoin->SetText(std::to_string(_coinAdd));
  txtScore->SetText(std::to_string(_score));
}

void FormLose::LogLevel() {
  GameManager& game = *GameManager::Instance();
  // The clock's flag is cleared before the duration is read for the log; the cast drops the
  // fraction, so 83.9 is logged as 83.
  game.isRunningTime = false;
  LogManager::LogLevel(VariableSystem::levelCurrent, QLNetWork::LevelDifficulty::Normal,
                       static_cast<int>(game.timeDuration), QLNetWork::PassLevelStatus::Fail, "storymode");
}

void FormLose::OnCheckResultMission() {
  ShowMissions({.grid = objGridStar,
                .gridTop = objGridStarTop,
                .marks = arrStarsOn,
                .top = arrStarOnTop,
                .texts = arrTxtMission},
               MissionsShown::AllButTheFirst);
}

Routine FormLose::IECheckPush() {
  co_await Seconds(kPushDelay);
  OnCheckPush();
}

void FormLose::OnCheckPush() { FormPush::OfferAfterResult(); }

void FormLose::_OnClickHome() { GameManager::Instance()->formLoading->_Init("Menu", kSceneDelay); }

void FormLose::_OnClickUpgrade() {
  // Set before the loading starts, so that it already holds when the menu scene comes up.
  VariableSystem::isOpenShopHeroFromGame = true;
  GameManager::Instance()->formLoading->_Init("Menu", kUpgradeDelay);
}

void FormLose::_OnClickRetry() { GameManager::Instance()->formLoading->_Init("GamePlay", kSceneDelay); }

}  // namespace brawlora
