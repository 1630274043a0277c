// The dungeon's dressing: it only looks alive. Timings in game steps, the
// pauses it keeps, the rat's stretch and the firefly's box, the windows'
// clouds, and that nothing in the game ever meets a prop.
#include "traps/ambient/ambient.h"

#include <cmath>
#include <map>
#include <set>

#include "../trap_harness.h"
#include "level/level_room.h"
#include "traps/families.h"

namespace cm {
namespace {

// Every kind a level may name for the dungeon's dressing.
const std::vector<std::string> kTokens = {
    "obj_skeleton",       "obj_skull",          "obj_chain1",         "obj_chain2",
    "obj_chain3",         "obj_cobweb1",        "obj_cobweb2",        "obj_cobweb3",
    "obj_cobweb4",        "obj_wall_crackle1",  "obj_wall_crackle2",  "obj_wall_crackle3",
    "obj_wall_crackle4",  "obj_wall_crackle5",  "obj_wall_crackle6",  "obj_nwall_crackle1",
    "obj_nwall_crackle2", "obj_nwall_crackle3", "obj_nwall_crackle4", "obj_moos1",
    "obj_moos2",          "obj_moos3",          "obj_moos4",          "obj_ify1",
    "obj_ify2",           "obj_painting1",      "obj_painting2",      "obj_painting3",
    "obj_painting4",      "obj_plant1",         "obj_plant2",         "obj_plant3",
    "obj_rail_h",         "obj_rail_v",         "obj_statue1",        "obj_statue2",
    "obj_statue3",        "obj_amphora",        "obj_candle",         "obj_torch",
    "obj_lantern",        "obj_water_dripping", "obj_firefly",        "obj_rat",
    "obj_window1_normal", "obj_window1_noble"};

// Every kind the family registers, read from its own registration.
std::vector<std::string> ambient_kinds() {
  // An empty registry is filled by this family alone, so a kind added to the registration joins
  // the tests below without being listed here.
  rt::Kinds k;
  register_ambient_kinds(k);
  return k.names();
}

// What a player could see of an entity, and its fields.
struct Look {
  std::string kind;
  double x, y, frame, xscale;
  std::vector<std::pair<std::string, double>> fields;
  // The comparison is exact, doubles included, so the smallest drift of a position or a field
  // counts as a change.
  bool operator==(const Look&) const = default;
};

class Ambient : public test::TrapTest {
 public:
  // Props are listed in the world's own order, and two snapshots are compared entry by entry. That
  // holds as long as no prop is created or removed in between.
  std::vector<Look> looks() const {
    std::vector<Look> out;
    for (rt::Entity* e : w().all())
      if (auto* a = dynamic_cast<AmbientEntity*>(e)) {
        FieldList f;
        a->describe(f);
        out.push_back({a->kind_name(), a->x(), a->y(), a->frame(), a->xscale(), f.numbers});
      }
    return out;
  }
  template <class T>
  std::vector<T*> all_of(const std::string& kind) const {
    std::vector<T*> out;
    // The cast gives nullptr for an entity that is not a T, and it is stored all the same, so the
    // caller has to name a kind whose class fits T.
    for (rt::Entity* e : w().all(w().kinds().id(kind))) out.push_back(dynamic_cast<T*>(e));
    return out;
  }
  // Runs to the next even game step, so the step after it acts.
  void to_even_step() {
    // Slow props act on odd steps only. After this, step(1) is one acting step, step(2) is one
    // acting step and its rest, and step(10) holds exactly five acting steps.
    if (g().gamestep % 2 == 1) step();
  }
};

// One of each prop that moves by itself, with both looks of the window, which makes the eight
// entries counted in the pause test.
const std::string kLiving =
    "obj_candle 100 300\r\nobj_torch 160 300\r\nobj_lantern 240 200\r\nobj_water_dripping 300 300\r\n"
    "obj_firefly 360 300\r\nobj_rat 420 400\r\nobj_window1_normal 500 100\r\nobj_window1_noble 600 100\r\n";

TEST_F(Ambient, NothingMovesWhilePaused) {
  // In the start countdown, before the clock first runs.
  start_level_text(w(), g(), 900, test::kTrapHead + kLiving);
  // The level needs this first frame before its props can be looked at; the clock is still held by
  // the countdown.
  run->frame();
  ASSERT_TRUE(g().pause);
  const auto at_start = looks();
  ASSERT_EQ(at_start.size(), 8u);
  run->frames(20);
  ASSERT_TRUE(g().pause);
  EXPECT_EQ(looks(), at_start) << "the start countdown holds everything";

  // And in the middle of play.
  for (int i = 0; i < 600 && g().pause; ++i) run->frame();
  // The wait for the countdown stops after 600 frames, so a level that never starts cannot hang
  // the test. The 137 steps then bring the props well into their cycles before the second pause.
  step(137);
  g().pause = true;
  const auto held = looks();
  step(90);
  EXPECT_EQ(looks(), held);
  g().pause = false;
  // Three steps hold at least one odd step, so the slow props get to act as well as those that
  // move every step.
  step(3);
  EXPECT_NE(looks(), held) << "and it all goes on afterwards";
}

// Each of these acts on odd game steps only: a change of what it shows or of
// its fields in an even step is a fault.
TEST_F(Ambient, SlowAnimationsRestOnEveryEvenStep) {
  play("obj_candle 100 300\r\nobj_torch 160 300\r\nobj_lantern 240 200\r\nobj_rat 420 400\r\n");
  std::map<std::string, int> odd_changes;
  auto by_kind = [&] {
    // One entry for each kind is enough because the level places each kind once; a second candle
    // would overwrite the first here.
    std::map<std::string, Look> m;
    for (const Look& l : looks()) m[l.kind] = l;
    return m;
  };
  auto before = by_kind();
  for (int s = 1; s <= 300; ++s) {
    step();
    // The loop's counter has to match the game's clock, since its parity decides below which
    // changes are allowed.
    ASSERT_EQ(g().gamestep, s);
    auto now = by_kind();
    for (const auto& [kind, l] : now) {
      if (l == before[kind]) continue;
      EXPECT_EQ(s % 2, 1) << kind << " changed in even step " << s;
      ++odd_changes[kind];
    }
    before = now;
  }
  // There are 150 acting steps in the run. The bar is only 20 because the rat may stand waiting
  // for up to 50 of them at a time.
  for (const char* kind : {"obj_candle", "obj_torch", "obj_lantern", "obj_rat"})
    EXPECT_GT(odd_changes[kind], 20) << kind << " hardly moved at all";
}

TEST_F(Ambient, CandlesAndTorchesFlickerInStepThroughTwentyFrames) {
  play("obj_candle 100 300\r\nobj_candle 200 300\r\nobj_torch 300 300\r\nobj_torch 400 300\r\n");
  std::vector<Flicker*> lights;
  for (const char* kind : {"obj_candle", "obj_torch"})
    for (Flicker* f : all_of<Flicker>(kind)) lights.push_back(f);
  ASSERT_EQ(lights.size(), 4u);
  std::set<double> starts;
  for (Flicker* f : lights) {
    EXPECT_GE(f->frame(), 0);
    EXPECT_LE(f->frame(), 14) << "a start frame of its own, 0 to 14";
    EXPECT_EQ(f->frame(), std::floor(f->frame()));
    starts.insert(f->frame());
  }
  EXPECT_GT(starts.size(), 1u) << "they start out of step";
  struct Moment {
    int step, frame;
  };
  // From step 1 on the frame is (step - 1) / 2, rounded down, modulo 20. Step 21 gives 10, step 39
  // gives 19, step 40 rests on 19 and step 41 is back at 0. The random start frame lasts only
  // until the first acting step, which sets all four lights to 0, and from there they run
  // together.
  for (const Moment m : {Moment{1, 0}, Moment{2, 0}, Moment{3, 1}, Moment{21, 10}, Moment{39, 19}, Moment{40, 19},
                         Moment{41, 0}, Moment{79, 19}, Moment{81, 0}, Moment{201, 0}}) {
    until_step(m.step);
    for (Flicker* f : lights) EXPECT_EQ(f->frame(), m.frame) << f->kind_name() << " at step " << m.step;
  }
}

TEST_F(Ambient, LanternSwingsThroughItsFramesAndBackEverySeventySixSteps) {
  play("obj_lantern 240 200\r\n");
  auto* l = first<obj_lantern>();
  ASSERT_NE(l, nullptr);
  // A filler for step 0, so that the index in the list equals the step.
  std::vector<int> frames{0};
  for (int s = 1; s <= 200; ++s) {
    step();
    frames.push_back(l->frame_index());
    // Acting step k (steps 1, 3, 5, ...) runs a triangle 1, 2, ..., 19, 18, ..., 0, 1, ...
    const int k = (s + 1) / 2, t = k % 38, want = t <= 19 ? t : 38 - t;
    ASSERT_EQ(l->frame_index(), want) << "step " << s;
    ASSERT_EQ(l->var_step, want);
  }
  for (int s = 1; s + 76 <= 200; ++s) EXPECT_EQ(frames[size_t(s)], frames[size_t(s + 76)]) << s;
}

TEST_F(Ambient, LanternTurnsAtEitherEnd) {
  play("obj_lantern 240 200\r\n");
  auto* l = first<obj_lantern>();
  struct Moment {
    int step, phase;
  };
  // The phase turns in the same step that shows the end frame. Step 35 shows 18 and still goes up,
  // step 37 reaches 19 and turns down, step 75 reaches 0 and turns up, and step 113 is the upper
  // end again, 76 steps after 37.
  for (const Moment m : {Moment{35, obj_lantern::up}, Moment{37, obj_lantern::down}, Moment{73, obj_lantern::down},
                         Moment{75, obj_lantern::up}, Moment{113, obj_lantern::down}}) {
    until_step(m.step);
    EXPECT_EQ(l->var_phase, m.phase) << "step " << m.step;
  }
}

TEST_F(Ambient, WaterDripsOneFramePerStep) {
  play("obj_water_dripping 300 300\r\n");
  auto* d = first<obj_water_dripping>();
  ASSERT_NE(d, nullptr);
  const int n = d->art()->frames;
  ASSERT_GT(n, 8);
  // This prop moves on even steps too. Frame 0 comes round at steps n and 2n, so running to 2n + 3
  // passes the wrap twice.
  for (int s = 1; s <= 2 * n + 3; ++s) {
    step();
    EXPECT_EQ(d->frame_index(), s % n) << "step " << s;
  }
}

// --- Firefly -----------------------------------------------------------------

struct FlyCase {
  const char* where;
  double x, y;  // level row: the art's top left
};

// GoogleTest finds this by its name and prints the place when a case fails, instead of the raw
// bytes of the struct.
void PrintTo(const FlyCase& c, std::ostream* os) { *os << c.where; }

class FireflyDrift : public Ambient, public ::testing::WithParamInterface<FlyCase> {};

TEST_P(FireflyDrift, StaysInItsBoxAndInsideTheRoomsClamps) {
  const FlyCase c = GetParam();
  play("obj_firefly " + std::to_string(int(c.x)) + " " + std::to_string(int(c.y)) + "\r\n");
  auto* f = first<obj_firefly>();
  ASSERT_NE(f, nullptr);
  const double sx = f->var_start_x, sy = f->var_start_y;
  // A level row gives the art's top left, while the entity stands on the art's origin, so the
  // origin is added. Only x also takes the room's offset ox().
  EXPECT_DOUBLE_EQ(sx, ox() + c.x + f->art()->ox) << "its start is where construction put it";
  EXPECT_DOUBLE_EQ(sy, c.y + f->art()->oy);
  EXPECT_DOUBLE_EQ(f->var_target_x, sx);
  // The box, then the room's clamps.
  const double x0 = std::clamp(sx - 50, 50.0, 750.0), x1 = std::clamp(sx + 50, 50.0, 750.0);
  // The box reaches 50 units to either side and 18 up and down, and each edge is then held inside
  // the room's limits. A start at x 70 would span 20 to 120, of which 50 to 120 is left.
  const double y0 = std::clamp(sy - 18, 30.0, 740.0), y1 = std::clamp(sy + 18, 30.0, 740.0);
  std::set<std::pair<double, double>> targets;
  double px = f->x(), py = f->y(), tx = f->var_target_x, ty = f->var_target_y;
  bool hit_x0 = false, hit_x1 = false, hit_y0 = false, hit_y1 = false;
  for (int s = 1; s <= 4000; ++s) {
    step();
    if (f->var_target_x != tx || f->var_target_y != ty) {
      // px and py are where the fly stood before this step, so it must have reached the old target
      // exactly, on both axes, before drawing another. A new draw equal to the old target goes
      // unnoticed and does no harm.
      ASSERT_TRUE(px == tx && py == ty) << "a new target only once it stood on the old one, step " << s;
      tx = f->var_target_x, ty = f->var_target_y;
      ASSERT_EQ(tx, std::floor(tx)) << "whole units";
      ASSERT_EQ(ty, std::floor(ty));
      ASSERT_TRUE(tx >= x0 && (tx < sx + 50 || tx == x1) && tx <= x1) << tx << " step " << s;
      ASSERT_TRUE(ty >= y0 && (ty < sy + 18 || ty == y1) && ty <= y1) << ty << " step " << s;
      // These remember whether a target ever lay right on an edge; the checks after the loop need
      // it where the room's limits cut the box.
      hit_x0 = hit_x0 || tx == x0, hit_x1 = hit_x1 || tx == x1;
      hit_y0 = hit_y0 || ty == y0, hit_y1 = hit_y1 || ty == y1;
      targets.insert({tx, ty});
    }
    // The speed bounds each axis by itself, not the length of the path, so a slanting move may
    // cover more than var_speed. The tiny margin is for rounding.
    ASSERT_LE(std::fabs(f->x() - px), f->var_speed + 1e-9) << "step " << s;
    ASSERT_LE(std::fabs(f->y() - py), f->var_speed + 1e-9) << "step " << s;
    // The facing is checked only when x has changed, because a purely vertical move says nothing
    // about left or right.
    if (f->x() != px) {
      ASSERT_EQ(f->xscale(), f->x() > px ? 1 : -1) << "faces the way it flies, step " << s;
    }
    px = f->x(), py = f->y();
    // The wings show one frame in every step, even ones included: frame 0 at step 1, 15 at step 16
    // and 0 again at step 17.
    ASSERT_EQ(f->frame_index(), (s - 1) % 16);
  }
  EXPECT_GT(targets.size(), 30u) << "it keeps drifting";
  // Where a clamp cuts the box, the clamped edge itself is a common target.
  EXPECT_TRUE(hit_x0 || sx - 50 >= 50) << "clamped at x 50";
  // Each of these reads as "if the limit cuts the box here, the edge was hit". A box that is not
  // cut passes by the second half, so every place can run all four checks.
  EXPECT_TRUE(hit_x1 || sx + 50 <= 750) << "clamped at x 750";
  EXPECT_TRUE(hit_y0 || sy - 18 >= 30) << "clamped at y 30";
  EXPECT_TRUE(hit_y1 || sy + 18 <= 740) << "clamped at y 740";
}

INSTANTIATE_TEST_SUITE_P(Places, FireflyDrift,
                         ::testing::Values(FlyCase{"middle", 385, 385}, FlyCase{"left edge", 0, 300},
                                           FlyCase{"top", 300, 0}, FlyCase{"bottom right", 735, 730}),
                         [](const auto& info) {
                           std::string n = info.param.where;
                           // GoogleTest takes only letters, digits and underscores in the names of
                           // parameterised cases, so "left edge" becomes "left_edge".
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// --- Rat ---------------------------------------------------------------------

TEST_F(Ambient, RatPacesSixtyUnitsRightOfItsPlaceThroughAWall) {
  // A wall stands 20 units right of the rat: it walks into it all the same.
  play("obj_rat 300 661\r\nobj_wall 340 618\r\nobj_wall 226 693\r\nobj_wall 301 693\r\nobj_wall 376 693\r\n");
  auto* r = first<obj_rat>();
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->var_xorg, ox() + 300 + r->art()->ox) << "its place, as construction put it";
  double furthest = 0;
  // The rat draws what it does at random and often just waits, so the run is long enough, at 3000
  // acting steps, for it to reach the far end at least once.
  for (int s = 1; s <= 6000; ++s) {
    step();
    ASSERT_GE(r->var_position, 0) << s;
    ASSERT_LE(r->var_position, r->var_maxdistance) << s;
    // The rat moves four units in a stride, and 60 is a multiple of 4, so it lands on the end
    // exactly and never has to be cut short.
    ASSERT_EQ(std::fmod(r->var_position, 4), 0) << s;
    ASSERT_DOUBLE_EQ(r->x(), r->var_xorg + r->var_position) << s;
    ASSERT_EQ(r->xscale(), r->var_orientation == obj_rat::left ? -1 : 1) << s;
    furthest = std::max(furthest, r->var_position);
  }
  EXPECT_EQ(furthest, 60) << "reaches the far end of its stretch";

  // And from 40, facing right, one walk takes it exactly to the end.
  to_even_step();
  r->var_position = 40, r->var_orientation = obj_rat::right;
  // Setting the action with var_step at 0 starts the walk from its first stride. Ten steps from an
  // even one hold five acting steps, and five strides of 4 take the rat from 40 to 60.
  r->var_action = obj_rat::walk, r->var_step = 0;
  step(10);
  EXPECT_EQ(r->var_position, 60);
  EXPECT_DOUBLE_EQ(r->x(), r->var_xorg + 60);
}

struct RatAct {
  int action;
  std::vector<int> frames;  // shown in its acting steps, the last one hands back to choosing
};

TEST_F(Ambient, RatShowsTheFramesOfWhatItDoes) {
  play("obj_rat 420 400\r\n");
  auto* r = first<obj_rat>();
  // The length of each list is the length of the action: a walk takes 5 acting steps, the first
  // idle 13 and the second 12. Frame 0 at the end is the rat standing again.
  const std::vector<RatAct> acts = {
      {obj_rat::walk, {0, 1, 2, 3, 0}},
      {obj_rat::idle1, {4, 6, 6, 5, 5, 6, 6, 7, 7, 6, 6, 4, 0}},
      {obj_rat::idle2, {4, 6, 8, 9, 10, 11, 10, 9, 8, 6, 4, 0}},
  };
  for (const RatAct& a : acts) {
    SCOPED_TRACE(a.action);
    to_even_step();
    r->var_action = a.action, r->var_step = 0;
    // Starting at 20 leaves room for a whole walk of 20 units, so the end of the stretch cannot
    // interfere.
    r->var_position = 20, r->var_orientation = obj_rat::right;
    for (size_t i = 0; i < a.frames.size(); ++i) {
      // Two steps are one acting step and its rest, which keeps the clock even for the next round.
      step(2);
      EXPECT_EQ(r->frame_index(), a.frames[i]) << "acting step " << i + 1;
      // The last frame and the return to choosing fall in the same acting step, so the action is
      // expected to change at the last entry and not one later.
      EXPECT_EQ(r->var_action, i + 1 < a.frames.size() ? a.action : int(obj_rat::choosing)) << "acting step " << i + 1;
    }
    EXPECT_EQ(r->var_position, a.action == obj_rat::walk ? 40 : 20) << "five strides of four, or stays put";
  }
}

TEST_F(Ambient, RatChoosesByItsDrawAndTurnsAtTheEnds) {
  struct Draw {
    int r, action;
  };
  // The draws stand on both sides of each border: 1 to 55 walks, 56 to 60 and 61 to 65 are the two
  // idles, and 66 to 100 waits. Moving a border by one fails one of these cases.
  for (const Draw d :
       {Draw{1, obj_rat::walk}, Draw{55, obj_rat::walk}, Draw{56, obj_rat::idle1}, Draw{60, obj_rat::idle1},
        Draw{61, obj_rat::idle2}, Draw{65, obj_rat::idle2}, Draw{66, obj_rat::wait}, Draw{100, obj_rat::wait}})
    EXPECT_EQ(obj_rat::choice(d.r), d.action) << "draw " << d.r;

  play("obj_rat 420 400\r\n");
  auto* r = first<obj_rat>();
  struct End {
    double position;
    int facing, want;
  };
  for (const End e : {End{60, obj_rat::right, obj_rat::left}, End{0, obj_rat::left, obj_rat::right}}) {
    // The draw after the turn is random, so twenty rounds make it likely that several actions come
    // up. The rat has to turn at the end whichever it is, or a walk would carry it off its
    // stretch.
    for (int i = 0; i < 20; ++i) {  // whatever it draws
      to_even_step();
      r->var_position = e.position, r->var_orientation = e.facing;
      r->var_action = obj_rat::choosing;
      step();
      EXPECT_EQ(r->var_orientation, e.want) << "at " << e.position;
    }
  }
}

TEST_F(Ambient, RatWaitsAtMostFiftyActingSteps) {
  play("obj_rat 420 400\r\n");
  auto* r = first<obj_rat>();
  int longest = 0;
  for (int i = 0; i < 40; ++i) {
    to_even_step();
    r->var_action = obj_rat::wait, r->var_step = 0;
    const double x = r->x();
    int waited = 0;
    // Each pass is one acting step, so 50 passes are 100 game steps. The assertion inside also
    // ends the loop if the rat never stops waiting.
    while (r->var_action == obj_rat::wait) {
      step(2);
      ++waited;
      ASSERT_LE(waited, 50);
      ASSERT_EQ(r->x(), x) << "a waiting rat stands";
    }
    // Only the longest of 40 waits is judged, because a single random wait may be very short.
    longest = std::max(longest, waited);
  }
  EXPECT_GT(longest, 3) << "a wait may last a while";
}

// --- Windows -------------------------------------------------------------------

TEST_F(Ambient, WindowsOfOneLevelDriftOutOfStepInTheirOwnLooks) {
  play(
      "obj_window1_normal 100 100\r\nobj_window1_noble 200 100\r\nobj_window1_normal 300 100\r\n"
      "obj_window1_noble 400 100\r\nobj_window1 500 100\r\n");
  auto windows = w().all<obj_window1>();
  ASSERT_EQ(windows.size(), 5u);
  std::set<int> starts;
  for (obj_window1* win : windows) {
    EXPECT_GE(win->var_step, 0);
    EXPECT_LE(win->var_step, 100);
    starts.insert(win->var_step);
  }
  // The starts are random, so two of the five windows may well share one; the test asks only for
  // three different values.
  EXPECT_GT(starts.size(), 2u);
  // Created from the last row to the first: the noble ones show frame 1.
  std::map<double, int> look_at;
  // The windows are keyed by their place in the level, since their order in the world is not that
  // of the rows. The plain obj_window1 shows frame 0, like the normal one.
  for (obj_window1* win : windows) look_at[win->x() - ox()] = win->frame_index();
  EXPECT_EQ(look_at, (std::map<double, int>{{100, 0}, {200, 1}, {300, 0}, {400, 1}, {500, 0}}));
  std::vector<int> before;
  for (obj_window1* win : windows) before.push_back(win->var_step);
  step(10);
  // A window advances by one on every step, odd or even, so ten steps add exactly 10.
  for (size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->var_step, before[i] + 10);
}

TEST_F(Ambient, CloudPiecesFollowTheDriftAndWrapEveryThirtySixUnits) {
  using P = obj_window1::Piece;
  struct Case {
    int step;
    std::vector<P> pieces;
  };
  // Frames must match exactly, but places may differ by a rounding error, since the drift moves
  // them by fractions such as 0.4.
  auto same = [](const std::vector<P>& a, const std::vector<P>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].frame != b[i].frame || std::fabs(a[i].x - b[i].x) > 1e-9) return false;
    return true;
  };
  // The pieces stand 18 units apart with alternating frames and drift left by 0.4 a step. At step
  // 30 they have moved 12, so 18, 36 and 54 become 6, 24 and 42. At step 60 they have moved 24:
  // the first would be at -6 and is dropped, and one joins at 48. After 90 steps the drift is 36,
  // two pieces, so places and frames are those of step 0.
  for (const Case& c : std::vector<Case>{
           {0, {{0, 18}, {1, 36}, {0, 54}}},
           {30, {{0, 6}, {1, 24}, {0, 42}}},
           {45, {{1, 18}, {0, 36}}},  // c at the window's own x: neither outer piece
           {60, {{1, 12}, {0, 30}, {1, 48}}},
           {89, {{1, 0.4}, {0, 18.4}, {1, 36.4}}},
           {90, {{0, 18}, {1, 36}, {0, 54}}},
       })
    EXPECT_TRUE(same(obj_window1::clouds(c.step), c.pieces)) << "step " << c.step;
  // Whatever the step, the row covers the opening and stays within 72 units.
  for (int s = 0; s < 400; ++s) {
    const auto ps = obj_window1::clouds(s);
    // Both start beyond any real place, so the first piece sets them. An empty row would keep them
    // and fail the checks below.
    double lo = 1e9, hi = -1e9;
    for (const P& p : ps) lo = std::min(lo, p.x), hi = std::max(hi, p.x + obj_window1::kCloudW);
    ASSERT_GE(lo, 0) << s;
    ASSERT_LE(hi, 72 + 1e-9) << s;
    // The opening runs from 18 to 54. The tightest case is step 45, where two pieces at 18 and 36,
    // each 18 wide, just fill it.
    ASSERT_LE(lo, 18 + 1e-9) << s;
    ASSERT_GE(hi, 54 - 1e-9) << s;
  }
}

// Records what is drawn, in order.
struct RecordingPainter : rt::NullPainter {
  struct Call {
    std::string art;
    int frame;
    double x, y;
  };
  std::vector<Call> calls;
  // Only art is recorded; what a window might draw by other calls would not show in the list.
  void draw_art(const rt::Art* a, int frame, double x, double y, const rt::ArtDraw&) override {
    calls.push_back({a ? a->name : "", frame, x, y});
  }
};

TEST_F(Ambient, WindowDrawsSkyThenCloudsThenItsFrame) {
  play("obj_window1_noble 200 100\r\n");
  auto* win = first<obj_window1>();
  // At step 60 three pieces are shown, at 12, 30 and 48, so the count is one sky, three clouds and
  // one frame. A step with two pieces, such as 45, would give four calls and shift the last index.
  win->var_step = 60;
  RecordingPainter p;
  win->on_draw(p);
  ASSERT_EQ(p.calls.size(), 5u);
  EXPECT_EQ(p.calls[0].art, "spr_window_sky_nR");
  EXPECT_DOUBLE_EQ(p.calls[0].x, win->x() + 25);
  EXPECT_DOUBLE_EQ(p.calls[0].y, win->y() + 30);
  const auto clouds = obj_window1::clouds(60);
  for (size_t i = 0; i < clouds.size(); ++i) {
    EXPECT_EQ(p.calls[1 + i].art, "spr_window_cloud_nR");
    EXPECT_EQ(p.calls[1 + i].frame, clouds[i].frame);
    EXPECT_DOUBLE_EQ(p.calls[1 + i].x, win->x() + clouds[i].x);
    EXPECT_DOUBLE_EQ(p.calls[1 + i].y, win->y() + 41);
  }
  // The order of the calls is what puts the frame on top: drawn earlier, it would be covered by
  // clouds that reach past the opening.
  EXPECT_EQ(p.calls[4].art, "spr_window1_nR") << "the frame last, over the clouds";
  EXPECT_EQ(p.calls[4].frame, 1);
}

// --- Nothing in the game meets them ----------------------------------------------

TEST_F(Ambient, NoneIsAShapeAGroupOrATapTarget) {
  std::string rows;
  // Some names in kTokens, such as the normal and noble windows, need not be registered kinds;
  // those have to be known as level tokens instead.
  const auto kinds = ambient_kinds();
  for (const std::string& t : kTokens)
    EXPECT_TRUE(std::find(kinds.begin(), kinds.end(), t) != kinds.end() || is_level_token(t)) << t << " is unknown";
  // The kinds are laid out nine to a row, 80 units apart across and 110 down. Kind 10, for
  // example, is second in the second row, at 120 and 150.
  for (size_t i = 0; i < kinds.size(); ++i)
    rows +=
        kinds[i] + " " + std::to_string(40 + int(i % 9) * 80) + " " + std::to_string(40 + int(i / 9) * 110) + "\r\n";
  play(rows);
  int made = 0;
  for (rt::Entity* e : w().all()) {
    auto* a = dynamic_cast<AmbientEntity*>(e);
    if (!a) continue;
    ++made;
    SCOPED_TRACE(a->kind_name());
    EXPECT_FALSE(a->collidable());
    // The lineage of a kind without a parent holds only the kind itself. Any longer one would make
    // the prop turn up wherever the game looks for that parent.
    EXPECT_EQ(w().kinds().lineage(a->kind()).size(), 1u) << "in no group: no floor, wall, ceiling or obstacle";
    ASSERT_NE(a->art(), nullptr);
  }
  // Each kind was placed once, so a smaller number means a row was dropped or made something that
  // is not an AmbientEntity.
  EXPECT_EQ(made, int(kinds.size()));
  // Taps with every tool on their arts take nothing.
  const auto before = g().tools;
  for (rt::Entity* e : w().all())
    if (auto* a = dynamic_cast<AmbientEntity*>(e)) {
      // The art's top left is the position less the origin, and the tap goes to the middle of that
      // rectangle. The tap takes level coordinates, so ox() is taken off x again.
      const rt::Rect b{a->x() - a->art()->ox, a->y() - a->art()->oy, a->x() - a->art()->ox + a->art()->w,
                       a->y() - a->art()->oy + a->art()->h};
      for (int tool : {tool_wand, tool_wrench, tool_shield, tool_ice, tool_pickaxe, tool_jump})
        tap(tool, (b.x0 + b.x1) / 2 - ox(), (b.y0 + b.y1) / 2);
    }
  // Equal counts mean that no tool was used up on a prop, whichever of the six was held.
  EXPECT_EQ(g().tools, before);
}

TEST_F(Ambient, DragonsWalkThroughEveryProp) {
  std::string rows;
  // Nine walls, 75 units apart from 26 to 626, make the floor the dragon walks on.
  for (int i = 0; i < 9; ++i) rows += "obj_wall " + std::to_string(26 + i * 75) + " 600\r\n";
  const auto kinds = ambient_kinds();
  // Each prop once, standing in the dragon's way along the floor.
  for (size_t i = 0; i < kinds.size(); ++i)
    rows +=
        kinds[i] + " " + std::to_string(160 + int(i * 11)) + " " + std::to_string(600 - 50 - int(i % 3) * 10) + "\r\n";
  play(rows);
  // The dragon starts at 120, left of the first prop at 160, and the others follow every 11 units
  // at three heights, so it has to pass through them one after another.
  auto* d = w().create<obj_drake>(ox() + 120, 600);
  step(300);
  ASSERT_TRUE(d->alive()) << "no prop harms it";
  EXPECT_EQ(d->var_dir, 1) << "no prop turns it";
  // The bar is 120 + 360 = 480, an average of 1.2 units a step over 300 steps. A dragon held up by
  // a prop for long would fall short of it.
  EXPECT_GT(d->x() - ox(), 120 + 300 * 1.2) << "no prop holds it up";
}

}  // namespace
}  // namespace cm
