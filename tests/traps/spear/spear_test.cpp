// Spear traps and spikes, played in-process: the thrust cycle in game steps,
// the kill segment and when it is live, what the wand and the wrench do to
// the cycle, the countdown of a 16-second block, the two spawners, and
// spikes as a deadly floor that a shield or a box makes safe.
#include "traps/spear/spear.h"

#include <map>

#include "../trap_harness.h"
#include "dragon/drake_effects.h"
#include "dragon/terrain.h"
#include "widgets/feedback.h"

namespace cm {
namespace {

// A left-mounted spear trap on a floor, its spear's line 10 units above it.
const std::string kOneTrap = "obj_speertrap_left 300 300\r\nobj_wall 260 375\r\nobj_wall 335 375\r\n";

class Spear : public test::TrapTest {
 public:
  obj_speertrap* trap() const { return first<obj_speertrap>(); }
  // A dragon held still by ice in the middle of the kill segment (or `dx`
  // from there): the ice protects from nothing but explosions.
  rt::Handle dragon_in_zone(bool shielded = false, double dx = 0) {
    const obj_speertrap* t = trap();
    auto* d = w().create<obj_drake>(t->x() + 30 + dx, t->y() + 75);
    d->var_frozen = 1 << 30;
    if (shielded) d->var_shielded = 1 << 30;
    return d->handle();
  }
  bool alive(rt::Handle h) const { return w().get(h) != nullptr; }
  // Taps the trap's post, clear of any dragon's click area.
  void tap_trap(int tool) {
    const obj_speertrap* t = trap();
    tap(tool, t->x() - ox() + (t->var_orientation == 1 ? 12 : 63), t->y() + 20);
  }
  // Roles of the sounds stopped since the last call (sounds() forgets them).
  std::vector<std::string> stopped() {
    std::vector<std::string> out;
    auto& a = run->screen->audio();
    for (const auto& op : a.take_ops())
      if (op.kind == rt::AudioOp::Kind::stop) out.push_back(a.sound_name(a.sound_of_voice(op.voice)));
    return out;
  }
};

TEST_F(Spear, TheCycleStepByStep) {
  play(kOneTrap);
  obj_speertrap* t = trap();
  struct Moment {
    int step;
    int s;  // the cycle position
    int frame;
    bool smash;
    bool resting;
  };
  // Rest until 30; s 1..10; the 30-step hold; s 11, 12; 15 steps out; s 13..15
  // (15 is 0 again); 90 steps of rest; the next cycle 150 steps after the first.
  for (const Moment& m :
       {Moment{30, 0, 0, false, true}, Moment{31, 1, 1, false, false}, Moment{39, 9, 9, false, false},
        Moment{40, 10, 10, false, true}, Moment{70, 10, 10, false, true}, Moment{71, 11, 11, true, false},
        Moment{72, 12, 12, true, true}, Moment{87, 12, 12, true, true}, Moment{88, 13, 13, false, false},
        Moment{89, 14, 14, false, false}, Moment{90, 0, 0, false, true}, Moment{180, 0, 0, false, true},
        Moment{181, 1, 1, false, false}, Moment{221, 11, 11, true, false}, Moment{237, 12, 12, true, true},
        Moment{238, 13, 13, false, false}}) {
    until_step(m.step);
    EXPECT_EQ(t->var_step, m.s) << "step " << m.step;
    EXPECT_EQ(t->frame_index(), m.frame) << "step " << m.step;
    EXPECT_EQ(t->var_smash, m.smash) << "step " << m.step;
    EXPECT_EQ(t->resting(), m.resting) << "step " << m.step;
  }
}

TEST_F(Spear, TheThrustSoundStartsAtPositionTwo) {
  play(kOneTrap);
  until_step(31);
  EXPECT_FALSE(has(sounds(), "spear_thrust"));
  step();
  EXPECT_TRUE(has(sounds(), "spear_thrust")) << "step 32: s = 2";
  until_step(181);
  EXPECT_FALSE(has(sounds(), "spear_thrust")) << "once a cycle";
  step();
  EXPECT_TRUE(has(sounds(), "spear_thrust"));
}

// A dragon standing in the zone from a given step dies in the first step in
// which the segment is live: positions 11 and 12 and the hold after 12.
TEST_F(Spear, TheSegmentIsLiveInPositionsElevenAndTwelveAndTheHoldAfter) {
  struct Case {
    int placed, dies;
    double dx = 0;  // from the middle of the segment
  };
  // At dx -30 only the dragon's bounding box reaches the segment, not its body.
  for (const Case& c :
       {Case{1, 71}, Case{72, 72}, Case{87, 87}, Case{88, 221}, Case{237, 237}, Case{238, 371}, Case{1, 71, -30}}) {
    SCOPED_TRACE("placed in step " + std::to_string(c.placed) + " at " + std::to_string(c.dx));
    SetUp();
    play(kOneTrap);
    until_step(c.placed - 1);
    const rt::Handle d = dragon_in_zone(false, c.dx);
    until_step(c.dies - 1);
    ASSERT_TRUE(alive(d));
    step();
    EXPECT_FALSE(alive(d));
    EXPECT_EQ(count("obj_drake_dying3"), 1) << "death kind 1";
  }
}

TEST_F(Spear, OneDragonAStepAndAShieldProtectsOnlyItsOwn) {
  struct Case {
    bool first_shielded, second_shielded;
    int first_dies, second_dies;  // 0: alive after the thrust
  };
  for (const Case& c :
       {Case{false, false, 71, 72}, Case{true, false, 0, 71}, Case{false, true, 71, 0}, Case{true, true, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.first_shielded) + std::to_string(c.second_shielded));
    SetUp();
    play(kOneTrap);
    const rt::Handle a = dragon_in_zone(c.first_shielded), b = dragon_in_zone(c.second_shielded);
    std::map<int, int> died;  // dragon (0, 1) -> step
    for (int s = 1; s <= 90; ++s) {
      step();
      if (!alive(a) && !died.count(0)) died[0] = s;
      if (!alive(b) && !died.count(1)) died[1] = s;
    }
    EXPECT_EQ(died.count(0) ? died[0] : 0, c.first_dies);
    EXPECT_EQ(died.count(1) ? died[1] : 0, c.second_dies);
  }
}

TEST_F(Spear, NothingIsTestedWhilePaused) {
  play(kOneTrap);
  until_step(74);
  const rt::Handle d = dragon_in_zone();
  g().pause = true;
  step(10);
  EXPECT_TRUE(alive(d)) << "the spear is out, but the level stands";
  g().pause = false;
  step();
  EXPECT_FALSE(alive(d));
}

// What the wand and the wrench do to the cycle, seen by dragons that stand
// in the zone from a given step: when each dies (0: still alive at the end).
TEST_F(Spear, WandAndWrenchOnTheCycle) {
  struct Tap {
    int step, tool;
  };
  struct Standing {
    int placed, dies;
  };
  struct Case {
    const char* what;
    std::vector<Tap> taps;
    int frame_after, smash_after;  // right after the last tap
    std::vector<Standing> dragons;
    int until;
  };
  const Case cases[] = {
      // The wand jumps to the end of the thrust: the next step it acts ends the
      // cycle with the full rest.
      {"wand while making ready", {{35, tool_wand}}, 0, false, {{1, 166}}, 170},
      {"wand in the hold before the thrust", {{50, tool_wand}}, 10, false, {{1, 202}}, 210},
      {"wand while the spear is out: it stays deadly", {{75, tool_wand}}, 12, true, {{80, 80}, {88, 219}}, 225},
      {"wand in the rest: the next thrust a full rest later", {{100, tool_wand}}, 0, false, {{100, 312}}, 320},
      // The wrench starts the cycle over after 16 s and leaves the spear as it is.
      {"wrench in the start rest", {{5, tool_wrench}}, 0, false, {{1, 526}}, 530},
      {"wrench in the hold before the thrust", {{50, tool_wrench}}, 10, false, {{1, 571}}, 575},
      {"wrench while the spear is out: deadly all block long",
       {{75, tool_wrench}},
       12,
       true,
       {{1, 71}, {100, 100}, {555, 555}, {556, 596}},
       600},
      {"wand during a block: the cycle ends when the block does",
       {{50, tool_wrench}, {60, tool_wand}},
       10,
       false,
       {{1, 662}},
       665},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    play(kOneTrap);
    std::vector<rt::Handle> dragons(c.dragons.size());
    std::vector<int> died(c.dragons.size(), 0);
    for (int s = 1; s <= c.until; ++s) {
      for (size_t i = 0; i < c.dragons.size(); ++i)
        if (c.dragons[i].placed == s) dragons[i] = dragon_in_zone();
      bool tapped = false;
      for (const Tap& t : c.taps)
        if (t.step == s) {
          const int before = g().tools[size_t(t.tool)];
          tap_trap(t.tool);
          EXPECT_EQ(g().tools[size_t(t.tool)], before - 1) << "taken in step " << s;
          tapped = true;
        }
      if (!tapped) step();
      ASSERT_EQ(g().gamestep, s);
      if (s == c.taps.back().step) {
        EXPECT_EQ(trap()->frame_index(), c.frame_after);
        EXPECT_EQ(trap()->var_smash, bool(c.smash_after));
      }
      for (size_t i = 0; i < dragons.size(); ++i)
        if (!dragons[i].none() && !alive(dragons[i]) && died[i] == 0) died[i] = s;
    }
    for (size_t i = 0; i < c.dragons.size(); ++i)
      EXPECT_EQ(died[i], c.dragons[i].dies) << "the dragon placed in step " << c.dragons[i].placed;
  }
}

TEST_F(Spear, TheWandAlwaysTakesAndSilencesTheThrust) {
  play(kOneTrap);
  until_step(33);
  sounds();
  tap_trap(tool_wand);  // s 3
  EXPECT_EQ(g().tools[tool_wand], 8);
  EXPECT_EQ(w().count<obj_clickfeedback>(), 1);
  EXPECT_TRUE(has(stopped(), "spear_thrust"));
  EXPECT_TRUE(trap()->var_snd.none());
  EXPECT_EQ(w().count<obj_feedback_slowdown>() + w().count<obj_feedback_speedup>(), 0) << "no speed to toggle";
  tap_trap(tool_wand);  // resting now: taken all the same
  EXPECT_EQ(g().tools[tool_wand], 7);
  EXPECT_TRUE(has(sounds(), "wand"));
}

TEST_F(Spear, AWrenchBlockPausesTheThrustSoundAndTheNewCycleBringsItsOwn) {
  play(kOneTrap);
  until_step(49);
  sounds();
  tap_trap(tool_wrench);  // step 50: blocked to 530
  auto& a = run->screen->audio();
  std::vector<std::string> played, paused;
  for (const auto& op : a.take_ops()) {
    if (op.kind == rt::AudioOp::Kind::play) played.push_back(a.sound_name(op.sound));
    if (op.kind == rt::AudioOp::Kind::pause) paused.push_back(a.sound_name(op.sound));
  }
  EXPECT_TRUE(has(played, "wrench"));
  EXPECT_TRUE(has(paused, "spear_thrust"));
  until_step(530);
  EXPECT_TRUE(sounds(rt::AudioOp::Kind::resume).empty());
  step();  // 531: acts again, s = 1
  EXPECT_TRUE(has(sounds(rt::AudioOp::Kind::resume), "spear_thrust"));
  EXPECT_EQ(trap()->var_step, 1);
  step();  // 532: s = 2
  std::vector<std::string> stops;
  played.clear();
  for (const auto& op : a.take_ops()) {
    if (op.kind == rt::AudioOp::Kind::play) played.push_back(a.sound_name(op.sound));
    if (op.kind == rt::AudioOp::Kind::stop) stops.push_back(a.sound_name(a.sound_of_voice(op.voice)));
  }
  EXPECT_TRUE(has(stops, "spear_thrust")) << "the old thrust never came: its sound goes";
  EXPECT_TRUE(has(played, "spear_thrust"));
}

TEST_F(Spear, TheMarkerCountsDownSixteenSecondsAndTheWrenchComesBackInTheLastOne) {
  play(kOneTrap);
  obj_speertrap* t = trap();
  until_step(19);
  tap_trap(tool_wrench);
  const int G = 20;
  EXPECT_EQ(t->var_blocked, G + 480);
  auto marker = [&] { return w().first<obj_blockedtrap>(); };
  ASSERT_NE(marker(), nullptr);
  EXPECT_DOUBLE_EQ(marker()->x(), t->x() + 10);
  EXPECT_DOUBLE_EQ(marker()->y(), t->y() + 35);
  struct Moment {
    int step;
    bool late;
    int digit;  // 0: none
  };
  for (const Moment& m :
       {Moment{G + 321, false, 0}, Moment{G + 322, true, 0}, Moment{G + 390, true, 0}, Moment{G + 391, true, 3},
        Moment{G + 421, true, 2}, Moment{G + 451, true, 1}, Moment{G + 480, true, 1}}) {
    until_step(m.step);
    ASSERT_NE(marker(), nullptr) << m.step - G;
    EXPECT_EQ(marker()->var_late, m.late) << m.step - G;
    const int c = marker()->var_countdown_step;
    EXPECT_EQ(c < 0 ? 0 : c < 30 ? 3 : c < 60 ? 2 : 1, m.digit) << m.step - G;
  }
  step();
  EXPECT_EQ(marker(), nullptr) << "gone in the step the trap acts again";
  EXPECT_EQ(t->var_step, 1) << "the cycle starts over";

  // A second block: refused with 31 steps left, taken with 30, and then 16 s
  // from that step.
  tap_trap(tool_wrench);  // step G + 482
  const int H = G + 482;
  const rt::Handle first_marker = t->var_smoke;
  until_step(H + 448);
  tap_trap(tool_wrench);  // H + 449
  EXPECT_EQ(t->var_blocked, H + 480) << "refused";
  EXPECT_EQ(t->var_smoke, first_marker);
  tap_trap(tool_wrench);  // H + 450
  EXPECT_EQ(t->var_blocked, H + 450 + 480);
  EXPECT_NE(t->var_smoke, first_marker);
  EXPECT_EQ(w().count<obj_blockedtrap>(), 1);
}

TEST_F(Spear, TheSpawnersMakeTheirTrap) {
  struct Case {
    const char* token;
    int orientation;
    const char* art;
    double side;  // x of the marker and the click feedback
  };
  for (const Case& c : {Case{"obj_speertrap_left", 1, "spr_speertrap_left", 10},
                        Case{"obj_speertrap_right", 2, "spr_speertrap_right", 65}}) {
    SCOPED_TRACE(c.token);
    SetUp();
    play(std::string(c.token) + " 300 300\r\n");
    ASSERT_EQ(w().count<obj_speertrap>(), 1);
    EXPECT_EQ(count(c.token), 0) << "the spawner is gone";
    obj_speertrap* t = trap();
    EXPECT_DOUBLE_EQ(t->x(), 300 + ox());
    EXPECT_DOUBLE_EQ(t->y(), 300);
    EXPECT_EQ(t->var_orientation, c.orientation);
    EXPECT_EQ(t->art(), w().art(c.art));
    EXPECT_EQ(t->var_cd, 30) << "one second before the first cycle";
    EXPECT_DOUBLE_EQ(t->var_screwdriver, 16);
    EXPECT_DOUBLE_EQ(t->var_sleeptime1, 3);
    EXPECT_DOUBLE_EQ(t->var_sleeptime2, 1);
    EXPECT_DOUBLE_EQ(t->var_sleeptime3, 0.5);
    tap_trap(tool_wand);
    const auto* fb = w().first<obj_clickfeedback>();
    ASSERT_NE(fb, nullptr);
    EXPECT_DOUBLE_EQ(fb->x(), t->x() + c.side);
    EXPECT_DOUBLE_EQ(fb->y(), t->y() + t->art()->h / 2.0);
    tap_trap(tool_wrench);
    const auto* m = w().first<obj_blockedtrap>();
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->x(), t->x() + c.side);
    EXPECT_DOUBLE_EQ(m->y(), t->y() + 35);
  }
}

// The lamp on the post says whether the trap can strike: a dull ember at
// rest, hot while it holds before the thrust and while the spear is out,
// cold while jammed or after the wand dropped the coming thrust.
TEST_F(Spear, TheLampShowsWhetherItCanStrike) {
  if (!run->loaded) GTEST_SKIP() << "no art";
  enum Look { dull, hot, cold };
  struct Case {
    const char* what;
    int tap_step, tool;  // 0: no tap
    int look_step;
    Look look;
  };
  for (const Case& c :
       {Case{"resting", 0, 0, 20, dull}, Case{"about to strike", 0, 0, 50, hot}, Case{"spear out", 0, 0, 75, hot},
        Case{"jammed at rest", 20, tool_wrench, 25, cold}, Case{"jammed with the spear out", 75, tool_wrench, 100, hot},
        Case{"thrust dropped by the wand", 50, tool_wand, 55, cold},
        Case{"resting after the dropped thrust", 50, tool_wand, 80, dull}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    play(kOneTrap);
    if (c.tap_step) {
      until_step(c.tap_step - 1);
      tap_trap(c.tool);
    }
    until_step(c.look_step);
    g().pause = true;  // hold still for the picture
    run->frame(true);
    const obj_speertrap* t = trap();
    // The glass, clear of its glint.
    const rt::Color px = run->screen->pixel(int((t->x() + 13.5) * g().U), int((t->y() + 18) * g().U));
    const Look seen = px.b > px.r ? cold : px.r > 200 ? hot : dull;
    EXPECT_EQ(seen, c.look) << int(px.r) << "," << int(px.g) << "," << int(px.b);
  }
}

// Spikes set into a floor; dragons walk right from x 150.
const std::string kSpikes = "obj_wall 100 400\r\nobj_wall 175 400\r\nobj_spike 250 400\r\nobj_wall 325 400\r\n";

class Spikes : public Spear {
 public:
  obj_drake* walker(double x = 150) { return w().create<obj_drake>(x + ox(), 400); }
};

TEST_F(Spikes, KillUnlessShieldedOrCoveredByABox) {
  struct Case {
    const char* what;
    bool shielded, box, frozen_on_them;
    bool survives;
  };
  for (const Case& c : {Case{"bare", false, false, false, false}, Case{"shielded", true, false, false, true},
                        Case{"a box over them", false, true, false, true},
                        Case{"frozen on them: ice is no shield", false, false, true, false}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    play(kSpikes);
    // A box where the box tool puts it: its top level with the spikes' tips.
    if (c.box) w().create<obj_blocktool>(288 + ox(), 424);
    obj_drake* d = walker(c.frozen_on_them ? 290 : 150);
    if (c.shielded) d->var_shielded = 1 << 30;
    if (c.frozen_on_them) d->var_frozen = 1 << 30;
    const rt::Handle h = d->handle();
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 150 && alive(h); ++i) {
      step();
      if (alive(h) && d->x() - ox() > 255 && d->x() - ox() < 320)
        low = std::min(low, d->y()), high = std::max(high, d->y());
    }
    EXPECT_EQ(alive(h), c.survives);
    if (!c.survives) {
      ASSERT_EQ(count("obj_drake_dying3"), 1) << "death kind 1";
      const double at = w().first(w().kinds().id("obj_drake_dying3"))->x() - ox();
      EXPECT_GE(at, 250) << "on the spikes";
      EXPECT_LE(at, 325);
    } else if (!c.box) {
      EXPECT_GT(d->x() - ox(), 330) << "crossed them";
      EXPECT_LE(high - low, 0.5) << "walks the tips evenly";
    }
  }
}

TEST_F(Spikes, AreACeiling) {
  // A strip of spikes low over the floor, no floor under them.
  play("obj_wall 100 400\r\nobj_wall 175 400\r\nobj_wall 250 400\r\nobj_wall 325 400\r\nobj_spike 250 335\r\n");
  obj_drake* d = walker(150);
  const rt::Handle h = d->handle();
  for (int i = 0; i < 120 && d->var_dir == 1; ++i) step();
  EXPECT_TRUE(alive(h));
  EXPECT_EQ(d->var_dir, 2) << "pushed back under them, and turned";
}

}  // namespace
}  // namespace cm
