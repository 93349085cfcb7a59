/*
 * Picks a hero's roster entry and tint by whether the review presentation is in force.
 */
#include "modes/select/hero_looks.h"

#include "foundation/platform/presentation.h"

namespace brawlora {
namespace {

constexpr Color kReviewTint = Color::Bytes(206, 19, 255, 255);
constexpr HeroID kFirstTinted = 12, kLastTinted = 25;

}  // namespace

const RosterEntry& HeroLook(HeroID id) { return IsForReview() ? Roster::Get().Human(id) : Roster::Get().Hero(id); }

// Both ends are included: 25 is violet, 26 is white.
Color HeroTint(HeroID id) { return IsForReview() && id >= kFirstTinted && id <= kLastTinted ? kReviewTint : kWhite; }

}  // namespace brawlora
