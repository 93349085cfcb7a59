/*
 * Holds the player record as a fixed array of integers addressed by name, converts it to and from
 * JSON, and keeps one cached copy backed by the plain store. The name table sets both the array
 * positions and the keys written to JSON, so conversion and lookup follow the same list. Reads go
 * through the cache, which is filled from the store on first use; writes update the store and then
 * the cache.
 */
#include "online/net/user_record.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/run_state.h"
#include "engine/services/json.h"
#include "engine/services/store.h"

namespace brawlora::QLNetWork {
namespace {

/// The keys one after another; a row with a count stands for that many numbered keys from `first`.
struct NameRow {
  const char* stem;
  int first = 0;
  int count = 0;
  const char* suffix = "";
};

// {"openKi", 1, 6, "_Ardo"} stands for openKi1_Ardo to openKi6_Ardo, and {"achievementClaim", 0,
// 12} for achievementClaim0 to achievementClaim11. Adding or removing a name also requires a
// change of kCount.
constexpr NameRow kNameRows[] = {
    {"coin"},
    {"gem"},
    {"bean"},
    {"vip"},
    {"isUnlockPackBeginner"},
    {"isUnlockPackMaster"},
    {"chapterCurrent"},
    {"levelCurrentArdo"},
    {"levelSelectedArdo"},
    {"levelPreArdo"},
    {"levelMaxArdo"},
    {"levelCurrentBrevan"},
    {"levelSelectedBrevan"},
    {"levelPreBrevan"},
    {"levelMaxBrevan"},
    {"countMatch"},
    {"countMachLose"},
    {"countMatchWin"},
    {"numberOfCapsule_", 1, 4},
    {"amountOfBooster", 1, 2},
    {"openedPack", 1, 3},
    {"boughtPack", 1, 7},
    {"kiSelectedArdo"},
    {"openKi", 1, 6, "_Ardo"},
    {"indexHero"},
    {"lvCharArdo"},
    {"lvUnLockTransformArdo"},
    {"lvCharBrevan"},
    {"lvUnlockTransformBrevan"},
    {"isDoubleCoin"},
    {"removeAds"},
    {"keyDayStart"},
    {"keyYearStart"},
    {"daily_gift_data"},
    {"nextWeek_DailyDay"},
    {"gifted_day"},
    {"giftedDayValue2"},
    {"missionTimeWatchVideo"},
    {"missionSpentDollar"},
    {"missioncoinEarn"},
    {"missionMatchWin"},
    {"missionOpenZPTArdo"},
    {"vip", 1, 7, "IsClaim"},
    {"achievementClaim", 0, 12},
    {"achievementReveal", 0, 12},
    {"dailyreward_IsClaim", 0, 10},
    {"dailyreward_IsReveal", 0, 10},
    {"first_purDone"},
    {"great_purDone"},
    {"ultra_purDone"},
    {"incre_purDone"},
    {"unble_purDone"},
    {"invin_purDone"},
    {"per_purDone"},
    {"spinWheelFree"},
    {"spinWheelVideo"},
};

struct Default {
  const char* name;
  int value;
};
constexpr Default kDefaults[] = {{"coin", 5000},   {"gem", 10},       {"bean", 5},
                                 {"indexHero", 1}, {"lvCharArdo", 1}, {"lvUnLockTransformArdo", 1}};

// A linear search for the exact spelling, which is not uniform in the table: lvUnLockTransformArdo
// has a capital L where lvUnlockTransformBrevan has a small one.
std::size_t IndexOf(std::string_view name) {
  const auto& names = AttributesUser::Names();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Panic(std::string("the user record has no attribute ") + std::string(name));
  return std::size_t(found - names.begin());
}

// Empty until the first read or write of the record.
std::optional<User>& cachedUser = RunState<std::optional<User>>();

}  // namespace

const std::array<std::string, AttributesUser::kCount>& AttributesUser::Names() {
  static const std::array<std::string, kCount> names = [] {
    std::array<std::string, kCount> list;
    std::size_t next = 0;
    for (const NameRow& row : kNameRows) {
      if (row.count == 0) {
        list.at(next++) = row.stem;
        continue;
      }
      for (int i = 0; i < row.count; ++i) list.at(next++) = row.stem + std::to_string(row.first + i) + row.suffix;
    }
    // Catches a table that is too short; one that is too long already fails in list.at above,
    // which throws past the end.
    if (next != kCount) Panic("the user record's attribute table is not 119 long");
    return list;
  }();
  return names;
}

AttributesUser::AttributesUser() {
  // The array starts zeroed, so a name without a row in kDefaults begins at 0: a new block has
  // coin 5000 and vip 0.
  for (const Default& entry : kDefaults) (*this)[entry.name] = entry.value;
}

int& AttributesUser::operator[](std::string_view name) { return values_[IndexOf(name)]; }
int AttributesUser::operator[](std::string_view name) const { return values_[IndexOf(name)]; }

// The same text serves as the stored copy and as the upload's body, so a change of its shape
// affects both.
std::string User::ToJson() const {
  Json block = Json::Object();
  for (const std::string& name : AttributesUser::Names()) block.Set(name, attrs[name]);
  return Json::Object({{"player_id", player_id},
                       {"fb_id", fb_id},
                       {"sync_hash", sync_hash},
                       {"checksum", checksum},
                       {"attrs", std::move(block)}})
      .Dump();
}

std::optional<User> User::FromJson(const Json& json) {
  if (!json.IsObject()) return std::nullopt;
  User user{json["player_id"].AsString(), json["fb_id"].AsString(), json["sync_hash"].AsString(),
            json["checksum"].AsString()};
  const Json& block = json["attrs"];
  for (const std::string& name : AttributesUser::Names()) {
    // Starting from a default block, {"coin": 300, "gem": "7"} gives 300 coins but leaves gem at
    // 10, since a string is not an integer. Keys outside the name table are ignored.
    if (block[name].IsInteger()) user.attrs[name] = block[name].AsInt();
  }
  return user;
}

const User& UserDataManager::user() {
  if (!cachedUser) {
    const std::optional<Json> json = Json::Parse(PlainPrefs().GetString(userdataKey));
    if (std::optional<User> stored = json ? User::FromJson(*json) : std::nullopt) {
      cachedUser = std::move(stored);
    } else {
      // The setter fills the cache as well as the store, which is what makes the dereference below
      // valid.
      user(User{});
    }
  }
  return *cachedUser;
}

void UserDataManager::user(User record) {
  // Serialised first, because the next line moves the record away. References handed out earlier
  // by user() point at the cached object and show the new record from then on.
  PlainPrefs().SetString(userdataKey, record.ToJson());
  cachedUser = std::move(record);
}

}  // namespace brawlora::QLNetWork
