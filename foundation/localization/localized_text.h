// Binds the label of its object to a key: applies case and decoration, and follows changes of language.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/notification_center.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace brawlora {

class LocalizedText : public Component {
 public:
  explicit LocalizedText(Key textKey = {}) : key(textKey) {}

  bool isNotLocalize = false;
  Key key;
  bool isUpper = false;
  bool isLower = false;
  /// Lower case with a first capital.
  bool isUpperFrChar = false;
  /// Title case.
  bool isUpperAllFrChar = false;
  /// "text:", "text...", "text>>", "<< text >>" and "- text".
  bool isHaveSpecial = false;
  bool isHaveSpecial2 = false;
  bool isHaveSpecial3 = false;
  bool isHaveSpecial4 = false;
  bool isHaveSpecial5 = false;
  /// "text 3".
  bool isHaveNumber = false;
  int numberAdd = 0;

  /// Shows that key's text, with all the options.
  void SetLanguage(std::string_view keyName);
  /// That key's text with the case options and the colon, without showing it. Absent when an option cannot be applied.
  std::optional<std::string> SetText(std::string_view keyName) const;
  void ChangeLanguage(const Notification& notification);
  /// Absent for an empty text, which has no first letter.
  static std::optional<std::string> FirstLetterToUpperCase(std::string_view text);

  /// Shows what `compose` gives in place of the key's text, now and after each change of language, until other code
  /// writes to the label.
  void Follow(std::function<std::string()> compose);

 private:
  void OnEnable() override;
  void Start() override { OnEnable(); }
  void Apply();
  void Show(std::string text);

  std::function<std::string()> compose_;
  std::string shown_;
  bool observing_ = false;
};

}  // namespace brawlora
