// Blade traps through `sim`: the show level builds both kinds from their
// tokens with their blades at the pivots, and its tap script slows one trap
// and blocks another mid-strike, as the trace shows. The countdown holds the
// level for 128 frames: frame F is game step F - 128.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/run_exe.h"

namespace cm {
namespace {

const std::string kFixtures = std::string(CINDERMOOR_TEST_FIXTURES);

double num(const std::string& json, const std::string& key) {
  const auto at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1e9;
  return std::stod(json.substr(at + key.size() + 3));
}

// The trace line of the entity of `kind` at (x, y) in frame f, or "".
std::string line_of(const std::string& out, int f, const std::string& kind, int x, int y) {
  std::istringstream in(out);
  const std::string head = "{\"f\":" + std::to_string(f) + ",";
  const std::string where = "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",";
  for (std::string l; std::getline(in, l);)
    if (l.rfind(head, 0) == 0 && test::has(l, "\"kind\":\"" + kind + "\"") && test::has(l, where)) return l;
  return "";
}

TEST(BladeSim, ShowLevelSlowsOneTrapAndBlocksAnotherMidStrike) {
  const auto r = test::run_exe("sim --level-file " + kFixtures + "/levels/blade_show.txt --taps " + kFixtures +
                               "/taps/blade_show.taps --frames 822 --trace "
                               "obj_trap1_left,obj_trap1_right,obj_trap1_blade,obj_blockedtrap");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& out = r.out;

  // Every row's trap stands where the row puts it, its blade at the pivot.
  struct Row {
    const char* kind;
    int x, y, pivot_x;
  };
  for (const Row& row : {Row{"obj_trap1_left", 200, 115, 14}, Row{"obj_trap1_right", 420, 115, 53},
                         Row{"obj_trap1_right", 230, 375, 53}, Row{"obj_trap1_left", 470, 375, 14}}) {
    SCOPED_TRACE(std::string(row.kind) + " " + std::to_string(row.x));
    EXPECT_NE(line_of(out, 1, row.kind, row.x, row.y), "");
    EXPECT_NE(line_of(out, 1, "obj_trap1_blade", row.x + row.pivot_x, row.y + 6), "");
  }

  // Frame 302: the wand on the upper right trap.
  EXPECT_EQ(num(line_of(out, 301, "obj_trap1_right", 420, 115), "var_speed"), 2.1);
  EXPECT_EQ(num(line_of(out, 302, "obj_trap1_right", 420, 115), "var_speed"), 0.6);
  EXPECT_EQ(num(line_of(out, 302, "obj_trap1_left", 200, 115), "var_speed"), 2.1) << "the other one keeps its speed";

  // Frame 340 (game step 212): the wrench on the upper left trap in its strike.
  const std::string blocked = line_of(out, 340, "obj_trap1_left", 200, 115);
  EXPECT_EQ(num(blocked, "var_phase"), 3);
  EXPECT_EQ(num(blocked, "var_blocked"), 212 + 480);
  EXPECT_NE(line_of(out, 340, "obj_blockedtrap", 230, 125), "") << "the marker at (30, 10)";
  const double held = num(blocked, "var_angle");
  EXPECT_EQ(num(line_of(out, 339, "obj_trap1_left", 200, 115), "var_angle"), held);
  EXPECT_EQ(num(line_of(out, 820, "obj_trap1_left", 200, 115), "var_angle"), held) << "held to step 692";
  EXPECT_NE(line_of(out, 820, "obj_blockedtrap", 230, 125), "");
  const std::string free = line_of(out, 821, "obj_trap1_left", 200, 115);
  EXPECT_EQ(num(free, "var_blocked"), 0);
  EXPECT_LT(num(free, "var_angle"), held) << "the strike goes on in step 693";
  EXPECT_EQ(line_of(out, 821, "obj_blockedtrap", 230, 125), "");
}

}  // namespace
}  // namespace cm
