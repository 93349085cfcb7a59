#include <fmt/format.h>

#include "engine/draw/screenshot.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/ui/form_base.h"
#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

Json ListOf(const std::vector<std::string>& texts) { return Json::List({texts.begin(), texts.end()}); }

void Save(const Screenshot& picture, const std::filesystem::path& file) {
  std::error_code reportedBySave;
  std::filesystem::create_directories(file.parent_path(), reportedBySave);
  try {
    picture.Save(file);
  } catch (const InputError& error) {
    throw CommandFailure(error.what());
  }
}

void DescribeScreen(Playtest&, Arguments&, Json& answer) {
  std::vector<std::string> buttons;
  for (const Inspection::ControlInfo& control : Inspection::Controls()) {
    if (IsInReach(control)) buttons.push_back(control.name);
  }
  answer.Set("scene", Scene::Name())
      .Set("open", ListOf(Inspection::OpenScreens()))
      .Set("buttons", ListOf(buttons))
      .Set("texts", ListOf(Inspection::VisibleTexts()))
      .Set("problems", ListOf(Inspection::Problems()));
}

void Clean(Playtest&, Arguments&, Json&) {
  const std::vector<std::string> problems = Inspection::Problems();
  if (!problems.empty()) throw CommandFailure(fmt::to_string(fmt::join(problems, "; ")));
}

/// While live frames are on, the last of them: what the player saw.
Screenshot Frame(const Playtest& game) { return game.LiveFrame() ? *game.LiveFrame() : Screenshot::Take(); }

void Shot(Playtest& game, Arguments& arguments, Json&) { Save(Frame(game), arguments.Word()); }

void Strip(Playtest& game, Arguments& arguments, Json&) {
  constexpr int kMostFrames = 32;
  const std::string file = arguments.Word();
  const int count = TruncateToInt(arguments.Number());
  const double step = arguments.Amount();
  if (count < 1 || count > kMostFrames) throw CommandFailure(fmt::format("a strip has 1 to {} frames", kMostFrames));
  Screenshot strip = Frame(game);
  for (int frame = 1; frame < count; ++frame) {
    game.Wait(step);
    strip.Append(Frame(game));
  }
  Save(strip, file);
}

void Live(Playtest& game, Arguments& arguments, Json&) {
  const std::string choice = arguments.Word();
  if (choice != "on" && choice != "off") throw CommandFailure("live is on or off");
  game.DrawLiveFrames(choice == "on");
}

/// Opens a screen by its class with its plain Open, for a look at a screen whose way in is long. It sets up nothing
/// that the way in would: a screen that its button first fills (a reward, a pack, an offer) shows as it was built.
void Open(Playtest&, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  for (FormBase* form : Scene::Root().GetAllInChildren<FormBase>()) {
    const Screen* screen = form->Owner().Get<Screen>();
    if (screen && screen->name == name && !form->Owner().IsDoomed()) {
      form->Open();
      return;
    }
  }
  throw CommandFailure(fmt::format("this scene has no screen {}", name));
}

/// Every screen of the scene by name, open or not, in the order of creation.
void ListScreens(Playtest&, Arguments&, Json& answer) {
  std::vector<std::string> names;
  for (FormBase* form : Scene::Root().GetAllInChildren<FormBase>()) {
    const Screen* screen = form->Owner().Get<Screen>();
    if (screen && !form->Owner().IsDoomed()) names.push_back(screen->name);
  }
  answer.Set("screens", ListOf(names));
}

}  // namespace

Commands ScreenCommands() {
  return {
      {"screen", "", DescribeScreen}, {"clean", "", Clean},   {"open", "NAME", Open},
      {"screens", "", ListScreens},   {"shot", "FILE", Shot}, {"strip", "FILE FRAMES STEP", Strip},
      {"live", "on|off", Live},
  };
}

}  // namespace brawlora
