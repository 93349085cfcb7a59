#include "app/scenes.h"
#include "engine/scene/game_object.h"
#include "menus/flash_sale/set_timer_flash_sale.h"
#include "menus/subscription/data_subcription.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {

void CreateSceneServices() {
  GameObject::Create("NetController").Add<NetController>();
  // The flash sale runs on through a fight too, and its end is stored again if the game goes to the background in
  // either scene.
  GameObject::Create("FlashSaleTimer").Add<SetTimerFlashSale>();
  GameObject::Create("Subscription").Add<DataSubcription>();
}

}  // namespace brawlora
