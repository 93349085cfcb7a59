// A button that unfolds a list of options. In scripts an option is the dropdown's name, a colon and its index.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class Label;

class Dropdown : public Button {
 public:
  /// Raised whenever the value changes, by `SetValue` too.
  Signal<int> changed;
  /// Raised when the list has unfolded, and when an option of it is tapped, even the one already chosen.
  Signal<> unfolded;
  Signal<int> chosen;
  /// Shows the chosen option.
  Ref<Label> caption;
  /// The looks of one option, and of the list around them all.
  std::function<View(const std::string& text, bool chosen)> makeOption;
  std::function<View(const Views& options)> makeList;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  /// Held within the options.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  bool IsUnfolded() const { return sheet_ && !sheet_->IsDoomed(); }

 private:
  void OnClick() override;
  void OnDisable() override { Fold(); }
  void Fold();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<GameObject> sheet_;
};

}  // namespace engine
