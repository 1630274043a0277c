/*
 * Writes a recording's header, reads it back and merges it into the command line. The header is a
 * run of '#' lines under a fixed mark; the first empty or other line ends it, and the taps follow.
 * format_replay_header and parse_replay_header must agree on each key and its spelling, because
 * the parser skips unknown keys as notes instead of reporting them. apply_replay_header then fills
 * in the options the user did not name, and sha256_hex gives a text's hash in the form the header
 * accepts.
 */
#include "shell/replay.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace cm {

// Absent values leave their line out, but platform, lang, stars and boosters are written even when
// empty. The parser therefore has to accept a bare "# lang", "# stars" or "# boosters".
std::string format_replay_header(const ReplayHeader& h) {
  std::ostringstream o;
  o << kReplayMark << "\n";
  if (!h.version.empty()) o << "# version " << h.version << "\n";
  if (h.seed) o << "# seed " << *h.seed << "\n";
  if (h.display_w > 0) o << "# display " << h.display_w << "x" << h.display_h << "\n";
  o << "# platform " << h.platform << "\n";
  o << "# lang " << h.lang << "\n";
  if (h.level > 0) o << "# level " << h.level << "\n";
  if (!h.level_file.empty()) o << "# level-file " << h.level_file << "\n";
  if (!h.levels_dir.empty()) o << "# levels-dir " << h.levels_dir << "\n";
  if (!h.level_sha256.empty()) o << "# level-sha256 " << h.level_sha256 << "\n";
  // Exactly: the replay's clock must be the very same numbers.
  char number[40];
  // 17 significant digits bring any double back unchanged: 0.1 is written as 0.10000000000000001.
  // The longest such text is 24 characters, well within the buffer.
  if (h.clock) std::snprintf(number, sizeof number, "%.17g", *h.clock), o << "# clock " << number << "\n";
  if (h.last_life) std::snprintf(number, sizeof number, "%.17g", *h.last_life), o << "# last-life " << number << "\n";
  if (h.lives) o << "# lives " << *h.lives << "\n";
  if (h.coins) o << "# coins " << *h.coins << "\n";
  o << "# stars";
  for (const auto& [level, n] : h.stars) o << " " << level << ":" << n;
  o << "\n# boosters";
  for (int level : h.boosters) o << " " << level;
  o << "\n";
  return o.str();
}

namespace {

// True only when the number takes up the whole text: "12x", " 12", "+12", an empty text and an
// overflowing value all fail. After "12x" `out` already holds 12, so don't use it when this
// returns false.
template <class T>
bool whole(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, out);
  return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

}  // namespace

bool parse_replay_header(const std::string& text, const std::string& name, ReplayHeader& h, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  // Captures lineno by reference, so the message names the line being read at the time of the
  // call. It returns false so callers can return its result directly.
  auto fail = [&](const std::string& why) {
    error = name + ":" + std::to_string(lineno) + ": " + why;
    return false;
  };
  // The mark must be the entire line. On this failure `h` is left as it was; later failures leave
  // it partly filled.
  if (!std::getline(in, line) || line != kReplayMark) {
    lineno = 1;
    return fail(std::string("not a recording: the first line is not '") + kReplayMark + "'");
  }
  lineno = 1;
  h = ReplayHeader{};
  // A recording without a lang line ends up with an empty language, whatever the struct starts
  // with.
  h.lang.clear();
  while (std::getline(in, line)) {
    ++lineno;
    if (line.empty() || line[0] != '#') break;  // the taps begin
    std::istringstream ls(line.substr(1));
    std::string key, value;
    // A line with nothing after the '#' is skipped and does not end the header.
    if (!(ls >> key)) continue;
    std::vector<std::string> values;
    while (ls >> value) values.push_back(value);
    // Takes exactly one value. Where a caller calls fail again, its more specific message replaces
    // the one set here.
    auto one = [&](std::string& out) {
      if (values.size() != 1) return fail(key + " wants one value");
      out = values[0];
      return true;
    };
    std::string v;
    if (key == "version") {
      if (!one(h.version)) return false;
    } else if (key == "seed") {
      uint64_t s = 0;
      if (!one(v) || !whole(v, s)) return fail("seed wants a whole number from 0");
      h.seed = s;
    } else if (key == "display") {
      if (!one(v)) return false;
      // Splits at the first x: "1024x768" gives 1024 and 768, while "1024x768x2" fails because
      // "768x2" is not a whole number.
      const auto xp = v.find('x');
      if (xp == std::string::npos || !whole(v.substr(0, xp), h.display_w) || !whole(v.substr(xp + 1), h.display_h) ||
          h.display_w < 1 || h.display_h < 1)
        return fail("display wants WxH in pixels; got '" + v + "'");
    } else if (key == "platform") {
      if (!one(h.platform)) return false;
      if (h.platform != "desktop" && h.platform != "ios" && h.platform != "android")
        return fail("platform wants desktop, ios or android; got '" + h.platform + "'");
    } else if (key == "lang") {
      if (values.size() > 1) return fail("lang wants one value");
      h.lang = values.empty() ? "" : values[0];
    } else if (key == "level") {
      if (!one(v) || !whole(v, h.level) || h.level < 1 || h.level > kCliMaxLevel)
        return fail("level wants a level 1.." + std::to_string(kCliMaxLevel));
    } else if (key == "level-file" || key == "levels-dir") {
      // A path: the rest of the line, spaces and all.
      std::string path = line.substr(1);
      // The key is the line's first word, so its first occurrence is the key itself, even when the
      // path contains the same text.
      path.erase(0, path.find(key) + key.size());
      path.erase(0, path.find_first_not_of(" \t"));
      // If only a carriage return is left, the search gives npos, npos + 1 wraps to 0, and the
      // path is emptied and refused below.
      path.erase(path.find_last_not_of(" \t\r") + 1);
      if (path.empty()) return fail(key + " wants a path");
      (key == "level-file" ? h.level_file : h.levels_dir) = path;
    } else if (key == "clock" || key == "last-life") {
      double t = 0;
      // from_chars accepts "inf" and "nan", so finiteness needs its own test.
      if (!one(v) || !whole(v, t) || !std::isfinite(t)) return fail(key + " wants seconds since 1970; got '" + v + "'");
      (key == "clock" ? h.clock : h.last_life) = t;
    } else if (key == "level-sha256") {
      if (!one(h.level_sha256)) return false;
      // Lower case only, which is how sha256_hex writes its digits.
      if (h.level_sha256.size() != 64 || h.level_sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
        return fail("level-sha256 wants 64 hex digits");
    } else if (key == "lives" || key == "coins") {
      int n = 0;
      const int most = key == "lives" ? kCliMaxLives : kCliMaxCoins;
      if (!one(v) || !whole(v, n) || n < 0 || n > most)
        return fail(key + " wants a number 0.." + std::to_string(most));
      (key == "lives" ? h.lives : h.coins) = n;
    } else if (key == "stars") {
      // "3:2" is level 3 with 2 stars. No pairs at all is fine, and pairs from repeated lines are
      // appended in order.
      for (const std::string& s : values) {
        const auto colon = s.find(':');
        int level = 0, n = 0;
        if (colon == std::string::npos || !whole(s.substr(0, colon), level) || !whole(s.substr(colon + 1), n) ||
            level < 1 || level > kCliMaxLevel || n < 0 || n > 3)
          return fail("stars wants LEVEL:N pairs; got '" + s + "'");
        h.stars.emplace_back(level, n);
      }
    } else if (key == "boosters") {
      for (const std::string& s : values) {
        int level = 0;
        if (!whole(s, level) || level < 1 || level > kCliMaxLevel) return fail("boosters wants levels; got '" + s + "'");
        h.boosters.push_back(level);
      }
    }
    // Other comment lines are the player's or designer's notes.
  }
  if (h.level == 0 && h.level_file.empty()) {
    lineno = 1;
    return fail("the recording names no level (# level N or # level-file NAME)");
  }
  return true;
}

// Each byte becomes two digits, high half first: 0xa7 gives "a7". SHA-256's 32 bytes make 64
// characters.
std::string sha256_hex(const std::string& text) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(text.data(), text.size(), md, &len, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out += hex[md[i] >> 4];
    out += hex[md[i] & 15];
  }
  return out;
}

// Relies on c.given to tell a named option from a default. Warnings are appended, so the caller's
// earlier ones stay.
void apply_replay_header(const ReplayHeader& h, CommandLine& c, std::vector<std::string>& warnings) {
  auto given = [&](const char* opt) {
    for (const std::string& g : c.given)
      if (g == opt) return true;
    return false;
  };
  // The command line's value wins; a warning names it when it differs.
  auto set = [&](const char* opt, auto& target, const auto& value, const std::string& shown_header,
                 const std::string& shown_given) {
    // An option that was not named takes the header's value even when that is empty, so a
    // recording without a seed clears the seed.
    if (!given(opt)) {
      target = value;
      return;
    }
    if (shown_header != shown_given)
      warnings.push_back(std::string(opt) + " " + shown_given + " from the command line replaces the recording's " +
                         (shown_header.empty() ? "(none)" : shown_header));
  };
  auto display_text = [](int w, int hh) { return w > 0 ? std::to_string(w) + "x" + std::to_string(hh) : ""; };
  {
    // `set` handles one target, so it copies the width and the height follows under the same test.
    // The texts hold both, so 1024x768 against 1024x600 still warns.
    int w = h.display_w, hh = h.display_h;
    const std::string was = display_text(c.display_w, c.display_h);
    set("--display", c.display_w, w, display_text(w, hh), was);
    if (!given("--display")) c.display_h = hh;
  }
  set("--seed", c.seed, h.seed, h.seed ? std::to_string(*h.seed) : "", c.seed ? std::to_string(*c.seed) : "");
  set("--platform", c.platform, h.platform, h.platform, c.platform);
  set("--lang", c.lang, std::optional<std::string>(h.lang), h.lang, c.lang.value_or(""));
  // The level: by number or by file, whichever the command line names wins.
  const bool level_given = given("--level") || given("--level-file");
  // A level file may play as level N: both are named then.
  auto level_text = [](int level, const std::string& file) {
    // Level 12 with file a.txt gives "--level 12 --level-file a.txt"; neither gives an empty text.
    std::string t = level > 0 ? "--level " + std::to_string(level) : "";
    if (!file.empty()) t += (t.empty() ? "" : " ") + std::string("--level-file ") + file;
    return t;
  };
  const std::string header_level = level_text(h.level, h.level_file);
  // Number and file move as a pair. Naming either one keeps both of the recording's out, so
  // "--level 5" is not combined with the recording's file.
  if (!level_given) {
    c.level = h.level;
    c.level_file = h.level_file;
  } else {
    const std::string mine = level_text(c.level, c.level_file);
    if (mine != header_level) warnings.push_back(mine + " from the command line replaces the recording's " + header_level);
  }
  // A level file named on the command line needs no folder of levels.
  if (!given("--level-file") || given("--levels-dir"))
    set("--levels-dir", c.levels_dir, h.levels_dir, h.levels_dir, c.levels_dir);
  // Copied without asking `given`: no option is looked up for these three.
  c.replay_sha256 = h.level_sha256;
  c.replay_clock = h.clock;
  c.replay_last_life = h.last_life;
  // An absent value becomes an empty text, which the warning shows as "(none)" on the recording's
  // side.
  auto opt_int = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); };
  set("--lives", c.lives, h.lives, opt_int(h.lives), opt_int(c.lives));
  set("--coins", c.coins, h.coins, opt_int(h.coins), opt_int(c.coins));
  // Gives "3:2,7:3". The order counts, so the same pairs in another order are reported as a
  // difference.
  auto stars_text = [](const std::vector<std::pair<int, int>>& s) {
    std::string t;
    for (const auto& [l, n] : s) t += (t.empty() ? "" : ",") + std::to_string(l) + ":" + std::to_string(n);
    return t;
  };
  set("--stars", c.stars, h.stars, stars_text(h.stars), stars_text(c.stars));
  auto boosters_text = [](const std::vector<int>& b) {
    std::string t;
    for (int l : b) t += (t.empty() ? "" : ",") + std::to_string(l);
    return t;
  };
  set("--booster", c.boosters, h.boosters, boosters_text(h.boosters), boosters_text(c.boosters));
}

}  // namespace cm
