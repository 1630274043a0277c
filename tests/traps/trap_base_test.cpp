// The pattern every trap shares, on a small trap of the test's own: the step
// order with its two timers, the wrench block and its countdown marker, the
// wand's toggle, pauses, and one tool per game step.
#include "audio/sound_manager.h"
#include "trap_harness.h"
#include "widgets/feedback.h"
#include "widgets/highlight.h"

namespace cm {
namespace {

// Counts its cycle steps; takes the wand (toggle) and the wrench (common
// form); its cycle sound loops.
struct TestTrap : Trap {
  static constexpr const char* kName = "obj_test_trap";
  int cycles = 0, idles = 0;
  // Speed starts equal to var_speed1, so the first wand press moves it to 0.5 and the second back
  // to 2. The looping sound goes into var_snd, the voice that the block pauses and resumes.
  void on_create() override {
    set_shape_rect(rt::Rect{-20, -20, 20, 20});
    var_speed1 = 2, var_speed2 = 0.5, var_speed = 2;
    var_snd = play_sound(world(), Snd::elevator_loop, 1);
  }
  void cycle() override { ++cycles; }
  void idle_step() override { ++idles; }
  // wrench_ready() is what turns away a second wrench while a block still has more than 30 steps
  // to run; the wand has no such condition here.
  bool accepts(int tool) const override { return tool == tool_wand || (tool == tool_wrench && wrench_ready()); }
  void apply(int tool) override {
    if (tool == tool_wand) toggle_speed({0, -30});
    if (tool == tool_wrench) wrench_block({30, -30});
  }
  std::optional<rt::Vec2> feedback_at() const override { return rt::Vec2{x(), y()}; }
  // Separate from accepts(): the wrench works on this trap but draws no sparkles, and the last
  // test relies on that difference.
  bool sparkles_with(int tool) const override { return tool == tool_wand; }
  using Trap::end_block;
  using Trap::rest_steps;
};

class TrapBase : public test::TrapTest {
 public:
  // Registers the test's trap under its kName, so that the obj_test_trap rows given to play() can
  // build it.
  void stand_ins(rt::Kinds& k) override { k.add_stand_in<TestTrap>(); }
  TestTrap* trap() const { return w().first<TestTrap>(); }
  obj_blockedtrap* marker() const { return w().first<obj_blockedtrap>(); }
};

// The step that clears the timer also runs the cycle. Resting 10 steps from step 3 gives ten idle
// steps, 4 to 13, and the fourth cycle in step 14, with no empty step between.
TEST_F(TrapBase, ARestHoldsTheCycleAndEndsInTheStepThatClearsIt) {
  play("obj_test_trap 300 300\r\n");
  TestTrap* t = trap();
  step(3);
  EXPECT_EQ(t->cycles, 3);
  t->rest_steps(10);  // in step 3: idle in 4..13, acts in 14
  until_step(13);
  EXPECT_EQ(t->cycles, 3);
  EXPECT_EQ(t->idles, 10);
  EXPECT_NE(t->var_cd, 0);
  step();
  EXPECT_EQ(t->cycles, 4);
  EXPECT_EQ(t->var_cd, 0);
}

// The tap takes a game step itself, so stopping at 19 puts the wrench in step 20 and the end of
// the block at 500.
TEST_F(TrapBase, WrenchBlockFollowsItsTimeline) {
  play("obj_test_trap 300 300\r\n");
  TestTrap* t = trap();
  until_step(19);
  tap(tool_wrench, t);  // step G = 20
  const int G = 20;
  ASSERT_EQ(g().gamestep, G);
  EXPECT_EQ(t->var_blocked, G + 480);
  EXPECT_EQ(g().tools[tool_wrench], 8);
  ASSERT_NE(marker(), nullptr);
  EXPECT_TRUE(has(sounds(), "wrench"));
  EXPECT_EQ(run->screen->audio().take_ops().size(), 0u);
  const int cycles = t->cycles;
  struct Moment {
    int step;
    bool late;
    int digit;  // 0: none
  };
  // Neighbouring steps pin down each change from both sides: the marker turns late between G+321
  // and G+322, and the digits change at G+391, G+421 and G+451. Each digit lasts 30 steps, so the
  // last one ends with the block at G+480.
  for (const Moment& m : {Moment{G + 321, false, 0}, Moment{G + 322, true, 0}, Moment{G + 390, true, 0},
                          Moment{G + 391, true, 3}, Moment{G + 420, true, 3}, Moment{G + 421, true, 2},
                          Moment{G + 450, true, 2}, Moment{G + 451, true, 1}, Moment{G + 480, true, 1}}) {
    until_step(m.step);
    ASSERT_NE(marker(), nullptr) << m.step - G;
    EXPECT_EQ(marker()->var_late, m.late) << m.step - G;
    const int c = marker()->var_countdown_step;
    // A negative counter means that no digit shows yet. From 0 on, each range of 30 is one digit:
    // 29 still gives 3, 30 gives 2 and 60 gives 1.
    const int digit = c < 0 ? 0 : c < 30 ? 3 : c < 60 ? 2 : 1;
    EXPECT_EQ(digit, m.digit) << m.step - G;
  }
  EXPECT_EQ(t->cycles, cycles) << "blocked: the cycle stands";
  // The block holds through step 500 itself; step 501 is the first one past var_blocked.
  step();  // G + 481
  EXPECT_EQ(t->cycles, cycles + 1) << "acts again";
  EXPECT_EQ(marker(), nullptr) << "the marker goes in the same step";
}

TEST_F(TrapBase, WrenchAgainOnlyInTheBlocksLastSecondAndThenAFreshMarker) {
  play("obj_test_trap 300 300\r\n");
  TestTrap* t = trap();
  tap(tool_wrench, t);  // step 1: blocked to 481
  // Kept as a handle because the marker it names is destroyed later in the test; comparing handles
  // tells a replaced marker from one left in place.
  const rt::Handle first = t->var_smoke;
  until_step(449);
  tap(tool_wrench, t);  // step 450: 31 steps left
  EXPECT_EQ(t->var_smoke, first) << "refused with more than a second left";
  EXPECT_EQ(g().tools[tool_wrench], 8);
  tap(tool_wrench, t);  // step 451: exactly 30 left
  EXPECT_EQ(g().tools[tool_wrench], 7);
  EXPECT_NE(t->var_smoke, first);
  EXPECT_EQ(w().count<obj_blockedtrap>(), 1) << "the old marker is gone";
  // The new block counts in full from the second press and drops what was left of the old one:
  // 931, not 481 + 480 = 961.
  EXPECT_EQ(t->var_blocked, 451 + 480);
  step();
  EXPECT_EQ(marker()->var_countdown_step, -1) << "no digits until the new block's last three seconds";
  EXPECT_FALSE(marker()->var_late);
}

TEST_F(TrapBase, TheCycleSoundWaitsOutTheBlock) {
  play("obj_test_trap 300 300\r\n");
  TestTrap* t = trap();
  tap(tool_wrench, t);
  EXPECT_TRUE(has(sounds(rt::AudioOp::Kind::pause), "elevator_loop"));
  // Removing the marker and resuming the sound are separate moments: the marker goes inside this
  // call, while the loop resumes only when the trap next acts, hence the step() before that check.
  t->end_block();  // as the drop weight's wand does
  EXPECT_EQ(marker(), nullptr) << "ending the block early removes the marker at once";
  step();
  EXPECT_TRUE(has(sounds(rt::AudioOp::Kind::resume), "elevator_loop")) << "resumed in the first step it acts";
  EXPECT_TRUE(t->var_snd_wrench.none()) << "and the wrench sound stops";
}

// The sound and the feedback follow the direction of the change: 2 to 0.5 plays slow_down, 0.5 to
// 2 plays speed_up.
TEST_F(TrapBase, WandTogglesBetweenItsTwoSettings) {
  play("obj_test_trap 300 300\r\n");
  TestTrap* t = trap();
  tap(tool_wand, t);
  EXPECT_DOUBLE_EQ(t->var_speed, 0.5);
  auto heard = sounds();
  EXPECT_TRUE(has(heard, "wand") && has(heard, "slow_down")) << "slower";
  EXPECT_EQ(w().count<obj_feedback_slowdown>(), 1);
  EXPECT_EQ(w().count<obj_clickfeedback>(), 1);
  tap(tool_wand, t);
  EXPECT_DOUBLE_EQ(t->var_speed, 2);
  heard = sounds();
  EXPECT_TRUE(has(heard, "speed_up"));
  EXPECT_EQ(w().count<obj_feedback_speedup>(), 1);
}

TEST_F(TrapBase, OneToolPerStepAndNothingWhilePaused) {
  play("obj_test_trap 300 300\r\nobj_test_trap 300 300\r\n");
  auto traps = w().all<TestTrap>();
  ASSERT_EQ(traps.size(), 2u);
  tap(tool_wand, traps[0]);  // one press over both
  EXPECT_EQ(g().tools[tool_wand], 8) << "at most one tool per game step";
  // The sum accepts either trap as the one that took the wand, so the test does not depend on
  // which of two overlapping traps is asked first.
  EXPECT_EQ(int(traps[0]->var_speed == 0.5) + int(traps[1]->var_speed == 0.5), 1);

  g().pause = true;
  const int step_before = g().gamestep, cycles = traps[0]->cycles;
  // A rest of one step is the shortest there is; if timers ran during a pause, the five steps
  // below would clear it.
  traps[0]->rest_steps(1);
  tap(tool_wrench, traps[0]);
  step(5);
  EXPECT_EQ(g().tools[tool_wrench], 9) << "taps are ignored while paused";
  EXPECT_EQ(g().gamestep, step_before) << "the clock stands";
  EXPECT_NE(traps[0]->var_cd, 0) << "timers do not run out";
  EXPECT_EQ(traps[0]->cycles, cycles);
  EXPECT_EQ(traps[0]->idles, 0);

  g().pause = false;
  step();
  obj_drake* d = w().create<obj_drake>(traps[0]->x(), traps[0]->y() + 10);  // a dragon walking past the trap
  d->var_vspeed = 0;
  // Read just before the press, so the check measures this one tap whatever was spent earlier.
  const int wands = g().tools[tool_wand];
  tap(tool_wand, traps[0]->x() - ox(), traps[0]->y() - 5);  // over both
  EXPECT_EQ(g().tools[tool_wand], wands - 1) << "the dragon and the trap share one tool a step";

  // The trap accepts only wand and wrench, so a shield pressed on it passes to the dragon standing
  // there.
  tap(tool_shield, traps[0]);
  EXPECT_EQ(g().tools[tool_shield], 8) << "the shield went to the dragon, not the trap";
}

TEST_F(TrapBase, SparklesOnlyInLessonLevelsForItsTools) {
  play("obj_test_trap 300 300\r\n");
  g().activetool = tool_wand;
  step(8);
  EXPECT_EQ(w().count<obj_tutorial_highlight>(), 0) << "not a lesson level";
  g().lvl_settings.lvl_tutorial = "obj_tutorial1";
  step(8);
  EXPECT_GT(w().count<obj_tutorial_highlight>(), 0);
  // Taken while the wand is still active. After the switch no new sparkles should come, and 40
  // steps let old ones run out, so the count must fall below this.
  const int n = w().count<obj_tutorial_highlight>();
  g().activetool = tool_wrench;
  step(40);
  EXPECT_LT(w().count<obj_tutorial_highlight>(), n) << "the wrench is not this trap's sparkle tool";
}

}  // namespace
}  // namespace cm
