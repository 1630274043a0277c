// Analytics on the desktop: no service to send to, so every call becomes a
// line with its time in a log in private storage, kept across runs.
#pragma once

#include <string>

#include "runtime/analytics.h"
#include "runtime/platform.h"

namespace rt {

class DesktopAnalytics : public Analytics {
 public:
  DesktopAnalytics(Storage storage, Clock clock, std::string file = "analytics.log")
      : storage_(std::move(storage)), clock_(std::move(clock)), file_(std::move(file)) {}
  // Notes whether a key was given; the key itself stays out of the log
  // beyond its last four characters.
  void start(const std::string& app_key) override;
  void send_event(const std::string& name) override;

 private:
  void append(const std::string& text);
  Storage storage_;
  Clock clock_;
  std::string file_;
};

// "2026-12-24T02:41:39Z" for seconds since the epoch.
std::string utc_timestamp(double seconds);

}  // namespace rt
