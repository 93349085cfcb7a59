/*
 * Turns strings, keys and captions into text for labels, and art names into pictures, then builds
 * the plain widgets that show them. `Words` holds either a fixed text or a function that composes
 * it afresh at each reading, which is how joined texts can follow the language.
 */
#include "foundation/ui/kit/words.h"

#include "engine/ui/image.h"
#include "foundation/localization/letter_case.h"
#include "foundation/localization/localized_text.h"

namespace brawlora::kit {

Words::Words(Key key) : compose_([key] { return Localize(key); }) {}
Words::Words(Caption caption) : compose_([caption = std::move(caption)] { return Localize(caption); }) {}

Words Words::Composed(std::function<std::string()> compose) {
  Words words;
  words.compose_ = std::move(compose);
  return words;
}

// Both parts are copied and read when the text is asked for. The result counts as composed, so
// `IsEmpty()` is false even if its text comes out empty.
Words Words::Replace(std::string placeholder, Words value) const {
  return Composed([=, *this] { return Substitute(Text(), placeholder, value.Text()); });
}

Words Words::operator+(Words tail) const {
  return Composed([tail, *this] { return Text() + tail.Text(); });
}

void Words::ShowOn(Label& label) const {
  auto* follower = label.Owner().Get<LocalizedText>();
  // A plain text is written directly unless the label already has a follower. Then it goes through
  // the follower as well, which would otherwise keep its earlier text and could bring it back.
  if (!follower && !compose_) return label.SetText(text_);
  if (!follower) follower = &label.Owner().Add<LocalizedText>();
  follower->Follow([*this] { return Text(); });
}

Art::Art(const std::string& name) {
  // "coin" becomes "icons/coin", while "modes/story" stays as it is; an empty name leaves the
  // picture empty.
  if (!name.empty()) picture = Picture(name.find('/') == name.npos ? "icons/" + name : name);
}

View Text(const Words& words, const theme::Type& type) {
  const View view = ui::Text({}, type);
  Label& label = *view.Object().Get<Label>();
  // Set before the words are shown, so that the first text passes through it too.
  if (type.capitals) label.SetFilter(ToUpperCase);
  words.ShowOn(label);
  return view;
}

View Icon(const Art& art, float size) {
  const View view = ui::Image().Size(size);
  view.Object().Get<Image>()->SetPicture(art.picture);
  return view;
}

View PriceLabel(const Art& icon, const Words& amount, float textSize) {
  return Row(textSize * 0.25f, {Icon(icon, textSize * 1.45f), Text(amount, theme::kValue.Sized(textSize))});
}

}  // namespace brawlora::kit
