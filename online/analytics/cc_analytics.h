// Starts the analytics and push-messaging service when the game launches: the service checks its own dependencies,
// then collection is switched on, push registration enabled, and every registration token and push message that
// arrives is written to the log. The game sends no analytics events of its own. It is a long-lived service object of
// the menu scene, and there is only one: a copy that a later visit brings destroys itself before it checks anything.
//
// Settings: "push_token_url", where `SendTokenPush` reports a token.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/services/analytics_service.h"

namespace brawlora {

class CC_Analytics : public Component {
 public:
  static inline Ref<CC_Analytics> current;
  /// Set once the service has started and the two handlers listen.
  bool isInit_messaging = false;
  /// What the last dependency check found.
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  void InitializeMessaging();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);
  /// Reports the token to the push server of the settings, and remembers in the platform's store that it did.
  void SendTokenPush(const std::string& token);
  void Subscribe() {}
  void UnSubcribe() {}

  /// Shows enough of a token to tell two apart, and no more: the log can be read by whoever holds the device.
  static std::string MaskToken(std::string_view token);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsCurrent() const { return current.Get() == this; }
};

}  // namespace brawlora
