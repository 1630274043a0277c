// The sim's progress options: set after loading, saved, seen by the next run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../shell/run_exe.h"

namespace cm {
namespace {

using SimRun = test::ExeResult;
using test::has;

// Sets progress through the sim's command line and checks what the process prints, what it returns
// and what it leaves on disk. Runs given the same --data-dir pass progress on through the save
// file, so a second run without options shows what was really stored. A run with --level-file
// reads that progress but must leave the folder's save as it found it, whereas a numbered level
// from a set does save. Refused options are recognised by exit status 2 and a message on the error
// stream.
SimRun sim(const std::string& args) { return test::run_exe("sim " + args); }

// Builds the array as the dump prints it, with 60 entries and level n at index n - 1. {{3, 1},
// {10, 3}} gives [0,0,1,0,0,0,0,0,0,3,0,...]. The closing bracket is part of the searched text, so
// a longer or shorter array in the dump fails too.
std::string levels(std::initializer_list<std::pair<int, int>> set) {
  std::vector<int> v(60, 0);
  for (auto [level, n] : set) v[size_t(level - 1)] = n;
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

TEST(SimProgress, OptionsSetTheStateAndTheNextRunLoadsIt) {
  test::TempDir d;
  const std::string dir = " --data-dir " + d.path.string();
  // Level 3 is given twice to show that a repeat replaces instead of adding: the total is 1 + 3 =
  // 4, not 2 + 1 + 3 = 6. Boosters 7 and 60 also cover the last level of the dumped array.
  const SimRun first =
      sim("--dump --lives 2 --coins 40000 --stars 3:2 --stars 10:3 --stars 3:1 --booster 7 "
          "--booster 60" +
          dir);
  ASSERT_EQ(first.status, 0) << first.err;
  const SimRun again = sim("--dump" + dir);
  ASSERT_EQ(again.status, 0) << again.err;
  for (const SimRun* r : {&first, &again}) {
    EXPECT_TRUE(has(r->out, "\"lives\":2,")) << r->out;
    EXPECT_TRUE(has(r->out, "\"status_coins\":40000,")) << r->out;
    EXPECT_TRUE(has(r->out, "\"status_totalstars\":4,")) << "the later --stars 3:1 wins: " << r->out;
    EXPECT_TRUE(has(r->out, "\"status_stars\":" + levels({{3, 1}, {10, 3}}))) << r->out;
    EXPECT_TRUE(has(r->out, "\"status_booster\":" + levels({{7, 1}, {60, 1}}))) << r->out;
    // The moment comes from the real clock, so its presence is checked and not its value.
    EXPECT_TRUE(has(r->out, "\"status_gotlastlive\":")) << r->out;
  }
  // A first start without options: the new player.
  const SimRun fresh = sim("--dump");
  EXPECT_TRUE(has(fresh.out, "\"lives\":5,\"status_gotlastlive\":")) << fresh.out;
  EXPECT_TRUE(has(fresh.out, "\"status_coins\":10,")) << fresh.out;
  EXPECT_TRUE(has(fresh.out, "\"status_stars\":" + levels({}))) << fresh.out;
}

TEST(SimProgress, ValuesTheGameCannotHoldAreRefused) {
  // The list steps just outside the ranges (lives 0 to 5, stars 0 to 3, levels 1 to 1000) and adds
  // malformed text such as a missing count or trailing letters. 200000 coins are more than five
  // signed 16-bit parts can hold, 5 * 32767 = 163835.
  for (const char* bad : {"--lives 6", "--lives -1", "--coins -1", "--coins 200000", "--stars 0:1", "--stars 3:4",
                          "--stars 3", "--stars 3:", "--stars x:1", "--stars 1001:1", "--stars 3:1x", "--booster 0",
                          "--booster 1001", "--lives two"}) {
    const SimRun r = sim(bad);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_FALSE(r.err.empty()) << bad;
  }
}

// Binary mode keeps the bytes unchanged for the comparison. A file that cannot be opened gives an
// empty string.
std::string bytes_of(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kLevelFile = " --level-file " + std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/hud_clock.txt";

TEST(SimProgress, LevelFileRunsLeaveTheSaveAsItWas) {
  test::TempDir d;
  const std::string dir = " --data-dir " + d.path.string();
  const auto save = d.path / "gamestate.bin";
  ASSERT_EQ(sim("--lives 3 --coins 20 --stars 2:1" + dir).status, 0);
  const std::string before = bytes_of(save);
  // 13 bytes of lives and coins, 1000 levels of 5 bytes and 8 bytes for the life moment make 5021.
  ASSERT_EQ(before.size(), 5021u);
  // Repeating the try would expose a hidden save: from 3 stored lives each of the first nine runs
  // must show 2, where a saved loss would show 1 in the second. The tenth starts from its own 5
  // lives and shows 4.
  for (int run = 1; run <= 10; ++run) {
    // Each try plays with the saved state: a life spent, but only in memory;
    // the progress options are a try's too.
    const std::string extra = run == 10 ? " --lives 5 --coins 99 --stars 5:3 --booster 5" : "";
    const SimRun r = sim("--frames 500 --dump" + kLevelFile + dir + extra);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, run == 10 ? "\"lives\":4," : "\"lives\":2,")) << run << ": " << r.out;
    EXPECT_TRUE(has(r.out, "\"outcome\":\"notime\"")) << "the try ran to its end: " << r.out;
  }
  EXPECT_EQ(bytes_of(save), before) << "byte for byte";
  EXPECT_TRUE(has(sim("--dump" + dir).out, "\"lives\":3,")) << "a plain run still sees the saved lives";

  // No save yet: none afterwards either.
  test::TempDir fresh;
  // The folder is empty, so the run has to make up a new player in memory, a case where an
  // ordinary start would write the file.
  const SimRun r = sim("--frames 1 --dump" + kLevelFile + " --data-dir " + fresh.path.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"lives\":4,")) << "a new player's five, one spent: " << r.out;
  EXPECT_FALSE(std::filesystem::exists(fresh.path / "gamestate.bin"));

  // A damaged save is not the try's to replace.
  test::TempDir damaged;
  test::write_file(damaged, "gamestate.bin", "short");
  // Five bytes are far too short for a save. An ordinary load would replace them with a new
  // player, so finding them unchanged shows that the try skips that step as well.
  ASSERT_EQ(sim("--frames 1" + kLevelFile + " --data-dir " + damaged.path.string()).status, 0);
  EXPECT_EQ(bytes_of(damaged.path / "gamestate.bin"), "short");

  // A built-in level number (no --level-file) is a real attempt and saves.
  test::TempDir real;
  const std::string set = (real.path / "set").string();
  std::filesystem::create_directory(set);
  // The copy is named lvl2.txt because the run asks for level 2 of the set. The following dump is
  // another process, so its 4 lives can come only from the file the attempt saved.
  std::filesystem::copy_file(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/hud_clock.txt", set + "/lvl2.txt");
  ASSERT_EQ(sim("--frames 1 --level 2 --levels-dir " + set + " --data-dir " + real.path.string()).status, 0);
  EXPECT_TRUE(has(sim("--dump --data-dir " + real.path.string()).out, "\"lives\":4,"));
}

}  // namespace
}  // namespace cm

namespace cm {
namespace {

TEST(SimProgress, TheDumpShowsOnlyTheTailOfTheAnalyticsKey) {
  test::TempDir d;
  // The key is read from config.ini in the data folder, so it must be written before the run. Of
  // its 20 characters the last four, 6789, may appear in the dump; the second search covers the
  // leading ten letters.
  std::ofstream(d.path / "config.ini") << "[analytics]\nkey = ABCDEFGHIJ0123456789\n";
  const SimRun r = sim("--dump --data-dir " + d.path.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"start\":\"...6789\"")) << r.out;
  EXPECT_FALSE(has(r.out, "ABCDEFGHIJ")) << r.out;
}

}  // namespace
}  // namespace cm
