// Lives, the reminder and a won level through `sim`, as separate runs of the
// game that share a data folder.
#include <gtest/gtest.h>

#include <regex>

#include "shell/run_exe.h"

namespace cm {
namespace {

using test::has;

// Starts the sim as a fresh process per call and reads lives, stars and the reminder back from the
// JSON it prints. Where runs are meant to follow one another they get the same --data-dir, so the
// save and the recorded reminder are the links between them. Elsewhere the tap script and frame
// count drive one run to a chosen moment. Time is moved by --advance-clock instead of waiting, and
// the checks compare with values read from an earlier run because the real clock sets the starting
// point.
test::ExeResult sim(const std::string& args) { return test::run_exe("sim " + args); }

// Takes the first occurrence of the key, so a caller wanting a later one must cut the text first.
// A missing key fails the test without stopping it and gives -1.
double number(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex re("\"" + key + "\":(-?[0-9.e+]+)");
  EXPECT_TRUE(std::regex_search(json, m, re)) << key << " in " << json;
  return m.empty() ? -1 : std::stod(m[1]);
}

const std::string kLevels = " --levels-dir " + std::string(CINDERMOOR_TEST_FIXTURES) + "/menu_levels";

TEST(MenuSim, LivesComeBackAcrossRestartsWithTheClockMovedOn) {
  test::TempDir d;
  const std::string dir = " --data-dir " + d.path.string();
  const auto first = sim("--dump --lives 3" + dir);
  ASSERT_EQ(first.status, 0) << first.err;
  const double start = number(first.out, "status_gotlastlive");
  struct Step {
    double advance;
    int lives;
    double moved;  // status_gotlastlive from the first run's
  } steps[] = {{1790, 3, 0}, {1810, 4, 1800}, {3610, 5, 3600}, {9000, 5, 9000}};
  // The advances count from the real clock, not from the step before, while the saved progress
  // carries over. At 3610 the save already holds 4 lives and a moment moved by 1800, so one more
  // period brings 5 and 3600. At 9000 the lives are full, yet three more periods move the moment
  // on to 9000. The 10 s margins around the first two period ends leave room for the time the runs
  // themselves take.
  for (const Step& s : steps) {
    const auto r = sim("--dump --advance-clock " + std::to_string(int(s.advance)) + dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(number(r.out, "lives"), s.lives) << "after " << s.advance << " s";
    EXPECT_DOUBLE_EQ(number(r.out, "status_gotlastlive"), start + s.moved) << "after " << s.advance << " s";
  }
}

TEST(MenuSim, AWonFixtureLevelLeavesTheMapItsRequests) {
  const std::string taps = std::string(CINDERMOOR_TEST_FIXTURES) + "/taps/menu_win_again.taps";
  const auto r = sim("--level 1 --frames 400 --dump --taps " + taps + kLevels);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"screen\":\"rm_menu\"")) << r.out;
  EXPECT_EQ(number(r.out, "menu_autostart_lvl"), 1) << "Play again";
  EXPECT_EQ(number(r.out, "menu_animate_lvl"), 1) << "the first stars of level 1";
  EXPECT_EQ(number(r.out, "lives"), 5) << "the life given back";
  EXPECT_EQ(number(r.out, "status_totalstars"), 3);
  EXPECT_TRUE(has(r.out, "\"status_stars\":[3,")) << r.out;
}

TEST(MenuSim, FromTheStartScreenThroughALevelBackToTheMap) {
  const std::string taps = std::string(CINDERMOOR_TEST_FIXTURES) + "/taps/loop_level1.taps";
  test::TempDir d;
  struct Moment {
    int frames;
    const char* screen;
  };
  for (const Moment& m : {Moment{40, "rm_menu"}, Moment{78, "rm_tutorial"}, Moment{100, "rm_lvl"}, Moment{585, "rm_menu"}}) {
    // A separate data folder per frame count makes each run play from the start. With a shared
    // one, the stars and lives saved by one run would change what the next one shows.
    const auto r = sim("--frames " + std::to_string(m.frames) + " --dump --taps " + taps + kLevels + " --data-dir " +
                       (d.path / std::to_string(m.frames)).string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, std::string("\"screen\":\"") + m.screen + "\"")) << m.frames << ": " << r.out;
    if (m.frames == 585) {
      EXPECT_EQ(number(r.out, "status_totalstars"), 3);
      EXPECT_EQ(number(r.out, "lives"), 5) << "the life given back";
      EXPECT_TRUE(has(r.out, "\"event\":\"Level completed: 1\"")) << "the star animation ran: " << r.out;
    }
  }
}

TEST(MenuSim, TheReminderIsKeptForTheNextStartToMove) {
  test::TempDir d;
  const std::string dir = " --data-dir " + d.path.string();
  // A level started and left unfinished: one life spent, the reminder set.
  const auto playing = sim("--level 1 --frames 5 --trace-platform" + kLevels + dir);
  ASSERT_EQ(playing.status, 0) << playing.err;
  EXPECT_TRUE(has(playing.out, "\"call\":\"schedule\",\"id\":\"cindermoor.lives\"")) << playing.out;
  EXPECT_TRUE(has(playing.out, "\"title\":\"Cindermoor\",\"text\":\"You have all your 5 lives back!")) << playing.out;
  // Cutting the text at the schedule call makes number() read that call's time, not an "at"
  // printed earlier in the trace.
  const double due = number(playing.out.substr(playing.out.find("\"schedule\"")), "at");

  // The next start finds it, cancels it and sets it again for the same moment.
  const auto later = sim("--frames 1 --trace-platform" + dir);
  ASSERT_EQ(later.status, 0) << later.err;
  EXPECT_TRUE(has(later.out, "\"call\":\"find\",\"found\":true")) << later.out;
  EXPECT_TRUE(has(later.out, "\"call\":\"cancel\",\"id\":\"cindermoor.lives\"")) << later.out;
  // The same due time shows that the reminder is worked out from the saved moment: had the second
  // start counted from its own clock, it would lie later by the time between the runs.
  EXPECT_DOUBLE_EQ(number(later.out.substr(later.out.find("\"schedule\"")), "at"), due);

  // With all lives back, the start cancels it and sets none.
  const auto full = sim("--frames 1 --trace-platform --advance-clock 1800" + dir);
  ASSERT_EQ(full.status, 0) << full.err;
  EXPECT_TRUE(has(full.out, "\"call\":\"cancel\"")) << full.out;
  EXPECT_FALSE(has(full.out, "\"call\":\"schedule\"")) << full.out;
}

}  // namespace
}  // namespace cm
