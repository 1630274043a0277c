// The analytics service of the device: started once with the game's key,
// then events by name. The recording service keeps every call in order; it
// is what headless runs and the desktop have until a real service is wired in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void start(const std::string& app_key) = 0;
  virtual void send_event(const std::string& name) = 0;
};

struct AnalyticsCall {
  enum class Kind { start, event };
  Kind kind = Kind::event;
  uint64_t frame = 0;
  std::string text;  // the key for start, the event's name
  bool operator==(const AnalyticsCall&) const = default;
};
const char* analytics_call_name(AnalyticsCall::Kind k);

class RecordingAnalytics : public Analytics {
 public:
  // Stamps each call; the world gives its frame count.
  std::function<uint64_t()> frame_source;

  void start(const std::string& app_key) override { record(AnalyticsCall::Kind::start, app_key); }
  void send_event(const std::string& name) override { record(AnalyticsCall::Kind::event, name); }

  // Everything since the service was made.
  const std::vector<AnalyticsCall>& calls() const { return calls_; }
  // Only what came since the last take (a trace printed as it happens).
  std::vector<AnalyticsCall> take_new();

 private:
  void record(AnalyticsCall::Kind k, const std::string& text) {
    calls_.push_back({k, frame_source ? frame_source() : 0, text});
  }
  std::vector<AnalyticsCall> calls_;
  size_t taken_ = 0;
};

}  // namespace rt
