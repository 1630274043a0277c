/*
 * Turns store statuses and event fields to and from text, and gives two stores that need no
 * platform: one plays a sandbox by counting frames, the other answers from a script and logs what
 * it is asked. In both, events leave only from pump(), through send(), so a request never reports
 * its outcome to the caller. Purchase and product events carry just an index; where there are
 * details, they are stored in purchases_ or products_ before the event goes out, and the game asks
 * for them with that index.
 */
#include "runtime/store.h"

#include <charconv>

#include "runtime/world.h"

namespace rt {

namespace {

struct StatusName {
  StoreStatus s;
  const char* name;
};
// Printing and parsing read this one table, so a printed name parses back to the same status. A
// new status needs a row here, or it prints as "?".
constexpr StatusName kStatuses[] = {{StoreStatus::not_initialised, "not_initialised"},
                                    {StoreStatus::unavailable, "unavailable"},
                                    {StoreStatus::loading, "loading"},
                                    {StoreStatus::available, "available"},
                                    {StoreStatus::processing, "processing"},
                                    {StoreStatus::restoring, "restoring"}};
struct PurchaseName {
  PurchaseStatus s;
  const char* name;
};
constexpr PurchaseName kPurchases[] = {{PurchaseStatus::purchased, "purchased"},
                                       {PurchaseStatus::failed, "failed"},
                                       {PurchaseStatus::cancelled, "cancelled"},
                                       {PurchaseStatus::refunded, "refunded"},
                                       {PurchaseStatus::available, "available"}};

StoreEvent event(const char* type, std::map<std::string, std::string> fields = {}) {
  return StoreEvent{type, std::move(fields)};
}

}  // namespace

const char* store_status_name(StoreStatus s) {
  for (const StatusName& n : kStatuses)
    if (n.s == s) return n.name;
  return "?";
}

// The match is exact, case included: "loading" parses, "Loading" gives nothing.
std::optional<StoreStatus> parse_store_status(const std::string& name) {
  for (const StatusName& n : kStatuses)
    if (name == n.name) return n.s;
  return std::nullopt;
}

const char* purchase_status_name(PurchaseStatus s) {
  for (const PurchaseName& n : kPurchases)
    if (n.s == s) return n.name;
  return "?";
}

std::optional<PurchaseStatus> parse_purchase_status(const std::string& name) {
  for (const PurchaseName& n : kPurchases)
    if (name == n.name) return n.s;
  return std::nullopt;
}

// The number must use up the whole text: "12" gives 12 and "-3" gives -3, while "12x", " 7", "+7",
// empty text and a number too big for int all give the fallback.
int store_event_int(const StoreEvent& ev, const std::string& key, int fallback) {
  auto it = ev.fields.find(key);
  if (it == ev.fields.end()) return fallback;
  int v = 0;
  const char* end = it->second.data() + it->second.size();
  const auto r = std::from_chars(it->second.data(), end, v);
  return r.ec == std::errc() && r.ptr == end ? v : fallback;
}

// A missing field and an empty one look the same to the caller.
std::string store_event_text(const StoreEvent& ev, const std::string& key) {
  auto it = ev.fields.find(key);
  return it == ev.fields.end() ? std::string() : it->second;
}

// --- The sandbox store -------------------------------------------------------

std::string TestStore::price_of(int index) {
  static const char* kPrices[] = {"4,99 €", "8,99 €", "17,99 €"};
  // Prices repeat every three products: index 4 gives 4 % 3 = 1, so "8,99 €".
  return kPrices[size_t(index) % 3];
}

void TestStore::activate(const std::vector<std::string>& products) {
  // A call while the store is loading, open or busy changes nothing, so the first product list
  // stays.
  if (status_ != StoreStatus::not_initialised && status_ != StoreStatus::unavailable) return;
  products_ = products;
  status_ = StoreStatus::loading;
  loading_left_ = kLoadingFrames;
}

void TestStore::request_purchase(const std::string& product, const std::string&) {
  // One purchase at a time: the status is processing while the box is open, so a second request is
  // dropped.
  if (status_ != StoreStatus::available) return;
  status_ = StoreStatus::processing;
  std::string price;
  // The loop runs to the end, so a product listed twice takes the price of its last place. One
  // that was not activated keeps an empty price and is offered without it.
  for (size_t i = 0; i < products_.size(); ++i)
    if (products_[i] == product) price = price_of(int(i));
  MessageBox box;
  box.text = "Test store (nothing is charged)#Buy " + product + (price.empty() ? "" : " for " + price) + "?";
  box.button = "Cancel";
  // Both answers hold this store's address, so the store must live for as long as the box can
  // still be answered.
  box.on_close = [this, product] { answer_purchase(product, PurchaseStatus::cancelled); };
  box.second_button = "Buy";
  box.on_second = [this, product] { answer_purchase(product, PurchaseStatus::purchased); };
  w_.show_message(std::move(box));
}

void TestStore::answer_purchase(const std::string& product, PurchaseStatus s) {
  // Appended first, because the event names the purchase by its place: the third purchase goes out
  // as index 2. Entries are not removed, so older indexes stay good.
  purchases_.push_back({s, product});
  // The next purchase may start at once, although the event for this one leaves only on the tenth
  // pump from here.
  status_ = StoreStatus::available;
  later_.push_back({kAnswerFrames, event(store_event::purchase, {{"index", std::to_string(purchases_.size() - 1)}})});
}

std::optional<ProductDetails> TestStore::product_details(int index) {
  if (index < 0 || size_t(index) >= products_.size() || status_ == StoreStatus::loading) return std::nullopt;
  return ProductDetails{products_[size_t(index)], price_of(index)};
}

std::optional<PurchaseDetails> TestStore::purchase_details(int index) {
  if (index < 0 || size_t(index) >= purchases_.size()) return std::nullopt;
  return purchases_[size_t(index)];
}

void TestStore::request_consumption(const std::string& product) {
  later_.push_back({kAnswerFrames, event(store_event::consumption, {{"product", product}, {"consumed", "1"}})});
}

void TestStore::pump() {
  // The 45th pump after activate() opens the store. The status changes before the events go out,
  // so product_details() answers by the time they are handled.
  if (status_ == StoreStatus::loading && --loading_left_ <= 0) {
    status_ = StoreStatus::available;
    send(event(store_event::loaded));
    for (size_t i = 0; i < products_.size(); ++i)
      send(event(store_event::product_details, {{"index", std::to_string(i)}}));
  }
  // Events that are due are taken out of later_ before the first is sent, so a receiver that makes
  // a new request cannot upset the walk over the list.
  std::vector<StoreEvent> due;
  for (auto it = later_.begin(); it != later_.end();) {
    if (--it->frames_left <= 0) {
      due.push_back(std::move(it->ev));
      it = later_.erase(it);
    } else {
      ++it;
    }
  }
  for (StoreEvent& ev : due) send(std::move(ev));
}

// --- The scripted store ------------------------------------------------------

const char* store_call_name(StoreCall::Kind k) {
  switch (k) {
    case StoreCall::Kind::activate: return "activate";
    case StoreCall::Kind::purchase: return "purchase";
    case StoreCall::Kind::product_details: return "product_details";
    case StoreCall::Kind::purchase_details: return "purchase_details";
    case StoreCall::Kind::consume: return "consume";
    case StoreCall::Kind::event: return "event";
  }
  return "?";
}

// The reference points into calls_ and holds only until the next record(), so callers fill in
// their fields right away. Without a frame_source the frame is 0.
StoreCall& ScriptedStore::record(StoreCall::Kind k) {
  StoreCall c;
  c.kind = k;
  c.frame = frame_source ? frame_source() : 0;
  calls_.push_back(std::move(c));
  return calls_.back();
}

void ScriptedStore::activate(const std::vector<std::string>& products) {
  record(StoreCall::Kind::activate).products = products;
}

void ScriptedStore::request_purchase(const std::string& product, const std::string& extra) {
  StoreCall& c = record(StoreCall::Kind::purchase);
  c.product = product;
  c.extra = extra;
}

std::optional<ProductDetails> ScriptedStore::product_details(int index) {
  StoreCall& c = record(StoreCall::Kind::product_details);
  c.index = index;
  // The call is already logged with found = false, so the record also shows questions that got no
  // answer.
  if (index < 0 || size_t(index) >= products_.size() || !products_[size_t(index)]) return std::nullopt;
  c.found = true;
  c.price = products_[size_t(index)]->price;
  c.product = products_[size_t(index)]->product;
  return products_[size_t(index)];
}

std::optional<PurchaseDetails> ScriptedStore::purchase_details(int index) {
  StoreCall& c = record(StoreCall::Kind::purchase_details);
  c.index = index;
  if (index < 0 || size_t(index) >= purchases_.size() || !purchases_[size_t(index)]) return std::nullopt;
  c.found = true;
  c.status = purchase_status_name(purchases_[size_t(index)]->status);
  c.product = purchases_[size_t(index)]->product;
  return purchases_[size_t(index)];
}

void ScriptedStore::request_consumption(const std::string& product) {
  record(StoreCall::Kind::consume).product = product;
}

void ScriptedStore::deliver_event(StoreEvent ev) { pending_.push_back(std::move(ev)); }

void ScriptedStore::pump() {
  // Swapped out first: an event scripted while these are being sent waits for the next pump.
  std::vector<StoreEvent> due;
  due.swap(pending_);
  for (StoreEvent& ev : due) {
    // The log takes its copy before send() moves the event away.
    record(StoreCall::Kind::event).event = ev;
    send(std::move(ev));
  }
}

void ScriptedStore::script_loaded() { deliver_event(event(store_event::loaded)); }

void ScriptedStore::script_product(int index, const std::string& price, const std::string& product) {
  if (index >= 0) {
    // Skipped indexes stay empty: scripting index 2 first makes three places, and 0 and 1 answer
    // with nothing. A negative index stores nothing, yet its event still goes out, so a script can
    // play a store that names an unknown product.
    if (products_.size() <= size_t(index)) products_.resize(size_t(index) + 1);
    products_[size_t(index)] = ProductDetails{product, price};
  }
  deliver_event(event(store_event::product_details, {{"index", std::to_string(index)}}));
}

void ScriptedStore::script_purchase(int index, PurchaseStatus s, const std::string& product) {
  if (index >= 0) {
    if (purchases_.size() <= size_t(index)) purchases_.resize(size_t(index) + 1);
    purchases_[size_t(index)] = PurchaseDetails{s, product};
  }
  deliver_event(event(store_event::purchase, {{"index", std::to_string(index)}}));
}

void ScriptedStore::script_consumption(const std::string& product, bool consumed) {
  deliver_event(event(store_event::consumption, {{"product", product}, {"consumed", consumed ? "1" : "0"}}));
}

void ScriptedStore::script_restore() { deliver_event(event(store_event::restore)); }

std::vector<StoreCall> ScriptedStore::take_calls() {
  std::vector<StoreCall> out;
  out.swap(calls_);
  return out;
}

}  // namespace rt
