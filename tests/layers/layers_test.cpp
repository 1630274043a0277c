// The tree's layers: a file includes only its own folder or a lower layer.
// Every upward (or sideways, between two subsystems) include is listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the ground up. Folders of one rank may not include each other.
const std::map<std::string, int> kRank = {
    {"runtime", 0},   {"runtime/sdl", 1}, {"runtime/net", 1}, {"runtime/headless", 2},
    {"core", 3},      {"widgets", 4},     {"persistence", 5},
    {"audio", 5},     {"store", 5},       {"level", 6},
    {"dragon", 7},    {"traps", 8},       {"hud", 9},
    {"tutorial", 10}, {"menu", 11},       {"shell", 12},
    {"", 13},  // main.cpp
};

// The folder a path under src/ belongs to: its first one or two parts.
std::string folder_of(const std::string& rel) {
  const auto slash = rel.find('/');
  if (slash == std::string::npos) return "";
  const std::string first = rel.substr(0, slash);
  if (first == "runtime") {
    for (const char* sub : {"runtime/sdl/", "runtime/net/", "runtime/headless/"})
      if (rel.rfind(sub, 0) == 0) return std::string(sub).substr(0, std::string(sub).size() - 1);
  }
  return first;
}

struct Include {
  std::string file, target;
  int line;
};

std::vector<Include> includes_under(const fs::path& src) {
  std::vector<Include> out;
  const std::regex inc(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
    const std::string rel = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      std::smatch m;
      if (std::regex_search(text, m, inc)) out.push_back({rel, m[1], n});
    }
  }
  return out;
}

// Why an include breaks the layers, or empty when it is fine.
std::string violation(const std::string& file, const std::string& target) {
  const std::string from = folder_of(file), to = folder_of(target);
  if (target.find('/') == std::string::npos) return {};  // generated headers (version.h) and the like
  const auto rf = kRank.find(from), rt_ = kRank.find(to);
  if (rf == kRank.end()) return "folder " + from + " has no layer";
  if (rt_ == kRank.end()) return "folder " + to + " has no layer";
  if (from == to) return {};
  // The back ends are for the start-up on top, never for game code.
  if ((to == "runtime/sdl" || to == "runtime/net" || to == "runtime/headless") &&
      rf->second > kRank.at("runtime/headless") &&
      from != "shell" && !from.empty())
    return "only the shell uses a back end";
  if (rt_->second < rf->second) return {};
  return rt_->second == rf->second ? "sideways, between two subsystems" : "upwards";
}

TEST(Layers, NoFileIncludesUpwards) {
  const fs::path src = fs::path(CINDERMOOR_SOURCE_DIR) / "src";
  const auto all = includes_under(src);
  ASSERT_GT(all.size(), 100u) << "the source tree was not found at " << src;
  std::ostringstream bad;
  for (const Include& i : all)
    if (const std::string why = violation(i.file, i.target); !why.empty())
      bad << "  src/" << i.file << ":" << i.line << " includes " << i.target << " (" << why << ")\n";
  EXPECT_TRUE(bad.str().empty()) << "includes against the layers:\n" << bad.str();
}

TEST(Layers, TheRuleItself) {
  struct Case {
    const char* file;
    const char* target;
    bool ok;
  };
  for (const Case& c : {
           Case{"dragon/drake.cpp", "widgets/clickarea.h", true},
           Case{"dragon/drake.cpp", "hud/feedback.h", false},
           Case{"hud/obj_stats.cpp", "dragon/terrain.h", true},
           Case{"core/globals.h", "level/level_format.h", false},
           Case{"audio/sound_manager.cpp", "persistence/save_file.h", false},
           Case{"runtime/world.h", "core/globals.h", false},
           Case{"runtime/headless/headless.cpp", "runtime/sdl/sdl_art.h", true},
           Case{"level/level_sim.cpp", "runtime/headless/headless.h", false},
           Case{"shell/sim.cpp", "runtime/headless/headless.h", true},
           Case{"store/coin_packs.cpp", "runtime/net/https_notice.h", false},
           Case{"shell/desktop_services.cpp", "runtime/net/https_notice.h", true},
           Case{"runtime/sdl/window.cpp", "runtime/net/md5.h", false},
           Case{"main.cpp", "shell/sim.h", true},
       })
    EXPECT_EQ(violation(c.file, c.target).empty(), c.ok) << c.file << " -> " << c.target;
}

}  // namespace
