// Flamethrower levels through `sim`: a tap script's wand on a fireball read
// back from the trace, and a level file whose thrower row is malformed.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

std::string fixture(const std::string& kind, const std::string& name) {
  return std::string(CINDERMOOR_TEST_FIXTURES) + "/" + kind + "/" + name;
}

// The numbers of one traced entity in one frame, by key.
using Row = std::map<std::string, double>;

// Trace lines of a kind, by frame.
std::map<int, std::vector<Row>> traced(const std::string& out, const std::string& kind) {
  // Each turn of the inner loop takes one quoted string, from p to e. If a colon follows, it is a
  // key, and the number behind it is stored; otherwise it is a string value and is stepped over.
  std::map<int, std::vector<Row>> by_frame;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (!has(line, "\"kind\":\"" + kind + "\"")) continue;
    Row r;
    for (size_t p = line.find('"'); p != std::string::npos; p = line.find('"', p)) {
      const size_t e = line.find('"', p + 1);
      if (e == std::string::npos || e + 1 >= line.size()) break;
      if (line[e + 1] != ':') {  // a string value
        p = e + 1;
        continue;
      }
      // With a string behind the colon strtod reads nothing, so end equals start and p moves just
      // past the colon. The value's opening quote is then found next and skipped as a value, which
      // keeps keys and values in step.
      const char* start = line.c_str() + e + 2;
      char* end = nullptr;
      const double v = std::strtod(start, &end);
      if (end != start) r[line.substr(p + 1, e - p - 1)] = v;
      p = size_t(end && end != start ? end - line.c_str() : e + 2);
    }
    // Subscripting f gives 0 where the line has no such number, so such a row would be filed under
    // frame 0. Rows of one frame keep their order in the trace.
    by_frame[int(r["f"])].push_back(r);
  }
  return by_frame;
}

TEST(FlamethrowerSim, TheWandBurstsTheFireballItTaps) {
  const auto r = run_exe("sim --level-file " + fixture("levels", "flamethrower_wand.txt") + " --taps " +
                         fixture("taps", "flamethrower_wand.taps") +
                         " --frames 240 --trace obj_flamethrower,obj_fireball,obj_effects_xplosion1,obj_drake --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto throwers = traced(r.out, "obj_flamethrower");
  const auto balls = traced(r.out, "obj_fireball");
  const auto blasts = traced(r.out, "obj_effects_xplosion1");
  // Frames without a matching row have no key at all. The at() call throws on such a frame and
  // fails the test, while count() asks the same question quietly.
  ASSERT_EQ(throwers.at(219).size(), 1u);
  const Row& t = throwers.at(219)[0];
  EXPECT_EQ(t.at("var_fireballspeed"), 3) << "the row's fourth field";
  EXPECT_EQ(t.at("var_sleeptime"), 6);
  // The shot in step 61 sets the count to 61 + 6 * 30 = 241, six seconds at 30 steps each.
  EXPECT_EQ(t.at("var_cd"), 241) << "shot in step 61, resting 180 steps";
  ASSERT_TRUE(balls.count(219)) << "in flight before the tap";
  EXPECT_EQ(balls.at(219)[0].at("x"), 191);
  EXPECT_EQ(balls.at(219)[0].at("y"), 658);
  EXPECT_FALSE(balls.count(220)) << "gone in the tap's frame";
  ASSERT_TRUE(blasts.count(220));
  EXPECT_EQ(blasts.at(220)[0].at("x"), 191) << "bursting where it was";
  EXPECT_EQ(blasts.at(220)[0].at("y"), 658);
  EXPECT_FALSE(blasts.count(219)) << "nothing burst before";
  EXPECT_TRUE(traced(r.out, "obj_drake").count(240)) << "the dragon far off lives on";
  // The prefix pins two tool counts: the first went from 9 to 8, the second is untouched.
  EXPECT_TRUE(has(r.out, "\"tools\":[8,9,")) << "one wand used";
}

TEST(FlamethrowerSim, AMalformedSpeedStopsTheLevelFileWithLineAndField) {
  const auto r = run_exe("sim --level-file " + fixture("levels", "flamethrower_bad_speed.txt"));
  EXPECT_EQ(r.status, 2);
  // Fields are counted from 0 here, the object name being field 0, so field 3 is the fourth word
  // of the row.
  EXPECT_TRUE(has(r.err, "flamethrower_bad_speed.txt: line 5: field 3 (special value): expected a number, got 'fast'"))
      << r.err;
  EXPECT_FALSE(has(r.out, "\"outcome\"")) << "not played";
}

}  // namespace
}  // namespace cm
