/*
 * Collects the facts about the machine when `ThisDevice` is constructed, and starts a program of
 * the system to open links. `Device` and `OpenUrl` share that one object: the first shows its
 * facts, the second records links there in a simulated run or else keeps the processes it started.
 * Each link has to pass `IsSafeLink` before either happens.
 */
#include "engine/services/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <random>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/services/save_file.h"

namespace engine {
namespace {

constexpr std::string_view kIdentifierKey = "device.identifier";
constexpr std::array<std::string_view, 3> kLinkSchemes{"https://", "http://", "market:"};

/// A simulated run takes it from its seed, so that runs with different seeds are different players to a server.
std::string NewIdentifier(const Engine& running) {
  std::random_device entropy;
  std::mt19937_64 seeded(running.Options().seed);
  std::string identifier;
  for (int word = 0; word < 4; ++word) {
    // Eight digits for each of the four words make 32; the cast keeps the low half of a seeded
    // 64-bit number.
    identifier += fmt::format("{:08x}", static_cast<std::uint32_t>(running.IsSimulated() ? seeded() : entropy()));
  }
  return identifier;
}

/// Reads a locale such as "vi_VN.UTF-8". "C" and its like name no language.
void ReadLocale(DeviceFacts& facts) {
  // The first variable that is not empty decides, even if it names no language: with LC_ALL as
  // "C", a LANG of "vi_VN" is not looked at and the defaults stay.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale(value);
    // In "vi_VN.UTF-8" the end is 2, so the language is "vi" and the region the two letters from 3
    // on. For "C" it is 1, and neither is set.
    const std::size_t end = std::min(locale.find_first_of("_.@"), locale.size());
    if (end == 2) facts.language = locale.substr(0, end);
    if (end + 2 < locale.size() && locale[end] == '_') facts.region = locale.substr(end + 1, 2);
    return;
  }
}

bool IsAnyInterfaceUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // Unknown: let the requests find out.
  bool up = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) up = up || (each->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return up;
}

struct ThisDevice : DeviceFacts {
  ThisDevice() {
    const Engine& running = Engine::Current();
    Store& records = SaveFile::EngineRecords();
    if (!records.HasKey(kIdentifierKey)) records.SetString(kIdentifierKey, NewIdentifier(running));
    identifier = records.GetString(kIdentifierKey);
    // The defaults stay in a simulated run, so its outcome does not depend on the machine's
    // locale, time zone or network.
    if (running.IsSimulated()) return;
    ReadLocale(*this);
    // `tzname` is filled in by this call.
    tzset();
    timeZone = tzname[0];
    networkReachable = IsAnyInterfaceUp();
  }

  /// The programs that were started to open links, until they have been reaped.
  std::vector<pid_t> openers;
};

}  // namespace

bool IsSafeLink(std::string_view url) {
  return std::ranges::any_of(kLinkSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

DeviceFacts& Device() { return Service<ThisDevice>(); }

bool OpenUrl(std::string_view url) {
  if (!IsSafeLink(url)) {
    Log::Warning("Refused to open a link that is neither a web nor a store address");
    return false;
  }
  ThisDevice& device = Service<ThisDevice>();
  if (Engine::Current().IsSimulated()) {
    device.openedUrls.emplace_back(url);
    return true;
  }
  // `waitpid` gives 0 for a program still running, which stays listed. An ended one is reaped
  // here, when the next link is opened.
  std::erase_if(device.openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
  std::string program = "xdg-open";
  std::string link(url);
  const std::array<char*, 3> arguments{program.data(), link.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    Log::Warning("{} could not be started to open a link", program);
    return false;
  }
  device.openers.push_back(opener);
  // Tells that the program was started, not that it could open the link.
  return true;
}

}  // namespace engine
