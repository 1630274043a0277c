/*
 * Builds the payment notice and the analytics from the world's storage, and lends both to the
 * world as plain pointers until the destructor takes them back.
 */
#include "shell/desktop_services.h"

#include "persistence/game_config.h"
#include "runtime/net/https_notice.h"
#include "runtime/sdl/desktop_analytics.h"

namespace cm {

DesktopServices::DesktopServices(rt::World& w, const std::function<void(const std::string&)>& warn) : w_(w) {
  const GameConfig c = read_game_config(w.storage);
  rt::HttpsNoticeSettings s;
  s.host = c.payment_host;
  s.path = kPaymentNoticePath;
  s.secret = c.payment_secret;
  s.ca_file = c.payment_ca_file;
  notice_ = std::make_unique<rt::HttpsPaymentNotice>(s);
  // The warnings change nothing: the notice is built and installed either way. An empty host is
  // not warned about.
  if (warn && !s.host.empty() && !rt::valid_notice_host(s.host))
    warn(std::string(kGameConfigFile) + ": payment host \"" + s.host +
         "\" is not a host name (with an optional :port); no payment notices are sent");
  if (warn && !s.host.empty() && s.secret.empty())
    warn(std::string(kGameConfigFile) + ": payment host without a secret; no payment notices are sent");
  analytics_ = std::make_unique<rt::DesktopAnalytics>(w.storage, [&w] { return w.clock(); });
  w.set_payment_notice(notice_.get());
  w.set_analytics(analytics_.get());
}

DesktopServices::~DesktopServices() {
  // The members are freed after this body, so the world must drop its pointers first. The world
  // must outlive this object.
  w_.set_payment_notice(nullptr);
  w_.set_analytics(nullptr);
}

}  // namespace cm
