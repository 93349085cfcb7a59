// One thing that the calendar, the pass or the wheel gives away: how it looks, how it is paid and how it is announced.
#pragma once

#include "engine/ui/view.h"
#include "foundation/data/enums.h"

namespace brawlora {

struct Prize {
  enum class Kind { Nothing, Coins, PvpCoins, Souls, Hero };

  static Prize Coins(int amount) { return {Kind::Coins, amount}; }
  /// `displayId` is the hero's number in the gifted-hero popup.
  static Prize Hero(HeroID id, int displayId) { return {.kind = Kind::Hero, .hero = id, .displayId = displayId}; }

  Kind kind = Kind::Nothing;
  int amount = 0;
  SoulsID soul = SoulsID::NOTHING;
  HeroID hero = 0;
  int displayId = 0;

  /// False for a hero that the presentation in force does not have.
  bool Exists() const;
  /// Adds the amount to the player's balance, or unlocks the hero.
  void Grant() const;
  /// Opens the menu's popup for it.
  void Announce() const;

  /// Its icon, or the hero's portrait.
  View Emblem(float size) const;
  Color Accent() const;
  /// "+1.500", or the hero's name.
  std::string Title() const;
};

}  // namespace brawlora
