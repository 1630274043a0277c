// The lessons' kit on its own: the finger's glide, the mini blade trap's
// rhythm and block, and the puppet dragons' frames.
#include <gtest/gtest.h>

#include <vector>

#include "shell/game_harness.h"
#include "tutorial/props.h"
#include "widgets/dim_overlay.h"
#include "widgets/feedback.h"

namespace cm {
namespace {

using test::GameRun;

// Plays single lesson props in a real game run and checks their positions, angles and art frames
// against numbers counted frame by frame. The fixture gives each test its own GameRun; SetUp stops
// a test whose game did not load and runs one frame before make() puts a prop into the world. From
// then on a test alternates run.frame() with checks. Props that are expected to vanish are
// followed by handle, since the world answers nullptr for one that has gone. The text test at the
// end builds its own runs, one for each language.
struct Kit : ::testing::Test {
  GameRun run;
  void SetUp() override {
    ASSERT_TRUE(run.loaded);
    run.frame();
  }
  template <class T>
  T* make(double x, double y) {
    return run.world.create<T>(x, y);
  }
};

TEST_F(Kit, TheFingerGlidesSlowQuickSlowAndRestsTenFramesPressedBeforeItArrives) {
  struct Glide {
    double tx, ty;
  };
  // From (100, 100): a long glide on both axes, a drop of 10 with no sideways move, the same
  // again, and one that goes 10 left and 300 down, so that a negative and a zero distance are
  // covered.
  for (const Glide& gl : {Glide{400, 300}, Glide{100, 110}, Glide{100, 110}, Glide{90, 400}}) {
    SCOPED_TRACE(std::to_string(gl.tx) + "," + std::to_string(gl.ty));
    auto* f = make<obj_tutobj_finger>(100, 100);
    const double sx = f->x(), sy = f->y();
    f->glide_to(gl.tx, gl.ty);
    std::vector<double> speeds;
    int pressed_on_target = 0, frames = 0;
    // The cap ends the loop for a finger that does not arrive; the check on arrived then fails
    // instead of the test hanging.
    while (f->arrived == 0 && frames < 400) {
      const double px = f->x(), py = f->y();
      run.frame();
      ++frames;
      // Never past the target, one axis at a time.
      EXPECT_LE(std::abs(gl.tx - f->x()), std::abs(gl.tx - px) + 1e-9);
      EXPECT_LE(std::abs(gl.ty - f->y()), std::abs(gl.ty - py) + 1e-9);
      // What is left times the whole way turns negative once the finger is past. From 100 to 90,
      // standing at 95 gives -5 * -10 = 50, while 89 would give 1 * -10 = -10.
      EXPECT_TRUE((gl.tx - f->x()) * (gl.tx - sx) >= -1e-9 && (gl.ty - f->y()) * (gl.ty - sy) >= -1e-9);
      speeds.push_back(std::abs(f->x() - px));
      if (f->x() == gl.tx && f->y() == gl.ty && f->frame_index() == 1) ++pressed_on_target;
    }
    ASSERT_EQ(f->arrived, 1);
    EXPECT_EQ(pressed_on_target, obj_tutobj_finger::kRestFrames) << "rests 10 frames, pressed";
    // Asking for var_step 0 finds a fresh ring. The third glide ends where the second did, so an
    // older ring at that point must not count.
    bool ring = false;
    for (rt::Entity* e : run.world.all())
      if (auto* c = dynamic_cast<obj_clickfeedback*>(e)) ring = ring || (c->x() == gl.tx && c->y() == gl.ty && c->var_step == 0);
    EXPECT_TRUE(ring) << "and leaves a tap ring";
    // speeds holds sideways movement only, so just the first glide, 300 units in x, is long enough
    // to show the curve.
    if (gl.tx - sx > 200) {
      const double top = *std::max_element(speeds.begin(), speeds.end());
      EXPECT_GT(top, 8) << "quick in the middle";
      EXPECT_LT(speeds.front(), 3) << "slow to start";
    }
    run.frame();
    EXPECT_EQ(f->frame_index(), 0) << "at rest it lifts";
    f->stay_pressed = 1;
    run.frame();
    EXPECT_EQ(f->frame_index(), 1) << "unless told to stay pressed";
    f->destroy();
  }
}

TEST_F(Kit, TheMiniBladeTrapSwingsOutRestsStrikesBackAndHoldsWhileBlocked) {
  auto* t = make<obj_tutorial_trap1>(200, 200);
  struct Stage {
    int until;  // frames from the start
    int dir;
    bool resting;
    double angle;
  };
  // Out by 2.1 degrees a frame to 90 (43 frames), 24 frames' rest, back by
  // 10.5 a frame to 0 (9 frames), 8 frames' rest.
  int frame = 0;
  // Takes a frame number counted from the start, not a number of frames to add, so the checks
  // below read as a timeline.
  auto step_to = [&](int f) {
    while (frame < f) run.frame(), ++frame;
  };
  // After 42 frames the angle is 88.2. The 43rd would make it 90.3 and is held at exactly 90, so
  // that check needs no tolerance.
  step_to(42);
  EXPECT_EQ(t->var_dir, 1);
  EXPECT_NEAR(t->var_angle, 42 * 2.1, 1e-9);
  step_to(43);
  EXPECT_EQ(t->var_angle, 90);
  EXPECT_EQ(t->var_dir, 2);
  step_to(43 + 24);
  EXPECT_EQ(t->var_angle, 90) << "resting raised";
  // Frame 68 is the first of the strike, at 79.5. The ninth, frame 76, would go below 0 (90 -
  // 94.5) and stops there.
  step_to(43 + 25);
  EXPECT_LT(t->var_angle, 90);
  step_to(43 + 25 + 8);
  EXPECT_EQ(t->var_angle, 0);
  EXPECT_EQ(t->var_dir, 1);
  step_to(43 + 25 + 8 + 8);
  EXPECT_EQ(t->var_angle, 0) << "resting down";
  step_to(43 + 25 + 8 + 9);
  EXPECT_NEAR(t->var_angle, 2.1, 1e-9) << "and out again";
  // Blocked, it holds its angle; the marker turns to its late look in the
  // last third and goes with the block.
  step_to(100);
  // Frame 100 is the 16th of the second swing, at about 33.6 degrees, so a held angle can't be
  // mistaken for one of the two rests.
  const double held = t->var_angle;
  t->block_for(t->var_screwdriver);
  auto* marker = make<obj_tutorial_blockedtrap>(t->x() + 30, t->y() + 10);
  marker->var_parent = t->handle();
  const rt::Art* early = marker->art();
  step_to(100 + 60);
  EXPECT_EQ(t->var_angle, held);
  EXPECT_EQ(marker->art(), early);
  step_to(100 + 70);
  EXPECT_NE(marker->art(), early) << "less than a third of the block left";
  // The handle is taken while the marker is still there; after its removal the raw pointer must
  // not be used.
  const rt::Handle mh = marker->handle();
  step_to(100 + 94);
  EXPECT_EQ(run.world.get(mh), nullptr) << "the marker goes with the block";
  EXPECT_EQ(t->var_blocked, 0);
  step_to(100 + 96);
  EXPECT_NE(t->var_angle, held) << "and it swings on";
  // Removing the trap takes its blade along.
  const rt::Handle blade = t->var_blade;
  ASSERT_NE(run.world.get(blade), nullptr);
  t->destroy();
  run.frame();
  EXPECT_EQ(run.world.get(blade), nullptr);
}

TEST_F(Kit, TheScratchingDragonScratchesThreeTimesMoreThenStandsStill) {
  auto* s = make<obj_tutorial_idiotdragon_scratching>(200, 200);
  std::vector<int> seen;
  for (int i = 0; i < 60; ++i) {
    run.frame();
    // Every second frame is sampled, so 60 frames give the 30 values below.
    if (i % 2 == 1) seen.push_back(s->frame_index());
  }
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(seen, expected);
}

TEST_F(Kit, ThePuppetBlinksHalfShutThenShutForSixFramesAndTakesItsShieldAlong) {
  auto* d = make<obj_tutorial_idiotdragon>(200, 200);
  // Read before the loop, because the puppet picks its next blink during it.
  const int blink = d->var_nextblink;
  EXPECT_GE(blink, 9);
  EXPECT_LE(blink, 12);
  std::vector<int> frames;
  for (int i = 1; i <= blink + 8; ++i) {
    run.frame();
    frames.push_back(d->frame_index());
  }
  for (int i = 1; i <= blink + 8; ++i) {
    // With a blink at 10 the eyes are half shut in frame 9, shut in 10 to 15, half shut in 16 and
    // open otherwise.
    const int want = i == blink - 1 || i == blink + 6 ? 1 : i >= blink && i < blink + 6 ? 2 : 0;
    EXPECT_EQ(frames[size_t(i - 1)], want) << "frame " << i;
  }
  EXPECT_GE(d->var_nextblink, blink + 7 + 17);
  EXPECT_LE(d->var_nextblink, blink + 7 + 40);
  auto* shield = make<obj_tutorial_shield>(0, 0);
  d->var_shieldobj = shield->handle();
  const rt::Handle sh = shield->handle();
  d->destroy();
  run.frame();
  EXPECT_EQ(run.world.get(sh), nullptr);
}

TEST_F(Kit, PropsTakeNoTapsAndHoldStillBehindALevelOverlay) {
  auto* ghost = make<obj_tutorial_ghost>(300, 300);
  auto* wall = make<obj_tutorial_wall>(100, 100);
  EXPECT_FALSE(ghost->collidable());
  EXPECT_FALSE(wall->collidable());
  run.frames(5);
  // Taken before the overlay exists, so these are the values it must freeze.
  const double x = ghost->x(), a = ghost->alpha;
  run.world.create<obj_pausemenu_black>(0, 0);
  run.frames(10);
  EXPECT_EQ(ghost->x(), x);
  EXPECT_EQ(ghost->alpha, a);
}

}  // namespace
}  // namespace cm

namespace cm {
namespace {

TEST(LessonTexts, EveryLessonTextAndTheButtonsCaptionsFitInBothLanguages) {
  for (const char* lang : {"en", "de"}) {
    rt::DisplayInfo display;
    display.language = lang;
    test::GameRun run(display);
    ASSERT_TRUE(run.loaded);
    rt::Painter& p = *run.world.painter;
    // The bubble's parchment inside its gold rim, around the text's middle
    // (110 units down): 460 wide, and 2 x 94 high.
    for (int key = 801; key <= 810; ++key) {
      const std::string& text = run.g.text(key);
      const rt::Vec2 size = p.text_size(text, font_medium);
      // An empty text would pass the upper limits, so it is ruled out first.
      EXPECT_GT(size.x, 0);
      EXPECT_LE(size.x, 460) << lang << " " << key << " \"" << text << "\"";
      EXPECT_LE(size.y, 188) << lang << " " << key << " \"" << text << "\"";
    }
    // Example and Go on the button's face.
    for (int key : {29, 30}) EXPECT_LE(p.text_size(run.g.text(key), font_large).x, 210) << lang << " " << key;
  }
}

}  // namespace
}  // namespace cm
