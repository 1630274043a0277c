#include "level/level_set.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "level/level_format.h"

namespace cm {

namespace {

// Larger than any level could be: refuse before reading it all.
constexpr std::uintmax_t kMaxLevelFileBytes = 1u << 20;

// The N of "lvlN.txt", or 0 when the name is anything else.
int plain_level_number(const std::string& name, int max_level) {
  if (name.size() < 8 || name.compare(0, 3, "lvl") != 0 || name.compare(name.size() - 4, 4, ".txt") != 0) return 0;
  const std::string digits = name.substr(3, name.size() - 7);
  if (digits.empty() || digits.size() > 7 || digits[0] == '0') return 0;
  for (char c : digits)
    if (c < '0' || c > '9') return 0;
  const int n = std::stoi(digits);
  return n <= max_level ? n : 0;
}

bool looks_like_level_file(std::string name) {
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name.rfind("lvl", 0) == 0 && name.find(".txt") != std::string::npos;
}

}  // namespace

std::string read_level_file(const std::string& path, std::string& text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A fifo or a device would block or never end.
  if (!fs::is_regular_file(path, ec)) return "cannot read level file " + path;
  if (fs::file_size(path, ec) > kMaxLevelFileBytes) return path + ": larger than any level (1 MB)";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read level file " + path;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  if (text.size() > kMaxLevelFileBytes) return path + ": larger than any level (1 MB)";
  if (const std::string why = check_level_text(text); !why.empty()) return path + ": " + why;
  return {};
}

std::string read_level_set(const std::string& dir, int max_level, LevelSet& out, std::vector<std::string>* skipped) {
  namespace fs = std::filesystem;
  out = LevelSet{};
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "cannot read level folder " + dir;
  fs::directory_iterator it(dir, ec);
  if (ec) return "cannot read level folder " + dir + ": " + ec.message();
  std::set<int> numbers;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (const int n = plain_level_number(name, max_level))
      numbers.insert(n);
    else if (skipped && looks_like_level_file(name))
      skipped->push_back(name);
  }
  if (ec) return "cannot read level folder " + dir + ": " + ec.message();
  if (skipped) std::sort(skipped->begin(), skipped->end());
  // Only names made here from a number are opened, so nothing in the folder
  // leads outside it; in level order, so a fault is always reported alike.
  std::map<int, std::string> texts;
  for (int n : numbers) {
    std::string text;
    const std::string path = (fs::path(dir) / ("lvl" + std::to_string(n) + ".txt")).string();
    if (std::string why = read_level_file(path, text); !why.empty()) return why;
    texts.emplace(n, std::move(text));
  }
  out.dir = dir;
  out.texts = std::move(texts);
  return {};
}

std::optional<std::string_view> level_definition(const LevelSet& set, int n) {
  if (set.dir.empty()) return builtin_level(n);
  const auto it = set.texts.find(n);
  if (it == set.texts.end()) return std::nullopt;
  return std::string_view(it->second);
}

}  // namespace cm
