// The dressing seen through `sim`, as a designer runs a level: taps pass
// through it to what lies underneath, and traces show its fields.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "../../shell/run_exe.h"

namespace cm {
namespace {

std::string fixture(const std::string& path) { return std::string(CINDERMOOR_TEST_FIXTURES) + "/" + path; }

// The numbers of one trace line, by field.
std::map<std::string, double> fields(const std::string& line) {
  std::map<std::string, double> out;
  // Only values that start like a number match, so texts such as the kind, and lists, are passed
  // over. The value's class admits e, + and -, which lets a number like 1e-05 through whole. Keys
  // may hold only small letters and underscores: a field with a digit in its name would be missed.
  // Being static, the pattern is built once for all lines.
  static const std::regex field("\"([a-z_]+)\":(-?[0-9.e+-]+)");
  for (std::sregex_iterator it(line.begin(), line.end(), field), end; it != end; ++it)
    out[(*it)[1]] = std::stod((*it)[2]);
  return out;
}

TEST(AmbientSim, TapsOnPropsReachWhatLiesUnderThem) {
  const auto r = test::run_exe("sim --level-file " + fixture("levels/ambient_taps.txt") + " --taps " +
                               fixture("taps/ambient_taps.taps") +
                               " --frames 170 --dump --trace obj_wall_breakable,obj_blocktool");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(test::has(r.out, "\"tools\":[1,0,0,0,1,2,0,3]")) << "one pickaxe and one box taken";
  // In the last frame: the wall under the crack is broken, a box stands on the painting.
  std::istringstream in(r.out);
  std::set<std::string> last;
  for (std::string line; std::getline(in, line);) {
    // The comma after 170 closes the number, so a longer frame number beginning with 170 cannot
    // match. Only the last frame counts, since the wall still stands in earlier ones.
    if (!test::has(line, "\"f\":170,")) continue;
    if (test::has(line, "obj_wall_breakable")) last.insert("wall");
    if (test::has(line, "obj_blocktool")) last.insert("box");
  }
  // The set must hold the box and nothing else: a wall still traced in the last frame means the
  // tap never got through the crack, and a missing box that it never got through the painting.
  EXPECT_EQ(last, (std::set<std::string>{"box"}));
}

TEST(AmbientSim, TracesShowTheLivingThingsFields) {
  const auto r = test::run_exe("sim --level-file " + fixture("levels/ambient_show.txt") +
                               " --seed 7 --frames 400 --trace obj_rat,obj_window1,obj_firefly,obj_lantern,obj_candle");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream in(r.out);
  std::map<std::string, std::set<std::string>> seen;  // kind: field names
  std::map<double, std::set<double>> window_steps;    // frame: var_step of each window
  for (std::string line; std::getline(in, line);) {
    // The output may hold other lines; only those opening with a frame number are read, and of
    // these only the ones with a kind.
    if (line.rfind("{\"f\":", 0) != 0) continue;
    std::smatch kind;
    if (!std::regex_search(line, kind, std::regex("\"kind\":\"([a-z_0-9]+)\""))) continue;
    const auto f = fields(line);
    for (const auto& [name, v] : f) seen[kind[1]].insert(name);
    // The rat's place is checked only once the clock has run, so lines from the start countdown
    // are left out.
    if (kind[1] == "obj_rat" && f.at("gamestep") > 0) {
      EXPECT_GE(f.at("var_position"), 0);
      EXPECT_LE(f.at("var_position"), 60);
      EXPECT_DOUBLE_EQ(f.at("x"), f.at("var_xorg") + f.at("var_position")) << "the play field starts at 0 here";
    }
    // Steps are gathered in a set for each frame, so two windows at the same step count as one.
    if (kind[1] == "obj_window1") window_steps[f.at("f")].insert(f.at("var_step"));
  }
  for (const auto& [kind, names] : std::map<std::string, std::vector<std::string>>{
           {"obj_rat", {"var_maxdistance", "var_xorg", "var_position", "var_orientation", "var_action", "var_step"}},
           {"obj_window1", {"var_step"}},
           {"obj_firefly",
            {"var_speed", "var_radius_x", "var_radius_y", "var_step", "var_start_x", "var_start_y", "var_target_x",
             "var_target_y"}},
           {"obj_lantern", {"var_step", "var_phase"}},
           {"obj_candle", {"var_step"}}})
    for (const std::string& n : names) EXPECT_TRUE(seen[kind].count(n)) << kind << " " << n;
  ASSERT_FALSE(window_steps.empty());
  // The map is sorted by frame, so its last entry is the last frame traced. Three different values
  // there mean that no two windows share a step. The seed is fixed at 7, which keeps their random
  // starts the same from run to run.
  EXPECT_EQ(window_steps.rbegin()->second.size(), 3u) << "the three windows drift out of step";
}

}  // namespace
}  // namespace cm
