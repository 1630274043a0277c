// Ghosts and demon doors: the drift, the fade and the banishment; the
// door's rhythm, its deadly middle, the wand's two rhythms and its sleep.
#include "traps/ghost/ghost.h"

#include "../trap_harness.h"
#include "dragon/drake_effects.h"

namespace cm {
namespace {

// Plays small level strings step by step and checks when the demon door and the ghost are
// dangerous, and how the wand and the wrench change that. A test places a trap with play, moves
// the shared game clock with step, until_step or tap, then reads the trap's fields. A tap plays
// one step of its own, so tests stop one step short of the moment they want to hit. Level x and
// world x differ by ox(), which is added on the way in and subtracted on the way out.
class Ghosts : public test::TrapTest {
 public:
  obj_drake* drake_at(double x, double y, int dir = 1) {
    auto* d = w().create<obj_drake>(x + ox(), y);
    d->var_dir = dir;
    d->set_scale(dir == 2 ? -1 : 1, 1);
    return d;
  }
  // Game steps in which the door's position is in its deadly part.
  std::vector<int> deadly_steps(obj_demondoor* d, int upto) {
    // Collects from the current step onward; openings before the call are not seen. Positions 15
    // to 32 inclusive make 18 deadly positions, and the idle() test keeps out steps in which a
    // sleeping door merely holds such a position.
    std::vector<int> out;
    while (g().gamestep < upto) {
      step();
      if (d->var_step >= 15 && d->var_step <= 32 && !d->idle()) out.push_back(g().gamestep);
    }
    return out;
  }
};

TEST_F(Ghosts, DemonDoorOpensInItsRhythm) {
  play("obj_demondoor_left 300 300\r\n");
  step();  // the spawner made the door
  auto* d = w().first<obj_demondoor>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(w().count(w().kinds().id("obj_demondoor_left")), 0) << "the spawner is gone";
  const auto deadly = deadly_steps(d, 400);
  ASSERT_FALSE(deadly.empty());
  // Position 1 falls on step 31, so position 15 comes 14 steps later, at 45.
  EXPECT_EQ(deadly.front(), 45);
  EXPECT_EQ(deadly[17], 62) << "18 deadly steps";
  EXPECT_EQ(deadly[18], 45 + 170) << "the next opening 170 steps later";
}

TEST_F(Ghosts, TheSlowRhythmIsDeadlyTwiceAsLong) {
  play("obj_demondoor_right 300 300\r\n");
  step();
  auto* d = w().first<obj_demondoor>();
  tap(tool_wand, d->x() - ox(), d->y() - 30);
  EXPECT_EQ(d->var_speed, 2);
  EXPECT_TRUE(has(sounds(), "slow_down"));
  auto deadly = deadly_steps(d, 500);
  int longest = 0, run = 0;
  for (size_t i = 0; i < deadly.size(); ++i) {
    // A gap in the step numbers starts a new run at 1; the i > 0 test keeps the first entry from
    // looking at the one before it.
    run = (i > 0 && deadly[i] == deadly[i - 1] + 1) ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  // The same 18 positions, each now lasting two steps.
  EXPECT_EQ(longest, 36);
}

TEST_F(Ghosts, DemonDoorKillsInFrontDuringItsMiddleOnly) {
  play(
      "obj_wall 100 400\r\nobj_wall 175 400\r\nobj_wall 250 400\r\nobj_wall 325 400\r\nobj_wall 400 400\r\n"
      "obj_demondoor_left 262 312\r\n");
  step();
  auto* door = w().first<obj_demondoor>();
  obj_drake* safe = drake_at(door->x() - ox(), 400);
  // Without walking speed the dragon stays in front of the door for the whole wait.
  safe->var_hspeed_walk = 0;
  // The handle can be asked after the death, when the raw pointer must no longer be used.
  const rt::Handle h = safe->handle();
  until_step(44);
  EXPECT_NE(w().get(h), nullptr) << "safe in front of a resting or opening door";
  step();
  EXPECT_EQ(w().get(h), nullptr) << "position 15";
  EXPECT_EQ(count("obj_drake_dying3"), 1) << "death kind 1";
}

TEST_F(Ghosts, WrenchPutsTheDoorToSleepWithoutAMarker) {
  play("obj_demondoor_left 300 300\r\n");
  until_step(39);
  auto* d = w().first<obj_demondoor>();
  tap(tool_wrench, d->x() - ox(), d->y() - 30);  // step 40
  // Sleep lasts 480 steps, 16 seconds at 30 steps a second.
  EXPECT_EQ(d->var_blocked, 40 + 480);
  EXPECT_EQ(w().count<obj_blockedtrap>(), 0);
  EXPECT_FALSE(has(sounds(), "wrench"));
  EXPECT_EQ(w().count<obj_effects_smoke1>(), 1);
  tap(tool_wrench, d->x() - ox(), d->y() - 30);
  EXPECT_EQ(g().tools[tool_wrench], 8) << "no second wrench while it sleeps";
  struct Frame {
    int step, frame;
  };
  // The frame climbs to 4 as the door falls asleep, holds there, and is back at 0 by step 520,
  // just before it wakes.
  for (const Frame& f : {Frame{44, 1}, Frame{59, 4}, Frame{300, 4}, Frame{501, 4}, Frame{505, 3}, Frame{520, 0}}) {
    until_step(f.step);
    EXPECT_EQ(d->frame_index(), f.frame) << f.step;
  }
  const auto deadly = deadly_steps(d, 600);
  ASSERT_FALSE(deadly.empty());
  // Waking starts at position 1 without the 30-step rest of a new door, so position 15 comes at
  // 535.
  EXPECT_EQ(deadly.front(), 521 + 14) << "awake at 521, its cycle from the start";
}

TEST_F(Ghosts, GhostIsBanishedOnlyWhileFullyVisibleAndComesBack) {
  play("obj_ghost 400 300\r\n");
  auto* gh = w().first<obj_ghost>();
  step(2);
  EXPECT_FALSE(gh->var_snd_loop.none()) << "its presence from its first step";
  tap(tool_wand, gh);  // G = 3
  const int G = g().gamestep;
  EXPECT_EQ(gh->var_cd, G + 720);
  EXPECT_LT(gh->opacity, 1) << "harmless from the step it was banished";
  EXPECT_TRUE(has(sounds(), "ghost_banished"));
  tap(tool_wand, gh);
  EXPECT_EQ(g().tools[tool_wand], 8) << "refused while it fades";
  until_step(G + 720);
  EXPECT_DOUBLE_EQ(gh->opacity, 0);
  until_step(G + 721);
  EXPECT_GT(gh->opacity, 0) << "fades back in";
  until_step(G + 759);
  EXPECT_LT(gh->opacity, 1);
  // This tap plays step G + 760 itself: it is refused because the ghost was still fading when
  // pressed, though the opacity reads 1 afterwards.
  tap(tool_wand, gh);
  EXPECT_EQ(g().tools[tool_wand], 8) << "nor while it fades in";
  EXPECT_DOUBLE_EQ(gh->opacity, 1) << "deadly again from G + 760";
}

TEST_F(Ghosts, GhostDriftStaysInItsBoxAndTheRoom) {
  // The first ghost starts outside the allowed range of 50 to 750 by 30 to 740, so its targets
  // must be pulled inside.
  play("obj_ghost 20 20\r\nobj_ghost 400 300\r\n");
  auto ghosts = w().all<obj_ghost>();
  for (int i = 0; i < 3000; ++i) {
    step();
    for (obj_ghost* gh : ghosts) {
      const double tx = gh->var_target_x - ox(), ty = gh->var_target_y;
      ASSERT_GE(tx, 50);
      ASSERT_LE(tx, 750);
      ASSERT_GE(ty, 30);
      ASSERT_LE(ty, 740);
      ASSERT_LT(std::abs(gh->var_target_x - gh->var_start_x), 151);
    }
  }
}

TEST_F(Ghosts, DriftersKeepToThePlayFieldOnAWideScreen) {
  open(rt::DisplayInfo{1920, 1080, rt::PlatformKind::android, "en", ""});
  // A drift of up to 150 from 700 or 60 would reach 850 or -90, so both side limits come into
  // play.
  play("obj_ghost 700 300\r\nobj_firefly 730 300\r\nobj_ghost 60 300\r\n");
  ASSERT_GT(ox(), 0);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 2000; ++i) {
    step();
    for (auto* gh : w().all<obj_ghost>())
      lo = std::min(lo, gh->var_target_x - ox()), hi = std::max(hi, gh->var_target_x - ox());
    for (rt::Entity* f : w().all(w().kinds().id("obj_firefly"))) hi = std::max(hi, f->x() - ox());
  }
  EXPECT_GE(lo, 50);
  EXPECT_LE(hi, 750);
  EXPECT_GT(hi, 700) << "the right-hand drifters are not pulled in by the screen's margin";
}

TEST_F(Ghosts, AVisibleGhostTakesUnshieldedDragons) {
  play("obj_ghost 400 300\r\n");
  auto* gh = w().first<obj_ghost>();
  gh->var_speed = 0;  // holds still over the dragons
  obj_drake* shielded = drake_at(gh->x() - ox(), gh->y() + 20);
  shielded->var_shielded = 100000;
  shielded->var_vspeed = 0;
  const rt::Handle h = shielded->handle();
  step();
  ASSERT_NE(w().get(h), nullptr) << "the shield holds";
  // Nothing else changes between the two steps, so the death shows that the shield alone kept the
  // dragon alive.
  shielded->var_shielded = 0;
  step();
  EXPECT_EQ(w().get(h), nullptr);
  EXPECT_EQ(count("obj_drake_dying1"), 1) << "death kind 3";
}

}  // namespace
}  // namespace cm
