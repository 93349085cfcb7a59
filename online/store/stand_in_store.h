// The honest stand-in for the app store: no money and no network. It sells the products of its own price sheet
// (tables/stand_in_store.json), shows a sheet with the product and its price that says no money is charged, and
// completes the purchase only when the player confirms it there. It remembers, in the platform's plain preferences,
// a count of its orders and each subscription with the week that it runs, so that a restore and a later launch find
// the subscription again; everything else it sells is used up when it is bought.
#pragma once

#include <map>
#include <optional>

#include "engine/core/color.h"
#include "online/store/form_store_sheet.h"
#include "online/store/store_service.h"

namespace engine {
class Canvas;
}

namespace brawlora {

class StandInStore : public StoreService {
 public:
  /// Real seconds from the start-up to the ready report: short enough to arrive while the first menu shows.
  static constexpr float kReadySeconds = 0.2f;
  /// Real seconds that a confirmed purchase takes.
  static constexpr float kProcessingSeconds = 0.5f;
  /// How long one purchase of a subscription runs.
  static constexpr double kSubscriptionDays = 7;

  static constexpr const char* kCancelled = "the player cancelled the purchase";
  static constexpr const char* kUnknownProduct = "the store sells no such product";
  static constexpr const char* kBusy = "another purchase is under way";
  static constexpr const char* kNotReady = "the store is not ready";

  /// What the sheet shows of a product, by its kind.
  struct Kind {
    std::string icon;
    Color color;
  };

  StandInStore();

  void Init(std::vector<std::string> productIds) override;
  bool IsReady() const override { return ready_; }
  const std::vector<StoreProduct>& Products() const override { return products_; }
  void Purchase(const std::string& productId, StoreProductType type) override;
  void Restore() override;
  std::optional<StoreSubscription> Subscription(const std::string& productId) const override;

  /// Null until the first purchase.
  FormStoreSheet* Sheet() const { return sheet_; }

 private:
  struct Offer {
    int cents = 0;
    std::string kind;
  };
  struct Pending {
    std::string productId;
    StoreProductType type{};
  };

  StoreProduct ProductOf(const std::string& id, const Offer& offer) const;
  FormStoreSheet::Showing ShowingOf(const Pending& pending) const;
  /// Made when first needed, on a canvas above every scene's.
  FormStoreSheet& TheSheet();
  /// Where the store's own waits run: the sheet's canvas, which outlives every scene.
  Component& Host();
  /// Reports in a later tick, as a real store does.
  void Later(float seconds, Callback report);
  void Fail(const std::string& why);
  void OnConfirmed();
  void OnCancelled();
  void Complete(const Pending& pending);

  std::string currency_;
  std::string symbol_;
  std::map<std::string, Offer, std::less<>> offers_;
  std::map<std::string, Kind, std::less<>> kinds_;
  std::vector<StoreProduct> products_;
  bool started_ = false;
  bool ready_ = false;
  std::optional<Pending> pending_;
  Ref<Canvas> canvas_;
  Ref<FormStoreSheet> sheet_;
};

}  // namespace brawlora
