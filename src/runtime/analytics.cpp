/*
 * Names the call kinds and hands out recorded calls in batches; taken_ is the count already handed
 * out, so calls_ itself stays whole.
 */
#include "runtime/analytics.h"

namespace rt {

const char* analytics_call_name(AnalyticsCall::Kind k) { return k == AnalyticsCall::Kind::start ? "start" : "event"; }

std::vector<AnalyticsCall> RecordingAnalytics::take_new() {
  std::vector<AnalyticsCall> out(calls_.begin() + long(taken_), calls_.end());
  taken_ = calls_.size();
  return out;
}

}  // namespace rt
