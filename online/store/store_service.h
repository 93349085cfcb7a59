// The app store as the game sees it: a start-up with the product ids that the game sells, a ready report with each
// product's price as the store shows it, a purchase that ends in a receipt or a failure, a restore, and the weekly
// subscription's state. Everything it reports arrives on the main loop, in a later tick than the call that caused it.
// The game talks to it only through `CC_IAP`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "foundation/prelude.h"

namespace brawlora {

/// How the store sells a product. The numbers are those of the catalogue table.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product as the store knows it.
struct StoreProduct {
  std::string id;
  /// The price as the store writes it for the player, currency and all.
  std::string localizedPrice;
  std::string currencyCode;
  /// The price as a plain decimal number, "0.99".
  std::string decimalPrice;
};

/// What a completed purchase leaves behind.
struct StoreReceipt {
  std::string productId;
  std::string transactionId;
  std::string purchaseToken;
  std::string currencyCode;
  std::string decimalPrice;
};

/// A subscription that the store knows of; it may have run out.
struct StoreSubscription {
  std::string productId;
  DateTime boughtAt;
  DateTime expiresAt;
  bool cancelled = false;
};

struct StoreEvents {
  Signal<> ready;
  Signal<const StoreReceipt&> purchased;
  /// Why, in the store's words: the player cancelled, the product is unknown, another purchase is running.
  Signal<const std::string&> purchaseFailed;
  /// The store has looked again at what the account holds.
  Signal<> restored;
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  StoreEvents events;

  /// Once; `ready` follows.
  virtual void Init(std::vector<std::string> productIds) = 0;
  virtual bool IsReady() const = 0;
  /// Those of the ids given to `Init` that the store sells, once it is ready.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  /// Answers with exactly one of `purchased` and `purchaseFailed`.
  virtual void Purchase(const std::string& productId, StoreProductType type) = 0;
  /// Answers with `restored`.
  virtual void Restore() = 0;
  /// The account's subscription to that product, held or run out; absent when it never had one.
  virtual std::optional<StoreSubscription> Subscription(const std::string& productId) const = 0;
};

/// The store of this run: the stand-in unless another has been put in its place.
StoreService& TheStore();
void UseStoreService(std::unique_ptr<StoreService> service);

}  // namespace brawlora
