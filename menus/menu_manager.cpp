#include "menus/menu_manager.h"

#include "engine/time/time.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"

namespace brawlora {

void MenuManager::Start() {
  VariableSystem::Init();
  DataCache::GetDataChar();
  DataCache::GetLevelData();
}

}  // namespace brawlora
