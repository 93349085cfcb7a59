// Parsing, number texts and names.
#include <fmt/core.h>

#include <charconv>
#include <optional>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/services/resources.h"
#include "engine/services/store.h"
#include "foundation/core/utils.h"

namespace brawlora::Core::Util::Utils {
namespace {

// ASCII digits only, whatever the locale; the e-mail checks rely on this.
bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }
bool IsLetter(char letter) { return AsciiLower(letter) >= 'a' && AsciiLower(letter) <= 'z'; }

// The whole trimmed text must be one number: "12a", empty text and values too large for `Number`
// all give nullopt. `std::from_chars` accepts no plus sign, so a leading one is dropped, but "+-5"
// keeps its plus and fails.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `std::from_chars` reads "inf" and "nan" as floating-point values, so they are turned away
  // here.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// "1234567" gets separators at 4 and then 1, giving "1.234.567"; "-123456" stops at `first`, so
// none follows the minus sign.
std::string Grouped(std::string text, char separator) {
  const int first = text.starts_with('-') ? 1 : 0;
  // Working from the right keeps the remaining positions valid after each insertion. The signed
  // index lets texts shorter than three characters skip the loop.
  for (int at = static_cast<int>(text.size()) - 3; at > first; at -= 3) text.insert(at, 1, separator);
  return text;
}

/// With halves rounded away from zero, as people round them.
std::string WithDecimals(double number, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return fmt::format("{:.{}f}", std::round(number * scale) / scale, decimals);
}

// Empty parts are kept, so "a--b" split at '-' gives three parts and an empty text gives one. The
// result is therefore never empty. The parts point into `text`, whose characters must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.push_back(text);
  return parts;
}

/// Whether the text is one or more letters, digits and characters of `others`.
bool IsWord(std::string_view text, std::string_view others) {
  return !text.empty() && std::ranges::all_of(text, [&](char letter) {
    return IsLetter(letter) || IsDigit(letter) || others.find(letter) != others.npos;
  });
}

bool IsMailHost(std::string_view host) {
  const std::vector<std::string_view> labels = Split(host, '.');
  const auto isOctet = [](std::string_view label) {
    return !label.empty() && label.size() <= 3 && std::ranges::all_of(label, IsDigit);
  };
  // Four groups of one to three digits pass here, because the test below wants letters in the last
  // label.
  if (labels.size() == 4 && std::ranges::all_of(labels, isOctet)) return true;
  const std::string_view top = labels.back();
  return labels.size() >= 2 && top.size() >= 2 && top.size() <= 4 && std::ranges::all_of(top, IsLetter) &&
         std::ranges::all_of(labels, [](std::string_view label) { return IsWord(label, "-_"); });
}

// The lists are views into the two strings, so each string must be declared before its list, and a
// copied object would still point into the original's text.
struct NameLists {
  std::string givenText = Resources::Read("names/given_names.txt");
  std::string surnameText = Resources::Read("names/surnames.txt");
  std::vector<std::string_view> givenNames = Split(Trim(givenText), ' ');
  std::vector<std::string_view> surnames = Split(Trim(surnameText), ' ');
};

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text of nothing but blanks leaves early, since `substr` throws when it is given `npos` as its
  // start.
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Unreadable text and a real "0" both give 0; `IsInt` tells them apart.
int GetInt(std::string_view text) { return Parse<int>(text).value_or(0); }
std::int64_t GetLong(std::string_view text) { return Parse<std::int64_t>(text).value_or(0); }
float GetFloat(std::string_view text) { return Parse<float>(text).value_or(0); }
double GetDouble(std::string_view text) { return Parse<double>(text).value_or(0); }
bool IsBool(std::string_view text) { return EqualsIgnoringCase(Trim(text), "true"); }
bool IsInt(std::string_view text) { return Parse<int>(text).has_value(); }
bool IsFloat(std::string_view text) { return Parse<float>(text).has_value(); }
bool IsDouble(std::string_view text) { return Parse<double>(text).has_value(); }

std::optional<std::array<int, 3>> GetStringToInt(std::string_view text) {
  // Every '-' separates, so a minus sign is never read as one: "-5-3" gives 0, 5 and 3. Parts
  // after the third are ignored, and an unreadable part counts as 0.
  const std::vector<std::string_view> parts = Split(text, '-');
  if (parts.size() >= 3) return std::array{GetInt(parts[0]), GetInt(parts[1]), GetInt(parts[2])};
  Log::Error("\"{}\" is not three numbers", text);
  return std::nullopt;
}

int CharToInt(char letter) {
  if (IsDigit(letter)) return letter - '0';
  letter = AsciiLower(letter);
  return letter >= 'a' && letter <= 'f' ? letter - 'a' + 1 : 0;
}

int GetObsPref(std::string_view key) { return Prefs().GetInt(key); }

bool IsValidEmail(std::string_view text) {
  const std::vector<std::string_view> halves = Split(text, '@');
  // Two halves mean exactly one '@'. `IsWord` refuses an empty run, so a name with a leading,
  // trailing or doubled dot fails.
  return halves.size() == 2 && IsMailHost(halves[1]) &&
         std::ranges::all_of(Split(halves[0], '.'),
                             [](std::string_view run) { return IsWord(run, "_!#$%&'*+-/=?^`{|}~"); });
}

std::string formatStringWithDot(std::int64_t number) { return Grouped(std::to_string(number), '.'); }

std::string formatStringWithDot(std::string_view text) {
  // Text that does not fit an int gives an empty string, not "0".
  const std::optional<int> number = Parse<int>(text);
  return number ? formatStringWithDot(*number) : std::string();
}

std::string formatStringtoWithDot(std::int64_t number) {
  // The width counts the minus sign, so 5 gives "05" and -5 gives "-05".
  return Grouped(fmt::format("{:0{}}", number, number < 0 ? 3 : 2), '.');
}

std::string ConvertLongtoString(std::int64_t number) { return Grouped(std::to_string(number), ','); }

std::string ConvertToMoneyString(std::string_view text) { return Grouped(std::string(text), '.'); }

std::string ConvertMoney(int amount) {
  if (amount > 1'000'000) return fmt::format("{} M", static_cast<float>(amount) / 1e6f);
  if (amount > 10'000 && amount < 1'000'000) return fmt::format("{} K", static_cast<float>(amount) / 1e3f);
  return std::to_string(amount);
}

std::string GetCompactNumber(double number) {
  // Rounding down keeps 999.9 at "999". Every negative number also ends here, without a suffix.
  if (number < 1e3) return WithDecimals(std::floor(number), 0);
  if (number < 1e6) return WithDecimals(number / 1e3, 1) + "K";
  if (number < 1e9) return WithDecimals(number / 1e6, 1) + "M";
  return WithDecimals(number / 1e9, 1) + "B";
}

std::string ToShortFormat(float number) {
  // Infinity would never drop below 1000 in the loop, and NaN would skip it and leave `steps` at
  // 0, with no suffix to pick.
  if (number < 1000 || !std::isfinite(number)) return WithDecimals(number, 0);
  int steps = 0;
  for (; number >= 1000; ++steps) number *= 0.001f;

  std::string text = WithDecimals(number, 2);
  // The two decimals guarantee a point, which stops the erasing before any zeros of the whole
  // part: "100.00" becomes "100." and then "100".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();

  // A float runs out long before the alphabet does.
  constexpr std::string_view kNamed = "KMBT";
  // Four steps give 'T' and a `beyond` of -1; five give 0 and thus "aa", so 2e15 reads "2aa".
  const int beyond = steps - static_cast<int>(kNamed.size()) - 1;
  return beyond < 0 ? text + kNamed[steps - 1] : text + std::string(2, static_cast<char>('a' + beyond));
}

std::string CapitalizeFirstLetter(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string RandomName() {
  const NameLists& lists = Service<NameLists>();
  const std::string given(engine::Random().Pick(lists.givenNames));
  return given + std::string(engine::Random().Pick(lists.surnames));
}

}  // namespace brawlora::Core::Util::Utils
