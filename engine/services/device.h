// Facts about the device and the application, and the way out to the system's browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DeviceFacts {
  /// 32 hexadecimal digits, made at the first start and kept in the data folder.
  std::string identifier;
  /// ISO 639-1, such as "vi".
  std::string language = "en";
  /// ISO 3166-1, such as "VN".
  std::string region = "US";
  std::string timeZone = "UTC";
  /// Whether any network interface is up, the loopback included. It does not promise that a server answers.
  bool networkReachable = true;

  /// The application fills these in when it starts.
  std::string applicationVersion = "1.0";
  std::string applicationIdentifier;
  std::string platform = "linux";

  /// The links that a simulated run would have opened.
  std::vector<std::string> openedUrls;
};

/// Tests may change what it says.
DeviceFacts& Device();

/// An http, https or store ("market:") link, with no control character in it.
bool IsSafeLink(std::string_view url);
/// Hands a safe link to the system, never through a shell. Anything else is refused.
bool OpenUrl(std::string_view url);

}  // namespace engine
