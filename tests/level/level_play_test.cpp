// A level built and run: construction order and placement, the clock,
// spawning, the four outcomes, boxes, breakable walls and exits.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../shell/game_harness.h"
#include "dragon/drake_ties.h"
#include "dragon/terrain.h"
#include "hud/countdown.h"
#include "level/level_clock.h"
#include "level/load_level.h"
#include "widgets/clickarea.h"

namespace cm {
namespace {

// Stands in for the dragon in this process: records where it appeared.
struct SpawnedDrake : GameEntity {
  // Shares the dragon's kind name, so a spawn point that asks for "obj_drake" gets this recorder
  // instead.
  static constexpr const char* kName = "obj_drake";
  // One list for the whole process, outliving the world of a single test. It has to be cleared
  // before a new count begins, as SetUp and the interval test do.
  static std::vector<rt::Vec2>& spawned() {
    static std::vector<rt::Vec2> v;
    return v;
  }
  void on_create() override { spawned().push_back({x(), y()}); }
};

// An explosion that lasts 12 steps over a square.
// The lesson of level 7, so that level counts as a lesson level.
struct obj_tutorial7 : GameEntity {
  static constexpr const char* kName = "obj_tutorial7";
};

struct TestBlast : GameEntity {
  static constexpr const char* kName = "obj_effects_xplosion1";
  // Counted down once a step, with removal on the step that reaches 0. A test may lower it right
  // after creation to end the blast sooner.
  int life = 12;
  void on_create() override { set_shape_rect(rt::Rect{-20, -20, 20, 20}); }
  void on_step() override {
    if (--life <= 0) destroy();
  }
};

// A fixture that cannot be opened comes back as an empty string, so the failure shows up later, in
// the checks on the level built from it.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kHead = "! editor\r\n! 900 test\r\n";
// Ends with its line break, so rows can be appended directly. Tests below count on its 90 seconds,
// 10 seconds between dragons, 5 free dragons and 3 free pickaxes.
const std::string kParams = "90 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8 2\r\n";

class LevelPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    SpawnedDrake::spawned().clear();
    run = std::make_unique<test::GameRun>(rt::DisplayInfo{}, [](rt::Kinds& k) {
      k.add_stand_in<SpawnedDrake>();
      k.add_stand_in<TestBlast>("", {kDrakeBlast});
      k.add_stand_in<obj_tutorial7>();
    });
    run->frame();
  }
  // Returns with the start countdown over and gamestep at 1: the hold frames do not advance the
  // clock, the last frame does. Step numbers in the tests build on this.
  void start(const std::string& text, int n = 900) {
    start_level_text(run->world, run->g, n, text);
    run->frames(kStartHoldFrames);  // the start countdown holds the level
    run->frame();
  }
  // Play-field position of an entity.
  rt::Vec2 at(const rt::Entity* e) const { return {e->x() - g().room_xoffset / g().U, e->y()}; }
  Globals& g() const { return run->g; }
  rt::World& w() const { return run->world; }
  std::unique_ptr<test::GameRun> run;
};

TEST_F(LevelPlay, RowsAreCreatedLastToFirstAtTheirTopLeftCorner) {
  start(fixture("two_spawns.txt"));
  ASSERT_EQ(w().screen(), rm_lvl);
  const auto spawns = w().all<obj_spawn>();
  ASSERT_EQ(spawns.size(), 2u);
  const rt::Art* art = spawns[0]->art();
  // A row names the top left corner, while an entity's position is its art's origin, so the origin
  // offset is added. Without art the two coincide.
  const double ox = art ? art->ox : 0, oy = art ? art->oy : 0;
  EXPECT_EQ(at(spawns[0]).x, 400 + ox) << "the later row is the older entity";
  EXPECT_EQ(at(spawns[1]).x, 100 + ox);
  EXPECT_EQ(at(spawns[1]).y, 100 + oy);
  // The backdrop, the room assets and the stats come before anything from the rows; all() lists
  // entities oldest first.
  const auto all = w().all();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[0]->kind_name(), "obj_bg_lvl");
  EXPECT_EQ(all[1]->kind_name(), "obj_game_room_assets");
  EXPECT_EQ(all[2]->kind_name(), "obj_stats");
}

TEST_F(LevelPlay, FirstDragonAtStepSixThenSpawnPointsTakeTurns) {
  start(fixture("two_spawns.txt"));
  const auto spawns = w().all<obj_spawn>();  // collected in creation order: B (400), then A (100)
  std::vector<int> steps;
  size_t seen = 0;
  // Dragons are due at steps 6, 306, 606, 906 and 1206, so 1300 frames leave room for the fifth.
  // The outcome check ends the loop early if the level finishes.
  for (int f = 0; f < 1300 && g().outcome == Outcome::running; ++f) {
    run->frame();
    if (SpawnedDrake::spawned().size() > seen) {
      seen = SpawnedDrake::spawned().size();
      steps.push_back(g().gamestep);
    }
  }
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0], 6);
  EXPECT_EQ(steps[1], 306) << "every 10 seconds";
  const auto& at_ = SpawnedDrake::spawned();
  for (size_t i = 0; i < 5; ++i) {
    const rt::Entity* point = spawns[i % 2];
    EXPECT_EQ(at_[i].x, point->x() - 15) << "dragon " << i;
    EXPECT_EQ(at_[i].y, point->y() + 50) << "dragon " << i;
  }
  EXPECT_EQ(g().tools[tool_dragons], 0);
}

// At 30 steps a second, 83 tenths are 8.3 * 30 = 249 steps. 8.3 has no exact binary form, so the
// gap is checked between all five dragons to catch an interval that slips by a step now and then.
TEST_F(LevelPlay, SpawnIntervalIsAWholeNumberOfSteps) {
  struct Case {
    int tenths;  // field 1 of the parameter line
    int steps;   // between two dragons
  };
  for (const Case c : {Case{83, 249}, Case{100, 300}, Case{4, 12}, Case{150, 450}, Case{7, 21}}) {
    SCOPED_TRACE(c.tenths);
    // Without this the dragons of the previous case would count as new ones on the first frames
    // and record wrong steps.
    SpawnedDrake::spawned().clear();
    start(kHead + "90 " + std::to_string(c.tenths) + " 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8 2\r\n" +
          "obj_spawn 100 100\r\n");
    std::vector<int> steps;
    for (int f = 0; f < 2400 && steps.size() < 5; ++f) {
      run->frame();
      if (SpawnedDrake::spawned().size() > steps.size()) steps.push_back(g().gamestep);
    }
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0], 6);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], c.steps) << "dragon " << i;
  }
}

// Rows are built from the last up, so the spawn points arise as obj_spawn2 at 600, obj_spawn at
// 400, obj_spawn2 at 100. Collecting by design moves obj_spawn to the front and keeps creation
// order within obj_spawn2, which puts 600 second.
TEST_F(LevelPlay, FirstDesignIsCollectedFirstWhateverTheOrder) {
  start(kHead + kParams + "obj_spawn2 100 100\r\nobj_spawn 400 100\r\nobj_spawn2 600 100\r\nobj_exit 600 490\r\n");
  run->frames(8);
  ASSERT_EQ(g().spawn_points, 3);
  EXPECT_EQ(w().get(g().spawn_point[0])->kind_name(), "obj_spawn");
  EXPECT_EQ(w().get(g().spawn_point[1])->kind_name(), "obj_spawn2");
  EXPECT_EQ(at(w().get(g().spawn_point[1])).x,
            600 + (w().get(g().spawn_point[1])->art() ? w().get(g().spawn_point[1])->art()->ox : 0));
  ASSERT_EQ(SpawnedDrake::spawned().size(), 1u);
  const rt::Entity* first = w().get(g().spawn_point[0]);
  EXPECT_EQ(SpawnedDrake::spawned()[0].x, first->x() - 15);
}

TEST_F(LevelPlay, StartSpendsALifeAndAppliesTheBooster) {
  struct Case {
    int stars, lives_before;
    bool booster;
    int lives_after, seconds, dragons;
    bool clock_reset;
  };
  // A life is spent below three stars, even on a level already won with two. The booster turns 90
  // seconds into 113, 5 dragons into 8 and 3 pickaxes into 6, whether or not a life was spent.
  const Case cases[] = {
      {0, 5, false, 4, 90, 5, false},
      {2, 5, false, 4, 90, 5, false},
      {3, 5, true, 5, 113, 8, true},  // three stars: free, and 5 lives restart the clock
      {0, 3, true, 2, 113, 8, false},
  };
  for (const Case& c : cases) {
    g().status_stars[900] = c.stars;
    g().status_booster[900] = c.booster;
    g().lives = c.lives_before;
    // A marker value: any other number after the start means the life clock was restarted.
    g().status_gotlastlive = 12345;
    start(fixture("two_spawns.txt"));
    EXPECT_EQ(g().lives, c.lives_after);
    EXPECT_EQ(g().maxstep, c.seconds * 30);
    EXPECT_EQ(g().tools[tool_dragons], c.dragons);
    EXPECT_EQ(g().tools[tool_pickaxe], c.booster ? 6 : 3);
    EXPECT_EQ(g().status_gotlastlive != 12345, c.clock_reset);
    EXPECT_EQ(g().lvl_settings.t_free[tool_dragons], 5) << "the record keeps its own copy";
  }
}

TEST_F(LevelPlay, EndsInEachOfItsFourWays) {
  // 1 second, one dragon.
  const std::string quick = kHead + "1 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 1 8 2\r\nobj_spawn 100 100\r\n";
  // Rescues are written before every frame, so the outcome depends on the number given here.
  // Dragons are removed only after step 6, when the single one has appeared; the 100 frames
  // outlast the level's 30 steps.
  auto play = [&](int rescued, bool kill_dragons) {
    start(quick);
    for (int f = 0; f < 100 && g().outcome == Outcome::running; ++f) {
      g().rescued = rescued;
      if (kill_dragons && g().gamestep > 6)
        for (auto* d : w().all(w().kinds().id("obj_drake"))) w().destroy(d);
      run->frame();
    }
    return g().outcome;
  };
  EXPECT_EQ(play(1, false), Outcome::win) << "time up with a star";
  EXPECT_EQ(play(0, false), Outcome::notime);
  EXPECT_EQ(play(2, true), Outcome::win) << "dragons used up with stars";
  EXPECT_EQ(play(0, true), Outcome::ood);
  EXPECT_TRUE(g().pause);
  // Refers to the last play, where the only dragon was removed soon after step 6, so the level
  // ended well short of its 30 steps.
  EXPECT_LT(g().gamestep, 30) << "out of dragons before time ran out";
}

TEST_F(LevelPlay, ClockFreezesAtTimeUp) {
  start(kHead + "1 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 1 8 2\r\nobj_spawn 100 100\r\n");
  // Ten frames more than the 30 steps of a one second level, so a clock that ran on would show.
  run->frames(40);
  EXPECT_EQ(g().gamestep, 30);
  EXPECT_TRUE(g().pause);
  EXPECT_TRUE(g().toolused) << "no tool may act once time is up";
}

TEST_F(LevelPlay, BoxTakesOneHitPerExplosionAndFallsApartOnTime) {
  start(kHead + kParams + "obj_blocktool 300 300\r\nobj_spawn 100 100\r\n");
  auto* box = w().first<obj_blocktool>();
  ASSERT_NE(box, nullptr);
  // The box is deleted during the test, which leaves the pointer dangling. The handle can still be
  // asked afterwards and then gives null.
  const rt::Handle h = box->handle();
  auto blast = [&] { w().create<TestBlast>(box->x(), box->y()); };
  // Gets past the first twelve steps, in which boxes take no damage.
  run->frames(20);
  blast();
  // Two frames longer than a blast lives. It overlaps the box for many steps yet adds one damage,
  // and it is gone before the next blast starts.
  run->frames(14);  // the whole explosion over the box
  EXPECT_EQ(box->var_damage, 1);
  EXPECT_EQ(box->frame(), 1) << "the cracked frame";
  blast();
  run->frames(14);
  EXPECT_EQ(box->var_damage, 2);
  blast();
  run->frame();
  EXPECT_TRUE(box->var_destroy);
  g().pause = true;  // doomed boxes fall apart while paused too
  // The doomed box stands for eight more frames and is replaced by its remains on the ninth.
  for (int i = 0; i < 8; ++i) {
    run->frame();
    EXPECT_NE(w().get(h), nullptr) << "still standing after " << i + 1 << " steps";
  }
  run->frame();
  EXPECT_EQ(w().get(h), nullptr);
  EXPECT_EQ(w().count<obj_blocktool_crush>(), 1);
}

TEST_F(LevelPlay, NoBoxDamageInTheFirstTwelveSteps) {
  start(kHead + kParams + "obj_blocktool 300 300\r\nobj_spawn 100 100\r\n");
  auto* box = w().first<obj_blocktool>();
  ASSERT_EQ(g().gamestep, 1);
  w().create<TestBlast>(box->x(), box->y())->life = 11;  // over the box in steps 2 to 12
  // Outlasts the blast, so the zero damage below covers its whole life, not just the start.
  run->frames(14);
  EXPECT_EQ(w().count<TestBlast>(), 0);
  EXPECT_EQ(box->var_damage, 0);
}

TEST_F(LevelPlay, PickaxeBreaksWallsAndBoxesOnlyWhenItMay) {
  start(kHead + kParams + "obj_wall_breakable 200 400\r\nobj_blocktool 500 300\r\nobj_spawn 100 100\r\n");
  auto* wall = w().first<obj_wall_breakable>();
  auto* box = w().first<obj_blocktool>();
  ASSERT_TRUE(wall && box);
  // Both pieces are deleted on a successful hit, so the later checks go through handles and not
  // the pointers.
  const rt::Handle hw = wall->handle(), hb = box->handle();
  g().activetool = tool_pickaxe;
  g().pause = true;
  wall->on_press();
  EXPECT_NE(w().get(hw), nullptr) << "paused: nothing happens";
  EXPECT_EQ(g().tools[tool_pickaxe], 3);
  g().pause = false;
  // Through its click area: a press just above the thin piece still reaches it.
  run->input(rt::InputEvent::Type::press, 200 + 37, 400 - 10);
  run->frame();
  EXPECT_EQ(w().get(hw), nullptr);
  EXPECT_EQ(g().tools[tool_pickaxe], 2);
  EXPECT_EQ(w().count<obj_wall_breakable_broken>(), 1);
  EXPECT_EQ(w().count<obj_clickarea>(), 0) << "the click area went with its wall";
  // The pickaxe works once per step across all targets. The frame that broke the wall used it up,
  // and the next frame frees it again: the count goes 3, 2, 1.
  box->on_press();  // same step: the pickaxe was used already
  EXPECT_NE(w().get(hb), nullptr);
  run->frame();
  box->on_press();
  EXPECT_EQ(w().get(hb), nullptr);
  EXPECT_EQ(g().tools[tool_pickaxe], 1);
  run->frames(13);
  EXPECT_EQ(w().count<obj_wall_breakable_broken>() + w().count<obj_blocktool_crush>(), 0) << "remains are gone";
}

TEST_F(LevelPlay, RemainsShowEveryFrameOnceFromTheFrameThatMadeThem) {
  struct Case {
    const char* what;
    const char* piece;    // a row at 300 300
    const char* remains;  // the kind it leaves
    bool pickaxe;         // tapped with the pickaxe, else a doomed box
    int first, last;      // frames shown, one a step
  };
  // A box's remains start at frame 1 and a wall's at frame 0, so a box shows 11 frames, the flat
  // wall 12 and the upright wall 10.
  const Case cases[] = {
      {"flat wall, pickaxe", "obj_wall_breakable", obj_wall_breakable_broken::kName, true, 0, 11},
      {"upright wall, pickaxe", "obj_vwall_breakable", obj_vwall_breakable_broken::kName, true, 0, 9},
      {"box, pickaxe", "obj_blocktool", obj_blocktool_crush::kName, true, 1, 11},
      {"box, third hit", "obj_blocktool", obj_blocktool_crush::kName, false, 1, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(kHead + kParams + c.piece + " 300 300\r\nobj_spawn 100 100\r\n");
    rt::Entity* piece = w().first(w().kinds().id(c.piece));
    ASSERT_NE(piece, nullptr);
    const rt::KindId remains = w().kinds().id(c.remains);
    if (c.pickaxe) {
      g().activetool = tool_pickaxe;
      const rt::Rect b = piece->bounds();
      // Presses are given in play-field coordinates, so the room offset is taken off the world
      // position, as in at().
      run->input(rt::InputEvent::Type::press, (b.x0 + b.x1) / 2 - g().room_xoffset / g().U, (b.y0 + b.y1) / 2);
    } else {
      // Dooms the box directly, skipping the three hits. It still stands for its delay, so the
      // remains appear some frames later.
      static_cast<obj_blocktool*>(piece)->var_destroy = true;
    }
    std::vector<int> shown, want;
    // Waits for the remains to appear, then runs until they are gone; 40 frames is the cap if
    // either fails to happen.
    for (int f = 0; f < 40 && (shown.empty() || w().count(remains) > 0); ++f) {
      run->frame();
      // Adds one entry per piece of remains, so a second piece or a repeated frame would break the
      // comparison too.
      for (const rt::Entity* e : w().all(remains)) shown.push_back(e->frame_index());
    }
    for (int i = c.first; i <= c.last; ++i) want.push_back(i);
    EXPECT_EQ(shown, want);
  }
}

TEST_F(LevelPlay, MirroredExitCoversTheSameArea) {
  start(kHead + kParams + "obj_exit 300 300\r\nobj_exit_right 300 500\r\nobj_spawn 100 100\r\n");
  const auto exits = w().all<obj_exit>();
  ASSERT_EQ(exits.size(), 2u);
  const obj_exit* right = exits[0];  // the later row comes first
  const obj_exit* left = exits[1];
  EXPECT_EQ(right->var_orientation, 2);
  EXPECT_EQ(left->var_orientation, 1);
  const rt::Rect a = left->bounds(), b = right->bounds();
  // The area checks need the art's size. The skip leaves the test here, with the orientations
  // already checked.
  if (!left->art()) GTEST_SKIP() << "no exit art";
  EXPECT_DOUBLE_EQ(a.x0, b.x0);
  EXPECT_DOUBLE_EQ(a.x1, b.x1);
  EXPECT_EQ(w().count<obj_exit_front>(), 2);
  const rt::Entity* front = w().get(left->var_frontobj);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->y(), left->y() + 45);
}

TEST(LevelStatus, LockedOpenAndCompleted) {
  Globals g;
  struct Case {
    int level, prev_stars, stars, status;
  };
  // The status is -1 while the level before has no stars, otherwise the level's own stars. Level 1
  // has no level before it and is open from the start: with 0 stars it gives 0, where level 5
  // gives -1.
  for (const Case& c : {Case{1, 0, 0, 0}, Case{5, 0, 0, -1}, Case{5, 2, 3, 3}, Case{5, 1, 0, 0}, Case{1, 0, 2, 2}}) {
    // The record is shared by all cases, so stars left from the last one could unlock a level.
    g.status_stars.fill(0);
    if (c.level > 1) g.status_stars[size_t(c.level - 1)] = c.prev_stars;
    g.status_stars[size_t(c.level)] = c.stars;
    EXPECT_EQ(get_lvl_status(g, c.level), c.status) << c.level;
  }
}

// The level is still selected although there is nothing to build; the player gets a message in
// place of a room.
TEST_F(LevelPlay, LevelWithoutDefinitionShowsTheMessage) {
  load_level(w(), g(), 61);
  EXPECT_TRUE(w().message_showing());
  EXPECT_EQ(w().message()->text, "Level noch nicht gebaut :)");
  EXPECT_EQ(g().selected_lvl, 61);
}

TEST_F(LevelPlay, ALevelFolderReplacesTheBuiltInLevels) {
  const std::string text = kHead + kParams + "obj_spawn 100 100\r\n";
  // Nothing is read from disk here: the set is filled by hand, and a folder name in it is what
  // puts it ahead of the built-in levels.
  g().levels.dir = "designer";
  g().levels.texts[2] = text;
  load_level(w(), g(), 2);
  EXPECT_FALSE(w().message_showing());
  EXPECT_EQ(g().selected_lvl_markup, text);
  // A level the folder lacks has no definition, whatever is built in.
  load_level(w(), g(), 1);
  EXPECT_TRUE(w().message_showing());
  EXPECT_EQ(w().message()->text, "Level noch nicht gebaut :)");
  EXPECT_EQ(g().selected_lvl_markup, text) << "left as it was";
}

}  // namespace
}  // namespace cm

namespace cm {
namespace {

TEST_F(LevelPlay, PickaxeTargetsSparkleInLessonLevelsOnly) {
  const std::string text =
      kHead + kParams + "obj_wall_breakable 200 400\r\nobj_blocktool 500 300\r\nobj_spawn 100 100\r\n";
  for (int level : {7, 11}) {
    start(text, level);
    g().activetool = tool_pickaxe;
    run->frames(8);
    const int sparkles = w().count(w().kinds().id("obj_tutorial_highlight"));
    if (level == 7) {
      // Eight frames hold two rounds of sparkles, and each round gives one to the wall and one to
      // the box: 2 * 2 = 4.
      EXPECT_EQ(sparkles, 4) << "wall and box, every fourth step";
      g().pause = true;
      run->frames(8);
      EXPECT_EQ(w().count(w().kinds().id("obj_tutorial_highlight")), 4) << "none while paused";
      g().pause = false;
      // Putting the pickaxe away stops new sparkles, so 41 frames are enough for the last of them
      // to fade.
      g().activetool = tool_none;
      run->frames(41);
      EXPECT_EQ(w().count(w().kinds().id("obj_tutorial_highlight")), 0) << "each fades out in 40 frames";
    } else {
      EXPECT_EQ(sparkles, 0) << "no lesson, no sparkles";
    }
  }
}

}  // namespace
}  // namespace cm
