// Dragons through `sim` traces: spawned dragons on fixture levels, read back
// from the JSON lines the trace prints.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "../shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

std::string level(const std::string& name) { return std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/" + name; }

// One traced dragon in one frame: every number of its line by key.
struct Row {
  std::map<std::string, double> v;
  double operator[](const std::string& k) const {
    auto it = v.find(k);
    return it == v.end() ? -1e300 : it->second;
  }
};

std::vector<Row> dragon_rows(const std::string& out, const std::string& kind = "obj_drake") {
  std::vector<Row> rows;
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
      const std::string key = line.substr(p + 1, e - p - 1);
      const char* start = line.c_str() + e + 2;
      char* end = nullptr;
      const double value = std::strtod(start, &end);
      if (end != start) r.v[key] = value;
      p = size_t(end ? end - line.c_str() : e + 2);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

TEST(DrakeSim, WalkingSpeedOnNormalFastAndSlowFloors) {
  const auto r = run_exe("sim --level-file " + level("drake_lanes.txt") + " --frames 560 --trace obj_drake");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = dragon_rows(r.out);
  ASSERT_FALSE(rows.empty());
  // Step-to-step moves of each dragon while it stands, by the lane's floor.
  std::map<double, Row> last;
  std::map<int, std::set<double>> speeds;  // lane floor y: |dx| seen
  std::set<double> ids;
  for (const Row& row : rows) {
    ids.insert(row["id"]);
    auto it = last.find(row["id"]);
    if (it != last.end() && row["f"] == it->second["f"] + 1 && row["var_falling"] == 0 &&
        it->second["var_falling"] == 0 && row["var_dir"] == it->second["var_dir"]) {
      const int lane = int(std::lround((row["y"] + 2) / 200.0)) * 200;
      speeds[lane].insert(std::round(std::abs(row["x"] - it->second["x"]) * 1e6) / 1e6);
    }
    last[row["id"]] = row;
  }
  EXPECT_EQ(ids.size(), 3u) << "one dragon per lane";
  EXPECT_EQ(speeds[200], std::set<double>{1.6});
  EXPECT_EQ(speeds[400], std::set<double>{3.6});
  EXPECT_EQ(speeds[600], std::set<double>{0.6});
  // The fast dragon has reached its lane's far wall and turned.
  bool turned = false;
  for (const Row& row : rows) turned = turned || (row["var_dir"] == 2 && std::abs(row["y"] - 400) < 3);
  EXPECT_TRUE(turned);
}

TEST(DrakeSim, EveryDragonIsRescuedAndVanishesInTheExit) {
  const auto r = run_exe("sim --level-file " + level("drake_exit.txt") + " --trace obj_drake");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "{\"outcome\":\"win\",\"rescued\":3,\"stars\":3")) << r.out.substr(r.out.rfind('{'));
  std::map<double, double> reached, last;
  for (const Row& row : dragon_rows(r.out)) {
    if (row["var_escaped"] > 0 && !reached.count(row["id"])) {
      reached[row["id"]] = row["f"];
      EXPECT_NEAR(row["var_escaped"], 1 + 3.2, 1e-9) << "1 on arrival, then 2 per unit walked";
    }
    last[row["id"]] = row["f"];
  }
  ASSERT_EQ(reached.size(), 3u);
  for (const auto& [id, f] : reached) EXPECT_EQ(last[id] - f, 34) << "gone in the 35th step after arriving";
}

// The tool bar's taps reach the dragons: a press with a tool selected lands
// on a dragon's body (or its click area) and applies the tool.
TEST(DrakeSim, ToolsFromTheToolBarReachTheDragons) {
  const std::string taps = std::string(CINDERMOOR_TEST_FIXTURES) + "/../dragon/drake_states.taps";
  const auto r = run_exe("sim --level-file " + level("drake_states.txt") + " --taps " + taps +
                         " --frames 150 --trace obj_drake,obj_drake_dying3 --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  int running = 0, jumping = 0, frozen = 0, shielded = 0;
  for (const Row& row : dragon_rows(r.out)) {
    if (row["f"] != 150) continue;
    running += row["var_running"] == 1;
    jumping += row["var_jump"] > 0;
    frozen += row["var_frozen"] > 0;
    shielded += row["var_shieldobj"] >= 0;
  }
  EXPECT_EQ(running, 1);
  EXPECT_EQ(jumping, 1);
  EXPECT_EQ(frozen, 2);
  EXPECT_EQ(shielded, 1);
  // The dragon between the two close walls died of it.
  bool dying = false;
  for (const Row& row : dragon_rows(r.out, "obj_drake_dying3")) dying = dying || row["f"] == 150;
  EXPECT_TRUE(dying);
  EXPECT_TRUE(has(r.out, "\"tools\":[8,0,8,7,9,9,8,0]")) << "one piece of each tool used, two ice blocks";
}

}  // namespace
}  // namespace cm
