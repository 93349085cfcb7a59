// The texts and icons that the kit's widgets take, and the plain widgets that show them.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "foundation/localization/localize.h"
#include "foundation/ui/theme.h"

namespace brawlora::kit {

/// A plain string, a `Key` or a `Caption`, or several joined: `Words(Key::Level) + " 3"`. What is not a plain string
/// follows changes of language, until code writes to the label itself.
class Words {
 public:
  Words(std::string text = {}) : text_(std::move(text)) {}
  Words(const char* text) : text_(text) {}
  Words(Key key);
  Words(Caption caption);

  /// With every `placeholder` replaced.
  Words Replace(std::string placeholder, Words value) const;
  Words operator+(Words tail) const;

  /// In the present language.
  std::string Text() const { return compose_ ? compose_() : text_; }
  bool IsEmpty() const { return !compose_ && text_.empty(); }
  void ShowOn(Label& label) const;

 private:
  static Words Composed(std::function<std::string()> compose);

  std::string text_;
  std::function<std::string()> compose_;
};

/// A picture, an icon's name ("coin"), or a path under art/ ("modes/story").
struct Art {
  Art(Picture value = {}) : picture(std::move(value)) {}
  Art(const std::string& name);
  Art(const char* name) : Art(std::string(name)) {}

  Picture picture;
};

/// Binds as `Label`.
View Text(const Words& words, const theme::Type& type = theme::kBody);
/// Binds as `Image`. With no art it shows nothing until it is given a picture.
View Icon(const Art& art, float size);
/// An icon and an amount. Binds as `Image` and `Label`.
View PriceLabel(const Art& icon, const Words& amount, float textSize = 24);

}  // namespace brawlora::kit
