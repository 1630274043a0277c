// A spear trap through `sim`: one dragon walks into it on a fixture level;
// the trace gives the steps in which the spear is deadly, the last line how
// the level ended, with and without the wand in the hold before the thrust.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "../../shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

std::string fixture(const std::string& kind, const std::string& name) {
  return std::string(CINDERMOOR_TEST_FIXTURES) + "/" + kind + "/" + name;
}

// The number after "key": in a trace line.
double field(const std::string& line, const std::string& key) {
  const size_t p = line.find("\"" + key + "\":");
  return p == std::string::npos ? -1 : std::strtod(line.c_str() + p + key.size() + 3, nullptr);
}

struct LaneRun {
  std::set<int> deadly;  // game steps with the trap's segment live
  int died = -1;         // game step a dying animation first showed
  std::string last;      // the outcome line
};

LaneRun sim(const std::string& taps) {
  const auto r = run_exe("sim --level-file " + fixture("levels", "spear_lane.txt") + taps +
                         " --trace obj_speertrap,obj_drake_dying3");
  EXPECT_EQ(r.status, 0) << r.err;
  LaneRun out;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    if (has(line, "\"kind\":\"obj_speertrap\"") && field(line, "var_smash") == 1)
      out.deadly.insert(int(field(line, "gamestep")));
    if (has(line, "\"kind\":\"obj_drake_dying3\"") && out.died < 0) out.died = int(field(line, "gamestep"));
    if (has(line, "\"outcome\"")) out.last = line;
  }
  return out;
}

std::set<int> steps(int from, int to) {
  std::set<int> s;
  for (int i = from; i <= to; ++i) s.insert(i);
  return s;
}

TEST(SpearSim, TheDragonDiesInTheFirstThrust) {
  const LaneRun r = sim("");
  // The level is decided after the death, so the clock stops before the second.
  EXPECT_EQ(r.deadly, steps(71, 87));
  EXPECT_GE(r.died, 71);
  EXPECT_LE(r.died, 87);
  EXPECT_TRUE(has(r.last, "\"outcome\":\"ood\"")) << r.last;
}

TEST(SpearSim, TheWandInTheHoldLetsItPass) {
  const LaneRun r = sim(" --taps " + fixture("taps", "spear_wand.taps"));
  // No thrust at 71: the cycle ends there and the next comes a rest later.
  std::set<int> want = steps(202, 218);
  for (int s : steps(352, 368)) want.insert(s);
  EXPECT_EQ(r.deadly, want);
  EXPECT_EQ(r.died, -1);
  EXPECT_TRUE(has(r.last, "\"outcome\":\"win\"")) << r.last;
  EXPECT_TRUE(has(r.last, "\"rescued\":1")) << r.last;
}

}  // namespace
}  // namespace cm
