// Local notifications of the device: the game finds its pending one, cancels
// it or schedules one for a date-time. Each back end shows them its own way;
// all of them keep what is pending in private storage, so that a later start
// of the game finds it again and can cancel or move it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace rt {

struct Notification {
  std::string id;  // the game's own name for it: it cancels only its own
  double at = 0;   // date-time, seconds since the epoch
  std::string title, text, extra;
  bool operator==(const Notification&) const = default;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // The first pending notification, if any.
  virtual std::optional<Notification> find_pending() = 0;
  // Cancels every pending one of that id.
  virtual void cancel(const std::string& id) = 0;
  virtual void schedule(const Notification& n) = 0;
  // Once a frame with the clock: what is due while the game runs is shown.
  virtual void pump(double now) = 0;
};

// The pending notifications in one file of private storage ("notify.txt"),
// one a line. The back ends derive from it and only show.
class StoredNotifications : public Notifications {
 public:
  static constexpr const char* kFile = "notify.txt";
  // The storage is read at every call: the world may set its folder late.
  explicit StoredNotifications(const Storage& storage) : storage_(storage) {}
  StoredNotifications(Storage&&) = delete;  // it keeps a reference: no temporaries
  std::optional<Notification> find_pending() override;
  void cancel(const std::string& id) override;
  void schedule(const Notification& n) override;
  void pump(double now) override;
  std::vector<Notification> pending() const;

 protected:
  virtual void show(const Notification& n) = 0;

 private:
  void store(const std::vector<Notification>& list) const;
  const Storage& storage_;
};

// The file's lines, for tests: tabs separate the fields, and a tab, line
// break or backslash inside a field is written as \t, \n or \\.
std::string encode_notifications(const std::vector<Notification>& list);
std::vector<Notification> decode_notifications(const std::string& text);

}  // namespace rt
