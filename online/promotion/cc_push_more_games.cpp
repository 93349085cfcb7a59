#include "online/promotion/cc_push_more_games.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/picture.h"
#include "engine/scene/game_object.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "engine/services/xml.h"
#include "engine/ui/image.h"
#include "foundation/platform/cc_interface.h"
#include "online/services/remote_settings_service.h"

namespace brawlora {
namespace {

/// The list waits this long after the start, so that it does not compete with the first screens.
constexpr float kListDelay = 1;
constexpr std::string_view kStoreIdMarker = "?id=";

bool IsWebAddress(std::string_view url) {
  return (url.starts_with("https://") || url.starts_with("http://")) && IsSafeLink(url);
}

void EraseAll(std::string& text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

/// Shows the picture at the address in `img`, if both are still there when it arrives and `take` still wants it.
void ShowIcon(const Component& owner, Image& img, std::string url, std::function<bool()> take = {}) {
  Http::FetchPicture(owner, std::move(url), [img = Ref(img), take = std::move(take)](const Picture& picture) {
    if (picture.IsEmpty() || !img || (take && !take())) return;
    img->SetPicture(picture);
  });
}

}  // namespace

void CC_PushMoreGames::Awake() {
  if (current) {
    Owner().Destroy();
    return;
  }
  current = this;
  Owner().KeepAcrossScenes();
  RemoteSettings().updated.Connect(*this, [this] { HandleRemoteUpdate(); });
}

void CC_PushMoreGames::Start() {
  if (IsCurrent()) LoadDataMoreGames();
}

void CC_PushMoreGames::LoadDataMoreGames() { Run(IELoadXmlMoreGame()); }

Routine CC_PushMoreGames::IELoadXmlMoreGame() {
  co_await Seconds(kListDelay);
  IdGame = Device().applicationIdentifier;
  const std::string server = Settings::Get("more_games_url");
  if (server.empty()) {
    ReadMoreGames("");
    co_return;
  }
  Http::Send(*this, {.url = server + kListPath},
             [this](const HttpResponse& response) { ReadMoreGames(response.IsOk() ? response.body : std::string()); });
}

void CC_PushMoreGames::ReadMoreGames(std::string_view text) {
  if (text.empty() || text == "Page not found") {
    Log::Info("don't load!");
    return;
  }
  const std::optional<XmlElement> root = XmlElement::Parse(text);
  if (!root) return;
  bool any = false;
  if (root->name == "moregames") {
    for (const XmlElement& app : root->children) {
      if (app.name != "app") continue;
      any = true;
      const auto textOf = [&app](std::string_view name) {
        const XmlElement* child = app.Child(name);
        return child ? child->text : std::string();
      };
      const std::string link = textOf("link");
      // This game never promotes itself.
      if (!IdGame.empty() && link.find(IdGame) != std::string::npos) continue;
      linkApp.push_back(link);
      linkIcon.push_back(textOf("icon"));
      lstNamegames.push_back(textOf("name"));
    }
  }
  if (!any) Log::Info(" something else!");
  LoadDataPush();
}

void CC_PushMoreGames::LoadDataPush() {
  if (linkPush.empty() || linkPush.find("http") == std::string::npos) return;
  for (std::size_t i = 0; i < linkApp.size(); ++i) {
    if (linkApp[i].find(packagePush) == std::string::npos) continue;
    linkIconPush = linkIcon[i];
    nameGame = lstNamegames[i];
    return;
  }
}

void CC_PushMoreGames::RandomIconMoregame(Image& img) {
  rotation_.Stop();
  rotation_ = Run(_RandomMoreGame(img));
}

Routine CC_PushMoreGames::_RandomMoreGame(Ref<Image> img) {
  while (img) {
    // The list may still be on its way; its first icon shows as soon as it is there.
    if (linkApp.empty()) {
      co_await NextTick();
      continue;
    }
    RandomApp(*img);
    co_await Seconds(kRotationSeconds);
  }
}

void CC_PushMoreGames::RandomApp(Image& img) {
  if (linkApp.empty()) return;
  const int pick = VisualRandom().Range(0, static_cast<int>(linkApp.size()));
  const auto row = static_cast<std::size_t>(pick);
  const std::string link = linkApp[row];
  const std::string icon = row < linkIcon.size() ? linkIcon[row] : std::string();
  // An entry whose link could not be opened, or whose icon is not on the web, is never shown.
  if (!IsSafeLink(link) || !IsWebAddress(icon)) return;
  const int request = ++iconRequests_;
  // An icon that arrives after a later pick shows nowhere.
  ShowIcon(*this, img, icon, [this, request, pick, link, icon] {
    if (request != iconRequests_) return false;
    numb = pick;
    urlMoregames = link;
    urlIconMoreGames = icon;
    return true;
  });
}

void CC_PushMoreGames::OnClickMoreGame() {
  if (urlMoregames.empty()) return;
  OpenUrl(urlMoregames);
}

void CC_PushMoreGames::HandleRemoteUpdate() {
  const RemoteSettingsService& remote = RemoteSettings();
  linkPush = remote.GetString("linkPushGame");
  isPush = remote.GetBool("isPush");
  // Read by the other platform's build, and of no use here.
  (void)remote.GetString("linkPushGameIOS");
  (void)remote.GetBool("isPushIOS");
  if (const auto marker = linkPush.find(kStoreIdMarker); marker != std::string::npos) {
    packagePush = linkPush.substr(marker);
  }
  linkIconPush = remote.GetString("linkIconPush_And");
  nameGame = remote.GetString("nameGamePush_And");
  EraseAll(packagePush, kStoreIdMarker);
  EraseAll(packagePush, "/id");
}

void CC_PushMoreGames::CreateIconPush(Image& img) {
  const CC_Interface* facade = CC_Interface::current.Get();
  if (!facade || !IsWebAddress(facade->linkIconPush)) return;
  ShowIcon(*this, img, facade->linkIconPush);
}

bool CC_PushMoreGames::CheckDownloadedGame() const {
  return packagePush.empty() || Prefs().GetInt(keySaveGame + packagePush) == 1;
}

void CC_PushMoreGames::OnDownloadedGame() {
  Prefs().SetInt(keySaveGame + packagePush, 1);
  OpenUrl(linkPush);
}

}  // namespace brawlora
