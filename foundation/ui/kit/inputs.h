// The kit's ways to choose and to type.
#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "foundation/ui/kit/words.h"

namespace brawlora::kit {

struct Tab {
  Words label;
  Handler handler;
};

/// Lights one tab. A tap selects the tab, then calls its handler.
class TabsWidget : public Component {
 public:
  /// The tabs' objects, for pinning badges to.
  std::vector<Ref<GameObject>> tabs;

  int Selected() const { return selected_; }
  /// Calls no handler.
  void Select(int index);

 private:
  int selected_ = 0;
};

/// Binds as `TabsWidget`.
View Tabs(const std::vector<Tab>& tabs, Vec2 tabSize = {180, 50});
/// An on/off switch. Binds as `Toggle`.
View Toggle(Handler handler, bool on = false);
/// Binds as `Dropdown`. The handler is called whenever the value changes, and names it.
View Dropdown(std::vector<std::string> options, Handler onChange, Vec2 size = {260, 54});
/// Binds as `TextInput`. Scripts know it by `name`.
View TextInput(std::string name, const Words& placeholder, Vec2 size = {400, 58});

}  // namespace brawlora::kit
