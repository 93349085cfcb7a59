/*
 * Reads the player's stored name, nation and avatar, and checks, suggests and cleans names.
 * Avatars are rows of the roster's hero table, and an id outside it falls back to 0 through
 * CheckedAvatar. Names are decoded from UTF-8 first, so the rules apply to whole characters and
 * not to bytes.
 */
#include "menus/profile/player_profile.h"

#include <locale.h>
#include <wctype.h>

#include "engine/core/utf8.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "foundation/core/utils.h"
#include "foundation/player/key_data.h"
#include "modes/select/hero_looks.h"

namespace brawlora::Profile {
namespace {

/// The suggested name is this word and one digit for each of the identifier's last characters.
constexpr std::string_view kNamePrefix = "Stick";
constexpr int kSuggestedDigits = 10;

/// Letters and digits of every script, whatever locale the program runs in.
bool IsLetterOrDigit(char32_t letter) {
  // Created once, on the first call, and kept for the rest of the run.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  // Without that locale only ASCII letters and digits pass, so an accented letter then counts as
  // special.
  if (kUnicode == locale_t{}) return letter < 0x80 && iswalnum(static_cast<wint_t>(letter));
  return iswalnum_l(static_cast<wint_t>(letter), kUnicode) != 0;
}

}  // namespace

std::string Name() { return Prefs().GetString(KeyData::keyNamePlayer); }

// Comes back as stored, with no range check; Nations::Name and Nations::Flag treat a number
// outside their table as 0.
int Nation() { return Prefs().GetInt(KeyData::keyIDNational); }

int Avatar() { return CheckedAvatar(Prefs().GetInt(KeyData::keyIdAvtSelected)); }

int AvatarCount() { return static_cast<int>(Roster::Get().heroes.size()); }

int CheckedAvatar(int id) { return id >= 0 && id < AvatarCount() ? id : 0; }

const FighterLook& AvatarLook(int id) { return HeroLook(CheckedAvatar(id)).look; }

// A space or an underscore counts as special, so "Anna 1" gives true; an empty name gives false.
bool HasSpecialCharacter(std::string_view name) {
  for (const char32_t letter : DecodeUtf8(name)) {
    if (!IsLetterOrDigit(letter)) return true;
  }
  return false;
}

std::string RandomNameStick() {
  const std::string& identifier = Device().identifier;
  // With 12 characters this starts at 2 and takes the last ten. A shorter identifier is used
  // whole, and the test keeps the unsigned subtraction from wrapping around.
  const std::size_t from = identifier.size() > kSuggestedDigits ? identifier.size() - kSuggestedDigits : 0;
  std::string name(kNamePrefix);
  for (const char letter : identifier.substr(from)) name += std::to_string(Utils::CharToInt(letter));
  return name;
}

std::string Presentable(std::string_view name) {
  std::u32string letters;
  for (const char32_t letter : DecodeUtf8(name)) {
    // Control characters are dropped before the length is tested, so they use up none of the
    // kNameLimit characters.
    if (letter >= U' ' && letter != 0x7F) letters += letter;
    if (std::ssize(letters) == kNameLimit) break;
  }
  return EncodeUtf8(letters);
}

}  // namespace brawlora::Profile
