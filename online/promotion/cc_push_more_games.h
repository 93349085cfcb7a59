// The maker's other games: a long-lived service object of the menu scene that downloads the more-games list once per
// run, shows one entry's icon at a time on the main menu, changing every few seconds, and opens that entry's link
// when the icon is pressed. It also keeps what the remote-settings service says of the promoted game, and fetches
// the promoted game's icon for the cross-promotion popup. A copy that a later visit brings destroys itself before it
// loads anything.
//
// Only web and store links are ever opened, and only web icons fetched. The link that a press opens always belongs to
// the icon on show: both change together, when the new icon has arrived.
//
// Settings: "more_games_url", the more-games server (the one address that may be plain http).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
}

namespace brawlora {

class CC_PushMoreGames : public Component {
 public:
  static inline Ref<CC_PushMoreGames> current;
  static constexpr const char* kListPath = "/more_game/files/android.xml";
  static constexpr const char* keySaveGame = "pushDownloaded_";
  /// Seconds between two icons.
  static constexpr float kRotationSeconds = 5;

  /// This application's package identifier, read when the list is loaded; entries that link to it are left out.
  std::string IdGame;
  /// One row per entry: its store link, icon address and name.
  std::vector<std::string> linkApp, linkIcon, lstNamegames;
  /// The entry on show.
  std::string urlMoregames, urlIconMoreGames;
  int numb = 0;

  // What the remote-settings service says of the promoted game.
  std::string linkPush;
  bool isPush = false;
  /// The promoted game's package id, cut from its link.
  std::string packagePush;
  std::string linkIconPush;
  std::string nameGame;

  void LoadDataMoreGames();
  /// Reads a downloaded list into the rows. A failed download is an empty text, and changes nothing.
  void ReadMoreGames(std::string_view text);
  /// (Re)starts the icon rotation on `img`. It ends by itself with the image.
  void RandomIconMoregame(Image& img);
  void OnClickMoreGame();
  void HandleRemoteUpdate();
  /// Shows the icon of the facade's promoted game in `img`, once it has arrived.
  void CreateIconPush(Image& img);
  /// True also when there is no promoted game.
  bool CheckDownloadedGame() const;
  void OnDownloadedGame();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool IsCurrent() const { return current.Get() == this; }
  Routine IELoadXmlMoreGame();
  Routine _RandomMoreGame(Ref<Image> img);
  void RandomApp(Image& img);
  void LoadDataPush();

  RoutineHandle rotation_;
  /// Counts the icon downloads, so that one that arrives after a later pick is dropped.
  int iconRequests_ = 0;
};

}  // namespace brawlora
