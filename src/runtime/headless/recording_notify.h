// Notifications for tests and the headless runner: kept like on a device
// (in private storage), and every call recorded with the frame it came in;
// a due notification is recorded as shown.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/notify.h"

namespace rt {

struct NotifyOp {
  enum class Kind { find, cancel, schedule, show };
  Kind kind = Kind::find;
  uint64_t frame = 0;
  Notification n;     // schedule, show: the notification; cancel: its id
  bool found = false;  // find: whether one was pending
};
const char* notify_op_name(NotifyOp::Kind k);

class RecordingNotifications : public StoredNotifications {
 public:
  using StoredNotifications::StoredNotifications;
  std::function<uint64_t()> frame_source;

  std::optional<Notification> find_pending() override;
  void cancel(const std::string& id) override;
  void schedule(const Notification& n) override;

  const std::vector<NotifyOp>& ops() const { return ops_; }
  // Hands over what was recorded so far and starts a new record.
  std::vector<NotifyOp> take_ops();

 protected:
  void show(const Notification& n) override;

 private:
  NotifyOp& record(NotifyOp::Kind k);
  std::vector<NotifyOp> ops_;
};

}  // namespace rt
