// The player's public profile, which the leaderboards and the PvP screens show: a name, a nation and an avatar. Avatar
// n is the portrait of hero n.
#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

struct FighterLook;

namespace Profile {

/// In characters.
constexpr int kNameLimit = 16;

/// As stored. The name is empty until one is chosen, and the numbers always lie within their tables.
std::string Name();
int Nation();
int Avatar();

int AvatarCount();
/// A number outside the table counts as 0.
int CheckedAvatar(int id);
const FighterLook& AvatarLook(int id);

/// Whether any character is neither a letter nor a digit, of any script.
bool HasSpecialCharacter(std::string_view name);
/// The name that is suggested on this device: "Stick" and ten digits.
std::string RandomNameStick();
/// Another player's name, cut to what a label can hold and without control characters.
std::string Presentable(std::string_view name);
/// Writes another player's name on a label as plain text: a tag in it is shown as it stands, never obeyed.
void ShowPlayerName(Label& label, std::string_view name);

}  // namespace Profile
}  // namespace brawlora
