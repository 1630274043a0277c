/*
 * Sells three coin packs through the store, from activation to credited coins. activate_iap fills
 * the pack table and hands its product ids to the store, start_iap_purchase asks for one pack, and
 * process_iap does the rest as the store's events arrive. A bought pack is consumed first, and its
 * coins are added only when the consumption is confirmed. Globals::iap_processing blocks a second
 * purchase from the request until an event ends it, so store events must keep reaching
 * process_iap.
 */
#include "store/iap.h"

#include "core/text_keys.h"

namespace cm {

StoreLinks& store_links(rt::World& w) { return w.context<StoreLinks>(); }

void activate_iap(rt::World& w, Globals& g) {
  const rt::StoreStatus s = w.store().status();
  // In other statuses the table is left alone, since resetting it would lose prices the store has
  // already filled in.
  if (s != rt::StoreStatus::not_initialised && s != rt::StoreStatus::unavailable) return;
  g.iap_processing = 0;
  g.iap_config = default_coin_packs();
  std::vector<std::string> ids;
  // The order matters: process_iap takes the store's index 0 for the first id here and finds its
  // row as index + 1.
  for (int row = 1; row <= 3; ++row) ids.push_back(g.iap_config[size_t(row)].product);
  w.store().activate(ids);
}

void store_message(rt::World& w, const Globals& g, const std::string& text) {
  if (w.display.platform == rt::PlatformKind::android) return;
  const std::string& ok = g.text(txt::ok);
  w.show_message({text, ok.empty() ? "OK" : ok, nullptr});
}

void start_iap_purchase(rt::World& w, Globals& g, int row) {
  // The row test also guards the iap_config lookup below.
  if (g.iap_processing != 0 || row < 1 || row > 3) return;
  using S = rt::StoreStatus;
  const std::string& store = g.lg_store;
  switch (w.store().status()) {
    case S::available:
      w.store().request_purchase(g.iap_config[size_t(row)].product, "");
      g.iap_processing = 1;
      return;
    case S::not_initialised:
      store_message(w, g, g.text(txt::store_error_connection_to) + store + g.text(txt::store_not_initialized));
      return;
    case S::unavailable:
      store_message(w, g, g.text(txt::store_error) + store + g.text(txt::store_not_available));
      return;
    case S::loading:
      store_message(w, g, g.text(txt::store_error_connection_to) + store + g.text(txt::store_is_being_activated_at));
      return;
    case S::processing:
      store_message(w, g, g.text(txt::store_error_connection_to) + store + g.text(txt::store_is_busy_at_the));
      return;
    default: store_message(w, g, g.text(txt::store_unknown_error_with_connection) + store); return;
  }
}

rt::QueryFields payment_notice_fields(const rt::World& w, const std::string& product) {
  const bool ios = w.display.platform == rt::PlatformKind::ios;
  return {
      {"user", "1"},      {"game", "71"}, {"land", w.display.region}, {"server", "1"}, {"payart", ios ? "64" : "71"},
      {"packid", product}};
}

void process_iap(rt::World& w, const rt::StoreEvent& ev) {
  // w.user must already point at the Globals; the cast checks nothing.
  Globals& g = *static_cast<Globals*>(w.user);
  rt::Store& store = w.store();
  namespace E = rt::store_event;
  if (ev.type == E::product_details) {
    const int index = rt::store_event_int(ev, "index");
    // Only the three packs: an index the table has no row for is ignored.
    if (index < 0 || index > 2) return;
    const auto details = store.product_details(index);
    if (!details) return;
    CoinPack& row = g.iap_config[size_t(index + 1)];
    row.price = details->price;
    row.price_from_store = 1;
  } else if (ev.type == E::purchase) {
    const auto details = store.purchase_details(rt::store_event_int(ev, "index"));
    if (details && details->status == rt::PurchaseStatus::purchased) {
      store.request_consumption(details->product);
      return;  // still processing until the consumption answers
    }
    // A purchase the store cannot describe ends the processing silently.
    if (details && details->status == rt::PurchaseStatus::failed)
      store_message(w, g, g.text(txt::store_error) + g.lg_store + g.text(txt::store_not_available));
    // Cancelled and refunded purchases get here too, without a message, so that another purchase
    // can start.
    g.iap_processing = 0;
  } else if (ev.type == E::consumption) {
    // An event without a consumed field counts as 0 and credits nothing.
    if (rt::store_event_int(ev, "consumed", 0) == 1) {
      const std::string product = rt::store_event_text(ev, "product");
      for (int row = 1; row <= 3; ++row) {
        if (g.iap_config[size_t(row)].product != product) continue;
        g.status_coins += g.iap_config[size_t(row)].coins;
        g.payment_tracking_request = w.payment_notice().send(payment_notice_fields(w, product));
        break;
      }
      // Runs after the coins are added so that the save includes them; an unset hook is skipped.
      if (const auto& save = store_links(w).save) save(w, g);
    }
    g.iap_processing = 0;
  }
  // loaded, restore: nothing to do.
}

}  // namespace cm
