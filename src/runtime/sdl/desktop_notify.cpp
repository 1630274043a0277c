#include "runtime/sdl/desktop_notify.h"

#include <libnotify/notify.h>

namespace rt {

DesktopNotifications::DesktopNotifications(const Storage& storage, std::string app_name)
    : StoredNotifications(storage), app_(std::move(app_name)) {}

DesktopNotifications::~DesktopNotifications() {
  if (started_) notify_uninit();
}

void DesktopNotifications::show(const Notification& n) {
  // Started on first use: most runs never show one, and a desktop without a
  // notification service only costs this one failed attempt.
  if (!started_) started_ = notify_init(app_.c_str());
  if (!started_) return;
  NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
  if (!note) return;
  GError* error = nullptr;
  if (!notify_notification_show(note, &error) && error) g_error_free(error);
  g_object_unref(G_OBJECT(note));
}

}  // namespace rt
