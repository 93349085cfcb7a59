// Small tools for everyone, reached as `Utils::`: parsing that never fails, number texts, angles, delayed actions and
// random names.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
class Picture;
struct ObjectTemplate;
struct TextStyle;
}  // namespace engine

namespace brawlora {
namespace Core::Util::Utils {

// Parsing. Blanks around the text are ignored; anything else that is wrong with it gives 0 or false.

int GetInt(std::string_view text);
std::int64_t GetLong(std::string_view text);
float GetFloat(std::string_view text);
double GetDouble(std::string_view text);
/// Whether the text says "true", in any letter case.
bool IsBool(std::string_view text);
bool IsInt(std::string_view text);
bool IsFloat(std::string_view text);
bool IsDouble(std::string_view text);
/// The numbers of a text such as "45-45-10". Absent, with an error in the log, when it has fewer than three.
std::optional<std::array<int, 3>> GetStringToInt(std::string_view text);
std::string_view Trim(std::string_view text);
/// A digit's value; 1 to 6 for the letters a to f in either case; 0 for anything else.
int CharToInt(char letter);
inline bool ConvertIntToBool(int number) { return number != 0; }
/// An integer of the game's store, 0 when absent.
int GetObsPref(std::string_view key);
bool IsValidEmail(std::string_view text);

// Number texts.

/// "1.234.567".
std::string formatStringWithDot(std::int64_t number);
/// Empty unless the text is an integer.
std::string formatStringWithDot(std::string_view text);
/// The same with two digits at least: "05".
std::string formatStringtoWithDot(std::int64_t number);
/// "1,234,567".
std::string ConvertLongtoString(std::int64_t number);
/// A point before every third character from the right.
std::string ConvertToMoneyString(std::string_view text);
/// "10000", "12.5 K", "2.5 M".
std::string ConvertMoney(int amount);
/// "999", "1.5K", "2.0M", "3.1B".
std::string GetCompactNumber(double number);
/// "1.23K", "2M", then B, T and aa to zz.
std::string ToShortFormat(float number);
/// The last decimal digit, and the number without it. A negative number is its own last digit.
inline int demhieuso(int number) { return number < 0 ? number : number % 10; }
inline int demhangchuc(int number) { return number >= 10 ? number / 10 : 0; }
std::string CapitalizeFirstLetter(std::string text);

// Angles, in degrees.

enum class AXIS { X_AND_Y, X_AND_Z };

/// 0 when `to` is straight above `from`, -90 to its right, -270 to its left. Turn an object to 90 plus this angle and
/// its x axis points at `to`.
float GetZangleFromTwoPosition(Vec2 from, Vec2 to);
/// The same seen from above, where everything stands on one line: -90, -270 or 0.
float GetYangleFromTwoPosition(Vec2 from, Vec2 to);
float GetAngleFromTwoPosition(Vec2 from, Vec2 to, AXIS axis = AXIS::X_AND_Y);
/// By their places in the world; 0 when either is absent.
float GetAngleFromTwoPosition(const GameObject* from, const GameObject* to, AXIS axis = AXIS::X_AND_Y);
/// The same direction, from 0 to 360.
float Get360Angle(float angle);
float Get2DRotationToward(Vec2 target, Vec2 from);
/// The height at `x` of the line through two points. Not finite when one stands above the other.
float GetYInVectorIntoTwoPoint(Vec2 a, Vec2 b, float x);

// Delayed actions, on game time. They are routines of `host`, and do nothing to an object that is gone.

/// Returns the object to the pool, unless this life of it has ended by then.
void DelayRecycleObj(GameObject& object, float seconds);
void DelayActiveObj(Component& host, GameObject& object, bool active, float seconds);
/// Raises the object's opacity to `target` in small steps. It never fades out.
void DoFadeCanvasGroup(Component& host, GameObject& group, float target);
/// After `wait`, makes an object that lives for `life` seconds.
Routine InsObject(float wait, ObjectTemplate recipe, Vec2 position, float life);

// Objects, pictures and the screen. A pointer may be null.

void SetActiveObject(GameObject* object, bool active);
void SetParent(GameObject* child, GameObject* parent);
inline void Parent(GameObject& parent, GameObject& child) { child.SetParent(&parent); }
/// Writes to the label on the object's first child, if there is one.
void SetText(const GameObject& object, std::string text);
GameObject& CreateObjectFromPrefab(const ObjectTemplate& recipe, float x, float y);
/// An object that shows the picture at its own size.
GameObject& CreateObjectFromResource(std::string_view path, Vec2 position);
/// A picture, or all of a folder, by its path under "art/".
Picture LoadSprite(std::string_view path);
std::vector<Picture> LoadListSprite(std::string_view folder);
/// From a layout made for 800 by 480 pixels to the real screen.
float ResizeWidth(float width);
float ResizeHeight(float height);
void SetReSizeFont(TextStyle& style);

/// Asks the address in the setting "connection_probe_url" and tells whether it answered, unless `owner` is gone by
/// then.
void IsConnection(const Object& owner, std::function<void(bool)> done);

// Chance.

/// Both ends included.
int Random(int least, int most);
/// An index with a likelihood in proportion to its chance; -1 when there is none to draw.
int RollChance(const std::vector<float>& chances);
int RollEqualChance(int count);
/// A given name and a surname, joined without a blank.
std::string RandomName();

/// Shuffles in place.
template <class List>
void Randomize(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[engine::Random().Range(i, count)]);
}

}  // namespace Core::Util::Utils

namespace Utils = Core::Util::Utils;

}  // namespace brawlora
