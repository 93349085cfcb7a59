/*
 * Holds the remote configuration that the server hands out: a fixed table of defaults, changed by
 * "KEY=VALUE" overrides. `Override` finds the key, lets `ReadAs` turn the text into the kind of
 * the value already there, and stores the result. An override can therefore change a value but
 * neither add a key nor alter its type.
 */
#include "tools/local_server/served_config.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/error.h"

namespace brawlora::local_server {
namespace {

using engine::Json;

/// Each row is a key of the configuration and what this server says to it.
Json::Members ServedValues() {
  // The C++ type of each default decides what an override may be: 3000 takes whole numbers only,
  // 1.0f takes fractions too.
  return {
      {"version_IOS", 1.0f},
      {"version_Adr", 1.0f},
      {"coinAddPush", 3000},
      {"isForReview_NewVersion", false},
      {"isForReview_OldVersion", false},
      {"isChangeModeFake_NewVersion", false},
      {"isChangeModeFake_OldVersion", false},
      {"timeSpinWait", 5},
      {"timeWatchAdsFreeCoin", 1},
      {"indexShowAdsPowerMode", 2},
      {"adr_namePush", ""},
      {"adr_linkPush", ""},
      {"adr_linkIconPush", ""},
      {"adr_isOpenShowPush", false},
      {"limitShowSubWinStory", 1},
      {"limitShowSubEndFreeApe", 1},
      {"limitShowSubVideoAdsApe", 1},
      {"factorDameBossApeMode", 1.0f},
      {"factorHpBossApeMode", 1.0f},
      {"version_AdrNew", 1.0f},
      {"version_IosNew", 1.0f},
      {"Adr_OnModeFake_NewVersion", false},
      {"IOS_OnModeFake_NewVersion", false},
      {"turnOnGiftcode", true},
  };
}

// Returns nothing when the text does not fit the kind. Integers are tested before the general
// number case, which is left for the floats.
std::optional<Json> ReadAs(const Json& kind, std::string_view text) {
  if (kind.IsString()) return Json(text);
  if (kind.IsBool()) {
    if (text == "true") return Json(true);
    if (text == "false") return Json(false);
    return std::nullopt;
  }
  if (kind.IsInteger()) {
    int value = 0;
    // The whole text must be used up: "12" passes, while "12x" stops early and a number too large
    // for an int reports an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Json(value);
  }
  const std::optional<Json> number = Json::Parse(text);
  if (!number || !number->IsNumber()) return std::nullopt;
  return Json(number->AsFloat());
}

}  // namespace

ServedConfig::ServedConfig() : data_(Json::Object(ServedValues())) {}

void ServedConfig::Override(std::string_view assignment) {
  // The first "=" splits, so "adr_namePush=a=b" sets the value "a=b".
  const std::size_t equals = assignment.find('=');
  const std::string_view key = assignment.substr(0, equals);
  if (equals == std::string_view::npos || !data_.Has(key)) {
    throw engine::InputError(fmt::format("--remote {}: write KEY=VALUE with a key of the configuration", assignment));
  }
  const std::optional<Json> value = ReadAs(data_[key], assignment.substr(equals + 1));
  if (!value) throw engine::InputError(fmt::format("--remote {}: the value is not of the key's type", assignment));
  data_.Set(key, *value);
}

}  // namespace brawlora::local_server
