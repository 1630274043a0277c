// What happens to a dragon besides walking: rescue, shield, ice, explosions,
// trap parts, the tools and their refusals, the dying animations and the
// level outcome waiting for them, clean removal, floor sounds and drawing.
#include <numeric>

#include "drake_harness.h"
#include "widgets/clickarea.h"
#include "widgets/feedback.h"

namespace cm::test {
namespace {

// Puts dragons on a plain floor for the tests below. Several tests that loop over cases call
// SetUp() again to get a fresh game each round, and hold a dragon by its handle, since its pointer
// is no longer usable once it is removed.
class DrakeHazards : public DrakeTest {
 protected:
  // A floor to stand on from x 100 to 700, its top at y 400.
  void floor_level(const std::string& extra = "", int level = 900) {
    play(kManualHead + row_of("obj_wall", 100, 400, 8) + extra, level);
  }
  // The feet start 5 units above the floor top and three steps let the dragon settle. It then
  // walks on at 1.6 units a step, so tests read its position from it and do not rely on x.
  obj_drake* standing_drake(double x = 300, int dir = 1) {
    obj_drake* d = drake_at(x, 395, dir);
    step(3);
    EXPECT_EQ(d->var_falling, 0);
    return d;
  }
  obj_effects_xplosion1* blast_over(const obj_drake* d) {
    return w().create<obj_effects_xplosion1>(d->x(), d->y() - 12);
  }
  bool alive(rt::Handle h) const { return w().get(h) != nullptr; }
};

// --- Rescue --------------------------------------------------------------------

TEST_F(DrakeHazards, RescuedAtTheExitThenGone) {
  // A mirrored exit opens to the left; its back wall is on the right.
  const std::string level = kManualHead + row_of("obj_wall", 40, 500, 6) + "obj_exit_right 490 405\r\n";
  struct Case {
    double start_x;
    bool running;
    int gone_after;
  };
  // The count runs from the step in which rescued became 1. Running shortens it from 35 to 19
  // steps, and a start beyond the exit's position, at 555 against 490, takes as long as one in
  // front of it.
  for (const Case c : {Case{440, false, 35}, Case{440, true, 19}, Case{555, false, 35}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.start_x << (c.running ? " running" : " walking"));
    SetUp();
    play(level);
    obj_drake* d = drake_at(c.start_x, 495);
    const rt::Handle h = d->handle();
    if (c.running) {
      ASSERT_TRUE(use(d, tool_wand));
    }
    int rescued_at = -1, gone_at = -1;
    for (int i = 0; i < 200 && gone_at < 0; ++i) {
      step();
      if (rescued_at < 0 && g().rescued == 1) {
        rescued_at = i;
        EXPECT_EQ(d->var_shielded, g().gamestep + 150) << "five seconds of invisible protection";
        EXPECT_EQ(count<obj_shield>(), 0);
        const int shields = g().tools[tool_shield];
        // use() tops the tool up to at least 1 before pressing, so a refusal is not for want of
        // shields; the count must come back unchanged.
        EXPECT_FALSE(use(d, tool_shield)) << "a running protection is not replaced";
        EXPECT_EQ(g().tools[tool_shield], shields);
      }
      if (alive(h)) {
        EXPECT_EQ(d->var_dir, 1) << "an escaping dragon never turns";
        if (d->var_escaped > 80) {
          // The fade is tied to var_escaped: at 90 the opacity is 1 - 20 * 0.015 = 0.7.
          EXPECT_NEAR(d->opacity(), 1 - (d->var_escaped - 70) * 0.015, 1e-9);
        }
      } else {
        gone_at = i;
      }
    }
    ASSERT_GE(rescued_at, 0);
    EXPECT_EQ(gone_at - rescued_at, c.gone_after);
    EXPECT_EQ(g().rescued, 1);
    for (const char* k : {"obj_drake_dying1", "obj_drake_dying2", "obj_drake_dying3", "obj_drake_dying4"})
      EXPECT_EQ(count(k), 0);
  }
}

// --- Shield and trap parts -------------------------------------------------------

TEST_F(DrakeHazards, ShieldLastsExactly240StepsAgainstTrapParts) {
  for (const char* part : {"obj_trap1_blade", "obj_evilstatue_sword"}) {
    SCOPED_TRACE(part);
    SetUp();
    floor_level();
    obj_drake* d = standing_drake(200);
    const rt::Handle h = d->handle();
    sounds();
    ASSERT_TRUE(use(d, tool_shield));
    const int until = g().gamestep + 240;
    EXPECT_EQ(d->var_shielded, until);
    EXPECT_TRUE(has(sounds(), "shield"));
    // A part long enough to stay on the walking dragon the whole time.
    rt::Entity* blade = w().create(part, d->x(), d->y());
    // At 1.6 units a step the dragon covers 384 units in 240 steps; a part reaching 480 units to
    // its right therefore stays on it until the protection has run out.
    blade->set_shape_rect(rt::Rect{-10, -40, 480, 0});
    while (g().gamestep < until) {
      step();
      ASSERT_TRUE(alive(h)) << "protected at step " << g().gamestep;
      const rt::Entity* shield = w().get(d->var_shieldobj);
      ASSERT_NE(shield, nullptr);
      EXPECT_EQ(shield->x(), d->x() - 53);
      EXPECT_EQ(shield->y(), d->y() - 60);
    }
    // Two steps follow the last protected one. The first clears var_shielded and drops the shield
    // without testing for parts; the part kills in the second, at until + 2.
    step();
    ASSERT_TRUE(alive(h)) << "the step its protection ends tests no part";
    EXPECT_EQ(d->var_shielded, 0);
    EXPECT_EQ(count<obj_shield>(), 0);
    step();
    EXPECT_FALSE(alive(h));
    EXPECT_EQ(count("obj_drake_dying3"), 1);
  }
}

TEST_F(DrakeHazards, FrozenDragonDiesInABladeAndItsThawSoundStops) {
  floor_level();
  obj_drake* d = standing_drake();
  const rt::Handle h = d->handle();
  ASSERT_TRUE(use(d, tool_ice));
  // Thawing begins 210 steps after freezing, so two steps past that the thaw sound is already
  // playing.
  step(212);
  ASSERT_EQ(d->var_ani1, 1) << "thawing";
  sounds();
  w().create<StandInBlade>(d->x(), d->y());
  step();
  EXPECT_FALSE(alive(h));
  EXPECT_EQ(count("obj_drake_dying3"), 1);
  // stopped() reports what the latest sounds() call collected, so the call is needed here although
  // its own result is dropped.
  sounds();
  EXPECT_TRUE(has(stopped(), "thaw"));
}

TEST_F(DrakeHazards, AThawingDragonTakenByAnyTrapStopsItsThawSound) {
  floor_level();
  obj_drake* d = standing_drake();
  ASSERT_TRUE(use(d, tool_ice));
  step(212);
  ASSERT_EQ(d->var_ani1, 1) << "thawing";
  sounds();
  // Goes through die() with no trap in the level, which shows that stopping the sound belongs to
  // the dragon's end and not to the blade test.
  d->die(4);  // as a drop weight or a trapdoor would
  step();
  EXPECT_EQ(count("obj_drake_dying4"), 1);
  sounds();
  EXPECT_TRUE(has(stopped(), "thaw"));
}

// --- Explosions and ice ---------------------------------------------------------

TEST_F(DrakeHazards, IceTakesTheBlastOnceAndALaterBlastKills) {
  floor_level();
  obj_drake* d = standing_drake();
  const rt::Handle h = d->handle();
  ASSERT_TRUE(use(d, tool_ice));
  step(5);
  blast_over(d);
  step();
  // The step in which the blast broke the ice. The protection up to first + 15 outlasts the rest
  // of that 12-step blast, so the same explosion cannot take the dragon after all.
  const int first = g().gamestep;
  ASSERT_TRUE(alive(h)) << "saved by its ice";
  EXPECT_EQ(d->var_frozen, 0) << "the ice broke in the same step";
  EXPECT_EQ(count<obj_icecrush>(), 1);
  EXPECT_EQ(d->var_shielded, first + 15);
  step(4);
  blast_over(d);  // over it from step first + 5 to first + 16
  while (g().gamestep < first + 15) {
    step();
    ASSERT_TRUE(alive(h)) << "step " << g().gamestep;
  }
  // The second blast is still burning when the protection ends, and it kills in the very next
  // step. Trap parts get to act one step later than that, as
  // ShieldLastsExactly240StepsAgainstTrapParts shows.
  step();
  EXPECT_EQ(g().gamestep, first + 16);
  EXPECT_FALSE(alive(h));
  EXPECT_EQ(count("obj_drake_dying2"), 1);
}

TEST_F(DrakeHazards, BlastOverDragons) {
  struct Case {
    bool shielded, frozen;
    bool survives, still_frozen;
  };
  // In the last case the shield covers the ice as well: the dragon is unhurt and stays frozen,
  // where without the shield the ice would be spent.
  for (const Case c :
       {Case{false, false, false, false}, Case{true, false, true, false}, Case{true, true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "shielded " << c.shielded << " frozen " << c.frozen);
    SetUp();
    floor_level();
    obj_drake* d = standing_drake();
    const rt::Handle h = d->handle();
    // apply() also takes a step. A taken tool sets toolused, which refuses further presses, so the
    // ice needs a new step before it can be used.
    if (c.shielded) apply(d, tool_shield);
    if (c.frozen) {
      ASSERT_TRUE(use(d, tool_ice));
    }
    blast_over(d);
    step(11);
    EXPECT_EQ(count<obj_effects_xplosion1>(), 1) << "an explosion lasts 12 steps";
    step();
    EXPECT_EQ(count<obj_effects_xplosion1>(), 0);
    EXPECT_EQ(alive(h), c.survives);
    if (c.survives) {
      EXPECT_EQ(d->var_frozen != 0, c.still_frozen);
    }
    EXPECT_EQ(count("obj_drake_dying2"), c.survives ? 0 : 1);
  }
}

// --- Ice -------------------------------------------------------------------------

TEST_F(DrakeHazards, FrozenThenThawingThenMelted) {
  floor_level();
  obj_drake* d = standing_drake();
  sounds();
  ASSERT_TRUE(use(d, tool_ice));
  const int s = g().gamestep;
  EXPECT_EQ(d->var_frozen, s + 300);
  EXPECT_EQ(d->art(), w().art("spr_drake_frozen"));
  EXPECT_TRUE(has(sounds(), "freeze"));
  const double x = d->x();
  int blink_steps = 0;
  std::string script;
  // Runs through step s + 299, the last one in ice. Up to s + 209 the frozen art shows with its
  // blinks; from s + 210 each step adds one digit of the thawing script, 90 in all.
  while (g().gamestep < s + 299) {
    step();
    EXPECT_EQ(d->x(), x) << "no walking in ice";
    if (g().gamestep < s + 210) {
      EXPECT_EQ(d->art(), w().art("spr_drake_frozen"));
      blink_steps += d->frame_index() == 1;
    } else {
      EXPECT_EQ(d->art(), w().art("spr_drake_partfrozen"));
      script += char('0' + d->frame_index());
    }
    if (g().gamestep == s + 210) {
      EXPECT_TRUE(has(sounds(), "thaw"));
    }
  }
  EXPECT_GT(blink_steps, 0);
  EXPECT_EQ(blink_steps % 3, 0) << "blinks last three steps";
  // The thawing script twice, then its first ten characters.
  const std::string pf = d->var_pfani_str;
  // Ninety digits are two rounds of 40 and 10 more, so the script starts over at its end and is
  // cut short by the melt.
  EXPECT_EQ(script, pf + pf + pf.substr(0, 10));
  EXPECT_EQ(count<obj_icecrush>(), 0);
  step();
  EXPECT_EQ(d->var_frozen, 0);
  EXPECT_EQ(count<obj_icecrush>(), 1);
  // One unit above the feet as they were before this step's push back up.
  EXPECT_EQ(w().first<obj_icecrush>()->y(), d->y() + 2.5 - 1);
  EXPECT_NEAR(d->x() - x, 1.6, 1e-9) << "it walks in the step the ice melts";
  EXPECT_EQ(d->art(), w().art("spr_drake_walk"));
}

TEST_F(DrakeHazards, WandOnAFrozenDragonRunsAfterTheMelt) {
  floor_level();
  obj_drake* d = standing_drake();
  ASSERT_TRUE(use(d, tool_ice));
  step();
  ASSERT_TRUE(use(d, tool_wand));
  EXPECT_TRUE(d->var_running);
  EXPECT_EQ(d->art(), w().art("spr_drake_frozen")) << "the ice still shows";
  EXPECT_EQ(count<obj_feedback_speedup>(), 1);
  step();
  ASSERT_TRUE(use(d, tool_pickaxe));
  // The pickaxe does not melt the ice itself: it moves the end to step 1, already past, so the
  // ordinary melt happens in the next step and gives way to running at 3 units instead of 1.6.
  EXPECT_EQ(d->var_frozen, 1);
  const double x = d->x();
  step();
  EXPECT_EQ(d->var_frozen, 0);
  EXPECT_EQ(d->art(), w().art("spr_drake_run"));
  EXPECT_NEAR(d->x() - x, 3, 1e-9);
}

// --- Tools ---------------------------------------------------------------------

TEST_F(DrakeHazards, ToolsAndTheirConditions) {
  enum Prep { none, frozen, jumping, falling, shielded, paused, used };
  struct Case {
    int tool;
    Prep prep;
    bool taken;
  };
  const Case cases[] = {
      {tool_wand, none, true},        {tool_wand, frozen, true},   {tool_shield, none, true},
      {tool_shield, shielded, false}, {tool_ice, none, true},      {tool_ice, frozen, false},
      {tool_ice, jumping, false},     {tool_pickaxe, none, false}, {tool_pickaxe, frozen, true},
      {tool_jump, none, true},        {tool_jump, jumping, false}, {tool_jump, falling, false},
      {tool_jump, frozen, false},     {tool_wrench, none, false},  {tool_box, none, false},
      {tool_wand, paused, false},     {tool_shield, used, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << " prep " << c.prep);
    SetUp();
    floor_level();
    obj_drake* d = standing_drake(300, 2);
    if (c.prep == frozen) apply(d, tool_ice);
    if (c.prep == jumping) apply(d, tool_jump);
    if (c.prep == shielded) apply(d, tool_shield);
    if (c.prep == falling) d->var_falling = 3;
    if (c.prep == paused) g().pause = true;
    if (c.prep == used) g().toolused = true;
    // Counted after the preparation, because a tool used there leaves a click feedback of its own.
    const int feedback = count<obj_clickfeedback>();
    EXPECT_EQ(use(d, c.tool), c.taken);
    // A refusal leaves toolused as it was, so it stays set in the case that began with it set.
    EXPECT_EQ(g().toolused, c.taken || c.prep == used);
    EXPECT_EQ(count<obj_clickfeedback>(), feedback + (c.taken ? 1 : 0));
    if (c.taken) {
      const auto all = w().all<obj_clickfeedback>();
      EXPECT_EQ(all.back()->x(), d->x() - 15) << "ahead of a dragon facing left";
      EXPECT_EQ(all.back()->y(), d->y() - 20);
    }
  }
}

TEST_F(DrakeHazards, WandTogglesRunningWithIconsAndSounds) {
  floor_level();
  for (int dir : {1, 2}) {
    SCOPED_TRACE(dir);
    obj_drake* d = standing_drake(300, dir);
    sounds();
    ASSERT_TRUE(use(d, tool_wand));
    EXPECT_TRUE(d->var_running);
    EXPECT_EQ(d->art(), w().art("spr_drake_run"));
    auto played = sounds();
    EXPECT_TRUE(has(played, "wand") && has(played, "speed_up"));
    step();
    auto* up = w().all<obj_feedback_speedup>().back();
    EXPECT_EQ(up->x(), d->x());
    EXPECT_EQ(up->y(), d->y() - 50);
    EXPECT_EQ(up->var_orientation, dir);
    ASSERT_TRUE(use(d, tool_wand));
    EXPECT_FALSE(d->var_running);
    EXPECT_EQ(d->art(), w().art("spr_drake_walk"));
    played = sounds();
    EXPECT_TRUE(has(played, "wand") && has(played, "slow_down"));
    step();
    auto* down = w().all<obj_feedback_slowdown>().back();
    EXPECT_EQ(down->x(), d->x() + (dir == 1 ? 5 : -5));
    EXPECT_EQ(down->y(), d->y() + (dir == 1 ? -48 : -50));
    // Icons run 24 frames, through a pause too.
    g().pause = true;
    // The step above was frame 1 of the icon's 24, so 23 paused frames bring it to its end.
    run->frames(23);
    EXPECT_EQ(count<obj_feedback_slowdown>(), 0);
    g().pause = false;
    w().destroy(d);
  }
}

TEST_F(DrakeHazards, ATapsIconAndFeedbackShowEveryFrameFromTheTapsFrame) {
  floor_level();
  obj_drake* d = standing_drake();
  g().activetool = tool_wand;
  g().tools[tool_wand] = 1;
  run->input(rt::InputEvent::Type::press, at(d).x, at(d).y - 20);
  std::vector<int> icon, feedback;
  // Forty frames must be more than either animation lasts, so that both lists end by themselves.
  // Comparing them with 0, 1, 2 and so on rules out a late start, a skipped frame and a frame
  // shown twice.
  for (int f = 0; f < 40; ++f) {
    step();
    for (const auto* e : w().all<obj_feedback_speedup>()) {
      if (icon.empty()) {
        EXPECT_EQ(e->y(), d->y() - 50) << "above the dragon from the first frame";
      }
      icon.push_back(e->frame_index());
    }
    for (const auto* e : w().all<obj_clickfeedback>()) feedback.push_back(e->frame_index());
  }
  ASSERT_EQ(g().tools[tool_wand], 0) << "the tap reached the dragon";
  std::vector<int> want_icon(obj_feedback_speedup::kLength), want_feedback(obj_clickfeedback::kLength);
  std::iota(want_icon.begin(), want_icon.end(), 0);
  std::iota(want_feedback.begin(), want_feedback.end(), 0);
  EXPECT_EQ(icon, want_icon);
  EXPECT_EQ(feedback, want_feedback);
}

TEST_F(DrakeHazards, PressOnTheClickAreaReachesTheDragonOnce) {
  floor_level();
  obj_drake* d = standing_drake();
  auto* area = w().get<obj_clickarea>(d->var_clickarea);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->x(), d->x());
  EXPECT_EQ(area->y(), d->y() - 22);
  EXPECT_EQ(area->var_width, 64);
  EXPECT_EQ(area->var_height, 44);
  g().activetool = tool_shield;
  const int shields = g().tools[tool_shield];
  // On its body (its art and its click area both pass it on) and at the
  // click area's corner, above the feet and beside the snout.
  run->input(rt::InputEvent::Type::press, at(d).x, d->y() - 20);
  step();
  // The press arrives twice, through the art and through the click area; once the first has been
  // taken, toolused and the running protection both refuse the second.
  EXPECT_EQ(g().tools[tool_shield], shields - 1) << "one piece for one press";
  EXPECT_NE(d->var_shielded, 0);
}

// --- Death -----------------------------------------------------------------------

TEST_F(DrakeHazards, EachDeathKindHasItsAnimation) {
  struct Case {
    int dieani;
    const char* kind;
    int length;
    const char* sound;
  };
  // var_dieani and the number in the kind's name do not match: 1 leads to dying3 and 3 to dying1.
  // A value outside 1 to 4, here 9, falls back to the one for 1.
  const Case cases[] = {{1, "obj_drake_dying3", 33, "death1"},
                        {2, "obj_drake_dying2", 37, "death2"},
                        {3, "obj_drake_dying1", 40, "death3"},
                        {4, "obj_drake_dying4", 14, "death4"},
                        {9, "obj_drake_dying3", 33, "death1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dieani);
    SetUp();
    floor_level();
    obj_drake* d = standing_drake(300, 2);
    const rt::Vec2 pos{d->x(), d->y()};
    sounds();
    // What every trap does.
    d->var_dieani = c.dieani;
    w().destroy(d);
    // The animation exists as soon as destroy() returns, before any step, and the dragon's place
    // was copied beforehand because d is gone by now.
    ASSERT_EQ(count(c.kind), 1);
    auto* dying = static_cast<obj_drake_dying*>(w().first(w().kinds().id(c.kind)));
    EXPECT_EQ(dying->x(), pos.x);
    EXPECT_EQ(dying->y(), pos.y);
    EXPECT_EQ(dying->var_dir, 2);
    EXPECT_EQ(dying->xscale(), -1);
    EXPECT_EQ(dying->frame_index(), 0);
    EXPECT_TRUE(has(sounds(), c.sound));
    ASSERT_NE(dying->art(), nullptr);
    EXPECT_EQ(dying->art()->frames, c.length);
    g().pause = true;
    step(5);
    EXPECT_EQ(dying->var_step, 0) << "stands still while paused";
    g().pause = false;
    int steps = 0;
    // Frame 0 shows before the first step and each step moves on by one. With length 14 that gives
    // frames 0 to 13 and removal in step 14, so dying may not be read after its last step.
    for (; steps < 60 && count(c.kind) == 1; ++steps) {
      step();
      if (count(c.kind)) {
        EXPECT_EQ(dying->frame_index(), steps + 1);
      }
    }
    EXPECT_EQ(steps, c.length);
  }
}

TEST_F(DrakeHazards, DyingAgainstWallsIsDrawnBehindThem) {
  // Posts 15 wide standing on the floor (top at 400); the dragon dies at x 300.
  struct Case {
    const char* where;
    std::string walls;
    bool behind;
  };
  const Case cases[] = {{"in the open", "", false},
                        {"wedged between two posts", "obj_wall_v5 265 325\r\nobj_wall_v5 320 325\r\n", true},
                        {"beside one post", "obj_wall_v5 321 325\r\n", true},
                        {"a post out of reach", "obj_wall_v5 360 325\r\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SetUp();
    floor_level(c.walls);
    // Placed right on the floor and killed without a step, so it is still at x 300. The near posts
    // then start 20 or 21 units to its right, or end 20 to its left; the one at 360 is too far.
    obj_drake* d = drake_at(300, 400);
    d->var_dieani = 1;
    w().destroy(d);
    auto* dying = static_cast<obj_drake_dying*>(w().first(w().kinds().id("obj_drake_dying3")));
    ASSERT_NE(dying, nullptr);
    // A greater depth is drawn further back, so behind the walls means between terrain and
    // terrain_back, still in front of the back layer.
    if (c.behind) {
      EXPECT_GT(dying->depth, depth::terrain) << "the posts cover it";
      EXPECT_LT(dying->depth, depth::terrain_back);
    } else {
      EXPECT_LE(dying->depth, depth::normal) << "drawn like its dragon, over the terrain";
    }
  }
}

TEST_F(DrakeHazards, LevelOutcomeWaitsForTheDyingAnimation) {
  // One dragon from a spawn point; no rescue, so no star.
  play("! editor\r\n! 900 t\r\n60 100 1 2 3 0 30 2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1\r\n" +
       row_of("obj_wall", 40, 400, 8) + "obj_spawn 300 250\r\n");
  obj_drake* d = nullptr;
  for (int i = 0; i < 40 && !d; ++i) {
    step();
    d = w().first<obj_drake>();
  }
  ASSERT_NE(d, nullptr);
  d->var_dieani = 4;
  w().destroy(d);
  // dying4 lasts 14 steps. The outcome is read before each of them and must still be running; it
  // is decided in the same step that removes the animation.
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(g().outcome, Outcome::running) << "after " << i - 1 << " steps";
    step();
  }
  EXPECT_EQ(count("obj_drake_dying4"), 0);
  EXPECT_EQ(g().outcome, Outcome::ood);
}

TEST_F(DrakeHazards, RemovalTakesShieldShadowClickAreaAndFloorLoops) {
  play(kManualHead + row_of("obj_wall_slowdown", 100, 400, 4));
  obj_drake* d = drake_at(200, 395);
  step(3);
  ASSERT_TRUE(use(d, tool_shield));
  step();
  sounds();
  ASSERT_EQ(count<obj_shield>(), 1);
  ASSERT_EQ(count<obj_drake_shadow>(), 1);
  ASSERT_EQ(count<obj_clickarea>(), 1);
  ASSERT_FALSE(d->var_snd_loop_slow.none());
  d->var_dieani = 1;
  w().destroy(d);
  // Counted right after destroy(), with no step between, so the dragon takes its companions along
  // itself and none is left for a frame.
  EXPECT_EQ(count<obj_shield>(), 0);
  EXPECT_EQ(count<obj_drake_shadow>(), 0);
  EXPECT_EQ(count<obj_clickarea>(), 0);
  sounds();
  EXPECT_TRUE(has(stopped(), "floor_slow_loop"));
}

// --- Sounds and drawing ------------------------------------------------------------

TEST_F(DrakeHazards, FloorLoopsStartOnceAndStopOffTheirFloor) {
  play(kManualHead + row_of("obj_wall_slowdown", 100, 400, 1) + row_of("obj_wall", 175, 400, 1) +
       row_of("obj_nwall_speedup", 250, 400, 2) + row_of("obj_elevator", 400, 400, 2));
  // The floor is slow from 100 to 175, plain to 250, fast to 400 and elevator from there on.
  // Stopping at 420 puts the dragon on the elevator, past every change.
  obj_drake* d = drake_at(130, 395);
  std::vector<std::string> started, ended;
  for (int i = 0; i < 600 && at(d).x < 420; ++i) {
    step();
    for (const auto& s : sounds()) started.push_back(s);
    // stopped() must follow sounds() in each round, as every call replaces the list of the one
    // before.
    for (const auto& s : stopped()) ended.push_back(s);
  }
  auto n = [](const std::vector<std::string>& v, const char* s) { return std::count(v.begin(), v.end(), s); };
  EXPECT_EQ(n(started, "floor_slow_loop"), 1);
  EXPECT_EQ(n(ended, "floor_slow_loop"), 1);
  EXPECT_EQ(n(started, "floor_fast_loop"), 1);
  EXPECT_EQ(n(ended, "floor_fast_loop"), 1) << "stopped on the elevator, which makes no sound";
  EXPECT_EQ(d->var_stayonobj, w().kinds().id("obj_elevator"));
}

TEST_F(DrakeHazards, FadesInOverItsFirstTwentyFramesEvenWhilePaused) {
  floor_level();
  obj_drake* d = drake_at(300, 395);
  g().pause = true;
  for (int f = 0; f < 25; ++f) {
    // Read before the frame runs: 0 at first, 0.5 at frame 10 and 1 from frame 20 on, the counter
    // holding at 20.
    EXPECT_NEAR(d->opacity(), std::min(f, 20) * 0.05, 1e-9) << "frame " << f;
    run->frame(true);
    EXPECT_EQ(d->var_spawned, std::min(f + 1, 20));
  }
}

TEST_F(DrakeHazards, SparklesInLessonLevelsForTheToolsThatFit) {
  struct Case {
    int level, tool;
    bool frozen, sparkles;
  };
  // Level 7 counts as a lesson level through StandInLesson, level 12 does not. The pickaxe fits
  // just a frozen dragon.
  const Case cases[] = {{7, tool_ice, false, true},      {7, tool_jump, false, true},   {7, tool_wrench, false, false},
                        {7, tool_pickaxe, false, false}, {7, tool_pickaxe, true, true}, {12, tool_ice, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " tool " << c.tool << " frozen " << c.frozen);
    SetUp();
    floor_level("", c.level);
    obj_drake* d = standing_drake();
    if (c.frozen) {
      ASSERT_TRUE(use(d, tool_ice));
    }
    g().activetool = c.tool;
    const int before = count("obj_tutorial_highlight");
    step(8);
    EXPECT_EQ(count("obj_tutorial_highlight") - before, c.sparkles ? 2 : 0) << "every fourth step";
  }
}

}  // namespace
}  // namespace cm::test
