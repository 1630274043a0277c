/*
 * Records each notification call with its frame and leaves the actual keeping to
 * StoredNotifications, except for show, where the record is all that happens.
 */
#include "runtime/headless/recording_notify.h"

namespace rt {

const char* notify_op_name(NotifyOp::Kind k) {
  switch (k) {
    case NotifyOp::Kind::find: return "find";
    case NotifyOp::Kind::cancel: return "cancel";
    case NotifyOp::Kind::schedule: return "schedule";
    case NotifyOp::Kind::show: return "show";
  }
  return "?";
}

// Callers fill the returned entry at once, since the next push may move it.
NotifyOp& RecordingNotifications::record(NotifyOp::Kind k) {
  NotifyOp op;
  op.kind = k;
  op.frame = frame_source ? frame_source() : 0;
  ops_.push_back(op);
  return ops_.back();
}

std::optional<Notification> RecordingNotifications::find_pending() {
  // The base is asked first because the entry also holds its answer.
  std::optional<Notification> n = StoredNotifications::find_pending();
  NotifyOp& op = record(NotifyOp::Kind::find);
  op.found = n.has_value();
  if (n) op.n = *n;
  return n;
}

void RecordingNotifications::cancel(const std::string& id) {
  // Recorded before the base acts, so any entry that call leads to is listed after it.
  record(NotifyOp::Kind::cancel).n.id = id;
  StoredNotifications::cancel(id);
}

void RecordingNotifications::schedule(const Notification& n) {
  record(NotifyOp::Kind::schedule).n = n;
  StoredNotifications::schedule(n);
}

void RecordingNotifications::show(const Notification& n) { record(NotifyOp::Kind::show).n = n; }

std::vector<NotifyOp> RecordingNotifications::take_ops() {
  std::vector<NotifyOp> out;
  out.swap(ops_);
  return out;
}

}  // namespace rt
