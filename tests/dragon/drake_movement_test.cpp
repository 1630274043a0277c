// How a dragon moves: speeds on every floor, jumps and head bumps, walls,
// low ceilings, being stuck, box edges, falls and landings, the screen's
// bottom edge, portals and moving floors.
#include <cmath>

#include "drake_harness.h"

namespace cm::test {
namespace {

// Allows only floating-point rounding, since the expected speeds and heights are exact values.
// Differences that build up over many steps, or combine several offsets, are compared to 1e-6
// instead.
constexpr double kEps = 1e-9;

// The dragon's step-by-step x once it stands, after `settle` steps.
std::vector<double> xs(DrakeTest& t, obj_drake* d, int settle, int n) {
  // The result holds n + 1 positions, so n differences, and the first is taken before the first
  // counted step. The dragon ends one step beyond the last entry: with settle 8 and n 10 it has
  // moved 19 steps in all, so the floor has to be long enough for that.
  t.step(settle);
  std::vector<double> out;
  for (int i = 0; i <= n; ++i) {
    out.push_back(t.at(d).x);
    t.step();
  }
  return out;
}

// Every step's x change, each checked to be the same.
double one_speed(const std::vector<double>& x) {
  // Needs at least two positions. The first difference is the reference for the others, and
  // because a mismatch is only an EXPECT, the signed value is still returned: negative means the
  // dragon moved left.
  const double v = x[1] - x[0];
  for (size_t i = 2; i < x.size(); ++i) EXPECT_NEAR(x[i] - x[i - 1], v, 1e-6) << "step " << i;
  return v;
}

class DrakeMoves : public DrakeTest {};

TEST_F(DrakeMoves, SpeedOnEveryFloorWalkingAndRunning) {
  struct Case {
    const char* token;
    double pitch;
    double walk, run;
  };
  // Running adds 1.4 on each moving floor: 1.6 to 3, 3.6 to 5, 0.6 to 2. The zeros for spikes are
  // not speeds but pick the separate branch in the loop.
  const Case cases[] = {
      {"obj_wall", 75, 1.6, 3},          {"obj_nwall", 75, 1.6, 3},          {"obj_wall_h5", 75, 1.6, 3},
      {"obj_wall_brick", 15, 1.6, 3},    {"obj_wall_breakable", 75, 1.6, 3}, {"obj_wall_speedup", 75, 3.6, 5},
      {"obj_nwall_speedup", 75, 3.6, 5}, {"obj_wall_slowdown", 75, 0.6, 2},  {"obj_nwall_slowdown", 75, 0.6, 2},
      {"obj_elevator", 75, 0.6, 2},      {"obj_blocktool", 48, 1.6, 3},      {"obj_spike", 75, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    // The framework runs SetUp once per test, so it is called again here to begin each floor
    // afresh, without the dragon and speed-up of the case before.
    SetUp();
    // Bricks are laid at a pitch of 15 instead of 75, so 30 of them (450 units) are used where 8
    // suffice for the others. The token is compared as a std::string because == on two char
    // pointers would compare addresses.
    play(kManualHead + row_of(c.token, 100, 400, c.token == std::string("obj_wall_brick") ? 30 : 8, c.pitch));
    obj_drake* d = drake_at(150, 390);
    if (c.walk == 0) {
      // Spikes are a deadly floor.
      d->var_shielded = g().gamestep + 1000;
      // These 19 steps stay far inside the 1000-step shield set above, so it cannot run out during
      // the measurement.
      auto x = xs(*this, d, 8, 10);
      EXPECT_NEAR(one_speed(x), 1.6, kEps) << "shielded, it walks on spikes";
      continue;
    }
    EXPECT_NEAR(one_speed(xs(*this, d, 8, 10)), c.walk, kEps);
    ASSERT_EQ(d->var_falling, 0);
    EXPECT_EQ(d->var_stayonobj, w().kinds().id(c.token));
    ASSERT_TRUE(use(d, tool_wand));
    // One step passes after the wand before the first position is taken, which keeps the change of
    // speed out of the measured differences.
    EXPECT_NEAR(one_speed(xs(*this, d, 1, 10)), c.run, kEps);
  }
}

TEST_F(DrakeMoves, MovingPlatformCarriesTheDragon) {
  struct Case {
    int mdir, dir;
    bool resting, frozen;
    double dx;  // per step, in the dragon's own direction
  };
  // The moving rows fit a dragon walking at 1.1 while the platform adds or takes 1.25: 1.1 + 1.25
  // = 2.35 and 1.1 - 1.25 = -0.15. Frozen, its own 1.1 drops out and only the 1.25 is left.
  const Case cases[] = {
      {1, 1, false, false, 2.35},                             // with it
      {2, 1, false, false, -0.15},                            // against it: drifts backwards
      {2, 2, false, false, 2.35},  {1, 1, true, false, 1.6},  // resting: a plain floor
      {1, 1, false, true, 1.25},                              // frozen: carried at the platform's own speed
      {2, 1, false, true, -1.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mdir " << c.mdir << " dir " << c.dir << " resting " << c.resting << " frozen "
                                    << c.frozen);
    SetUp();
    play(kManualHead + row_of("obj_plattform", 300, 400, 3));
    for (auto* p : w().all<StandInPlatform>()) {
      p->var_mdir = c.mdir;
      p->var_cd = c.resting;
    }
    obj_drake* d = drake_at(400, 390, c.dir);
    // The dragon starts 10 units above the platform, so it gets time to land before it can be
    // frozen.
    step(6);
    if (c.frozen) {
      ASSERT_TRUE(use(d, tool_ice));
    }
    auto x = xs(*this, d, 1, 8);
    // The sign flip turns the x change into progress along the dragon's own direction. For mdir 2
    // and dir 2 the raw change is -2.35, which becomes the 2.35 of the table.
    EXPECT_NEAR(one_speed(x) * (c.dir == 1 ? 1 : -1), c.dx, kEps);
    EXPECT_EQ(d->var_falling, 0);
  }
}

TEST_F(DrakeMoves, ElevatorLiftsTheDragonHalfAUnitAtATime) {
  play(kManualHead + "obj_elevator 300 500\r\nobj_elevator 375 500\r\n");
  for (auto* e : w().all<StandInElevator>()) e->rise = 1.5;
  obj_drake* d = drake_at(330, 480);
  step(10);
  ASSERT_EQ(d->var_falling, 0);
  // Both lifts start at the same height and get the same rise, so the first one's y serves for the
  // pair wherever the dragon stands.
  const auto* lift = w().first<StandInElevator>();
  for (int i = 0; i < 10; ++i) {
    const double x0 = at(d).x;
    step();
    EXPECT_NEAR(at(d).x - x0, 0.6, kEps);
    // Standing just clear of the lift's top, on the half-unit grid of the push.
    EXPECT_GT(d->y(), lift->y() - 2);
    // Together the two bounds leave a window one unit high: more than lift y - 2 and at most lift
    // y - 1, checked after each step while the lift moves.
    EXPECT_LT(d->y(), lift->y() - 1 + kEps);
  }
}

TEST_F(DrakeMoves, FullJumpFromRest) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "running" : "walking");
    SetUp();
    play(fixture("drake_course.txt"));
    obj_drake* d = drake_at(100, 110);
    step(6);
    if (running) {
      ASSERT_TRUE(use(d, tool_wand));
      step();
    }
    ASSERT_EQ(d->var_falling, 0);
    step();
    const rt::Vec2 start = at(d);
    // Earlier sounds are read and dropped here, so that the list taken after the jump holds only
    // what the jump played.
    sounds();
    ASSERT_TRUE(use(d, tool_jump));
    EXPECT_EQ(d->var_jump, 48);
    const auto played = sounds();
    EXPECT_TRUE(has(played, "jump1") || has(played, "jump2") || has(played, "jump3"));
    // Entry 0 is the start itself, which makes each index equal to its step number. y grows
    // downwards, so the height is start.y minus the current y.
    std::vector<double> rise{0};  // units above the start after each step
    for (int i = 1; i <= 48; ++i) {
      step();
      rise.push_back(start.y - d->y());
    }
    EXPECT_NEAR(rise[2], -5, kEps) << "sinks first";
    // max_element returns the first of equal maxima, so the index is the step on which the peak is
    // first reached.
    const auto peak = std::max_element(rise.begin(), rise.end());
    EXPECT_NEAR(*peak, 64.5, kEps);
    EXPECT_EQ(peak - rise.begin(), 33);
    EXPECT_NEAR(rise[48], 48, kEps);
    // Both distances are the ground walk plus 28 units from the jump: 48 x 1.6 = 76.8 gives 104.8,
    // and 48 x 3 = 144 gives 172.
    EXPECT_NEAR(at(d).x - start.x, running ? 172 : 104.8, 1e-6);
    EXPECT_EQ(d->var_jump, 0);
    step();
    EXPECT_EQ(d->var_falling, 1) << "then it falls";
  }
}

TEST_F(DrakeMoves, JumpFramesFollowTheSteps) {
  play(fixture("drake_course.txt"));
  obj_drake* d = drake_at(100, 110);
  step(6);
  ASSERT_TRUE(use(d, tool_jump));
  // Entry i is taken after step i + 1, when the countdown from 48 has come to 47 - i. Entry 45
  // therefore belongs to v 2, entry 46 to v 1 and entry 47 to v 0.
  std::vector<int> frames;
  for (int i = 0; i < 48; ++i) {
    step();
    ASSERT_EQ(d->art(), w().art("spr_drake_jump"));
    frames.push_back(d->frame_index());
  }
  // v 47, 46, 45, then 3 until v 1 (frame 2) and v 0 (frame 4).
  EXPECT_EQ(frames[0], 0);
  EXPECT_EQ(frames[1], 1);
  EXPECT_EQ(frames[2], 2);
  EXPECT_EQ(frames[3], 3);
  EXPECT_EQ(frames[45], 3);
  EXPECT_EQ(frames[46], 2);
  EXPECT_EQ(frames[47], 4);
}

TEST_F(DrakeMoves, HeadBumpUnderAFloorEndsTheJump) {
  play(fixture("drake_course.txt"));
  obj_drake* d = drake_at(150, 470);  // under the strip 25 units over its head
  step(6);
  const double y0 = d->y();
  ASSERT_TRUE(use(d, tool_jump));
  sounds();
  int bumped = 0;
  // An unhindered jump would still have 28 steps to go after these 20, so a zero counter inside
  // this loop can only mean that the jump was cut short.
  for (int i = 1; i <= 20 && !bumped; ++i) {
    step();
    if (d->var_jump == 0) bumped = i;
  }
  ASSERT_GT(bumped, 0) << "the jump ended early";
  EXPECT_LT(bumped, 33);
  EXPECT_LT(y0 - d->y(), 30) << "far below a full jump's peak";
  EXPECT_EQ(count<obj_effects_smoke1>(), 1);
  const auto* smoke = w().first<obj_effects_smoke1>();
  EXPECT_EQ(smoke->yscale(), -1) << "upside down";
  EXPECT_EQ(smoke->depth, 19);
  // The bump step still moves the dragon forward by 1.6 of walking and 1.25 of jumping, so the
  // smoke lies 2.85 behind where it ends up.
  EXPECT_NEAR(smoke->x(), d->x() - (1.6 + 1.25), 1e-6) << "where it was before this step's walk";
  const auto played = sounds();
  EXPECT_TRUE(has(played, "head_bump"));
  EXPECT_TRUE(has(stopped(), "jump1") || has(stopped(), "jump2") || has(stopped(), "jump3")) << "the jump sound stops";
  const double top = d->y();
  step();
  EXPECT_GT(d->y(), top) << "it falls";
}

TEST_F(DrakeMoves, TurnsAtAWallInTheSameStep) {
  play(kManualHead + row_of("obj_wall", 100, 400, 6) + "obj_wall 400 325\r\n");
  obj_drake* d = drake_at(300, 390);
  int turned_at = -1;
  std::vector<double> x;
  for (int i = 0; i < 80 && turned_at < 0; ++i) {
    // Taken before the step, so once the loop ends the last entry is the position just before the
    // turning step.
    x.push_back(at(d).x);
    step();
    if (d->var_dir == 2) turned_at = i;
  }
  ASSERT_GE(turned_at, 0);
  EXPECT_NEAR(at(d).x, x.back(), kEps) << "the walk into the wall is undone";
  // The dragon reaches 23 units ahead of its x and the wall's left side is at 400. With one
  // walking step of tolerance, x has to stay below 378.6.
  EXPECT_LT(at(d).x + 23, 400 + 1.6 + kEps) << "stops at the wall";
  const double before = at(d).x;
  step();
  EXPECT_NEAR(at(d).x - before, -1.6, kEps) << "and walks back at the same speed";
  // A step without a turn sets the count back to 0, so only turns on consecutive steps add up.
  EXPECT_EQ(d->var_dchangecount, 0);
}

TEST_F(DrakeMoves, DiesOnTheThirteenthTurnBetweenCloseWalls) {
  play(fixture("drake_course.txt"));
  obj_drake* d = drake_at(535, 650);
  const rt::Handle h = d->handle();
  int steps = 0;
  // The handle is looked up before d is touched, because the pointer is no longer valid once the
  // dragon is destroyed. The limit of 40 ends the loop if it never dies.
  while (w().get(h) && steps < 40) {
    const int dir = d->var_dir;
    step();
    ++steps;
    if (w().get(h)) {
      EXPECT_NE(d->var_dir, dir) << "turns every step";
      EXPECT_EQ(d->var_dchangecount, steps);
    }
  }
  EXPECT_EQ(steps, 13) << "dies on the 13th turn in a row";
  EXPECT_EQ(count("obj_drake_dying3"), 1) << "stuck: death kind 1";
}

TEST_F(DrakeMoves, LowCeilingPushesBackAndTurns) {
  play(fixture("drake_course.txt"));
  obj_drake* d = drake_at(330, 290);
  std::vector<double> x;
  std::vector<int> count_seen;
  for (int i = 0; i < 80 && d->var_dir == 1; ++i) {
    // Both lists are filled before the step, so their last entries show the state just before the
    // turn: a count of 6, and the x from which the push is measured.
    x.push_back(at(d).x);
    count_seen.push_back(d->var_hitceilingcount);
    step();
  }
  ASSERT_EQ(d->var_dir, 2);
  // Six steps under it, then the seventh pushes back 12 x 1.6.
  ASSERT_GE(count_seen.size(), 7u);
  EXPECT_EQ(count_seen.back(), 6);
  // The turning step still walks 1.6 forward before the push of 19.2, a net change of -17.6.
  EXPECT_NEAR(at(d).x - x.back(), 1.6 - 19.2, 1e-6);
  EXPECT_EQ(d->var_hitceilingcount, 0);
  // The strip is a ceiling, not a wall: it walked under it first.
  EXPECT_GT(x.back(), 400);
}

TEST_F(DrakeMoves, StandsOnABoxUpTo16UnitsPastItsEdge) {
  // A box alone over the void, and a wall block alone.
  play(kManualHead + "obj_blocktool 200 400\r\nobj_wall 500 400\r\n");
  const auto* box = w().first<obj_blocktool>();
  ASSERT_NE(box->art(), nullptr);
  struct Case {
    double start_x, edge, reach;
  };
  const double box_right = at(box).x + 24;
  // The wall block runs from 500 to 575 and gives no reach past its edge, which shows that the 16
  // extra units belong to the box alone. Both cases share one world, so each dragon is removed at
  // the end of its round.
  for (const Case c : {Case{at(box).x, box_right, 16}, Case{530, 575, 0}}) {
    obj_drake* d = drake_at(c.start_x, 395);
    const rt::Handle h = d->handle();
    step(3);
    ASSERT_EQ(d->var_falling, 0);
    double last_standing = 0;
    for (int i = 0; i < 100 && w().get(h) && d->var_falling < 2; ++i) {
      step();
      if (d->var_falling == 0) last_standing = at(d).x;
    }
    // The floor test sees the dragon before its walk: it stands while its
    // centre is less than `reach` past the edge.
    EXPECT_LT(last_standing - 1.6, c.edge + c.reach);
    // The last standing x lies within one walking step past the limit. For the wall that is from
    // 575 up to, but not including, 576.6.
    EXPECT_GE(last_standing, c.edge + c.reach - kEps);
    w().destroy(d);
  }
}

TEST_F(DrakeMoves, BoxOverSpikesMakesThemSafe) {
  const std::string spikes = kManualHead + row_of("obj_spike", 100, 400, 4);
  for (bool box : {false, true}) {
    SCOPED_TRACE(box ? "with a box" : "bare spikes");
    SetUp();
    play(spikes + (box ? "obj_blocktool 176 377\r\n" : ""));
    obj_drake* d = drake_at(200, 370);
    const rt::Handle h = d->handle();
    // The handle check stops the loop as soon as the spikes kill the dragon, and afterwards the
    // same handle tells whether it lived.
    for (int i = 0; i < 12 && w().get(h); ++i) step();
    EXPECT_EQ(w().get(h) != nullptr, box);
    EXPECT_EQ(count("obj_drake_dying3"), box ? 0 : 1);
  }
}

TEST_F(DrakeMoves, LandingCloudAfterTenFallingSteps) {
  // Feet 33 units over a floor lands after 9 falling steps, 37 after 10.
  for (const auto& [drop, steps] : {std::pair{33.0, 9}, std::pair{37.0, 10}}) {
    SCOPED_TRACE(steps);
    SetUp();
    play(kManualHead + row_of("obj_wall", 100, 400, 4));
    obj_drake* d = drake_at(200, 400 - drop);
    sounds();
    int falling = 0;
    // The counter is 0 both before the fall and after the landing. The second condition keeps the
    // loop going until a fall has been seen, so it ends on the landing and not at the start.
    for (int i = 0; i < 20 && (d->var_falling != 0 || falling == 0); ++i) {
      step();
      // Landing resets the counter, so the largest value seen is kept as the length of the fall.
      falling = std::max(falling, d->var_falling);
    }
    EXPECT_EQ(falling, steps);
    EXPECT_EQ(count<obj_landing>(), steps >= 10 ? 1 : 0);
    const auto played = sounds();
    const bool landed_loud = has(played, "land1") || has(played, "land2") || has(played, "land3");
    EXPECT_EQ(landed_loud, steps >= 10);
    if (steps >= 10) {
      // The cloud is placed from the x before that step's walk, hence the 1.6 taken off before
      // adding the 8.
      EXPECT_NEAR(w().first<obj_landing>()->x(), d->x() - 1.6 + 8, 1e-6) << "8 units ahead";
    }
  }
}

TEST_F(DrakeMoves, FallingFramesAndAirSpeed) {
  play(kManualHead);
  obj_drake* d = drake_at(200, 100);
  std::vector<int> frames;
  double x = at(d).x;
  for (int f = 1; f <= 21; ++f) {
    step();
    ASSERT_EQ(d->var_falling, f);
    frames.push_back(d->frame_index());
    // Air speed drops by 0.04 with each falling step, from 1.56 on the first to 0.76 on the 21st,
    // so the minimum of 0.1 is not reached here.
    EXPECT_NEAR(at(d).x - x, std::max(0.1, 1.6 - f * 0.04), 1e-9) << "falling step " << f;
    x = at(d).x;
  }
  EXPECT_EQ(d->art(), w().art("spr_drake_fall"));
  // Frames 0 to 4 last one step each, and from 5 on each lasts two. After frame 10, on step 18,
  // the animation goes back to 4 and not to 0.
  const std::vector<int> want = {0, 1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 4, 4, 5, 5};
  EXPECT_EQ(frames, want);
}

TEST_F(DrakeMoves, FallsOutOfTheScreenSilently) {
  play(kManualHead);
  obj_drake* d = drake_at(200, 600);
  const rt::Handle h = d->handle();
  for (int i = 0; i < 60 && w().get(h); ++i) step();
  EXPECT_EQ(w().get(h), nullptr);
  for (const char* k : {"obj_drake_dying1", "obj_drake_dying2", "obj_drake_dying3", "obj_drake_dying4"})
    EXPECT_EQ(count(k), 0) << k;
  EXPECT_EQ(g().rescued, 0);
  // The shadow and the click area have to go along with the dragon, or they would be left behind
  // without an owner.
  EXPECT_EQ(count<obj_drake_shadow>(), 0);
  EXPECT_EQ(count("obj_clickarea"), 0);
}

TEST_F(DrakeMoves, PortalJourney) {
  play(kManualHead + row_of("obj_wall", 100, 400, 3) + row_of("obj_wall", 500, 200, 3) +
       "obj_portal_entrance 250 399\r\nobj_portal_exit 640 199\r\nobj_portal_exit 600 199\r\n"
       "obj_portal_exit 560 199\r\n");
  // Created 560, 600, 640: the last exit of the pair is the one at 600.
  for (auto* e : w().all<StandInPortalExit>()) {
    if (at(e).x == 640) e->portal_id = 2;  // another pair
    if (at(e).x == 600) e->var_force_dir = 2;
  }
  const auto* in = w().first<StandInPortalEntrance>();
  obj_drake* d = drake_at(200, 390);
  // Each -1 means not seen yet. The others are loop indices, so the difference of two is a number
  // of steps, while inside is a plain count.
  int entered = -1, inside = 0, relocated = -1, out = -1, sound_at = -1;
  sounds();
  for (int i = 0; i < 200 && out < 0; ++i) {
    step();
    if (entered < 0 && !d->var_portalobj.none()) entered = i;
    // Reading the sounds on each step until the portal is heard ties the sound to the exact step
    // that played it.
    if (sound_at < 0 && has(sounds(), "portal")) sound_at = i;
    // The position is compared exactly, so a step counts only while the dragon sits right on the
    // entrance and its portal step has begun.
    if (!d->var_portalobj.none() && d->x() == in->x() && d->y() == in->y() && d->var_portalstep > 0) ++inside;
    if (relocated < 0 && !d->var_portalexitobj.none()) relocated = i;
    // The exit handle is empty before the relocation as well as after the journey, so it marks the
    // end only once relocated is set.
    if (relocated >= 0 && d->var_portalexitobj.none()) out = i;
  }
  ASSERT_GE(entered, 0);
  EXPECT_EQ(sound_at, entered + 2) << "the portal sounds on the third step";
  EXPECT_EQ(inside, 24);
  ASSERT_GE(relocated, 0);
  EXPECT_EQ(out - relocated, 25) << "24 steps growing, one to restore";
  EXPECT_EQ(at(d).x, 600) << "the exit of its pair";
  EXPECT_EQ(d->xscale(), 1);
  EXPECT_EQ(d->angle(), 0);
  EXPECT_EQ(d->var_dir, 2) << "the exit's forced direction";
  // The restoring step leaves the scale at a plain 1 even though the dragon already faces
  // direction 2. The mirroring follows one step later.
  step();
  EXPECT_EQ(d->xscale(), -1) << "mirrored again for its direction";
}

}  // namespace
}  // namespace cm::test
