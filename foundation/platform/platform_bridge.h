// The way through to the platform's own classes: a static method, named by its class and its own name, that answers
// with text. Code that needs a fact only the platform has asks here, so that a platform without that class fails the
// call with a reason rather than at build time. This platform's classes are registered by whoever provides them;
// the locale class below is always there, since every platform has a language.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/prelude.h"

namespace brawlora {

/// What a call gave: the method's text, or why there was none.
struct BridgeAnswer {
  std::string text;
  std::string error;

  bool Ok() const { return error.empty(); }
};

class PlatformBridge {
 public:
  /// Answers with its text, or with the reason that it has none.
  using Method = std::function<BridgeAnswer()>;

  /// The locale class, with "getLanguage" (two letters) and "getISO3Language" (three).
  static constexpr const char* kLocaleClass = "org.brawlora.platform.Locale";

  PlatformBridge();

  /// Replaces a method of the same class and name.
  void Register(std::string className, std::string methodName, Method method);
  BridgeAnswer CallStatic(std::string_view className, std::string_view methodName) const;

 private:
  std::map<std::pair<std::string, std::string>, Method, std::less<>> methods_;
};

/// The bridge of this run.
PlatformBridge& Bridge();

}  // namespace brawlora
