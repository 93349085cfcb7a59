/*
 * Brings up analytics and push messaging in one chain: Awake settles which instance stays, Start
 * asks for the dependency check, and a good answer switches collection on and connects the two
 * message handlers. The handlers only write to the log. SendTokenPush stands apart from this chain
 * and reports a token to the push server by an HTTP request.
 */
#include "online/analytics/cc_analytics.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"

namespace brawlora {
namespace {

/// The plain preference that says a token has reached the push server.
constexpr const char* kSentTokenKey = "SentTokenPush";
/// A token shorter than this is hidden whole.
constexpr std::size_t kShortestShown = 12;
constexpr std::size_t kShownEnd = 4;

}  // namespace

// Tokens of 12 or more characters keep their last four: "abcdefgh1234" becomes "***1234". One of
// 11 characters becomes "***", since four would give away too large a share of it.
std::string CC_Analytics::MaskToken(std::string_view token) {
  if (token.size() < kShortestShown) return "***";
  return "***" + std::string(token.substr(token.size() - kShownEnd));
}

void CC_Analytics::Awake() {
  if (current) {
    Owner().Destroy();
    return;
  }
  current = this;
  Owner().KeepAcrossScenes();
}

void CC_Analytics::Start() {
  // A copy that Awake turned away must not start the service a second time.
  if (!IsCurrent()) return;
  // A real service may answer on a thread of its own, so the answer only switches the service on and sets a flag.
  Analytics().CheckAndFixDependencies([self = Ref(*this)](DependencyStatus status) {
    // The answer may come after this component has gone; the reference is then null and nothing is
    // switched on.
    if (!self) return;
    self->dependencyStatus = status;
    if (status != DependencyStatus::Available) {
      Log::Error("Could not resolve all analytics dependencies: {}", NameOf(status));
      return;
    }
    Analytics().SetAnalyticsCollectionEnabled(true);
    self->InitializeMessaging();
    // Raised after the handlers are connected, because OnDestroy reads it to decide whether there
    // is anything to disconnect.
    self->isInit_messaging = true;
  });
}

void CC_Analytics::OnDestroy() {
  if (!isInit_messaging) return;
  Analytics().tokenReceived.Disconnect(*this);
  Analytics().messageReceived.Disconnect(*this);
}

void CC_Analytics::InitializeMessaging() {
  Analytics().SetTokenRegistrationOnInitEnabled(true);
  Analytics().messageReceived.Connect(*this, [this](const PushMessage& message) { OnMessageReceived(message); });
  Analytics().tokenReceived.Connect(*this, [this](const std::string& token) { OnTokenReceived(token); });
  Log::Info("Push Messaging Initialized");
}

void CC_Analytics::OnTokenReceived(const std::string& token) {
  Log::Info("Received Registration Token: {}", MaskToken(token));
}

void CC_Analytics::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received a new message");
  // A message may carry data alone, with no notification to log.
  if (message.notification) {
    Log::Info("title: {}", message.notification->title);
    Log::Info("body: {}", message.notification->body);
  }
  if (!message.from.empty()) Log::Info("from: {}", message.from);
  if (!message.link.empty()) Log::Info("link: {}", message.link);
  // Leaves before the heading, so that no empty list is logged.
  if (message.data.empty()) return;
  Log::Info("data:");
  for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
}

void CC_Analytics::SendTokenPush(const std::string& token) {
  const std::string server = Settings::Get("push_token_url");
  if (server.empty()) {
    Log::Warning("no push server: the setting \"push_token_url\" is missing");
    return;
  }
  // The setting must hold an address without a query, since "?" is added here. Encoding keeps a
  // character such as "&" in the token from being read as the start of another parameter.
  const std::string url = server + "?fbKey=" + Http::PercentEncode(token) +
                          "&pkgName=" + Http::PercentEncode(Device().applicationIdentifier);
  Log::Info("sending the push token {}", MaskToken(token));
  Http::Send(*this, {.url = url}, [](const HttpResponse& response) {
    if (!response.IsOk()) {
      // A request that got no answer logs its error text; one that was refused logs its status, as
      // in "HTTP 500".
      Log::Warning("the push token was not taken: {}",
                   response.IsNetworkError() ? response.error : "HTTP " + std::to_string(response.status));
      return;
    }
    // Written only on success, so a failed report leaves the stored value as it was.
    PlainPrefs().SetInt(kSentTokenKey, 1);
  });
}

}  // namespace brawlora
