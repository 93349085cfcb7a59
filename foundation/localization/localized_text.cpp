/*
 * Puts a text on the object's label and refreshes it after a change of language. The text comes
 * from the key, with case options and decorations applied, or from the function given to `Follow`,
 * which takes precedence. The last text shown is remembered, so that a refresh can tell whether
 * other code has since written to a followed label.
 */
#include "foundation/localization/localized_text.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "foundation/localization/letter_case.h"

namespace brawlora {

void LocalizedText::OnEnable() {
  if (isNotLocalize) return;
  // `Start` and every enabling lead here; the flag keeps it to one subscription, while the text is
  // refreshed each time.
  if (!std::exchange(observing_, true)) {
    NotificationCenter::AddObserver(*this, LocalizationManager::kChangeLanguage,
                                    [this](const Notification& notification) { ChangeLanguage(notification); });
  }
  Apply();
}

void LocalizedText::ChangeLanguage(const Notification&) { Apply(); }

void LocalizedText::Follow(std::function<std::string()> compose) {
  compose_ = std::move(compose);
  Show(compose_());
}

void LocalizedText::Apply() {
  if (!compose_) return SetLanguage(KeyName(key));
  if (Owner().Get<Label>()->Text() == shown_) Show(compose_());
}

void LocalizedText::Show(std::string text) {
  shown_ = std::move(text);
  Owner().Get<Label>()->SetText(shown_);
}

void LocalizedText::SetLanguage(std::string_view keyName) {
  std::optional<std::string> text = SetText(keyName);
  // The label keeps its present text in this case.
  if (!text) return;
  // The decorations build on each other in this order: "Text" with the second, the fourth and the
  // number 3 becomes "<< Text... >> 3".
  if (isHaveSpecial2) *text += "...";
  if (isHaveSpecial3) *text += ">>";
  if (isHaveSpecial4) *text = "<< " + *text + " >>";
  if (isHaveSpecial5) *text = "- " + *text;
  if (isHaveNumber) *text += " " + std::to_string(numberAdd);
  Show(*text);
}

std::optional<std::string> LocalizedText::SetText(std::string_view keyName) const {
  std::optional<std::string> text = LocalizationManager::getBehaviour().GetLocalizedValue(keyName);
  // Each case option works on the result of the one before. After `isUpper`, `isUpperFrChar` turns
  // "WELL DONE" into "Well done", but `isUpperAllFrChar` leaves it, as its words are wholly in
  // capitals.
  if (isUpper) text = ToUpperCase(*text);
  if (isLower) text = ToLowerCase(*text);
  if (isUpperFrChar) text = FirstLetterToUpperCase(*text);
  if (!text) return {};
  if (isUpperAllFrChar) text = ToTitleCase(*text);
  if (isHaveSpecial) *text += ":";
  return text;
}

std::optional<std::string> LocalizedText::FirstLetterToUpperCase(std::string_view text) {
  if (text.empty()) {
    Log::Error("There is no first letter");
    return {};
  }
  return ToSentenceCase(text);
}

}  // namespace brawlora
