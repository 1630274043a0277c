// The platform's in-app store: a status, activation with the product ids,
// purchases, their consumption, and the details of products and purchases.
// The store answers through events (`StoreEvent`) that the world delivers
// between frames with the rest of the input, so nothing here blocks.
//
// Events and their fields:
//   loaded                              the store is ready
//   product_details  index=N            details of the product at store index N (from 0)
//   purchase         index=N            a purchase ended; its details tell how
//   consumption      product=ID consumed=0|1
//   restore                             earlier purchases were restored
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rt {

class World;

enum class StoreStatus { not_initialised, unavailable, loading, available, processing, restoring };
enum class PurchaseStatus { purchased, failed, cancelled, refunded, available };

const char* store_status_name(StoreStatus s);
std::optional<StoreStatus> parse_store_status(const std::string& name);
const char* purchase_status_name(PurchaseStatus s);
std::optional<PurchaseStatus> parse_purchase_status(const std::string& name);

namespace store_event {
inline constexpr const char* loaded = "loaded";
inline constexpr const char* product_details = "product_details";
inline constexpr const char* purchase = "purchase";
inline constexpr const char* consumption = "consumption";
inline constexpr const char* restore = "restore";
}  // namespace store_event

// A field of an event as a whole number; `fallback` when missing or not one.
int store_event_int(const StoreEvent& ev, const std::string& key, int fallback = -1);
std::string store_event_text(const StoreEvent& ev, const std::string& key);

struct ProductDetails {
  std::string product, price;  // the price as the store shows it, localized
};
struct PurchaseDetails {
  PurchaseStatus status = PurchaseStatus::failed;
  std::string product;
};

class Store {
 public:
  virtual ~Store() = default;
  virtual StoreStatus status() const = 0;
  virtual void activate(const std::vector<std::string>& products) = 0;
  virtual void request_purchase(const std::string& product, const std::string& extra) = 0;
  // Nothing for an index the store never told of.
  virtual std::optional<ProductDetails> product_details(int index) = 0;
  virtual std::optional<PurchaseDetails> purchase_details(int index) = 0;
  virtual void request_consumption(const std::string& product) = 0;
  // Once a frame, before the input is handled: a store that waits on time
  // moves on here and sends its events.
  virtual void pump() {}

  // Where events go; the world sets it when the store is installed.
  std::function<void(StoreEvent)> deliver;

 protected:
  void send(StoreEvent ev) {
    if (deliver) deliver(std::move(ev));
  }
};

// A machine without a store (the desktop): always unavailable, so the
// game says so when a pack is tapped.
class UnavailableStore : public Store {
 public:
  StoreStatus status() const override { return StoreStatus::unavailable; }
  void activate(const std::vector<std::string>&) override {}
  void request_purchase(const std::string&, const std::string&) override {}
  std::optional<ProductDetails> product_details(int) override { return std::nullopt; }
  std::optional<PurchaseDetails> purchase_details(int) override { return std::nullopt; }
  void request_consumption(const std::string&) override {}
};

// A local store that behaves like a platform's sandbox: activation takes a
// moment (loading, then available with a price for every product), a
// purchase asks the player in a small dialog of the world's message box
// (Buy or Cancel; the back key cancels), and consumption is confirmed a
// moment later. Nothing is charged.
class TestStore : public Store {
 public:
  static constexpr int kLoadingFrames = 45, kAnswerFrames = 10;
  explicit TestStore(World& w) : w_(w) {}
  StoreStatus status() const override { return status_; }
  void activate(const std::vector<std::string>& products) override;
  void request_purchase(const std::string& product, const std::string& extra) override;
  std::optional<ProductDetails> product_details(int index) override;
  std::optional<PurchaseDetails> purchase_details(int index) override;
  void request_consumption(const std::string& product) override;
  void pump() override;
  // The sandbox's price of the product at an index.
  static std::string price_of(int index);

 private:
  struct Later {
    int frames_left;
    StoreEvent ev;
  };
  void answer_purchase(const std::string& product, PurchaseStatus s);
  World& w_;
  StoreStatus status_ = StoreStatus::not_initialised;
  std::vector<std::string> products_;
  std::vector<PurchaseDetails> purchases_;
  std::vector<Later> later_;
  int loading_left_ = 0;
};

// The store of tests and `sim`: every call recorded with its frame; the
// status and every event come from the script (`set_status`, the
// `script_*` calls), so every answer a platform can give can be played.
struct StoreCall {
  enum class Kind { activate, purchase, product_details, purchase_details, consume, event };
  Kind kind = Kind::activate;
  uint64_t frame = 0;
  std::vector<std::string> products;  // activate
  std::string product, extra, price;  // purchase, details, consume
  int index = -1;                     // details
  bool found = false;                 // details: whether the store knew it
  std::string status;                 // purchase details
  StoreEvent event;                   // event: what was delivered
};
const char* store_call_name(StoreCall::Kind k);

class ScriptedStore : public Store {
 public:
  std::function<uint64_t()> frame_source;
  StoreStatus status() const override { return status_; }
  void activate(const std::vector<std::string>& products) override;
  void request_purchase(const std::string& product, const std::string& extra) override;
  std::optional<ProductDetails> product_details(int index) override;
  std::optional<PurchaseDetails> purchase_details(int index) override;
  void request_consumption(const std::string& product) override;
  void pump() override;

  // The script. Like a desktop without a store until told otherwise.
  void set_status(StoreStatus s) { status_ = s; }
  // The event goes out at the start of the next frame; product details and
  // purchases keep theirs for the game to ask for.
  void script_loaded();
  void script_product(int index, const std::string& price, const std::string& product = "");
  void script_purchase(int index, PurchaseStatus s, const std::string& product);
  void script_consumption(const std::string& product, bool consumed);
  void script_restore();

  const std::vector<StoreCall>& calls() const { return calls_; }
  // Hands over what was recorded so far and starts a new record.
  std::vector<StoreCall> take_calls();

 private:
  StoreCall& record(StoreCall::Kind k);
  void deliver_event(StoreEvent ev);
  StoreStatus status_ = StoreStatus::unavailable;
  std::vector<std::optional<ProductDetails>> products_;
  std::vector<std::optional<PurchaseDetails>> purchases_;
  std::vector<StoreCall> calls_;
  std::vector<StoreEvent> pending_;
};

}  // namespace rt
