// Every kind and art name the game's code spells out exists once the game
// is installed, and every kind can be made on a level: a typo in a name
// fails here, not in front of a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game_harness.h"
#include "level/level_room.h"
#include "level/load_level.h"

namespace cm {
namespace {

namespace fs = std::filesystem;

// Quoted names with the prefix in the game's sources (not the beginnings
// of names that code completes, "spr_tool" + n).
std::set<std::string> names_in_sources(const std::string& prefix) {
  std::set<std::string> out;
  const std::regex quoted("\"(" + prefix + "[a-z0-9_]+)\"(?!\\s*\\+)");
  for (const auto& e : fs::recursive_directory_iterator(fs::path(CINDERMOOR_SOURCE_DIR) / "src")) {
    if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
    std::ifstream in(e.path());
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it) out.insert((*it)[1]);
  }
  return out;
}

TEST(Names, EveryKindTheCodeNamesIsRegistered) {
  test::GameRun run;
  const auto names = names_in_sources("obj_");
  ASSERT_GT(names.size(), 40u);
  for (const std::string& n : names) {
    EXPECT_TRUE(run.world.kinds().has(n) || is_level_token(n)) << n;
  }
}

TEST(Names, EveryArtTheCodeNamesIsDrawn) {
  test::GameRun run;
  ASSERT_TRUE(run.loaded);
  const auto names = names_in_sources("spr_");
  ASSERT_GT(names.size(), 20u);
  for (const std::string& n : names) EXPECT_NE(run.world.arts().find(n + "_nR"), nullptr) << n;
}

TEST(Names, EveryKindCanBeMadeOnALevel) {
  test::GameRun run;
  start_level_text(run.world, run.g, 900,
                   "! editor\r\n! 900 names\r\n90 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8 2\r\n"
                   "obj_exit 400 500\r\n");
  run.frame();
  const rt::Kinds& k = run.world.kinds();
  for (const std::string& n : k.names()) {
    if (k.is_group(k.id(n))) continue;
    EXPECT_NO_THROW({
      run.world.create(n, 300, 300);
      run.frame(true);
    }) << n;
  }
}

}  // namespace
}  // namespace cm
