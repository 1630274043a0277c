// Notifications on the desktop: the desktop's notification service (through
// libnotify) shows a reminder that falls due while the game runs; what is
// pending stays in private storage for the next start to cancel or move.
#pragma once

#include "runtime/notify.h"

namespace rt {

class DesktopNotifications : public StoredNotifications {
 public:
  DesktopNotifications(const Storage& storage, std::string app_name);
  ~DesktopNotifications() override;

 protected:
  void show(const Notification& n) override;

 private:
  std::string app_;
  bool started_ = false;
};

}  // namespace rt
