#include "menus/system/form_loading.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "foundation/ui/kit/displays.h"

namespace brawlora {

void FormLoading::_Init(std::string name, float timeDelay) {
  Open();
  imgLoadingBar->fill = 0;
  Run(IELoadAsync(std::move(name), timeDelay));
}

void FormLoading::LoadAsyncNew(std::string name, float timeDelay) { Run(IELoadAsync(std::move(name), timeDelay)); }

Routine FormLoading::IELoadAsync(std::string name, float delay) {
  co_await Seconds(delay);
  Scene::LoadAsync(name);
  // The bar gains the load's whole share of progress on every tick, so it runs full within a few ticks of any progress
  // rather than crawling behind a load that is nearly done.
  while (Scene::IsLoading()) {
    if (imgLoadingBar) {
      const float share = std::clamp(Scene::LoadProgress() / Scene::kProgressWhenReady, 0.0f, 1.0f);
      imgLoadingBar->fill = std::min(imgLoadingBar->fill + share, 1.0f);
    }
    co_await NextTick();
  }
}

}  // namespace brawlora
