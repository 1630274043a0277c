// The tool bar, box placement and the HUD played through `sim`: fixture
// levels and tap scripts, judged from the dump, the traces and the outcome.
// Every level holds still for 128 frames of countdown: frame F is game step
// F - 128. At 1024 x 768 the play field is the screen, so tool button n has
// its centre at (858 + 109 * ((n - 1) % 2), 180 + 107 * ((n - 1) / 2)).
#include <gtest/gtest.h>

#include <sstream>

#include "../shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

const std::string kLevels = std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/";
const std::string kTaps = std::string(CINDERMOOR_TEST_FIXTURES) + "/taps/";

struct SimRun {
  test::ExeResult r;
  std::string dump, outcome;
};

// Runs a fixture level with a tap script given as text.
SimRun play(const std::string& level, const std::string& taps, const std::string& more = "") {
  test::TempDir d;
  const std::string file = test::write_file(d, "t.taps", taps);
  SimRun run;
  run.r = run_exe("sim --level-file " + kLevels + level + " --taps " + file + " --dump " + more);
  std::istringstream in(run.r.out);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("{\"frame\":", 0) == 0) run.dump = l;
    if (l.rfind("{\"outcome\":", 0) == 0) run.outcome = l;
  }
  return run;
}

// A number from the dump (or any JSON line) by key.
double num(const std::string& json, const std::string& key) {
  const auto at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1e9;
  return std::stod(json.substr(at + key.size() + 3));
}

// tools[n] from the dump's "tools" array.
int tool_count(const std::string& dump, int n) {
  auto at = dump.find("\"tools\":[");
  if (at == std::string::npos) return -1;
  std::istringstream in(dump.substr(at + 9));
  int v = -1;
  char comma;
  for (int i = 1; i <= n; ++i) {
    in >> v;
    if (i < n) in >> comma;
  }
  return v;
}

// Trace lines of one kind at one frame.
std::vector<std::string> trace_at(const std::string& out, const std::string& kind, int frame) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  const std::string head = "{\"f\":" + std::to_string(frame) + ",";
  for (std::string l; std::getline(in, l);)
    if (l.rfind(head, 0) == 0 && has(l, "\"kind\":\"" + kind + "\"")) lines.push_back(l);
  return lines;
}

TEST(ToolBarSim, WinsALevelWithEveryDragonToolAndABox) {
  std::ifstream in(kTaps + "hud_win.taps");
  std::stringstream script;
  script << in.rdbuf();
  const SimRun won = play("hud_win.txt", script.str());
  ASSERT_EQ(won.r.status, 0) << won.r.err;
  EXPECT_TRUE(has(won.outcome, "\"outcome\":\"win\",\"rescued\":3,\"stars\":3")) << won.outcome;
  EXPECT_TRUE(has(won.dump, "\"tools\":[0,0,0,0,0,0,0,0]")) << "every piece was applied: " << won.dump;
  EXPECT_EQ(num(won.dump, "lastspawn"), 403) << "the Dragons button released the second dragon at step 103";
  const SimRun idle = play("hud_win.txt", "");
  EXPECT_TRUE(has(idle.outcome, "\"outcome\":\"ood\",\"rescued\":0")) << "without the bridge every dragon falls";
}

TEST(ToolBarSim, AToolWithoutPiecesLeavesTheSelection) {
  // hud_win.txt has no wrench (tool 2).
  EXPECT_EQ(num(play("hud_win.txt", "140 tool 2\n", "--frames 150").dump, "activetool"), 0);
  const SimRun r = play("hud_win.txt", "140 tool 1\n150 tool 2\n", "--frames 160");
  EXPECT_EQ(num(r.dump, "activetool"), 1) << r.dump;
  EXPECT_EQ(tool_count(r.dump, 1), 1) << "selecting takes nothing";
}

TEST(ToolBarSim, TheDragonsButtonCallsOneDragonPerEightSteps) {
  struct Case {
    const char* taps;
    int frames, left, lastspawn;
    const char* why;
  };
  // Three dragons; the first comes at step 6, the next at 306 unless called.
  const Case cases[] = {
      {"", 215, 2, 6, "no press: one dragon by step 87"},
      {"200 tool 8\n", 215, 1, 73, "a press at step 72 calls one at 73"},
      {"200 tool 8\n205 tool 8\n", 215, 1, 73, "a second press 5 steps later adds nothing"},
      {"200 tool 8\n207 tool 8\n", 215, 1, 73, "nor 7 steps later"},
      {"200 tool 8\n208 tool 8\n", 215, 0, 81, "8 steps later it calls the third"},
      {"131 tool 8\n", 140, 2, 6, "before step 6 the first comes at 6 anyway, and no other follows"},
  };
  for (const Case& c : cases) {
    const SimRun r = play("hud_win.txt", c.taps, "--frames " + std::to_string(c.frames));
    ASSERT_EQ(r.r.status, 0) << r.r.err;
    EXPECT_EQ(tool_count(r.dump, 8), c.left) << c.why;
    EXPECT_EQ(num(r.dump, "lastspawn"), c.lastspawn) << c.why;
  }
  // With no dragon left the press does nothing (the shop is not there yet).
  const SimRun none = play("hud_win.txt", "200 tool 8\n208 tool 8\n220 tool 8\n", "--frames 230");
  EXPECT_EQ(tool_count(none.dump, 8), 0);
  EXPECT_EQ(num(none.dump, "lastspawn"), 81);
}

TEST(ToolBarSim, NothingReactsDuringTheFirst128Frames) {
  // Tool presses, the back key and the pause button while the countdown
  // and its fade-out hold the level; then one press right after.
  const std::string held = "1 tool 1\n60 back\n90 press 912 84\n91 release 912 84\n120 tool 3\n128 tool 4\n128 back\n";
  SimRun r = play("hud_win.txt", held, "--frames 128 --trace obj_pausemenu,obj_stats");
  EXPECT_EQ(num(r.dump, "activetool"), 0) << r.dump;
  EXPECT_EQ(num(r.dump, "gamestep"), 0) << "the clock stands still";
  EXPECT_EQ(num(r.dump, "pause"), 0) << "cleared as the overlay's fade ends, drawing frame 128";
  EXPECT_FALSE(has(r.r.out, "obj_pausemenu")) << "no pause was opened";
  r = play("hud_win.txt", held + "129 tool 6\n", "--frames 129");
  EXPECT_EQ(num(r.dump, "activetool"), 6) << "frame 129 takes presses";
  EXPECT_EQ(num(r.dump, "gamestep"), 1);
  EXPECT_EQ(num(r.dump, "pause"), 0);
}

TEST(ToolBarSim, HoldingAToolForEighteenFramesIsALongPress) {
  // Press on the wand's centre at frame 140 and let go 17 or 18 frames later.
  // The long press lets go of the button itself at the 18th frame.
  for (int held : {17, 18}) {
    const std::string taps = "140 press 858 180\n" + std::to_string(140 + held) + " release 858 180\n";
    const SimRun r = play("hud_win.txt", taps, "--frames 160 --trace obj_tool");
    bool fired = false;
    std::istringstream in(r.r.out);
    for (std::string l; std::getline(in, l);)
      if (has(l, "\"tool_id\":1,") && num(l, "var_pressed_time") == 18) fired = fired || num(l, "var_pressed") == 0;
    EXPECT_EQ(fired, held == 18) << "held " << held << " frames";
    EXPECT_EQ(num(r.dump, "activetool"), 1) << "the press selected the wand either way";
  }
}

TEST(ToolBarSim, BoxesGoOnlyWhereTheyMay) {
  // hud_boxes.txt: a box centred at (324, 324), a second spawn point over
  // 500..580 x 100..160 (its dragons come later than these runs), three
  // boxes to place. The cell is the 8-unit grid point 24 units above the
  // pointer.
  struct Case {
    double x, y;
    bool placed;
    const char* why;
  };
  const Case cases[] = {
      {452, 424, true, "open space"},
      {324, 348, false, "the cell (320, 320) is on the box"},
      {340, 360, false, "the cell (336, 336) is covered by the box"},
      {555, 180, false, "the square round the cell (552, 152) meets a spawn point"},
      {780, 424, false, "in the HUD column"},
      {20, 424, false, "on the left wall"},
  };
  for (const Case& c : cases) {
    const std::string p = std::to_string(int(c.x)) + " " + std::to_string(int(c.y));
    const SimRun r = play("hud_boxes.txt", "140 tool 5\n145 press " + p + "\n150 release " + p + "\n",
                          "--frames 152 --trace obj_stats");
    ASSERT_EQ(r.r.status, 0) << r.r.err;
    EXPECT_EQ(tool_count(r.dump, 5), c.placed ? 2 : 3) << c.why;
    const auto before = trace_at(r.r.out, "obj_stats", 149);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(num(before[0], "var_showblock"), c.placed ? 1 : 0) << "the preview shows only on a valid cell: " << c.why;
    EXPECT_EQ(num(trace_at(r.r.out, "obj_stats", 150)[0], "var_blockpreview"), 0) << "the release disarms";
  }
}

TEST(ToolBarSim, AReleaseWhilePausedKeepsThePreviewArmed) {
  const std::string taps =
      "140 tool 5\n145 press 452 424\n146 back\n150 release 452 424\n"  // paused: ignored
      "160 back\n"                                                      // closed; the overlay fades
      "180 move 460 424\n181 release 460 424\n";                        // placed at the new cell
  const SimRun r = play("hud_boxes.txt", taps, "--frames 185 --trace obj_stats,obj_blocktool");
  ASSERT_EQ(r.r.status, 0) << r.r.err;
  const auto paused = trace_at(r.r.out, "obj_stats", 151);
  ASSERT_EQ(paused.size(), 1u);
  EXPECT_EQ(num(paused[0], "var_blockpreview"), 1) << paused[0];
  EXPECT_EQ(trace_at(r.r.out, "obj_blocktool", 151).size(), 1u) << "only the level's own box";
  EXPECT_EQ(tool_count(r.dump, 5), 2);
  const auto boxes = trace_at(r.r.out, "obj_blocktool", 185);
  ASSERT_EQ(boxes.size(), 2u);
  bool at_cell = false;
  for (const std::string& b : boxes) at_cell = at_cell || (num(b, "x") == 456 && num(b, "y") == 400);
  EXPECT_TRUE(at_cell) << "the box stands on the release's cell";
}

TEST(ToolBarSim, TheClockTicksThroughItsLastElevenSeconds) {
  // Twelve seconds: the tick sounds at 10 s left (half gain) down to 0 (full).
  const SimRun r = play("hud_clock.txt", "", "--trace-audio");
  ASSERT_EQ(r.r.status, 0) << r.r.err;
  std::vector<double> gains;
  std::vector<int> frames;
  std::istringstream in(r.r.out);
  for (std::string l; std::getline(in, l);) {
    if (has(l, "\"audio\":\"play\",\"sound\":\"tick\"")) frames.push_back(int(num(l, "f")));
    if (has(l, "\"audio\":\"gain\",\"sound\":\"tick\"")) gains.push_back(num(l, "gain"));
  }
  ASSERT_EQ(frames.size(), 11u) << r.r.out;
  ASSERT_EQ(gains.size(), 11u);
  EXPECT_EQ(frames[0], 128 + 31) << "the first at step 31, when 10 whole seconds are left";
  for (size_t i = 0; i < 11; ++i) {
    EXPECT_NEAR(gains[i], 0.5 + 0.05 * double(i), 1e-9) << i;
    if (i > 0) {
      EXPECT_EQ(frames[i] - frames[i - 1], 30) << "once a second";
    }
  }
  EXPECT_TRUE(has(r.outcome, "\"outcome\":\"notime\""));
}

TEST(ToolBarSim, ToolTapsAreCheckedAndTracesNameTheHud) {
  test::TempDir d;
  for (const char* bad : {"5 tool\n", "5 tool 9\n", "5 tool 0\n", "5 tool 2 3\n", "5 tool x\n"}) {
    const auto r = run_exe("sim --level-file " + kLevels + "hud_win.txt --taps " + test::write_file(d, "b.taps", bad));
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_TRUE(has(r.err, "b.taps:1: ")) << r.err;
  }
  const auto start = run_exe("sim --frames 3 --taps " + test::write_file(d, "s.taps", "2 tool 1\n"));
  EXPECT_EQ(start.status, 0);
  EXPECT_TRUE(has(start.err, "no tool button 1 on this screen")) << "the start screen has no tool bar: " << start.err;

  const SimRun r =
      play("hud_win.txt", "",
           "--frames 1 --trace obj_tool,obj_stats,obj_timer,obj_lvlstatus_star,obj_startcountdown,obj_pausemenu_black");
  EXPECT_EQ(trace_at(r.r.out, "obj_tool", 1).size(), 8u);
  EXPECT_TRUE(has(r.r.out, "\"kind\":\"obj_tool\",\"id\":")) << r.r.out;
  EXPECT_TRUE(has(r.r.out, "\"tool_id\":8,")) << r.r.out;
  EXPECT_TRUE(has(r.r.out, "\"var_blockraster\":8,")) << r.r.out;
  EXPECT_TRUE(has(r.r.out, "\"kind\":\"obj_timer\"")) << r.r.out;
  EXPECT_EQ(trace_at(r.r.out, "obj_lvlstatus_star", 1).size(), 3u);
  EXPECT_TRUE(has(r.r.out, "\"var_al\":0.75")) << "the countdown's overlay is dark at once";
}

}  // namespace
}  // namespace cm
