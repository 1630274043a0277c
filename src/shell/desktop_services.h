// The window build's payment notice and analytics, set up from config.ini.
// `sim` and the tests keep the world's recording ones.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/world.h"

namespace rt {
class HttpsPaymentNotice;
class DesktopAnalytics;
}  // namespace rt

namespace cm {

inline constexpr const char* kPaymentNoticePath = "/mobile/mobilepay.php";

class DesktopServices {
 public:
  // Reads config.ini from the world's storage and installs both services.
  // `warn` hears of settings that turn the payment notice off.
  DesktopServices(rt::World& w, const std::function<void(const std::string&)>& warn = {});
  // Puts the world's recording services back.
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  rt::HttpsPaymentNotice& payment_notice() { return *notice_; }

 private:
  rt::World& w_;
  std::unique_ptr<rt::HttpsPaymentNotice> notice_;
  std::unique_ptr<rt::DesktopAnalytics> analytics_;
};

}  // namespace cm
