// `sim` in level mode: opening a level file, traces, the outcome line, and
// clear errors for files that are not levels.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cm
