#include "menus/profile/player_profile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/utf8.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/key_data.h"
#include "menus/profile/nations.h"

namespace brawlora::Profile {
namespace {

constexpr const char* kSuggestedPrefix = "Stick";
/// How many of the device identifier's last characters the suggested name is made from.
constexpr std::size_t kSuggestedDigits = 10;
/// Another player's name may be longer than ours, but not without end.
constexpr std::size_t kPresentableLimit = 24;

/// The letters of the scripts that the game's languages and their neighbours write, besides ASCII. Anything outside
/// these, punctuation and symbols of every script included, counts as a special character.
constexpr std::array<std::pair<char32_t, char32_t>, 14> kLetterRanges{{
    {0x00C0, 0x00D6},  // Latin-1, without the multiplication sign
    {0x00D8, 0x00F6},  // and the division sign
    {0x00F8, 0x024F},  // Latin Extended A and B
    {0x0370, 0x03FF},  // Greek
    {0x0400, 0x0481},  // Cyrillic letters
    {0x048A, 0x052F},
    {0x1E00, 0x1EFF},  // Latin Extended Additional: Vietnamese
    {0x3041, 0x3096},  // Hiragana
    {0x309D, 0x309F},
    {0x30A1, 0x30FA},  // Katakana, without the middle dot
    {0x30FC, 0x30FF},  // and with the long-vowel mark
    {0x3400, 0x4DBF},  // CJK ideographs
    {0x4E00, 0x9FFF},
    {0xAC00, 0xD7A3},  // Hangul syllables
}};

bool IsLetterOrDigit(char32_t character) {
  if (character < 0x80) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
  }
  return std::ranges::any_of(
      kLetterRanges, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

const std::vector<RosterEntry>& Avatars() { return IsForReview() ? Roster::Get().humans : Roster::Get().heroes; }

}  // namespace

std::string Name() { return Prefs().GetString(KeyData::keyNamePlayer); }

int Nation() { return Nations::Checked(Prefs().GetInt(KeyData::keyIDNational)); }

int Avatar() { return CheckedAvatar(Prefs().GetInt(KeyData::keyIdAvtSelected)); }

int AvatarCount() { return static_cast<int>(Avatars().size()); }

int CheckedAvatar(int id) { return id >= 0 && id < AvatarCount() ? id : 0; }

const FighterLook& AvatarLook(int id) { return Avatars()[static_cast<std::size_t>(CheckedAvatar(id))].look; }

bool HasSpecialCharacter(std::string_view name) {
  const std::u32string characters = DecodeUtf8(name);
  return !std::ranges::all_of(characters, IsLetterOrDigit);
}

std::string RandomNameStick() {
  const std::string& identifier = Device().identifier;
  const std::size_t from = identifier.size() > kSuggestedDigits ? identifier.size() - kSuggestedDigits : 0;
  std::string name = kSuggestedPrefix;
  for (const char letter : std::string_view(identifier).substr(from)) {
    name += std::to_string(Core::Util::Utils::CharToInt(letter));
  }
  return name;
}

std::string Presentable(std::string_view name) {
  std::u32string kept;
  for (const char32_t character : DecodeUtf8(name)) {
    // Control characters would break the line, and the server has always had its quotes taken out.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0) || character == U'"') continue;
    if (kept.size() == kPresentableLimit) break;
    kept.push_back(character);
  }
  return EncodeUtf8(kept);
}

void ShowPlayerName(Label& label, std::string_view name) {
  TextStyle style = label.Style();
  style.markup = false;
  label.SetStyle(style);
  label.SetText(Presentable(name));
}

}  // namespace brawlora::Profile
