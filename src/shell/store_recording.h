// A store that hands everything to another one and writes down, as tap
// script store lines, what the game saw of it: each status it took and each
// event with the details the game will ask for. A window run with a store
// then replays in `sim` against the scripted store, answer for answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/store.h"

namespace cm {

class RecordedStore : public rt::Store {
 public:
  // `write` gets the frame and the words after it ("store status loading")
  // and says whether the line went down (false while no recording is open:
  // the status is then told again once one is). `frame` gives the frame
  // being stepped.
  RecordedStore(rt::Store& inner, std::function<uint64_t()> frame,
                std::function<bool(uint64_t, const std::string&)> write);

  rt::StoreStatus status() const override { return inner_.status(); }
  void activate(const std::vector<std::string>& products) override;
  void request_purchase(const std::string& product, const std::string& extra) override;
  std::optional<rt::ProductDetails> product_details(int index) override { return inner_.product_details(index); }
  std::optional<rt::PurchaseDetails> purchase_details(int index) override { return inner_.purchase_details(index); }
  void request_consumption(const std::string& product) override;
  void pump() override;

 private:
  // A status the game has not been told of yet goes down for the frame that
  // first sees it.
  void note_status(uint64_t frame);
  void forward(rt::StoreEvent ev);

  rt::Store& inner_;
  std::function<uint64_t()> frame_;
  std::function<bool(uint64_t, const std::string&)> write_;
  // What a replay's scripted store starts as.
  rt::StoreStatus written_ = rt::StoreStatus::unavailable;
};

}  // namespace cm
