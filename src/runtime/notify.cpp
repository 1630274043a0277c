/*
 * Keeps the pending notifications as lines of a text file and changes them by whole-file round
 * trips: cancelling and scheduling read the list, alter it and store it again, with nothing cached
 * between calls. Escaping leaves tabs and line breaks in the file only as separators, so decoding
 * splits a line first and unescapes its fields afterwards. The per-frame pump parts the list by
 * time, stores what is later and hands what is due to the derived class.
 */
#include "runtime/notify.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace rt {

namespace {

std::string escape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '\\') o += "\\\\";
    else if (c == '\t') o += "\\t";
    else if (c == '\n') o += "\\n";
    else o += c;
  }
  return o;
}

std::string unescape(const std::string& s) {
  std::string o;
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing to pair with and is kept as it is.
    if (s[i] != '\\' || i + 1 == s.size()) {
      o += s[i];
      continue;
    }
    const char n = s[++i];
    // Anything but t or n stands for itself, which also turns a doubled backslash back into one.
    o += n == 't' ? '\t' : n == 'n' ? '\n' : n;
  }
  return o;
}

std::vector<std::string> split_tabs(const std::string& line) {
  // Starting with one part keeps empty fields: two tabs in a row give an empty part between them.
  std::vector<std::string> parts(1);
  for (char c : line) {
    if (c == '\t')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

std::string encode_notifications(const std::vector<Notification>& list) {
  std::ostringstream o;
  // Seventeen significant digits bring a double back exactly, so times do not drift as the file is
  // rewritten.
  o.precision(17);
  for (const Notification& n : list)
    o << escape(n.id) << '\t' << n.at << '\t' << escape(n.title) << '\t' << escape(n.text) << '\t'
      << escape(n.extra) << '\n';
  return o.str();
}

std::vector<Notification> decode_notifications(const std::string& text) {
  std::vector<Notification> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = split_tabs(line);
    if (f.size() != 5 || f[0].empty()) continue;  // a damaged line is dropped, the rest kept
    char* end = nullptr;
    const double at = std::strtod(f[1].c_str(), &end);
    // Refuses an empty number, trailing characters as in "12x", and the "inf" and "nan" that
    // strtod accepts.
    if (end == f[1].c_str() || *end != '\0' || !std::isfinite(at)) continue;
    out.push_back({unescape(f[0]), at, unescape(f[2]), unescape(f[3]), unescape(f[4])});
  }
  return out;
}

std::vector<Notification> StoredNotifications::pending() const {
  std::vector<uint8_t> bytes;
  if (storage_.folder().empty() || !storage_.read(kFile, bytes)) return {};
  return decode_notifications(std::string(bytes.begin(), bytes.end()));
}

void StoredNotifications::store(const std::vector<Notification>& list) const {
  if (storage_.folder().empty()) return;  // no private folder: nothing is kept
  // Without a file, pump() stops at its existence check.
  if (list.empty()) {
    storage_.remove(kFile);
    return;
  }
  const std::string text = encode_notifications(list);
  storage_.write(kFile, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<Notification> StoredNotifications::find_pending() {
  const std::vector<Notification> list = pending();
  if (list.empty()) return std::nullopt;
  return list.front();
}

void StoredNotifications::cancel(const std::string& id) {
  std::vector<Notification> list = pending();
  const auto gone = std::remove_if(list.begin(), list.end(), [&](const Notification& n) { return n.id == id; });
  if (gone == list.end()) return;
  list.erase(gone, list.end());
  store(list);
}

void StoredNotifications::schedule(const Notification& n) {
  // Decoding drops such entries, so they could never be read back.
  if (n.id.empty() || !std::isfinite(n.at)) return;
  std::vector<Notification> list = pending();
  // Appended without sorting or replacing: find_pending() returns the one scheduled first, not the
  // one due first, and a repeated id stays twice until cancelled.
  list.push_back(n);
  store(list);
}

void StoredNotifications::pump(double now) {
  if (storage_.folder().empty() || !storage_.exists(kFile)) return;  // the usual case: one stat a frame
  std::vector<Notification> list = pending();
  std::vector<Notification> due, later;
  for (const Notification& n : list) (n.at <= now ? due : later).push_back(n);
  if (due.empty()) return;
  // Stored before showing, so a list changed from within show() is not overwritten afterwards.
  store(later);
  for (const Notification& n : due) show(n);
}

}  // namespace rt
