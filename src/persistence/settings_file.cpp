// settings.ini is read with inih. Writing edits the text line by line; to
// agree with the reader about which line holds a key, the lines are found by
// running inih itself over the text, so continuation lines, duplicates and
// odd syntax are judged exactly as they will be when read back.
#include "persistence/settings_file.h"

#include <ini.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace cm {
namespace {

// Anything larger is not ours: it is ignored on reading and replaced on writing.
constexpr size_t kMaxSettingsBytes = 1 << 20;

struct Pair {
  std::string section, name, value;
  int line = 0;  // physical line (0-based) the value came from
};

// Feeds inih the text like fgets would, remembering which physical line each
// piece came from (inih cuts lines longer than its buffer into pieces).
struct Source {
  std::string_view text;
  size_t pos = 0;
  int line = 0, next_line = 0;
  std::vector<int> pieces;  // per physical line
  std::vector<Pair> pairs;
};

char* read_piece(char* str, int num, void* stream) {
  auto* s = static_cast<Source*>(stream);
  if (s->pos >= s->text.size() || num < 2) return nullptr;
  s->line = s->next_line;
  if (s->pieces.size() <= size_t(s->line)) s->pieces.resize(size_t(s->line) + 1);
  ++s->pieces[size_t(s->line)];
  int n = 0;
  while (n < num - 1 && s->pos < s->text.size()) {
    const char c = s->text[s->pos++];
    str[n++] = c;
    if (c == '\n') {
      ++s->next_line;
      break;
    }
  }
  str[n] = '\0';
  return str;
}

int on_pair(void* user, const char* section, const char* name, const char* value) {
  auto* s = static_cast<Source*>(user);
  s->pairs.push_back({section ? section : "", name ? name : "", value ? value : "", s->line});
  return 1;
}

Source parse(std::string_view text) {
  Source s;
  s.text = text;
  ini_parse_stream(read_piece, &s, on_pair, &s);  // errors are lines we skip
  return s;
}

// A whole number, also when written as a real ("1.0").
std::optional<double> whole_number(std::string_view v) {
  double d = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
  if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d) || d != std::floor(d)) return std::nullopt;
  return d;
}

int switch_value(const IniValues& v, const char* key) {
  const auto it = v.find({kSettingsSection, key});
  if (it == v.end()) return 1;
  const auto n = whole_number(it->second);
  return n && *n == 0 ? 0 : 1;
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

std::string read_file(const rt::Storage& s) {
  std::vector<uint8_t> bytes;
  if (!s.read(kSettingsFile, bytes) || bytes.size() > kMaxSettingsBytes) return {};
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

IniValues read_ini_values(std::string_view text) {
  IniValues v;
  for (Pair& p : parse(text).pairs) v[{std::move(p.section), std::move(p.name)}] = std::move(p.value);
  return v;
}

Settings parse_settings(std::string_view text, int pagecount) {
  const IniValues v = read_ini_values(text);
  Settings s;
  s.music = switch_value(v, key_music);
  s.sound = switch_value(v, key_sound);
  if (const auto it = v.find({kSettingsSection, key_menupage}); it != v.end())
    if (const auto n = whole_number(it->second)) s.menupage = int(std::clamp(*n, 1.0, double(std::max(1, pagecount))));
  return s;
}

std::string set_ini_value(std::string_view text, const std::string& key, const std::string& value) {
  // Already so: leave the file as it is, so writing a value twice never grows it.
  const IniValues before = read_ini_values(text);
  if (auto it = before.find({kSettingsSection, key}); it != before.end() && it->second == value)
    return std::string(text);
  const std::string entry = key + "=" + value;
  int key_line = -1, section_line = -1;
  const Source parsed = parse(text);
  for (const Pair& p : parsed.pairs) {
    if (p.section != kSettingsSection) continue;
    section_line = std::max(section_line, p.line);
    if (p.name == key) key_line = std::max(key_line, p.line);  // the last one wins when read
  }
  std::vector<std::string> lines = split_lines(text);
  bool in_place = true;
  if (key_line >= 0) {
    // A line too long for inih's buffer is read in pieces and may hold more
    // than the key (a comment, another pair): not ours to replace.
    in_place = parsed.pieces[size_t(key_line)] == 1;
    if (in_place) lines[size_t(key_line)] = entry;
  } else if (section_line >= 0) {
    lines.insert(lines.begin() + section_line + 1, entry);
  } else {
    lines.push_back(std::string("[") + kSettingsSection + "]");
    lines.push_back(entry);
  }
  if (in_place) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    // Only if no other value changed; otherwise a section of our own at the
    // end does it, since the last value read wins.
    IniValues want = before;
    want[{kSettingsSection, key}] = value;
    if (read_ini_values(out) == want) return out;
  }
  std::string appended(text);
  if (!appended.empty() && appended.back() != '\n') appended += '\n';
  return appended + "[" + kSettingsSection + "]\n" + entry + "\n";
}

void load_settings(const rt::Storage& s, Globals& g) {
  const Settings st = parse_settings(read_file(s), g.m_pagecount);
  g.set_music = st.music;
  g.set_sound = st.sound;
  g.m_page = st.menupage;
}

int read_menupage(const rt::Storage& s, int pagecount) { return parse_settings(read_file(s), pagecount).menupage; }

bool write_setting(const rt::Storage& s, const std::string& key, int value) {
  const std::string text = set_ini_value(read_file(s), key, std::to_string(value));
  return s.write(kSettingsFile, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace cm
