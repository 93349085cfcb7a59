/*
 * Holds the one store of this run, which TheStore creates as a StandInStore whenever it finds the
 * slot empty.
 */
#include "online/store/store_service.h"

#include "engine/core/service.h"
#include "online/store/stand_in_store.h"

namespace brawlora {
namespace {

struct Slot {
  std::unique_ptr<StoreService> service;
};

}  // namespace

StoreService& TheStore() {
  std::unique_ptr<StoreService>& service = Service<Slot>().service;
  if (!service) service = std::make_unique<StandInStore>();
  return *service;
}

// The store held before is destroyed here, so references from earlier TheStore calls must not be
// used afterwards.
void UseStoreService(std::unique_ptr<StoreService> service) { Service<Slot>().service = std::move(service); }

}  // namespace brawlora
