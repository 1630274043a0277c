// Trapdoors, elevators and platforms: the swing, the shuttle, the wand's
// speeds and the wrench's 12-second block, and dragons riding and falling.
#include "traps/lift/lift.h"

#include "../trap_harness.h"

namespace cm {
namespace {

// Runs trapdoors, elevators and platforms on short level strings and compares their angle or
// position with exact step arithmetic. Every tap advances the clock by one step, and the expected
// numbers count that step. Lifts alternate between a run and a rest whose end is stored as an
// absolute game step; the wand changes the speed and the wrench sets a block. Later tests put a
// dragon on the moving part and check that it is carried, lowered or dropped.
class Lifts : public test::TrapTest {
 public:
  obj_drake* drake_at(double x, double y, int dir = 1) {
    auto* d = w().create<obj_drake>(x + ox(), y);
    d->var_dir = dir;
    d->set_scale(dir == 2 ? -1 : 1, 1);
    return d;
  }
  double px(const rt::Entity* e) const { return e->x() - ox(); }
};

TEST_F(Lifts, TrapdoorSwingsOpenAndShutWithTheWand) {
  play("obj_trapdoor_base 300 400\r\n");
  auto* base = w().first<obj_trapdoor_base>();
  auto* door = w().first<obj_trapdoor>();
  ASSERT_TRUE(base && door);
  EXPECT_DOUBLE_EQ(door->x() - ox(), 368);
  step(3);
  EXPECT_TRUE(sounds().empty()) << "a shut trapdoor makes no sound of itself";
  tap(tool_wand, base);  // step 4: opening, first step of the swing
  // Kept in a variable because reading the sounds also clears them, and two names are looked up.
  auto heard = sounds();
  EXPECT_TRUE(has(heard, "wand") && has(heard, "trapdoor_open"));
  // A swing of 90 degrees takes 12 steps of 7.5.
  EXPECT_DOUBLE_EQ(door->angle(), 7.5);
  EXPECT_FALSE(door->collidable()) << "open from the first step";
  step(5);
  EXPECT_DOUBLE_EQ(door->angle(), 45);
  tap(tool_wand, door);  // a press on the door reaches its trapdoor: closing
  EXPECT_TRUE(has(sounds(), "trapdoor_close"));
  // Closing starts at 90 - 7.5 even though the door had only reached 45, so an interrupted swing
  // jumps.
  EXPECT_DOUBLE_EQ(door->angle(), 82.5) << "the new swing starts from its own first angle";
  EXPECT_TRUE(door->collidable()) << "solid again from the first step of closing";
  // Eleven more steps of 7.5 take 82.5 down to 0.
  step(11);
  EXPECT_DOUBLE_EQ(door->angle(), 0);
  EXPECT_EQ(base->var_moved, 12);
  EXPECT_EQ(g().tools[tool_wand], 7);
}

TEST_F(Lifts, ATrapdoorThatStartsOpenSwingsOpenWithItsSound) {
  play("obj_trapdoor_base_open 300 400\r\n");
  auto* door = w().first<obj_trapdoor>();
  step();
  EXPECT_TRUE(has(sounds(), "trapdoor_open"));
  // The swing starts in step 1, so its twelfth step is step 12.
  until_step(12);
  EXPECT_DOUBLE_EQ(door->angle(), 90);
  EXPECT_TRUE(sounds().empty()) << "once only";
}

TEST_F(Lifts, DragonsFallThroughAnOpenTrapdoor) {
  play("obj_wall 150 400\r\nobj_trapdoor_base 225 400\r\nobj_wall 300 400\r\nobj_wall 225 600\r\n");
  obj_drake* d = drake_at(190, 400);
  step(10);
  EXPECT_NEAR(d->y(), 400, 2) << "walks over the shut door";
  tap(tool_wand, w().first<obj_trapdoor_base>());
  step(60);
  EXPECT_NEAR(d->y(), 600, 2) << "fell through to the floor below";
  // Staying left of 300 shows that it dropped through the gap and did not cross to the next wall.
  EXPECT_LT(px(d), 300);
}

TEST_F(Lifts, ElevatorAndPlatformShuttleAndRestAtEachEnd) {
  struct Case {
    const char* row;
    bool vertical;
    double distance;
    int way;  // +1 right/down, -1 left/up on screen for the first run
  };
  // The third number counts units of 15: -3 gives 45 and -29 gives 435, while leaving it out gives
  // 75. Its sign picks the direction, and a positive number means up for an elevator but right for
  // a platform.
  for (const Case& c :
       {Case{"obj_elevator 300 400\r\n", true, 75, -1}, Case{"obj_elevator 300 400 -3\r\n", true, 45, 1},
        Case{"obj_plattform 300 400\r\n", false, 75, 1}, Case{"obj_plattform 300 400 -29\r\n", false, 435, -1}}) {
    SCOPED_TRACE(c.row);
    // Each row needs a fresh level with the clock back at zero, since the checks use absolute
    // steps.
    SetUp();
    play(c.row);
    auto* lift = static_cast<Lift*>(w().first(w().kinds().id(c.vertical ? "obj_elevator" : "obj_plattform")));
    ASSERT_NE(lift, nullptr);
    EXPECT_DOUBLE_EQ(lift->var_distance, c.distance);
    const double start = c.vertical ? lift->y() : px(lift);
    // 75 units take 60 steps, 45 take 36 and 435 take 348.
    const int run = int(c.distance / 1.25);
    until_step(run);
    const double moved = (c.vertical ? lift->y() : px(lift)) - start;
    EXPECT_DOUBLE_EQ(moved, c.way * c.distance) << "a run takes distance / 1.25 steps";
    EXPECT_TRUE(lift->resting());
    EXPECT_EQ(lift->var_cd, run + 45) << "1.5 s at the fast speed";
    // The rest covers the steps up to run + 45, so this is the first step of the way back, 1.25
    // units in.
    until_step(run + 46);
    EXPECT_DOUBLE_EQ((c.vertical ? lift->y() : px(lift)) - start, c.way * (c.distance - 1.25)) << "and back";
  }
}

TEST_F(Lifts, WandSlowsTheRunAndTheNextRestIsTheLongOne) {
  play("obj_plattform 300 400\r\n");
  auto* p = w().first<obj_plattform>();
  until_step(10);
  tap(tool_wand, p->x() + 37.5 - ox(), p->y() + 54);  // the click area on the carriage
  EXPECT_DOUBLE_EQ(p->var_speed, 0.5);
  EXPECT_EQ(w().count<obj_feedback_slowdown>(), 1);
  // After 10 steps 12.5 units are done; the other 62.5 take about 125 steps at 0.5, so the limit
  // of 400 only stops a platform that never rests.
  for (int i = 0; i < 400 && !p->resting(); ++i) step();
  EXPECT_EQ(p->var_cd - g().gamestep, 90) << "3 s at the slow speed";
  step();
  EXPECT_TRUE(p->var_snd_loop.none()) << "the motor stops while it rests";
}

TEST_F(Lifts, WrenchStopsALiftFor12SecondsWithItsMarker) {
  play("obj_elevator 300 400 10\r\n");
  auto* e = w().first<obj_elevator>();
  until_step(19);
  tap(tool_wrench, e->x() + 37.5 - ox(), e->y() + 9);  // G = 20
  const int G = 20;
  EXPECT_EQ(e->var_blocked, G + 360);
  const double y = e->y();
  auto* m = w().first<obj_blockedtrap>();
  ASSERT_NE(m, nullptr);
  // Two thirds of the 360 steps are 240; the marker changes at G + 242.
  until_step(G + 241);
  EXPECT_FALSE(m->var_late);
  step();
  EXPECT_TRUE(m->var_late) << "last third of a 12-second block";
  until_step(G + 270);
  EXPECT_EQ(m->var_countdown_step, -1);
  step();
  EXPECT_EQ(m->var_countdown_step, 0) << "digits for the last three seconds";
  until_step(G + 328);
  // 31 steps of the block are left here, still too many for a new wrench.
  tap(tool_wrench, e->x() + 37.5 - ox(), e->y() + 9);  // G + 329: refused
  EXPECT_EQ(e->var_blocked, G + 360);
  until_step(G + 360);
  EXPECT_DOUBLE_EQ(e->y(), y) << "stood still all along";
  step();
  EXPECT_NE(e->y(), y) << "moves again";
  EXPECT_EQ(w().count<obj_blockedtrap>(), 0);
}

TEST_F(Lifts, AnElevatorLiftsTheDragonOnItAndLowersItAgain) {
  play("obj_elevator 300 400 4\r\n");  // 60 units up, then back
  auto* e = w().first<obj_elevator>();
  obj_drake* d = drake_at(337, 400);
  d->var_hspeed_walk = 1.0;  // slowed by 1 on the elevator: it stands
  until_step(48);            // the top: 60 units in 48 steps
  EXPECT_DOUBLE_EQ(e->y(), 340);
  EXPECT_NEAR(d->y(), e->y(), 2) << "rides up on the deck";
  // Up 48 steps, 45 of rest at the top, then 48 down.
  until_step(48 + 45 + 48);
  EXPECT_NEAR(d->y(), e->y(), 2) << "and down again";
  EXPECT_NEAR(e->y(), 400, 1.5);
}

TEST_F(Lifts, APlatformCarriesOnlyWhileItMoves) {
  // 20 units of 15 make a 300-unit run of 240 steps, so the platform is still moving throughout
  // the first measurement.
  play("obj_plattform 300 400 20\r\n");
  auto* p = w().first<obj_plattform>();
  obj_drake* d = drake_at(330, 400, 2);  // walking left, the platform runs right
  step(3);
  const double a = px(d);
  step(10);
  const double moving = px(d) - a;  // walks 1.6 - 1.25 - 0.5 a step
  // The sum is +0.15 a step: the dragon walks left yet drifts 1.5 to the right in ten steps.
  EXPECT_NEAR(moving, 10 * (-1.6 + 1.25 + 0.5), 0.3);
  tap(tool_wrench, p->x() + 37.5 - ox(), p->y() + 54);
  // Taken after the tap's own step, so the ten measured steps all fall within the block.
  const double b = px(d);
  step(10);
  EXPECT_NEAR(px(d) - b, -16, 0.3) << "a blocked platform is a plain floor";
}

}  // namespace
}  // namespace cm
