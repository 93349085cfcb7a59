// The remote-settings service as the game sees it: values by key, and an event when new ones have arrived. The
// stand-in fetches nothing and says so; it holds whatever it is given, and announces it when told to, so that a test
// or a tool can play the part of a real fetch.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/prelude.h"

namespace brawlora {

class RemoteSettingsService {
 public:
  virtual ~RemoteSettingsService() = default;

  /// New values have arrived.
  Signal<> updated;

  /// Empty, or false, for a key that it does not hold.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
};

class LoggingRemoteSettings : public RemoteSettingsService {
 public:
  std::string GetString(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;

  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  /// Raises `updated`, as a finished fetch would.
  void Publish();

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

/// The service of this run.
LoggingRemoteSettings& RemoteSettings();

}  // namespace brawlora
