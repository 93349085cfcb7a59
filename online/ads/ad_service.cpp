/*
 * Keeps the run's one ad service in a slot, where the first call to Ads makes a HouseAdService
 * unless UseAdService has filled it.
 */
#include "online/ads/ad_service.h"

#include "engine/core/service.h"
#include "online/ads/house_ad_service.h"

namespace brawlora {
namespace {

struct Slot {
  std::unique_ptr<AdService> service;
};

}  // namespace

AdService& Ads() {
  std::unique_ptr<AdService>& service = Service<Slot>().service;
  if (!service) service = std::make_unique<HouseAdService>();
  return *service;
}

void UseAdService(std::unique_ptr<AdService> service) { Service<Slot>().service = std::move(service); }

}  // namespace brawlora
