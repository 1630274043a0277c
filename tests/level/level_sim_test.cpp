// `sim` in level mode: opening a level file, traces, the outcome line, and
// clear errors for files that are not levels.
#include <gtest/gtest.h>

#include <filesystem>

#include "../shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

const std::string kFixture = std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/two_spawns.txt";

TEST(LevelSim, RunsALevelFileUntilItIsDecided) {
  const auto r = run_exe("sim --level-file " + kFixture);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string last = r.out.substr(r.out.rfind('{'));
  EXPECT_TRUE(has(last, "\"outcome\":\"")) << last;
  EXPECT_FALSE(has(last, "\"outcome\":\"running\"")) << "a level runs until it is decided: " << last;
  EXPECT_TRUE(has(last, "\"frames\":")) << last;
  EXPECT_TRUE(has(last, "\"sim_ms\":")) << last;
}

TEST(LevelSim, TracesChosenKindsEveryFrameInPlayFieldUnits) {
  const auto r = run_exe("sim --level-file " + kFixture +
                         " --display 1332x768 --platform android --frames 130 --trace obj_spawn --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  // The clock starts once the start countdown (128 frames) is over.
  EXPECT_TRUE(has(r.out, "{\"f\":128,\"gamestep\":0,\"kind\":\"obj_spawn\",\"id\":")) << r.out;
  EXPECT_TRUE(has(r.out, "{\"f\":129,\"gamestep\":1,\"kind\":\"obj_spawn\",\"id\":")) << r.out;
  EXPECT_TRUE(has(r.out, "{\"f\":130,\"gamestep\":2,\"kind\":\"obj_spawn\",\"id\":")) << r.out;
  // The wide screen shifts the field; the trace does not.
  const auto x = r.out.find("\"x\":");
  ASSERT_NE(x, std::string::npos);
  EXPECT_NEAR(std::stod(r.out.substr(x + 4)), 400 + 50, 60) << "the spawn point's row x plus its origin";
  EXPECT_TRUE(has(r.out, "\"outcome\":\"running\"")) << "stopped by --frames";
  EXPECT_TRUE(has(r.out, "\"screen\":\"rm_lvl\""));
}

TEST(LevelSim, BadLevelFilesAndUnknownTokens) {
  test::TempDir d;
  const std::string bad = test::write_file(d, "bad.txt", "! a\r\n! b\r\n90 x\r\n");
  auto r = run_exe("sim --level-file " + bad);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "bad.txt: line 3: the parameter line has 2 fields")) << r.err;
  r = run_exe("sim --level-file /no/such/level.txt");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "cannot read level file")) << r.err;
  r = run_exe("sim --level 61");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "level 61 has no definition")) << r.err;

  const std::string odd = test::write_file(d, "odd.txt",
                                           "! a\r\n! 5 b\r\n1 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 1 8 "
                                           "2\r\nobj_unicorn 10 10\r\nobj_spawn 100 100\r\n");
  r = run_exe("sim --level-file " + odd);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.err, "warning: obj_unicorn: no such kind, row skipped")) << r.err;

  // A kind to trace is code, not data: a typo stops the run.
  r = run_exe("sim --level-file " + odd + " --trace obj_drake,obj_drakee --frames 5");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "--trace: unknown kind obj_drakee")) << r.err;
  EXPECT_FALSE(has(r.out, "\"kind\":")) << "nothing runs";
  r = run_exe("sim --level-file " + odd + " --trace terrain_floor --frames 130");
  EXPECT_EQ(r.status, 0) << "a group is a kind too";
}

// A designer's folder of levels, each fixture installed as level N.
std::string level_folder(const test::TempDir& d, std::initializer_list<std::pair<int, const char*>> levels) {
  const auto dir = d.path / "levels";
  std::filesystem::create_directories(dir);
  for (const auto& [n, fixture] : levels)
    std::filesystem::copy_file(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/" + fixture,
                               dir / ("lvl" + std::to_string(n) + ".txt"));
  return dir.string();
}

TEST(LevelSim, LevelsDirPlaysItsFilesAsTheLevels) {
  test::TempDir d;
  const std::string set = level_folder(d, {{3, "drake_exit.txt"}, {12, "hud_clock.txt"}});
  // Level 3 is the folder's walk into the exit.
  auto r = run_exe("sim --levels-dir " + set + " --level 3");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "{\"outcome\":\"win\",\"rescued\":3,")) << r.out;
  // Level 12 has 12 seconds; its booster (bought for the run) gives 15.
  r = run_exe("sim --levels-dir " + set + " --level 12 --frames 1 --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"selected_lvl\":12,\"gamestep\":0,\"maxstep\":360,")) << r.out;
  r = run_exe("sim --levels-dir " + set + " --level 12 --booster 12 --frames 1 --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"maxstep\":450,")) << r.out;
  // A level file goes before the folder's level of that number.
  r = run_exe("sim --levels-dir " + set + " --level 3 --level-file " + kFixture + " --frames 1 --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"selected_lvl\":3,\"gamestep\":0,\"maxstep\":2700,")) << "the file's 90 seconds: " << r.out;
}

TEST(LevelSim, LevelsDirProblemsExitWithTwoAndNameTheFile) {
  test::TempDir d;
  const std::string set = level_folder(d, {{1, "hud_clock.txt"}});
  auto r = run_exe("sim --levels-dir " + set + " --level 4");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "level 4 has no definition in " + set + " (no lvl4.txt)")) << r.err;

  test::write_file(d, "levels/lvl01.txt", "a designer's typo");
  r = run_exe("sim --levels-dir " + set + " --level 1 --frames 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.err, "warning: lvl01.txt in " + set + " is not a plain lvlN.txt name, skipped")) << r.err;

  // A bad file anywhere in the folder stops the run at once, also for
  // another level and on the start screen.
  test::write_file(d, "levels/lvl7.txt", "! a\r\n! b\r\n90 x\r\nobj_spawn 1 2\r\n");
  for (const std::string& args : {"sim --level 1 --levels-dir " + set, "sim --levels-dir " + set, "--levels-dir " + set,
                                  std::string("--levels-dir /no/such/folder")}) {
    r = run_exe(args);
    EXPECT_EQ(r.status, 2) << args;
    const std::string want = has(args, "/no/such") ? "cannot read level folder /no/such/folder"
                                                   : set + "/lvl7.txt: line 3: the parameter line";
    EXPECT_TRUE(has(r.err, want)) << args << ": " << r.err;
  }
}

const std::string kTwelveSeconds = std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/hud_clock.txt";

TEST(LevelSim, FramesRunOnAfterTheOutcomeAndNoShotIsLost) {
  test::TempDir d;
  // The twelve seconds are up at frame 488.
  const std::string late = (d.path / "late.png").string();
  auto r = run_exe("sim --level-file " + kTwelveSeconds + " --frames 520 --dump --shot 510:" + late);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(late));
  EXPECT_TRUE(has(r.out, "\"frame\":520,")) << r.out;
  EXPECT_TRUE(has(r.out, "{\"outcome\":\"notime\",")) << r.out;
  EXPECT_TRUE(has(r.out, "\"frames\":520,")) << r.out;

  // Without --frames the run stops at the outcome: the later shot is an error.
  const std::string never = (d.path / "never.png").string(), early = (d.path / "early.png").string();
  r = run_exe("sim --level-file " + kTwelveSeconds + " --shot 400:" + early + " --shot 510:" + never);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "--shot 510:" + never + " was not written: the run ended after frame 488")) << r.err;
  EXPECT_TRUE(std::filesystem::exists(early));
  EXPECT_FALSE(std::filesystem::exists(never));
  EXPECT_TRUE(has(r.out, "\"frames\":488,")) << "the outcome line still comes: " << r.out;

  // Known in advance: refused before the run.
  r = run_exe("sim --level-file " + kTwelveSeconds + " --frames 520 --shot 521:" + never);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "outside frames 1..520")) << r.err;
  r = run_exe("sim --level-file " + kTwelveSeconds + " --shot 0:" + never);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "frames start at 1")) << r.err;
  EXPECT_FALSE(std::filesystem::exists(never));

  // Quit on the start screen ends the run before the shot's frame.
  const std::string quit = test::write_file(d, "quit.taps", "2 back\n10 press 380 480\n11 release 380 480\n");
  r = run_exe("sim --frames 30 --taps " + quit + " --shot 20:" + never);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "was not written: the run ended after frame 11")) << r.err;
}

}  // namespace
}  // namespace cm
