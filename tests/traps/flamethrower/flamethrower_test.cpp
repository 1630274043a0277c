// Flamethrowers and their fireballs, played in-process on small levels: the
// spawners, the rhythm of warnings and shots, where fireballs and flashes
// start and which way they turn, what stops a fireball, the explosion it
// leaves, the wand on thrower and fireball, and the 24-second wrench block.
#include "traps/flamethrower/flamethrower.h"

#include <set>

#include "audio/sound_manager.h"
#include "dragon/drake_effects.h"
#include "level/level_format.h"
#include "traps/trap_harness.h"
#include "widgets/clickarea.h"
#include "widgets/feedback.h"
#include "widgets/highlight.h"

namespace cm {
namespace {

class Flamethrower : public test::TrapTest {
 public:
  // These getters look the entity up anew on each call and give null when there is none, so a test
  // can call them after every step without holding a pointer to something removed.
  obj_flamethrower* thrower() const { return w().first<obj_flamethrower>(); }
  obj_fireball* fireball() const { return w().first<obj_fireball>(); }
  obj_flamethrower_warning* warning() const { return w().first<obj_flamethrower_warning>(); }
  obj_effects_xplosion1* explosion() const { return w().first<obj_effects_xplosion1>(); }
  obj_blockedtrap* marker() const { return w().first<obj_blockedtrap>(); }
  // Play-field position of an entity, relative to the thrower.
  rt::Vec2 from_thrower(const rt::Entity* e) const { return {e->x() - thrower()->x(), e->y() - thrower()->y()}; }
  // The x is given in play-field units and shifted by ox(), as the tests subtract ox() when they
  // compare positions. Direction 2 walks left and needs the mirrored scale as well, because the
  // two are set separately.
  obj_drake* drake_at(double x, double y, int dir) {
    auto* d = w().create<obj_drake>(x + ox(), y);
    d->var_dir = dir;
    d->set_scale(dir == 2 ? -1 : 1, 1);
    return d;
  }
  // Runs `n` steps and notes the steps in which a warning and a shot were made.
  void record(int n) {
    // An entity whose var_step is still 0 was made in the step just run, so each one is noted
    // exactly once. The sets only grow; a test that records again must clear them first.
    for (int i = 0; i < n; ++i) {
      step();
      for (auto* x : w().all<obj_flamethrower_warning>())
        if (x->var_step == 0) warned.insert(g().gamestep);
      for (auto* f : w().all<obj_fireball>())
        if (f->var_step == 0) shot.insert(g().gamestep);
      // Reading the sounds also empties the list, so a sound counts for the step it was played in
      // and not for the later ones.
      if (has(sounds(), "flame_warning")) warn_sounds.insert(g().gamestep);
    }
  }
  std::set<int> warned, shot, warn_sounds;
};

// A floor of wall blocks with its top at y, from x0 on.
std::string floor_at(int x0, int y, int blocks) {
  std::string s;
  // Blocks are set 75 units apart: eight of them from x 100 start at 100, 175 and so on up to 625.
  for (int i = 0; i < blocks; ++i) s += "obj_wall " + std::to_string(x0 + 75 * i) + " " + std::to_string(y) + "\r\n";
  return s;
}

TEST_F(Flamethrower, EachSpawnerMakesItsThrowerAndGoes) {
  struct Case {
    std::string row;
    int orientation;
    const char* art;
    double speed;
  };
  // The spawner's name and art tell the side it is mounted on, and the orientation is the opposite
  // one, the way it shoots. A row without a fourth field gets the same speed, 4, as a row with 0.
  const Case cases[] = {
      {"obj_flamethrower_left 200 300", flame_right, "spr_flamethrower_left", 4},
      {"obj_flamethrower_right 200 300", flame_left, "spr_flamethrower_right", 4},
      {"obj_flamethrower_top 200 300 3", flame_down, "spr_flamethrower_top", 3},
      {"obj_flamethrower_bottom 200 300 0", flame_up, "spr_flamethrower_bottom", 4},  // 0: the default
  };
  for (const Case& c : cases) {
    // Calling SetUp() again gives each case a game of its own, with the step count, tools and
    // entities back at the start.
    SetUp();
    play(c.row + "\r\n");
    ASSERT_EQ(w().count<obj_flamethrower>(), 1) << c.row;
    EXPECT_EQ(count("obj_flamethrower_left") + count("obj_flamethrower_right") + count("obj_flamethrower_top") +
                  count("obj_flamethrower_bottom"),
              0)
        << "the spawner is gone";
    const obj_flamethrower* t = thrower();
    EXPECT_EQ(t->var_orientation, c.orientation) << c.row;
    // This compares pointers: the thrower must use the very art registered under that name, not
    // one that looks alike.
    EXPECT_EQ(t->art(), w().art(c.art)) << c.row;
    EXPECT_DOUBLE_EQ(t->x() - ox(), 200) << "the row places the art's top left";
    EXPECT_DOUBLE_EQ(t->y(), 300);
    EXPECT_DOUBLE_EQ(t->var_fireballspeed, c.speed) << c.row;
    EXPECT_EQ(t->var_cd, 60);
    EXPECT_EQ(t->var_blocked, 0);
    EXPECT_DOUBLE_EQ(t->var_sleeptime1, 6);
    EXPECT_DOUBLE_EQ(t->var_sleeptime2, 12);
    EXPECT_DOUBLE_EQ(t->var_sleeptime, 6);
    EXPECT_DOUBLE_EQ(t->var_screwdriver, 24);
  }
}

TEST_F(Flamethrower, WarnsTwentyStepsAheadAndShootsEveryInterval) {
  struct Case {
    int wand_at;  // 0: never
    std::set<int> warnings, shots;
  };
  // The warning comes 20 steps before var_cd and the shot one step after it. The first count is
  // 60, giving 40 and 61. A shot in step 61 sets 61 + 180 = 241, giving 221 and 242, so shots lie
  // 181 steps apart, or 361 with the long interval.
  const Case cases[] = {
      {0, {40, 221, 402, 583, 764}, {61, 242, 423, 604, 785}},
      // The long interval starts with the next shot; the running rest keeps its length.
      {1, {40, 401, 762}, {61, 422, 783}},
      {100, {40, 221, 582}, {61, 242, 603}},
  };
  for (const Case& c : cases) {
    SetUp();
    play("obj_flamethrower_left 100 300\r\n");
    warned.clear(), shot.clear(), warn_sounds.clear();
    if (c.wand_at) {
      // A tap runs one step itself, so recording stops one step short to make the wand land in
      // step wand_at. That step is not recorded, which does no harm as no warning or shot is due
      // in step 1 or 100.
      record(c.wand_at - 1);
      tap(tool_wand, thrower());
      // The new interval is visible at once, but it is only used when the next shot sets var_cd.
      // With the wand in step 100 the shot at 242 stays, and the one after it moves to 242 + 361 =
      // 603.
      EXPECT_DOUBLE_EQ(thrower()->var_sleeptime, 12);
    }
    // Ending at step 800 covers the last expected shot, 785, and leaves room to notice an extra
    // one soon after it.
    record(800 - g().gamestep);
    EXPECT_EQ(warned, c.warnings) << "wand at " << c.wand_at;
    EXPECT_EQ(warn_sounds, c.warnings) << "the warning sound with each warning";
    EXPECT_EQ(shot, c.shots) << "wand at " << c.wand_at;
  }
}

TEST_F(Flamethrower, WarningAndMuzzleFlashLiveTheirFrames) {
  play("obj_flamethrower_left 100 300\r\n");
  until_step(40);
  ASSERT_NE(warning(), nullptr);
  // A handle can be asked about after the entity is gone and then gives null, whereas a kept
  // pointer would dangle.
  const rt::Handle warn = warning()->handle();
  EXPECT_EQ(thrower()->var_warnobj, warn);
  until_step(60);
  ASSERT_NE(warning(), nullptr) << "shows until the shot";
  // The frame runs one behind the age: made in step 40, the warning is 20 steps old in step 60 and
  // shows frame 19. The flash follows the same count, made in step 61 and showing frame 33 in step
  // 95.
  EXPECT_EQ(warning()->frame_index(), 19) << "frames 0 to 19";
  step();  // 61: the shot
  EXPECT_EQ(w().get(warn), nullptr) << "gone as the fireball leaves";
  ASSERT_EQ(w().count<obj_flamethrower_muzzlefire>(), 1);
  until_step(61 + 34);
  ASSERT_EQ(w().count<obj_flamethrower_muzzlefire>(), 1);
  EXPECT_EQ(w().first<obj_flamethrower_muzzlefire>()->frame_index(), 33) << "frames 0 to 33";
  step();
  EXPECT_EQ(w().count<obj_flamethrower_muzzlefire>(), 0) << "removed in the step its count reaches 34";
}

TEST_F(Flamethrower, FireballsAndFlashesStartAtTheMouthTurnedTheThrowersWay) {
  struct Case {
    const char* token;
    rt::Vec2 ball;  // after its first step, from the thrower
    double angle, xscale;
    rt::Vec2 flash;
  };
  // Ball positions include one move of 4 units. Taking it back gives the starting points: (0, 25)
  // for the left and right throwers, (32, 0) for the top one and (31, 12) for the bottom one.
  // Leftward shots are mirrored by xscale -1 instead of being turned by 180 degrees; only the
  // vertical ones use an angle.
  const Case cases[] = {
      {"obj_flamethrower_left", {4, 25}, 0, 1, {0, 26}},
      {"obj_flamethrower_right", {-4, 25}, 0, -1, {-5, 26}},
      {"obj_flamethrower_top", {32, 4}, 270, 1, {29, 1}},
      {"obj_flamethrower_bottom", {31, 8}, 90, 1, {34, 13}},
  };
  for (const Case& c : cases) {
    SetUp();
    play(std::string(c.token) + " 300 300\r\n");
    // The shot is made in step 61 and does not move until step 62, so this is the first step with
    // a moved ball.
    until_step(62);
    const obj_fireball* f = fireball();
    ASSERT_NE(f, nullptr) << c.token;
    EXPECT_EQ(f->var_step, 1);
    EXPECT_DOUBLE_EQ(from_thrower(f).x, c.ball.x) << c.token;
    EXPECT_DOUBLE_EQ(from_thrower(f).y, c.ball.y) << c.token;
    EXPECT_DOUBLE_EQ(f->angle(), c.angle) << c.token;
    EXPECT_DOUBLE_EQ(f->xscale(), c.xscale) << c.token;
    const auto* m = w().first<obj_flamethrower_muzzlefire>();
    EXPECT_DOUBLE_EQ(from_thrower(m).x, c.flash.x) << c.token;
    EXPECT_DOUBLE_EQ(from_thrower(m).y, c.flash.y) << c.token;
    EXPECT_DOUBLE_EQ(m->angle(), c.angle) << c.token;
    EXPECT_DOUBLE_EQ(m->xscale(), c.xscale) << c.token;
    const rt::Vec2 before{f->x(), f->y()};
    step(10);
    const rt::Vec2 moved{f->x() - before.x, f->y() - before.y};
    // Adding both distances lets one check serve sideways and vertical shots, since the axis not
    // flown along adds 0.
    EXPECT_DOUBLE_EQ(std::abs(moved.x) + std::abs(moved.y), 40) << "4 units a step, straight";
    EXPECT_EQ(f->frame_index(), 10) << "frames 0 to 3 once, then the loop";
    step(10);
    EXPECT_EQ(f->frame_index(), 20);
    step(4);
    // Ten, ten and four steps on from frame 0 would be frame 24. Frame 4 shows instead, so the
    // frames run to 23 and the loop is 20 frames long.
    EXPECT_EQ(f->frame_index(), 4) << "the loop starts again at frame 4";
  }
}

TEST_F(Flamethrower, FireballsBurstOnSolidPiecesOnly) {
  struct Case {
    std::string row;  // a piece whose left edge is at x 300, across the shot's line (y 325)
    bool stops;
  };
  const Case cases[] = {
      {"obj_wall 300 290", true},
      {"obj_nwall 300 290", true},
      {"obj_wall_v5 300 290", true},
      {"obj_wall_h5 300 318", true},
      {"obj_wall_brick 300 318", true},
      {"obj_blocktool 300 300", true},
      {"obj_vwall_breakable 300 290", true},
      {"obj_wall_breakable 300 318", true},
      {"obj_wall_nofloor 300 290", false},
      {"obj_exit 300 250", false},
  };
  for (const Case& c : cases) {
    SetUp();
    play("obj_flamethrower_left 100 300\r\n" + c.row + "\r\n");
    // The ball starts at x 100 in step 61, and 48 moves of 4 units bring it to 292, still short of
    // the piece.
    until_step(61 + 48);  // the fireball's head at x 292
    ASSERT_NE(fireball(), nullptr) << c.row;
    sounds();
    // The three steps take the head to 296, 300 and 304. A solid piece stops it at 300 already, so
    // a point exactly on the left edge counts as inside.
    step(3);  // 300 and 304: inside the piece
    if (!c.stops) {
      EXPECT_NE(fireball(), nullptr) << c.row << " lets fireballs through";
      EXPECT_EQ(explosion(), nullptr);
      continue;
    }
    EXPECT_EQ(fireball(), nullptr) << c.row;
    ASSERT_EQ(w().count<obj_effects_xplosion1>(), 1) << c.row;
    EXPECT_DOUBLE_EQ(explosion()->x() - ox(), 300) << c.row << ": at the head, where it met the piece";
    EXPECT_DOUBLE_EQ(explosion()->y(), 325);
    const auto heard = sounds();
    // Either of the two impact sounds may be played, so their counts are added: exactly one must
    // be heard, whichever it is.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "fireball_impact1") +
                  std::count(heard.begin(), heard.end(), "fireball_impact2"),
              1)
        << c.row;
  }
}

TEST_F(Flamethrower, APieceAtTheMouthTakesTheFireballInItsFirstStep) {
  // The strip's left edge is at 102, between the ball's start at 100 and its first stop at 104.
  // This catches a ball that would skip the collision check on its first move.
  play("obj_flamethrower_left 100 300\r\nobj_wall_v5 102 290\r\n");
  until_step(61);
  ASSERT_NE(fireball(), nullptr);
  step();  // its head at x 104: inside the strip
  EXPECT_EQ(fireball(), nullptr);
  ASSERT_NE(explosion(), nullptr);
  EXPECT_DOUBLE_EQ(explosion()->x() - ox(), 104);
}

TEST_F(Flamethrower, AFireballBurstsOnAnyDragonButOnlyTheExplosionKills) {
  struct Case {
    const char* name;
    bool shielded, frozen;
    bool dies;
  };
  const Case cases[] = {
      {"plain", false, false, true},
      {"shielded", true, false, false},
      {"frozen", false, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // The nozzle 20 units above the floor, a dragon walking towards it.
    play("obj_flamethrower_left 40 355\r\n" + floor_at(100, 400, 8));
    // The ball flies at y 355 + 25 = 380, above the floor at 400 and through the dragon's body, so
    // it is the dragon that stops it and not the blocks.
    obj_drake* d = drake_at(500, 400, 2);
    // Both counts are far longer than the test runs, so neither protection can run out by itself
    // before the explosion.
    if (c.shielded) d->var_shielded = 100000;
    if (c.frozen) d->var_frozen = 100000;
    const rt::Handle h = d->handle();
    until_step(61);
    sounds();
    int burst = 0;
    // The bound keeps a ball that never bursts from hanging the test. It is ample: even a dragon
    // that stays at 500 is reached in about 115 steps of 4 units.
    for (int i = 0; i < 200 && !burst; ++i) {
      step();
      if (!fireball()) burst = g().gamestep;
    }
    ASSERT_NE(burst, 0) << c.name;
    ASSERT_NE(explosion(), nullptr) << c.name;
    const auto heard = sounds();
    EXPECT_TRUE(has(heard, "fireball_impact1") || has(heard, "fireball_impact2")) << c.name;
    step(20);  // the explosion's whole life
    if (c.dies) {
      EXPECT_EQ(w().get(h), nullptr) << c.name;
      EXPECT_EQ(count("obj_drake_dying2"), 1) << "death kind 2: the explosion";
      continue;
    }
    // The handle is checked before d is read again, because d is only valid while the dragon
    // lives.
    ASSERT_NE(w().get(h), nullptr) << c.name << " survives";
    EXPECT_EQ(explosion(), nullptr) << "the explosion is over";
    EXPECT_EQ(count("obj_drake_dying2"), 0);
    if (c.frozen) {
      // The count was set to 100000, so a 0 after so few steps can only come from the blast, not
      // from thawing over time.
      EXPECT_EQ(d->var_frozen, 0) << "the ice took the blast and broke";
    }
  }
}

TEST_F(Flamethrower, TheWandBurstsAFireballWhereItIs) {
  play("obj_flamethrower_left 100 300\r\n");
  until_step(80);
  obj_fireball* f = fireball();
  ASSERT_NE(f, nullptr);
  const rt::Vec2 at{f->x(), f->y()};
  // The list is emptied here so that the check at the end hears only what the two taps caused.
  sounds();
  tap(tool_wrench, f);
  EXPECT_EQ(g().tools[tool_wrench], 9) << "fireballs take no wrench";
  ASSERT_NE(fireball(), nullptr);
  // The position is read again because the refused wrench tap ran a step and the ball flew on
  // meanwhile.
  const rt::Vec2 now{fireball()->x(), fireball()->y()};
  tap(tool_wand, fireball());
  EXPECT_EQ(fireball(), nullptr);
  EXPECT_EQ(g().tools[tool_wand], 8);
  ASSERT_NE(explosion(), nullptr);
  // The wand's tap runs a step too, yet the explosion lies at the position read before it: the tap
  // is handled before the ball makes its move of 4 units.
  EXPECT_DOUBLE_EQ(explosion()->x(), now.x) << "bursts where it was tapped";
  EXPECT_DOUBLE_EQ(explosion()->y(), now.y);
  EXPECT_GT(now.x, at.x);
  ASSERT_EQ(w().count<obj_clickfeedback>(), 1);
  EXPECT_DOUBLE_EQ(w().first<obj_clickfeedback>()->x(), now.x);
  const auto heard = sounds();
  EXPECT_FALSE(has(heard, "wand")) << "no wand sound on a fireball";
  EXPECT_FALSE(has(heard, "fireball_impact1") || has(heard, "fireball_impact2"));
}

TEST_F(Flamethrower, AWandBurstBesideADragonKillsIt) {
  play("obj_flamethrower_left 40 355\r\n" + floor_at(100, 400, 8));
  obj_drake* d = drake_at(600, 400, 2);
  const rt::Handle h = d->handle();
  // The first ball must exist before the approach loop, which otherwise would end at once. The
  // loop stops at a gap of 60 units or less, so the ball bursts by the wand without having touched
  // the dragon, and only the explosion can kill it.
  until_step(62);
  while (fireball() && d->x() - fireball()->x() > 60) step();
  ASSERT_NE(fireball(), nullptr) << "still in flight beside the dragon";
  tap(tool_wand, fireball());
  ASSERT_EQ(fireball(), nullptr);
  step(3);
  EXPECT_EQ(w().get(h), nullptr);
  EXPECT_EQ(count("obj_drake_dying2"), 1);
}

TEST_F(Flamethrower, OnlySidewaysFireballsLeaveAtTheRoomsEdges) {
  struct Case {
    std::string row;
    int gone_by;  // the step by which it has left and burst, 0: still flying then
    int check;    // the step checked
  };
  const double room = 1024;
  // A ball from x 600 needs 424 / 4 = 106 moves to reach 1024, in step 167, where it still flies;
  // the next move takes it past the edge, in step 168. From 200 leftwards it is at 0 in step 111
  // and gone in step 112.
  const Case cases[] = {
      {"obj_flamethrower_left 600 300", 61 + int((room - 600) / 4) + 1, 61 + int((room - 600) / 4) + 1},
      {"obj_flamethrower_right 200 300", 61 + 200 / 4 + 1, 61 + 200 / 4 + 1},
      {"obj_flamethrower_bottom 300 100", 0, 61 + 112 / 4 + 30},  // above the room's top and on
      {"obj_flamethrower_top 300 600", 0, 61 + 168 / 4 + 30},     // below its bottom and on
  };
  for (const Case& c : cases) {
    SetUp();
    play(c.row + "\r\n");
    // The steps in the table were worked out from this width, so a room of another size must fail
    // here and not in the checks below.
    ASSERT_DOUBLE_EQ(w().room_w(), room);
    // Stopping one step early shows the ball still in flight, which pins the sideways exit to a
    // single step.
    until_step(c.check - 1);
    ASSERT_NE(fireball(), nullptr) << c.row;
    step();
    if (c.gone_by) {
      EXPECT_EQ(fireball(), nullptr) << c.row;
      ASSERT_NE(explosion(), nullptr) << c.row << ": it bursts, as always when it goes";
      continue;
    }
    ASSERT_NE(fireball(), nullptr) << c.row << " flies on past the edge";
    EXPECT_TRUE(fireball()->y() < 0 || fireball()->y() > w().room_h()) << c.row;
    // Far out of everyone's reach it is dropped, so it lives no longer than needed.
    const rt::Handle first = fireball()->handle();
    step(int(obj_fireball::kLostBeyond / 4) + 10);
    EXPECT_EQ(w().get(first), nullptr) << c.row;
  }
}

TEST_F(Flamethrower, TheWandTogglesTheIntervalWithAnUprightIcon) {
  struct Case {
    const char* token;
  };
  for (const Case& c : {Case{"obj_flamethrower_left"}, Case{"obj_flamethrower_right"}, Case{"obj_flamethrower_top"}}) {
    SetUp();
    play(std::string(c.token) + " 300 300\r\n");
    until_step(44);  // the warning sounds from step 40
    tap(tool_wand, thrower());
    EXPECT_DOUBLE_EQ(thrower()->var_sleeptime, 12) << c.token;
    EXPECT_EQ(g().tools[tool_wand], 8);
    // Only sounds started are asked for, which keeps the stopping of the warning sound out of the
    // list.
    auto heard = sounds(rt::AudioOp::Kind::play);
    EXPECT_TRUE(has(heard, "wand") && has(heard, "slow_down")) << c.token;
    const auto* icon = w().first<obj_feedback_slowdown>();
    ASSERT_NE(icon, nullptr);
    // Three throwers facing different ways must all give the same orientation and offsets, so the
    // icon does not take them from the thrower.
    EXPECT_EQ(icon->var_orientation, 1) << c.token << ": never turned";
    EXPECT_DOUBLE_EQ(icon->var_offset_x, 10);
    EXPECT_DOUBLE_EQ(icon->var_offset_y, -10);
    EXPECT_TRUE(thrower()->var_snd.none()) << "the warning sound is stopped";
    EXPECT_NE(warning(), nullptr) << "the warning itself stays";
    ASSERT_EQ(w().count<obj_clickfeedback>(), 1);
    const rt::Art* a = thrower()->art();
    EXPECT_DOUBLE_EQ(w().first<obj_clickfeedback>()->x(), thrower()->x() + a->w / 2.0) << "the art's centre";
    EXPECT_DOUBLE_EQ(w().first<obj_clickfeedback>()->y(), thrower()->y() + a->h / 2.0);
    // The second tap swaps the interval back from 12 to 6 seconds: the wand toggles between the
    // two and does not lengthen the rest further.
    tap(tool_wand, thrower());
    EXPECT_DOUBLE_EQ(thrower()->var_sleeptime, 6);
    heard = sounds();
    EXPECT_TRUE(has(heard, "speed_up"));
    EXPECT_EQ(w().count<obj_feedback_speedup>(), 1);
  }
}

TEST_F(Flamethrower, TheClickAreaReachesPastTheArt) {
  struct Case {
    const char* token;
    rt::Vec2 inside, outside;  // from the thrower, both off its art
  };
  const Case cases[] = {
      {"obj_flamethrower_left", {24, 64}, {30, 30}},
      {"obj_flamethrower_right", {-12, -6}, {-16, 30}},
      {"obj_flamethrower_top", {68, 24}, {32, 30}},
      {"obj_flamethrower_bottom", {-4, -11}, {32, -16}},
  };
  for (const Case& c : cases) {
    SetUp();
    play(std::string(c.token) + " 300 300\r\n");
    // The tap takes play-field coordinates, so ox() is taken off the thrower's x again, while y
    // needs no shift.
    const double tx = thrower()->x() - ox(), ty = thrower()->y();
    // The outside tap goes first and must leave all 9 wands. The inside tap then costs exactly
    // one, so a miss and a hit cannot be confused.
    tap(tool_wand, tx + c.outside.x, ty + c.outside.y);
    EXPECT_EQ(g().tools[tool_wand], 9) << c.token << ": outside";
    tap(tool_wand, tx + c.inside.x, ty + c.inside.y);
    EXPECT_EQ(g().tools[tool_wand], 8) << c.token << ": inside";
  }
}

TEST_F(Flamethrower, AWrenchBlockOfTwentyFourSecondsPushesTheShotToItsEnd) {
  struct Case {
    const char* token;
    rt::Vec2 marker;
  };
  const Case cases[] = {
      {"obj_flamethrower_left", {11, 29}},
      {"obj_flamethrower_right", {0, 29}},
      {"obj_flamethrower_top", {32, 8}},
      {"obj_flamethrower_bottom", {32, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    play(std::string(c.token) + " 300 300\r\n");
    until_step(44);  // the warning shows from step 40
    ASSERT_NE(warning(), nullptr);
    sounds();
    tap(tool_wrench, thrower());
    // Read after the tap, since the tap runs a step: here G is 45. The block ends at 45 + 24 * 30
    // = 765, the warning is due in 745 and the shot in 766.
    const int G = g().gamestep;
    EXPECT_EQ(thrower()->var_blocked, G + 720) << c.token;
    EXPECT_EQ(warning(), nullptr) << "the showing warning is removed";
    EXPECT_TRUE(thrower()->var_snd.none());
    EXPECT_TRUE(has(sounds(), "wrench"));
    ASSERT_NE(marker(), nullptr);
    EXPECT_DOUBLE_EQ(from_thrower(marker()).x, c.marker.x) << c.token;
    EXPECT_DOUBLE_EQ(from_thrower(marker()).y, c.marker.y) << c.token;
    // The sets still hold the previous case's steps, and the exact comparison below would fail on
    // them.
    warned.clear(), shot.clear();
    // The shot first planned for step 61 falls inside the recorded span. Finding just one shot
    // proves that the block moved it and did not merely add another.
    record(G + 730 - g().gamestep);
    EXPECT_EQ(warned, std::set<int>{G + 700}) << c.token << ": 20 steps before the block ends";
    EXPECT_EQ(shot, std::set<int>{G + 721}) << c.token << ": one step after";
  }
}

TEST_F(Flamethrower, TheCountdownOfATwentyFourSecondBlock) {
  play("obj_flamethrower_left 300 300\r\n");
  until_step(99);
  tap(tool_wrench, thrower());
  const int G = g().gamestep;
  ASSERT_EQ(G, 100);
  struct Moment {
    int step;
    bool late;
    int digit;    // 0: none
    bool wrench;  // a second wrench would be taken now
  };
  // The steps must rise from row to row, as the game only runs forward. Each change is checked on
  // both sides: the late look starts at G + 483, the digits change at G + 631, 661 and 691, and
  // the wrench is accepted again from G + 690.
  for (const Moment& m :
       {Moment{G + 1, false, 0, false}, Moment{G + 482, false, 0, false}, Moment{G + 483, true, 0, false},
        Moment{G + 630, true, 0, false}, Moment{G + 631, true, 3, false}, Moment{G + 660, true, 3, false},
        Moment{G + 661, true, 2, false}, Moment{G + 689, true, 2, false}, Moment{G + 690, true, 2, true},
        Moment{G + 691, true, 1, true}, Moment{G + 720, true, 1, true}}) {
    until_step(m.step);
    ASSERT_NE(marker(), nullptr) << m.step - G;
    EXPECT_EQ(marker()->var_late, m.late) << m.step - G;
    const int cd = marker()->var_countdown_step;
    // A negative count means that no digit shows yet. From 0 on each digit lasts 30 steps, one
    // second: 3 for 0 to 29, 2 for 30 to 59, and 1 after that.
    EXPECT_EQ(cd < 0 ? 0 : cd < 30 ? 3 : cd < 60 ? 2 : 1, m.digit) << m.step - G;
    // A new wrench needs at most one second of block left. At G + 690 the end, G + 720, is exactly
    // 30 steps away and is accepted; at G + 689 it is 31 away and refused.
    EXPECT_EQ(thrower()->var_blocked <= g().gamestep + g().stepspersec, m.wrench) << m.step - G;
  }
  step();
  EXPECT_EQ(marker(), nullptr) << "gone in the step the thrower acts again";
  EXPECT_EQ(w().count<obj_fireball>(), 1) << "and shoots";
}

TEST_F(Flamethrower, AWrenchIsRefusedUntilTheBlocksLastSecond) {
  play("obj_flamethrower_left 300 300\r\n");
  tap(tool_wrench, thrower());  // step 1: blocked to 721
  until_step(689);
  tap(tool_wrench, thrower());  // 690: 31 steps left
  // The count shows the refusal: the first wrench left 8, and the refused one costs nothing.
  EXPECT_EQ(g().tools[tool_wrench], 8);
  until_step(701);  // the warning of the block's end
  ASSERT_NE(warning(), nullptr);
  tap(tool_wrench, thrower());  // 702: a fresh block, and the warning goes
  EXPECT_EQ(g().tools[tool_wrench], 7);
  // The new block runs its full 24 seconds from the tap in step 702. The 19 steps left of the old
  // one are dropped, not added.
  EXPECT_EQ(thrower()->var_blocked, 702 + 720);
  EXPECT_EQ(warning(), nullptr);
  warned.clear(), shot.clear();
  // The old block would have led to a shot in step 722, so recording from here also shows that it
  // was cancelled. The new end at 1422 gives the warning in 1402 and the shot in 1423.
  record(1430 - g().gamestep);
  EXPECT_EQ(warned, std::set<int>{1402});
  EXPECT_EQ(shot, std::set<int>{1423});
}

TEST_F(Flamethrower, TwoThrowersKeepTheirOwnRhythm) {
  play("obj_flamethrower_left 100 200\r\nobj_flamethrower_left 100 500\r\n");
  auto throwers = w().all<obj_flamethrower>();
  ASSERT_EQ(throwers.size(), 2u);
  until_step(61);
  EXPECT_EQ(w().count<obj_fireball>(), 2) << "both shoot first in step 61";
  tap(tool_wand, throwers[0]);  // from its next shot on (242), every 12 seconds
  until_step(423);
  // Both shot in step 242, but those flashes lasted 34 steps and are long gone by 423. The tapped
  // thrower is next due in 603, so the one flash belongs to the other.
  ASSERT_EQ(w().count<obj_flamethrower_muzzlefire>(), 1) << "only the short interval shot again";
  // Both throwers share an x, so the height tells whose flash it is: the mouth's flash lies 26
  // units below the thrower's top.
  EXPECT_DOUBLE_EQ(w().first<obj_flamethrower_muzzlefire>()->y(), throwers[1]->y() + 26);
}

TEST_F(Flamethrower, NothingMovesWhilePaused) {
  play("obj_flamethrower_left 100 300\r\n");
  until_step(70);
  const obj_fireball* f = fireball();
  ASSERT_NE(f, nullptr);
  const double x = f->x();
  const int cd = thrower()->var_cd;
  g().pause = true;
  step(40);
  EXPECT_DOUBLE_EQ(f->x(), x);
  // The age is still 70 - 61 = 9, so the pause holds back the ball's own count as well as its
  // flight.
  EXPECT_EQ(f->var_step, 9);
  EXPECT_EQ(thrower()->var_cd, cd);
  tap(tool_wand, f);
  EXPECT_NE(fireball(), nullptr) << "no taps while paused";
}

TEST_F(Flamethrower, SparklesForTheWandInLessons) {
  play("obj_flamethrower_left 300 300\r\n");
  g().lvl_settings.lvl_tutorial = "obj_tutorial1";
  // The wrench comes first, while no sparkle exists yet. In the other order, sparkles left over
  // from the wand could spoil the check for none.
  g().activetool = tool_wrench;
  step(8);
  EXPECT_EQ(w().count<obj_tutorial_highlight>(), 0);
  g().activetool = tool_wand;
  step(8);
  EXPECT_GT(w().count<obj_tutorial_highlight>(), 0);
}

TEST(FlamethrowerRows, AMalformedSpeedIsRefusedWithLineAndField) {
  const std::string head = "! editor\r\n! 1 flames\r\n90 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8\r\n";
  struct Case {
    std::string row, error;
  };
  // The value 3x begins with a number and is still refused: the whole field has to be one. The
  // last row has five words, so it fails on their count before any value is blamed.
  const Case cases[] = {
      {"obj_flamethrower_left 100 200 3", ""},
      {"obj_flamethrower_left 100 200 fast", "line 5: field 3 (special value): expected a number, got 'fast'"},
      {"obj_flamethrower_top 100 200 3x", "line 5: field 3 (special value): expected a number, got '3x'"},
      {"obj_flamethrower_bottom 100 200 3 4", "line 5: an object line has at most four fields"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_level_text(head + "obj_exit 400 500\r\n" + c.row + "\r\n"), c.error) << c.row;
}

}  // namespace
}  // namespace cm
