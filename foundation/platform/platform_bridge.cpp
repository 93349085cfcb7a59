/*
 * Answers calls to platform methods by looking them up in a table keyed by class and method name.
 * The constructor enters the two locale methods, which read the device's language at the time of
 * the call, and `Register` adds or replaces others. A name that is not in the table gives an
 * answer with an error text, in the same form as a method that has nothing to tell.
 */
#include "foundation/platform/platform_bridge.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/services/device.h"
#include "foundation/localization/localization_manager.h"

namespace brawlora {
namespace {

BridgeAnswer DeviceLanguage() {
  if (Device().language.empty()) return {.error = "the device names no language"};
  return {.text = Device().language};
}

// Hands an error of `DeviceLanguage` on unchanged. The code must match a `kLanguages` row exactly,
// so a longer tag such as "en-US" finds nothing unless a row spells it that way.
BridgeAnswer DeviceIso3Language() {
  BridgeAnswer language = DeviceLanguage();
  if (!language.Ok()) return language;
  for (const LanguageInfo& known : kLanguages) {
    if (language.text == known.code) return {.text = std::string(known.code3)};
  }
  return {.error = fmt::format("no three-letter code is known for \"{}\"", language.text)};
}

}  // namespace

PlatformBridge::PlatformBridge() {
  Register(kLocaleClass, "getLanguage", DeviceLanguage);
  Register(kLocaleClass, "getISO3Language", DeviceIso3Language);
}

void PlatformBridge::Register(std::string className, std::string methodName, Method method) {
  // Assigning through the index replaces an earlier method; `emplace` would keep the old one.
  methods_[{std::move(className), std::move(methodName)}] = std::move(method);
}

BridgeAnswer PlatformBridge::CallStatic(std::string_view className, std::string_view methodName) const {
  const auto found = methods_.find(std::pair{std::string(className), std::string(methodName)});
  if (found == methods_.end()) {
    return {.error = fmt::format("the platform has no static method {}.{}", className, methodName)};
  }
  return found->second();
}

PlatformBridge& Bridge() { return Service<PlatformBridge>(); }

}  // namespace brawlora
