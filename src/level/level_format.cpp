/*
 * Turns the text of a level into a LevelSettings record, and checks such a text with messages that
 * name the line and field. Both ways cut it with string_trim and string_split into two comment
 * lines, a line of 25 or 26 numbers and one line per object. level_settings reports no errors and
 * fills gaps with defaults, so a text from outside has to pass check_level_text first. Both read
 * numbers through parse_number.
 */
#include "level/level_format.h"

#include <cmath>
#include <cstdlib>

#include "runtime/kinds.h"

namespace cm {

// The result holds at least one piece, even for an empty text, so callers may read element 0
// without a check. Two delimiters in a row give an empty piece: "1  2" split at spaces becomes
// "1", "" and "2".
std::vector<std::string> string_split(std::string_view text, char delimiter) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(delimiter, start);
    if (at == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string string_trim(std::string_view text) {
  // A carriage return is not blank here, so a text ending in CR LF keeps the CR on its last line;
  // parse_number drops it there.
  auto blank = [](char c) { return c == '\n' || c == ' '; };
  size_t a = 0, b = text.size();
  while (a < b && blank(text[a])) ++a;
  while (b > a && blank(text[b - 1])) --b;
  return std::string(text.substr(a, b - a));
}

namespace {

// A field as a number; a trailing CR (the line end) is ignored.
bool parse_number(std::string_view f, double& out) {
  if (!f.empty() && f.back() == '\r') f.remove_suffix(1);
  if (f.empty()) return false;
  // strtod needs a terminated string, which a view into a longer text does not give.
  const std::string s(f);
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole field must be used up, so "12x" fails; a value too large for a double becomes
  // infinite and fails as well.
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// No field of a level comes near this; anything past it is no level.
constexpr double kLargestField = 1000000;

// Ignores whether the parse succeeded: an empty field gives 0, but "12x" gives 12, because
// strtod's result is stored before the check.
double number(std::string_view f) {
  double v = 0;
  parse_number(f, v);
  return v;
}

// Indexed by the field's position in the parameter line, so the order must match the positions
// level_settings reads.
const char* kParamNames[26] = {"time",
                               "spawn interval",
                               "1-star rescues",
                               "2-star rescues",
                               "3-star rescues",
                               "stars needed",
                               "time to buy",
                               "rebuy price",
                               "booster price",
                               "free wands",
                               "booster wands",
                               "free wrenches",
                               "booster wrenches",
                               "free shields",
                               "booster shields",
                               "free ice blocks",
                               "booster ice blocks",
                               "free boxes",
                               "booster boxes",
                               "free pickaxes",
                               "booster pickaxes",
                               "free jumps",
                               "booster jumps",
                               "free dragons",
                               "booster dragons",
                               "music"};

}  // namespace

LevelSettings level_settings(std::string_view text, int selected_lvl, const rt::Kinds& kinds) {
  LevelSettings s;
  const auto lines = string_split(string_trim(text), '\n');
  // With fewer than three lines the record keeps its defaults and gets no rows.
  if (lines.size() >= 3) {
    const auto f = string_split(lines[2], ' ');
    // Fields past the end of the line read as 0.
    auto field = [&](size_t i) { return i < f.size() ? number(f[i]) : 0.0; };
    s.lvl_time = int(field(0));
    // Written in tenths of a second: 83 means 8.3 s.
    s.lvl_spawnspeed = field(1) / 10.0;
    for (int i = 1; i <= 3; ++i) s.lvl_stars[size_t(i)] = int(field(size_t(1 + i)));
    s.lvl_needstars = int(field(5));
    s.lvl_timeReBuy = int(field(6));
    s.lvl_rebuyprice = int(field(7));
    s.t_coin_price = int(field(8));
    for (int i = 1; i <= 8; ++i) {
      // Free and booster counts alternate from field 9 on: tool 1 reads fields 9 and 10, tool 8
      // reads 23 and 24.
      s.t_free[size_t(i)] = int(field(size_t(8 + 2 * i - 1)));
      s.t_coin[size_t(i)] = int(field(size_t(8 + 2 * i)));
    }
    s.lvl_music = 1;
    // The music field is optional; without it, or with a value other than 1 to 4, track 1 stays.
    if (f.size() == 26) {
      const double m = field(25);
      if (m == 1 || m == 2 || m == 3 || m == 4) s.lvl_music = int(m);
    }
  }
  for (size_t i = 3; i < lines.size(); ++i) {
    const auto f = string_split(lines[i], ' ');
    LevelRow row;
    row.token = f[0];
    if (f.size() > 1) row.x = number(f[1]);
    if (f.size() > 2) row.y = number(f[2]);
    // Stays unset unless the row has exactly four fields, and enter_lvl treats unset as 0.
    if (f.size() == 4) row.special = number(f[3]);
    s.lvl_room_setup.push_back(std::move(row));
  }
  const std::string tutorial = "obj_tutorial" + std::to_string(selected_lvl);
  if (kinds.has(tutorial)) s.lvl_tutorial = tutorial;  // levels without a lesson have no such kind
  return s;
}

std::string check_level_text(std::string_view text) {
  // Trimming drops leading blank lines, so the reported line numbers count from the first line
  // that is kept.
  const auto lines = string_split(string_trim(text), '\n');
  // Takes a line index from 0 and prints it from 1; field numbers in the messages stay counted
  // from 0.
  auto at = [](size_t line, const std::string& why) { return "line " + std::to_string(line + 1) + ": " + why; };
  if (lines.size() < 3) return at(lines.size(), "a level needs two comment lines and a parameter line");
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view l = lines[i];
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // Has to come before the test of l[0], which needs a character to read.
    if (l.empty()) return at(i, "blank line");
    if (i < 2 && l[0] != '!') return at(i, "expected a comment line starting with '!'");
  }
  const auto p = string_split(lines[2], ' ');
  if (p.size() < 25) return at(2, "the parameter line has " + std::to_string(p.size()) + " fields, needs 25 or 26");
  // This limit also keeps k inside the 26 entries of kParamNames below.
  if (p.size() > 26) return at(2, "the parameter line has " + std::to_string(p.size()) + " fields, at most 26");
  for (size_t k = 0; k < p.size(); ++k) {
    double v = 0;
    if (!parse_number(p[k], v))
      return at(2, "field " + std::to_string(k) + " (" + kParamNames[k] + "): expected a number, got '" +
                       p[k].substr(0, p[k].find('\r')) + "'");
    if (v < 0) return at(2, "field " + std::to_string(k) + " (" + kParamNames[k] + "): must not be negative");
    // The record holds whole numbers: a larger one would not fit.
    if (v > kLargestField)
      return at(2, "field " + std::to_string(k) + " (" + kParamNames[k] + "): at most " +
                       std::to_string(int(kLargestField)));
  }
  // The loop above has proved that these fields parse, so number() can be relied on here. A time
  // of 0.5 is refused because level_settings would cut it to 0.
  if (number(p[0]) < 1) return at(2, "field 0 (time): a level needs at least one second");
  if (number(p[1]) <= 0) return at(2, "field 1 (spawn interval): must be above 0");
  if (lines.size() < 4) return at(3, "a level needs at least one object line");
  static const char* kRowFields[4] = {"token", "x", "y", "special value"};
  for (size_t i = 3; i < lines.size(); ++i) {
    const auto f = string_split(lines[i], ' ');
    if (f.size() < 3) return at(i, "an object line needs a token, x and y");
    // Keeps k inside kRowFields below.
    if (f.size() > 4) return at(i, "an object line has at most four fields");
    if (f[0].empty()) return at(i, "field 0 (token): empty");
    // Starts after the token. Whether the token names a kind is not checked here; enter_lvl skips
    // rows whose kind it cannot find.
    for (size_t k = 1; k < f.size(); ++k) {
      double v = 0;
      if (!parse_number(f[k], v))
        return at(i, "field " + std::to_string(k) + " (" + kRowFields[k] + "): expected a number, got '" +
                         std::string(f[k].substr(0, f[k].find('\r'))) + "'");
      // Positions and special values become whole units and steps.
      if (std::fabs(v) > kLargestField)
        return at(i, "field " + std::to_string(k) + " (" + kRowFields[k] + "): at most " +
                         std::to_string(int(kLargestField)) + " either way");
    }
  }
  return {};
}

}  // namespace cm
