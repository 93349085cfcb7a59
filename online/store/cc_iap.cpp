/*
 * Joins the catalogue's rows to what the store reports. `Awake` loads the rows and `Start`
 * connects the store's events before starting it with the rows' Android ids; after that, the
 * events drive the work. The game looks a row up by `idProd`, while the store knows it by
 * `idAndroid`, so calls to the store translate one into the other. `RefreshSubscription` is the
 * one place that sets or clears the subscription.
 */
#include "online/store/cc_iap.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/game_object.h"
#include "engine/services/table.h"
#include "foundation/data/enums.h"
#include "foundation/platform/cc_interface.h"

namespace brawlora {
namespace {

constexpr std::string_view kTypeNames[] = {"consumable", "nonConsumable", "subscription"};

// A type of its own gives this signal its own slot in `Service`. Since it lives outside the
// component, listeners can connect before any CC_IAP exists.
struct ReadyEvent {
  Signal<> signal;
};

DateTime Now() { return Clock::SteadyNow(); }

}  // namespace

Signal<>& CC_IAP::OnInitLized() { return Service<ReadyEvent>().signal; }

std::vector<CC_IAP::IdProduct> CC_IAP::LoadCatalogue() {
  std::vector<IdProduct> catalogue;
  for (const TableRow& row : TableRow::Load(kCatalogue)["products"].Rows()) {
    // A name that is no product of the game would be a row that nothing can sell.
    catalogue.push_back({.idProd = std::string(NameOf(ReadEnum<IAP_Product>(row["idProd"]))),
                         .idAndroid = row["idAndroid"].Text(),
                         .idIOS = row["idIOS"].Text(),
                         .type = row["type"].Enum<StoreProductType>(kTypeNames),
                         .price = row["price"].Text()});
  }
  return catalogue;
}

void CC_IAP::Awake() {
  // The first instance keeps the catalogue, the prices and any purchase under way; a later copy would start afresh.
  if (current && !IsCurrent()) {
    Owner().Destroy();
    return;
  }
  current = this;
  Owner().KeepAcrossScenes();
  idProductIAP = LoadCatalogue();
}

void CC_IAP::Start() {
  if (!IsCurrent()) return;
  // Connected before `Init`, so that an event raised during that call is not missed.
  StoreEvents& on = TheStore().events;
  on.ready.Connect(*this, [this] { OnStoreReady(); });
  on.purchased.Connect(*this, [this](const StoreReceipt& receipt) { OnPurchased(receipt); });
  on.purchaseFailed.Connect(*this, [this](const std::string& why) {
    Log::Info("store: {}", why);
    PurchaseErrorCallBack();
  });
  on.restored.Connect(*this, [this] { RefreshSubscription(); });

  std::vector<std::string> ids;
  for (const IdProduct& row : idProductIAP) ids.push_back(row.idAndroid);
  TheStore().Init(std::move(ids));
  // Covers a store that is ready by now, without waiting for its event. The ready signal can
  // therefore be raised more than once, and listeners have to bear that.
  if (TheStore().IsReady()) OnStoreReady();
}

void CC_IAP::OnDestroy() {
  // A later copy that destroys itself in `Awake` also comes through here, and must not clear the
  // first one's reference.
  if (IsCurrent()) current = nullptr;
}

void CC_IAP::Update() {
  // Asks the store again instead of just clearing, so a renewal that the store already knows of
  // keeps the subscription. `RefreshSubscription` also treats the exact moment of expiry as
  // expired.
  if (subInformation && subInformation->expireDate <= Now()) RefreshSubscription();
}

void CC_IAP::OnStoreReady() {
  // Prices and subscription come before the signal, so listeners find both up to date.
  LocalizedPrice();
  RefreshSubscription();
  OnInitLized().Emit();
}

std::string CC_IAP::Localized(std::string_view productName) {
  const IdProduct* row = Find(productName);
  std::string text = row ? row->price : std::string();
  // `text` was copied earlier, so this call still returns "" even if the prices arrive now.
  if (text.empty()) LocalizedPrice();
  return text;
}

void CC_IAP::LocalizedPrice() {
  if (isLocalized || !TheStore().IsReady()) return;
  std::size_t matched = 0;
  for (IdProduct& row : idProductIAP) {
    for (const StoreProduct& product : TheStore().Products()) {
      if (product.id != row.idAndroid) continue;
      // An empty store price leaves the catalogue's text in place, though the row still counts as
      // reported.
      if (!product.localizedPrice.empty()) row.price = product.localizedPrice;
      row.isLocalized = true;
      ++matched;
    }
  }
  // With 2 of 3 rows matched this stays false, and a later call goes through the list again. The
  // count relies on the store listing each id once.
  isLocalized = matched == idProductIAP.size();
}

bool CC_IAP::Purchase(std::string_view productName) {
  const IdProduct* row = Find(productName);
  if (!row) return false;
  // The store sells everything but the subscription as something that is used up when it is granted.
  const bool subscription = row->type == StoreProductType::Subscription;
  TheStore().Purchase(row->idAndroid, subscription ? StoreProductType::Subscription : StoreProductType::Consumable);
  // True means only that the request went to the store; the outcome comes later through
  // `purchased` or `purchaseFailed`.
  return true;
}

void CC_IAP::RestorePurchases() { TheStore().Restore(); }

void CC_IAP::OnPurchased(const StoreReceipt& receipt) {
  // The receipt's facts and the subscription are stored before the facade is told, so whatever it
  // sets off reads this purchase and not the one before.
  transactionID = receipt.transactionId;
  purchaseToken = receipt.purchaseToken;
  currencyCode = receipt.currencyCode;
  price = receipt.decimalPrice;
  RefreshSubscription();
  PurchaseSuccessCallback();
}

void CC_IAP::PurchaseSuccessCallback() {
  if (CC_Interface::current) CC_Interface::current->PurchaseSuccessCallback();
}

void CC_IAP::PurchaseErrorCallBack() {
  if (CC_Interface::current) CC_Interface::current->PurchaseErrorCallBack();
}

void CC_IAP::RefreshSubscription() {
  const IdProduct* row = Find(kWeeklySubscription);
  const std::optional<StoreSubscription> held = row ? TheStore().Subscription(row->idAndroid) : std::nullopt;
  if (!held || held->expiresAt <= Now()) {
    subInformation.reset();
    return;
  }
  // Built anew each time, so fields not named here return to their defaults. `remainingTime` is
  // taken at this moment and does not count down; compare `expireDate` for a current answer.
  subInformation = SubInfor{.idSub = row->idProd,
                            .isSubcribe = true,
                            .expireDate = held->expiresAt,
                            .remainingTime = held->expiresAt - Now(),
                            .isCancelled = held->cancelled};
}

// The pointer leads into `idProductIAP` and holds only while that vector is not resized or
// replaced. If a name occurs twice, the first row wins.
const CC_IAP::IdProduct* CC_IAP::Find(std::string_view productName) const {
  for (const IdProduct& row : idProductIAP) {
    if (row.idProd == productName) return &row;
  }
  return nullptr;
}

}  // namespace brawlora
