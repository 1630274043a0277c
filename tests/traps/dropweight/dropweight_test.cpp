// The drop weight played in-process: its cycle in game steps, the crushing
// window, the wand's three answers, the wrench block with its countdown,
// the weight as a wall, and the sounds; and the show level played by `sim`.
#include "traps/dropweight/dropweight.h"

#include <sstream>
#include <utility>

#include "shell/run_exe.h"
#include "traps/trap_harness.h"
#include "widgets/feedback.h"

namespace cm {
namespace {

// A floor from x 26 to 476 at y 453 and one drop weight with its base's top
// left at (200, 333): the weight hangs from x 230 and meets the floor at its
// full drop. The base spans x 200..260, y 333..363.
const std::string kLane =
    "obj_dropweight 200 333\r\nobj_wall 26 453\r\nobj_wall 101 453\r\nobj_wall 176 453\r\nobj_wall 251 453\r\n"
    "obj_wall 326 453\r\nobj_wall 401 453\r\n";
constexpr double kWeightX = 230, kFloor = 453;

class DropWeight : public test::TrapTest {
 public:
  void SetUp() override {
    TrapTest::SetUp();
    play(kLane);
  }
  obj_dropweight* trap() const { return first<obj_dropweight>(); }
  rt::Entity* weight() const { return w().get(trap()->var_weight); }
  double drop() const { return weight()->y() - trap()->y(); }
  obj_blockedtrap* marker() const { return first<obj_blockedtrap>(); }
  // A dragon with its feet on the floor, dx from the weight's middle.
  obj_drake* dragon(double dx = 0, int dir = 1) {
    auto* d = w().create<obj_drake>(ox() + kWeightX + dx, kFloor);
    d->var_dir = dir;
    return d;
  }
  // A press on the base's lamp, away from the weight; or on the weight's block.
  void tap_base(int tool) { tap(tool, 212, 345); }
  void tap_weight(int tool) { tap(tool, kWeightX, weight()->y() + 45); }
  // A press in game step n (on the weight while it hangs low).
  void tap_at(int n, int tool) {
    until_step(n - 1);
    if (drop() > 40)
      tap_weight(tool);
    else
      tap_base(tool);
  }
  // Sounds started or stopped in the frames run since the last call.
  std::vector<std::pair<rt::AudioOp::Kind, std::string>> heard() {
    std::vector<std::pair<rt::AudioOp::Kind, std::string>> out;
    auto& a = run->screen->audio();
    for (const auto& op : a.take_ops()) out.emplace_back(op.kind, a.sound_name(op.sound));
    return out;
  }
  static bool heard_op(const std::vector<std::pair<rt::AudioOp::Kind, std::string>>& v, rt::AudioOp::Kind k,
                       const std::string& name) {
    return std::find(v.begin(), v.end(), std::make_pair(k, name)) != v.end();
  }
};

using Op = rt::AudioOp::Kind;

TEST_F(DropWeight, TheCycleKeepsItsTimeline) {
  struct Moment {
    int step, s;
    double drop;
    bool resting;
  };
  // The first cycle from the rest of 75 steps, then every 198 steps from s = 2.
  const Moment moments[] = {
      {75, 0, 0, true},     {76, 1, 1, false},    {77, 2, 3, false},    {78, 3, 6, false},    {79, 4, 10, true},
      {103, 4, 10, true},   {104, 5, 14, false},  {105, 6, 20, false},  {106, 7, 25, false},  {107, 8, 32, false},
      {108, 9, 39, false},  {109, 10, 47, false}, {110, 11, 55, false}, {119, 20, 55, false}, {120, 21, 55, false},
      {160, 61, 27, false}, {198, 99, 1, false},  {199, 1, 0, true},    {274, 1, 0, true},    {275, 2, 3, false},
      {277, 4, 10, true},   {301, 4, 10, true},   {302, 5, 14, false},  {396, 99, 1, false},  {397, 1, 0, true},
      {472, 1, 0, true},    {473, 2, 3, false},
  };
  for (const Moment& m : moments) {
    until_step(m.step);
    EXPECT_EQ(trap()->var_step, m.s) << "step " << m.step;
    EXPECT_EQ(drop(), m.drop) << "step " << m.step;
    EXPECT_EQ(trap()->resting(), m.resting) << "step " << m.step;
    EXPECT_EQ(weight()->x(), trap()->x() + 30) << "it hangs from the middle of the base";
  }
}

TEST_F(DropWeight, CrushesInPositionsEightToTwentyOnly) {
  std::vector<int> crushed;
  int dying = 0;
  for (int n = 100; n <= 125; ++n) {
    until_step(n - 1);
    const rt::Handle d = dragon()->handle();
    step();
    if (!w().get(d))
      crushed.push_back(n);
    else
      w().destroy(d);                                 // gone without dying, before the next one
    if (n == 119) dying = count("obj_drake_dying4");  // the first lives 14 steps
  }
  std::vector<int> window;
  for (int n = 107; n <= 119; ++n) window.push_back(n);
  EXPECT_EQ(crushed, window) << "s = 8 in step 107 to s = 20 in step 119";
  EXPECT_EQ(dying, int(window.size())) << "every one crushed, death kind 4";
}

TEST_F(DropWeight, TheShieldDoesNotHelpAndOneDiesPerStep) {
  until_step(106);
  obj_drake* shielded = dragon(-8);
  shielded->var_shielded = g().gamestep + 240;
  const rt::Handle first = shielded->handle(), second = dragon(8)->handle();
  step();  // 107: s = 8
  EXPECT_EQ(w().get(first), nullptr) << "the shield does not hold a falling weight";
  EXPECT_NE(w().get(second), nullptr) << "one dragon a step";
  step();
  EXPECT_EQ(w().get(second), nullptr);
  EXPECT_EQ(count("obj_drake_dying4"), 2);
}

TEST_F(DropWeight, TheWandTakesARestingOrLowWeightOnly) {
  struct Case {
    int step;  // of the press
    bool taken;
    int s_after;
    const char* why;
  };
  const Case cases[] = {
      {50, true, 1, "resting before its first cycle: it starts at once"},
      {78, false, 3, "sinking to the hold"},
      {90, true, 5, "in the warning hold: it crashes at once"},
      {105, false, 6, "falling, still high (s 5)"},
      {109, false, 10, "s 9"},
      {110, true, 75, "s 10, near the floor: pulled straight back up"},
      {120, true, 75, "s 20, the last crushing step"},
      {150, true, 75, "s 50, low in its climb"},
      {151, false, 52, "s 51, high in its climb"},
      {199, false, 1, "s 99, almost at the top"},
      {220, true, 2, "resting after a cycle: the next one starts"},
  };
  for (const Case& c : cases) {
    play(kLane);
    tap_at(c.step, tool_wand);
    SCOPED_TRACE(c.why);
    ASSERT_EQ(g().gamestep, c.step);
    EXPECT_EQ(g().tools[tool_wand], c.taken ? 8 : 9);
    EXPECT_EQ(trap()->var_step, c.s_after);
    EXPECT_EQ(count("obj_clickfeedback"), c.taken ? 1 : 0);
    const bool pulled = c.s_after == 75;
    EXPECT_EQ(count("obj_effects_smoke1"), pulled ? 1 : 0);
    if (pulled) {
      EXPECT_EQ(drop(), 18) << "the drop of s = 75 in the same step";
    }
    if (c.taken) {
      EXPECT_EQ(trap()->var_cd, 0) << "no rest holds it";
      const auto* fb = first<obj_clickfeedback>();
      EXPECT_EQ(fb->x(), trap()->x() + 38);
      EXPECT_EQ(fb->y(), trap()->y() + 23);
    }
  }
}

TEST_F(DropWeight, AWandInTheCrushingWindowSavesTheDragonBelow) {
  until_step(114);  // s = 15
  const rt::Handle d = dragon()->handle();
  tap_weight(tool_wand);  // step 115
  EXPECT_EQ(trap()->var_step, 75);
  EXPECT_NE(w().get(d), nullptr) << "nobody is crushed in the step the weight goes up";
  step(30);
  EXPECT_NE(w().get(d), nullptr);
  EXPECT_EQ(count("obj_drake_dying4"), 0);
}

TEST_F(DropWeight, TheWandEndsABlockAndItsMarkerInTheSameStep) {
  struct Case {
    int wand_step;
    bool digits;
  };
  // Jammed in step 60, in the first rest: both timers run.
  for (const Case c : {Case{160, false}, Case{460, true}}) {
    play(kLane);
    tap_at(60, tool_wrench);
    ASSERT_EQ(trap()->var_blocked, 540);
    until_step(c.wand_step - 1);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->var_countdown_step >= 0, c.digits) << c.wand_step;
    heard();
    tap_base(tool_wand);
    EXPECT_EQ(g().tools[tool_wand], 8);
    EXPECT_EQ(marker(), nullptr) << "the marker goes at once, step " << c.wand_step;
    EXPECT_EQ(trap()->var_blocked, 0);
    EXPECT_EQ(trap()->var_step, 1) << "and the weight moves in that very step";
    const auto ops = heard();
    EXPECT_TRUE(heard_op(ops, Op::play, "wand"));
    EXPECT_TRUE(trap()->var_snd_wrench.none()) << "the wrench sound ends with the block";
  }
}

TEST_F(DropWeight, TheWrenchHoldsTheWeightLowForSixteenSeconds) {
  until_step(114);  // s = 15: down on the floor
  heard();
  tap_weight(tool_wrench);
  const int G = 115;
  ASSERT_EQ(g().gamestep, G);
  EXPECT_EQ(trap()->var_blocked, G + 480);
  ASSERT_NE(marker(), nullptr);
  EXPECT_EQ(marker()->x(), trap()->x() + 38);
  EXPECT_EQ(marker()->y(), trap()->y() + 23);
  const auto ops = heard();
  EXPECT_TRUE(heard_op(ops, Op::play, "wrench"));
  EXPECT_TRUE(heard_op(ops, Op::pause, "dropweight_cycle")) << "the cycle sound waits out the block";

  struct Moment {
    int step;
    bool late;
    int digit;  // 0: none
  };
  for (const Moment& m :
       {Moment{G + 10, false, 0}, Moment{G + 321, false, 0}, Moment{G + 322, true, 0}, Moment{G + 390, true, 0},
        Moment{G + 391, true, 3}, Moment{G + 420, true, 3}, Moment{G + 421, true, 2}, Moment{G + 450, true, 2},
        Moment{G + 451, true, 1}, Moment{G + 480, true, 1}}) {
    until_step(m.step - 1);
    // A dragon under the jammed weight for one step is not crushed.
    const rt::Handle d = dragon()->handle();
    step();
    EXPECT_NE(w().get(d), nullptr) << m.step - G;
    w().destroy(d);
    ASSERT_NE(marker(), nullptr) << m.step - G;
    EXPECT_EQ(marker()->var_late, m.late) << m.step - G;
    const int c = marker()->var_countdown_step;
    EXPECT_EQ(c < 0 ? 0 : c < 30 ? 3 : c < 60 ? 2 : 1, m.digit) << m.step - G;
    EXPECT_EQ(trap()->var_step, 15) << "it keeps its place in the cycle";
    EXPECT_EQ(drop(), 55);
  }
  heard();
  step();  // G + 481
  EXPECT_EQ(marker(), nullptr);
  EXPECT_EQ(trap()->var_step, 16) << "it acts again";
  const auto after = heard();
  EXPECT_TRUE(heard_op(after, Op::resume, "dropweight_cycle"));
  EXPECT_TRUE(trap()->var_snd_wrench.none());
}

TEST_F(DropWeight, TheWrenchAgainOnlyInTheBlocksLastSecond) {
  struct Case {
    int again;  // steps after the first block
    bool taken;
  };
  for (const Case c : {Case{449, false}, Case{450, true}}) {
    play(kLane);
    tap_at(20, tool_wrench);
    const rt::Handle first_marker = trap()->var_smoke;
    tap_at(20 + c.again, tool_wrench);
    EXPECT_EQ(g().tools[tool_wrench], c.taken ? 7 : 8) << c.again;
    EXPECT_EQ(trap()->var_blocked, c.taken ? 20 + c.again + 480 : 500) << c.again;
    EXPECT_EQ(trap()->var_smoke == first_marker, !c.taken) << "a new block, a new marker";
    EXPECT_EQ(w().count<obj_blockedtrap>(), 1);
  }
}

TEST_F(DropWeight, TheWeightIsAWallOnlyWhileItHangsLow) {
  struct Case {
    int block_at;  // 0: not blocked
    bool passes;
    const char* why;
  };
  for (const Case& c : {Case{0, true, "at the top, resting: dragons walk under it"},
                        Case{115, false, "jammed on the floor: dragons turn back at it"}}) {
    play(kLane);
    if (c.block_at) tap_at(c.block_at, tool_wrench);
    const rt::Handle d = dragon(-90)->handle();
    step(80);  // 128 units at a walk
    auto* drake = w().get<obj_drake>(d);
    ASSERT_NE(drake, nullptr) << c.why;
    EXPECT_EQ(drake->x() > ox() + kWeightX + 30, c.passes) << c.why;
    EXPECT_EQ(drake->var_dir, c.passes ? 1 : 2) << c.why;
  }
}

TEST_F(DropWeight, ItsSoundsFollowTheCycleAndTheWand) {
  struct Case {
    int wand_at;  // 0: no wand
    std::vector<std::pair<int, std::string>> plays;
    const char* why;
  };
  // A cycle ends at s = 100 in step T and the next one's sound starts in T + 76.
  const Case cases[] = {
      {0, {{77, "dropweight_cycle"}, {275, "dropweight_cycle"}}, "the whole cycle, from s = 2 of every cycle"},
      {90,
       {{77, "dropweight_cycle"}, {90, "wand"}, {100, "dropweight_impact"}, {261, "dropweight_cycle"}},
       "cut in the hold: the impact part at s = 15, then no rise part"},
      {130,
       {{77, "dropweight_cycle"},
        {130, "wand"},
        {130, "dropweight_rise"},
        {231, "dropweight_cycle"},
        {429, "dropweight_cycle"}},
       "cut while down: the rise part at once, s = 75"},
      {230,
       {{77, "dropweight_cycle"}, {230, "wand"}, {230, "dropweight_cycle"}, {428, "dropweight_cycle"}},
       "a rest cut short: the next cycle and its sound at once"},
  };
  for (const Case& c : cases) {
    play(kLane);
    std::vector<std::pair<int, std::string>> plays;
    bool cut = false;
    while (g().gamestep < 440) {
      if (c.wand_at && g().gamestep == c.wand_at - 1) {
        tap_at(c.wand_at, tool_wand);
      } else {
        step();
      }
      for (const auto& [kind, name] : heard()) {
        if (kind == Op::play) plays.emplace_back(g().gamestep, name);
        if (kind == Op::stop && name == "dropweight_cycle" && g().gamestep == c.wand_at) cut = true;
      }
    }
    EXPECT_EQ(plays, c.plays) << c.why;
    EXPECT_EQ(cut, c.wand_at != 0) << "the wand stops the cycle sound: " << c.why;
  }
}

// The show level with its taps, through `sim`: a wrench, a wand in the
// warning hold and a wand on a weight that is down, judged from the trace.
TEST(DropWeightSim, TheShowLevelPlaysItsTaps) {
  const std::string fixtures = CINDERMOOR_TEST_FIXTURES;
  const auto r = test::run_exe("sim --level-file " + fixtures + "/levels/dropweight_show.txt --taps " + fixtures +
                               "/taps/dropweight_show.taps --frames 242 --trace obj_dropweight --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  auto line = [&](int frame, int x) {
    std::istringstream in(r.out);
    const std::string head = "{\"f\":" + std::to_string(frame) + ",";
    const std::string at = "\"x\":" + std::to_string(x) + ",";
    for (std::string l; std::getline(in, l);)
      if (l.rfind(head, 0) == 0 && test::has(l, "obj_dropweight\"") && test::has(l, at)) return l;
    return std::string();
  };
  EXPECT_TRUE(test::has(line(141, 170), "\"var_blocked\":492,")) << "jammed in step 12 for 480 steps";
  EXPECT_TRUE(test::has(line(218, 490), "\"var_step\":5,")) << "the wand in the hold: it crashes at once";
  EXPECT_TRUE(test::has(line(240, 330), "\"var_step\":75,")) << "the wand on the weight that is down";
  EXPECT_TRUE(test::has(r.out, "\"tools\":[7,8,")) << "two wands and a wrench: " << r.out.substr(r.out.size() - 400);
}

}  // namespace
}  // namespace cm
