// Pictures, labels, the screen and the network.
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/services/http.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"

namespace brawlora::Core::Util::Utils {
namespace {

constexpr Vec2 kReferenceScreen{800, 480};
constexpr std::string_view kArtFolder = "art/";

}  // namespace

void SetText(const GameObject& object, std::string text) {
  // `front()` on an empty list is undefined, so an object without children has to leave here.
  if (object.Children().empty()) return;
  if (auto* label = object.Children().front()->Get<Label>()) label->SetText(std::move(text));
}

GameObject& CreateObjectFromResource(std::string_view path, Vec2 position) {
  GameObject& object = GameObject::Create(std::string(path));
  object.position = position;
  // The path serves twice, as the object's name and as the picture to load.
  object.Add<Sprite>(LoadSprite(path));
  return object;
}

Picture LoadSprite(std::string_view path) { return Picture(path); }

std::vector<Picture> LoadListSprite(std::string_view folder) {
  std::vector<Picture> pictures;
  for (const std::string& file : Resources::List(std::string(kArtFolder).append(folder))) {
    if (!file.ends_with(".svg") && !file.ends_with(".png")) continue;
    // Cuts off the folder and the extension, the form `LoadSprite` takes: "art/ui/coin.png" has
    // its dot at 11, and 11 - 4 = 7 characters from position 4 give "ui/coin". A picture listed in
    // both formats appears twice.
    pictures.emplace_back(file.substr(kArtFolder.size(), file.rfind('.') - kArtFolder.size()));
  }
  return pictures;
}

// On a screen 1600 wide, a layout width of 100 becomes 1600 / 800 * 100 = 200. Width and height
// scale separately, so proportions change unless the screen is 5:3.
float ResizeWidth(float width) { return Engine::Current().ScreenSize().x / kReferenceScreen.x * width; }
float ResizeHeight(float height) { return Engine::Current().ScreenSize().y / kReferenceScreen.y * height; }

void SetReSizeFont(TextStyle& style) { style.size *= std::trunc(ResizeWidth(0.5f)); }

void IsConnection(const Object& owner, std::function<void(bool)> done) {
  // `done` moves into the handler because the response arrives after this call has returned.
  Http::Send(owner, {Settings::Get("connection_probe_url")},
             [done = std::move(done)](const HttpResponse& response) { done(response.IsOk()); });
}

}  // namespace brawlora::Core::Util::Utils
