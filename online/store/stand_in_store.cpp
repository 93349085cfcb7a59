/*
 * Acts out a whole store on the device: prices come from a table, waits are timers, and orders and
 * subscriptions are kept in the plain preferences. Purchase fills pending_ and opens the sheet;
 * confirming leads through a wait to Complete, and cancelling clears pending_ and reports a
 * failure. pending_ is also the lock that keeps a second purchase out, so both ways out clear it
 * before they report. The timers run on the sheet's own canvas, which is why even the first wait
 * builds the sheet.
 */
#include "online/store/stand_in_store.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/services/http.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace brawlora {
namespace {

/// Above the scenes' canvases and their toasts, and above the house card too.
constexpr int kSheetOrder = 2100;
constexpr const char* kPriceSheet = "tables/stand_in_store.json";
// The stand-in's account, in the platform's plain preferences.
constexpr const char* kOrdersKey = "standInStore.orders";
constexpr const char* kSubscriptionKey = "standInStore.subscription.";

// Works in whole cents, so no rounding creeps in, and pads to two digits: 1205 gives "12.05" and
// 99 gives "0.99". It expects an amount of zero or more.
std::string DecimalPrice(int cents) { return fmt::format("{}.{:02}", cents / 100, cents % 100); }

// Each subscription takes two keys, so a product with the id "x" is kept under
// "standInStore.subscription.x.bought" and the same with ".expires". Changing either form loses
// the subscriptions already stored.
std::string BoughtKey(std::string_view productId) { return fmt::format("{}{}.bought", kSubscriptionKey, productId); }
std::string ExpiresKey(std::string_view productId) { return fmt::format("{}{}.expires", kSubscriptionKey, productId); }

/// The subscription's clock: one that the player cannot wind on by changing the device's time.
DateTime Now() { return Clock::SteadyNow(); }

}  // namespace

// The kinds are read before the products, since each product row is checked against them.
StandInStore::StandInStore() {
  const TableRow sheet = TableRow::Load(kPriceSheet);
  currency_ = sheet["currency"].Text();
  symbol_ = sheet["symbol"].Text();
  for (const auto& [name, kind] : sheet["kinds"].Fields()) {
    kinds_[name] = {.icon = kind["icon"].Text(), .color = kind["color"].Colour()};
  }
  for (const TableRow& row : sheet["products"].Rows()) {
    const std::string kind = row["kind"].Text();
    // ShowingOf looks the kind up without a check of its own, so each offer has to name a kind
    // that exists.
    if (!kinds_.contains(kind)) row["kind"].Fail("is no kind of the sheet");
    offers_[row["id"].Text()] = {.cents = row["cents"].Int(0), .kind = kind};
  }
}

void StandInStore::Init(std::vector<std::string> productIds) {
  // A second call does nothing at all: its ids are dropped and no further ready report follows.
  if (std::exchange(started_, true)) return;
  Log::Info("stand-in store: starting with {} products; no money is ever charged", productIds.size());
  Later(kReadySeconds, [this, ids = std::move(productIds)] {
    for (const std::string& id : ids) {
      const auto offer = offers_.find(id);
      if (offer == offers_.end()) {
        Log::Warning("stand-in store: it sells no product \"{}\"", id);
        continue;
      }
      products_.push_back(ProductOf(id, offer->second));
    }
    // Set after the list is filled and before the report, so that a listener finds the products in
    // place and can buy at once.
    ready_ = true;
    events.ready.Emit();
  });
}

// The symbol goes in front of the decimal price: with the symbol "$", 499 cents become "$4.99" for
// the player and "4.99" as the plain number.
StoreProduct StandInStore::ProductOf(const std::string& id, const Offer& offer) const {
  const std::string decimal = DecimalPrice(offer.cents);
  return {.id = id, .localizedPrice = symbol_ + decimal, .currencyCode = currency_, .decimalPrice = decimal};
}

void StandInStore::Purchase(const std::string& productId, StoreProductType type) {
  if (!ready_) return Fail(kNotReady);
  // A refusal here leaves the running purchase and its sheet as they are, because Fail does not
  // touch pending_.
  if (pending_) return Fail(kBusy);
  // Looks in products_ and not in offers_, so a product of the price sheet that was not named to
  // Init is refused too. What passes is sure to have an offer, which ShowingOf and Complete rely
  // on.
  const bool sold =
      std::ranges::any_of(products_, [&](const StoreProduct& product) { return product.id == productId; });
  if (!sold) return Fail(kUnknownProduct);
  pending_ = Pending{productId, type};
  TheSheet().Show(ShowingOf(*pending_));
}

FormStoreSheet::Showing StandInStore::ShowingOf(const Pending& pending) const {
  const Offer& offer = offers_.find(pending.productId)->second;
  const Kind& kind = kinds_.find(offer.kind)->second;
  FormStoreSheet::Showing showing{.productId = pending.productId,
                                  .price = ProductOf(pending.productId, offer).localizedPrice,
                                  .kind = "store.kind." + offer.kind,
                                  .icon = "icons/" + kind.icon,
                                  .color = kind.color};
  if (pending.type == StoreProductType::Subscription) {
    const std::optional<StoreSubscription> held = Subscription(pending.productId);
    // A subscription that has run out counts as free, and the sheet then offers it again.
    if (held && held->expiresAt > Now()) showing.heldUntil = held->expiresAt;
  }
  return showing;
}

void StandInStore::Restore() {
  Log::Info("stand-in store: restoring; only a subscription outlives its purchase here");
  // Nothing needs to be loaded, because Subscription reads the preferences afresh at each call.
  Later(0, [this] { events.restored.Emit(); });
}

// Both dates must be readable, or the product counts as never subscribed. One that has run out is
// still returned, so callers compare expiresAt with the clock themselves.
std::optional<StoreSubscription> StandInStore::Subscription(const std::string& productId) const {
  const std::optional<DateTime> bought = DateTime::Parse(PlainPrefs().GetString(BoughtKey(productId)));
  const std::optional<DateTime> expires = DateTime::Parse(PlainPrefs().GetString(ExpiresKey(productId)));
  if (!bought || !expires) return std::nullopt;
  return StoreSubscription{.productId = productId, .boughtAt = *bought, .expiresAt = *expires};
}

void StandInStore::Fail(const std::string& why) {
  Log::Info("stand-in store: the purchase failed: {}", why);
  // The reason is copied into the callback, since the caller's string may be gone when the report
  // runs.
  Later(0, [this, why] { events.purchaseFailed.Emit(why); });
}

void StandInStore::OnConfirmed() {
  if (!pending_) return;
  // pending_ stays set during this wait, so that another Purchase is still answered with kBusy.
  Later(kProcessingSeconds, [this] {
    if (!pending_) return;
    // The purchase is taken out and the sheet put away before Complete reports. A listener may
    // then start the next purchase straight from the report: it is not refused as busy, and its
    // sheet is not closed by this Dismiss.
    const Pending pending = *std::exchange(pending_, std::nullopt);
    TheSheet().Dismiss();
    Complete(pending);
  });
}

void StandInStore::OnCancelled() {
  if (!pending_) return;
  pending_.reset();
  Fail(kCancelled);
}

void StandInStore::Complete(const Pending& pending) {
  const int order = PlainPrefs().GetInt(kOrdersKey) + 1;
  PlainPrefs().SetInt(kOrdersKey, order);
  if (pending.type == StoreProductType::Subscription) {
    // A purchase while an earlier week still runs adds its week to the end of that one.
    const std::optional<StoreSubscription> held = Subscription(pending.productId);
    // The old end has to be read before the keys are overwritten below. With 3 days left the new
    // end lies 10 days from now; with nothing left, 7 days.
    const DateTime from = held && held->expiresAt > Now() ? held->expiresAt : Now();
    PlainPrefs().SetString(BoughtKey(pending.productId), Now().ToString());
    PlainPrefs().SetString(ExpiresKey(pending.productId), from.AddDays(kSubscriptionDays).ToString());
  }
  const Offer& offer = offers_.find(pending.productId)->second;
  // Order 7 becomes "STANDIN.000007"; numbers beyond six digits simply grow longer.
  const std::string transaction = fmt::format("STANDIN.{:06}", order);
  const StoreReceipt receipt{.productId = pending.productId,
                             .transactionId = transaction,
                             .purchaseToken = Md5Hex(transaction + ":" + pending.productId),
                             .currencyCode = currency_,
                             .decimalPrice = DecimalPrice(offer.cents)};
  Log::Info("stand-in store: order {} completed, and nothing was charged", transaction);
  // Comes last, so that a listener who asks for the subscription already finds the new dates.
  events.purchased.Emit(receipt);
}

// Counts real seconds, so a purchase goes on while the game's clock is stopped.
void StandInStore::Later(float seconds, Callback report) { Host().After(RealSeconds(seconds), std::move(report)); }

Component& StandInStore::Host() {
  // Called for its effect: it makes canvas_ if there is none yet.
  TheSheet();
  return *canvas_;
}

FormStoreSheet& StandInStore::TheSheet() {
  if (sheet_) return *sheet_;
  canvas_ = Canvas::Create("Store", kSheetOrder);
  canvas_->Owner().KeepAcrossScenes();
  FormStoreSheet& sheet = CreateForm<FormStoreSheet>(canvas_->Owner());
  sheet.Owner().Get<Screen>()->name = FormStoreSheet::kScreenName;
  sheet.onConfirm = [this] { OnConfirmed(); };
  sheet.onCancel = [this] { OnCancelled(); };
  sheet_ = sheet;
  return sheet;
}

}  // namespace brawlora
