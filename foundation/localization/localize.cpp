/*
 * Looks texts up in the localization manager, which is created if need be, and fills in their
 * placeholders from left to right.
 */
#include "foundation/localization/localize.h"

#include "foundation/localization/localization_manager.h"

namespace brawlora {

std::string Localize(Key key) { return LocalizationManager::getBehaviour().GetLocalizedValue(KeyName(key)); }
std::string Localize(const Caption& caption) { return LocalizationManager::getBehaviour().GetCaption(caption.id); }

std::string Substitute(std::string text, std::string_view placeholder, std::string_view value) {
  // `find` matches an empty placeholder everywhere, so the loop would never end.
  if (placeholder.empty()) return text;
  // The search resumes behind the inserted value, so putting "XL" for "X" does not replace the new
  // X again.
  for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

std::string Substitute(std::string text, std::string_view placeholder, int value) {
  return Substitute(std::move(text), placeholder, std::to_string(value));
}

}  // namespace brawlora
