// The notice the game sends the payment-tracking server for every credited
// coin pack. Fire and forget: the answer is never read and a failure changes
// nothing in the game. The game gives the query's values in order; the back
// end adds what only it knows (the hash made with its shared secret).
// The recording notice keeps every call; it is what headless runs and tests
// have, and what the world uses until a back end installs another.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

using QueryFields = std::vector<std::pair<std::string, std::string>>;

class PaymentNotice {
 public:
  virtual ~PaymentNotice() = default;
  // Starts the request without waiting. Returns its identifier, 0 when
  // nothing was sent (no server configured, say).
  virtual uint64_t send(const QueryFields& fields) = 0;
  // Moves transfers on without blocking; the back end calls it once a frame.
  virtual void poll() {}
};

struct PaymentNoticeCall {
  uint64_t frame = 0;
  QueryFields fields;
  bool operator==(const PaymentNoticeCall&) const = default;
};

class RecordingPaymentNotice : public PaymentNotice {
 public:
  std::function<uint64_t()> frame_source;
  uint64_t send(const QueryFields& fields) override {
    calls_.push_back({frame_source ? frame_source() : 0, fields});
    return calls_.size();
  }
  const std::vector<PaymentNoticeCall>& calls() const { return calls_; }

 private:
  std::vector<PaymentNoticeCall> calls_;
};

}  // namespace rt
