// The game's side of the app store: the catalogue of what the game sells (tables/products.json), the store's price
// text of each product for the screens that sell them, the facts of the last completed purchase for the event logger,
// the weekly subscription's state, and a ready event. It hands each purchase's outcome to the facade, whose grant
// table gives the player what was bought. It grants nothing itself, so a restore cannot pay anything twice.
//
// A long-lived service object of the menu scene. The first one stays `current` for the whole run: the copy that each
// later visit of the menu brings destroys itself, so the prices, the subscription and a purchase under way survive.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "online/store/store_service.h"

namespace brawlora {

class CC_IAP : public Component {
 public:
  /// One row of the catalogue.
  struct IdProduct {
    /// The product's name in the game, an `IAP_Product` name.
    std::string idProd;
    /// Its ids in the two platforms' stores; this platform's store uses the first.
    std::string idAndroid;
    std::string idIOS;
    StoreProductType type = StoreProductType::Consumable;
    /// What the player is shown: the catalogue's text until the store's own replaces it.
    std::string price;
    /// The store has reported this product.
    bool isLocalized = false;
  };

  /// The weekly subscription, as the store reports it.
  struct SubInfor {
    std::string idSub;
    bool isSubcribe = false;
    DateTime expireDate;
    /// Seconds.
    double remainingTime = 0;
    bool isExpired = false;
    bool isCancelled = false;
    bool isFreeTrial = false;
    bool isIntroductoryPricePeriod = false;
    std::string IntroductoryPrice;
    /// Seconds.
    double IntroductoryPricePeriod = 0;
  };

  static constexpr const char* kCatalogue = "tables/products.json";
  /// The weekly subscription's name.
  static constexpr const char* kWeeklySubscription = "brw_vipweekly";

  /// The first instance; absent before the menu is first built.
  static inline Ref<CC_IAP> current;
  /// Raised when the store reports ready, after the prices have been filled in.
  static Signal<>& OnInitLized();

  /// The catalogue, in the table's order.
  std::vector<IdProduct> idProductIAP;
  /// Every row has its store price.
  bool isLocalized = false;
  /// Present while the weekly subscription is held: screens take it as the mark of a subscriber.
  std::optional<SubInfor> subInformation;

  // The last completed purchase, as the store reported it. `price` is a plain decimal number.
  std::string transactionID;
  std::string purchaseToken;
  std::string currencyCode;
  std::string price;

  /// The row's price text, or "" when no row has that name. An empty result asks the store for its prices again, so
  /// that a later call may find them.
  std::string Localized(std::string_view productName);
  /// Copies the store's prices into the catalogue once the store is ready, until every row has one.
  void LocalizedPrice();

  /// Starts the purchase of that catalogue row: false, and nothing started, when no row has that name.
  bool Purchase(std::string_view productName);
  /// Asks the store what the account holds; the subscription's state follows its answer.
  void RestorePurchases();

  /// The store's two answers, handed on to the facade.
  void PurchaseSuccessCallback();
  void PurchaseErrorCallBack();

  /// The catalogue as the table holds it.
  static std::vector<IdProduct> LoadCatalogue();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// Lets the subscription go at the moment its week runs out.
  void Update() override;

 private:
  bool IsCurrent() const { return current.Get() == this; }
  const IdProduct* Find(std::string_view productName) const;
  void OnStoreReady();
  void OnPurchased(const StoreReceipt& receipt);
  /// Reads the weekly subscription from the store.
  void RefreshSubscription();
};

}  // namespace brawlora
