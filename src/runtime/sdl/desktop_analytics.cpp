/*
 * Turns analytics calls into timed lines at the end of a log file. Both public calls go through
 * append(), which opens the file anew each time and writes nothing when there is no storage folder
 * or the file name is refused.
 */
#include "runtime/sdl/desktop_analytics.h"

#include <cmath>
#include <ctime>
#include <fstream>

namespace rt {

std::string utc_timestamp(double seconds) {
  // Floor keeps times before the epoch in their own second: -0.5 becomes -1, where a plain cast
  // would give 0.
  const std::time_t t = std::time_t(std::floor(seconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

void DesktopAnalytics::start(const std::string& app_key) {
  if (app_key.empty()) {
    append("Analytics started without an application key; events are only logged here");
    return;
  }
  const std::string tail = app_key.size() > 4 ? app_key.substr(app_key.size() - 4) : app_key;
  append("Analytics started with application key ..." + tail);
}

void DesktopAnalytics::send_event(const std::string& name) { append(name); }

void DesktopAnalytics::append(const std::string& text) {
  if (!Storage::valid_name(file_) || storage_.folder().empty()) return;
  // One call, one line, whatever the text holds.
  std::string line = utc_timestamp(clock_ ? clock_() : system_clock_seconds()) + " ";
  // The cast keeps UTF-8 bytes above 0x7f from comparing as negative where char is signed, which
  // would blank them.
  for (char c : text) line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
  line += '\n';
  std::ofstream out(storage_.path(file_), std::ios::binary | std::ios::app);
  out << line;
}

}  // namespace rt
