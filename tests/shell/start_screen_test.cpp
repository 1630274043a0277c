// The start screen and its quit dialog, played through the real game.
#include "shell/start_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_harness.h"
#include "shell/quit_dialog.h"

namespace cm {
namespace {

using test::GameRun;
using T = rt::InputEvent::Type;

// Without the display's side offset: GameRun::input adds room_xoffset / U to x, so the same
// numbers hit the button on a display of any shape.
constexpr double kPlayX = 512, kPlayY = 384 + 115;  // the Play button, in play-field units

TEST(StartScreen, OpensWithBackgroundLogoAndPlayInThatOrder) {
  GameRun run;
  ASSERT_TRUE(run.loaded);
  run.frame();
  EXPECT_EQ(run.world.screen(), rm_gamestart);
  const auto all = run.world.all();
  // An ASSERT, because the lines below index three entries.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->kind_name(), "obj_bg_gamestart");
  EXPECT_EQ(all[1]->kind_name(), "obj_logo");
  EXPECT_EQ(all[2]->kind_name(), "obj_startgame");
  EXPECT_DOUBLE_EQ(all[1]->y(), 35);
  EXPECT_DOUBLE_EQ(all[2]->y(), 384 + 115);
}

// Follows one press that slides off the button and is let go outside, then a whole tap on it.
// Input is only queued by run.input; the frame after it is what lets the button react, so each
// step needs its own.
TEST(StartScreen, PlayGoesToTheMapOnlyWhenReleasedOverIt) {
  GameRun run;
  run.frame();
  auto* play = run.world.first<obj_startgame>();
  ASSERT_NE(play, nullptr);
  run.input(T::press, kPlayX, kPlayY);
  run.frame();
  EXPECT_EQ(play->frame_index(), 1) << "pressed frame";
  run.input(T::move, kPlayX, kPlayY + 300);
  run.frame();
  EXPECT_EQ(play->frame_index(), 0) << "pointer left: normal frame";
  run.input(T::release, kPlayX, kPlayY + 300);
  run.frame();
  EXPECT_EQ(run.world.screen(), rm_gamestart);
  // The earlier press must leave nothing behind: a fresh press and release over the button still
  // work.
  run.tap(kPlayX, kPlayY);
  EXPECT_EQ(run.world.screen(), rm_menu);
}

TEST(StartScreen, BackKeyOpensAndClosesTheQuitDialog) {
  GameRun run;
  run.frame();
  run.back();
  ASSERT_TRUE(quit_dialog_open(run.world));
  EXPECT_EQ(run.world.count<obj_quit_confirm>(), 1);
  EXPECT_EQ(run.world.count<obj_quit_confirm_yes>(), 1);
  EXPECT_EQ(run.world.count<obj_quit_confirm_no>(), 1);

  // Covered: the Play button neither reacts nor shows.
  run.tap(kPlayX, kPlayY);
  EXPECT_EQ(run.world.screen(), rm_gamestart);
  EXPECT_TRUE(quit_dialog_open(run.world));

  run.back();
  EXPECT_FALSE(quit_dialog_open(run.world)) << "back closes the dialog and does not reopen it";
  // Counts cannot be negative, so a sum of 0 shows that both buttons went with the panel.
  EXPECT_EQ(run.world.count<obj_quit_confirm_yes>() + run.world.count<obj_quit_confirm_no>(), 0);
  run.back();
  EXPECT_TRUE(quit_dialog_open(run.world)) << "a further back key opens it again";
}

// The overlay gains 0.05 a frame. back() runs one frame, giving 0.05; nine more make 10 x 0.05 =
// 0.5; thirty more would pass 1, but it stops at 0.75, which it reaches on frame 15. The small
// tolerance takes up the rounding of repeated additions.
TEST(StartScreen, DimOverlayFadesInToThreeQuarters) {
  GameRun run;
  run.frame();
  run.back();
  auto* black = run.world.first<obj_quit_black>();
  ASSERT_NE(black, nullptr);
  EXPECT_NEAR(black->opacity(), 0.05, 1e-9);
  run.frames(9);
  EXPECT_NEAR(black->opacity(), 0.5, 1e-9);
  run.frames(30);
  EXPECT_NEAR(black->opacity(), 0.75, 1e-9);
}

TEST(StartScreen, ContinueClosesAndQuitEnds) {
  GameRun run;
  run.frame();
  run.back();
  auto* panel = run.world.first<obj_quit_confirm>();
  auto* no = run.world.first<obj_quit_confirm_no>();
  auto* yes = run.world.first<obj_quit_confirm_yes>();
  ASSERT_TRUE(panel && no && yes);
  // The same shift that GameRun::input adds. Bounds are in room coordinates, so it is taken off
  // here and the tap lands back on the button's real centre.
  const double ox = run.g.room_xoffset / run.g.U;
  auto centre = [&](rt::Entity* e) {
    const rt::Rect b = e->bounds();
    return rt::Vec2{(b.x0 + b.x1) / 2 - ox, (b.y0 + b.y1) / 2};
  };
  // Both centres are worked out while the first dialog is open. The later tap on Quit goes to a
  // second dialog, so it uses the saved point and not the first dialog's entities, and relies on
  // both dialogs being laid out alike.
  const rt::Vec2 c_no = centre(no), c_yes = centre(yes);
  run.tap(c_no.x, c_no.y);
  EXPECT_FALSE(quit_dialog_open(run.world));
  EXPECT_EQ(run.world.screen(), rm_gamestart);
  EXPECT_FALSE(run.world.quit_requested());

  run.back();
  run.tap(c_yes.x, c_yes.y);
  EXPECT_TRUE(run.world.quit_requested());
}

TEST(StartScreen, DrawnPicturesAtBothDensities) {
  struct Case {
    rt::DisplayInfo display;
    int w, h;
  };
  for (const Case& c : {Case{{1024, 768, rt::PlatformKind::desktop, "en", ""}, 1024, 768},
                        Case{{2048, 1536, rt::PlatformKind::ios, "en", ""}, 2048, 1536}}) {
    GameRun run(c.display);
    ASSERT_TRUE(run.screen->ok());
    run.frame(true);
    // 1 at 1024 wide and 2 at 2048, which turns play-field units into screen pixels. Both displays
    // are 4:3, so no side offset comes into it.
    const int U = c.w / 1024;
    // The Play button is drawn where it stands; the corner shows the background.
    const rt::Color corner = run.screen->pixel(4 * U, 4 * U);
    const rt::Color button = run.screen->pixel(512 * U, (384 + 115) * U);
    EXPECT_NE(button, corner);
    run.back();
    // With the frame in back() and the drawn one below, the overlay has had 22 frames, more than
    // the 15 it needs to reach its full 0.75.
    run.frames(20);
    run.frame(true);
    const rt::Color dimmed = run.screen->pixel(4 * U, 4 * U);
    auto lum = [](rt::Color k) { return 0.3 * k.r + 0.59 * k.g + 0.11 * k.b; };
    // Black at 0.75 lets a quarter of the background through: a brightness of 80 should come out
    // near 20. The margin of 3 allows for colours being rounded to whole steps.
    EXPECT_NEAR(lum(dimmed), lum(corner) * 0.25, 3.0) << "three quarters black over the background";
  }
}

// The box an art's drawn pixels cover, placed and scaled about its origin.
rt::Rect drawn_box(const rt::Art* art, int frame, double x, double y, double scale) {
  // The box is in the art's own pixels, so the origin is subtracted before scaling and the
  // position added last. With x = 500, ox = 50, a left edge at 10 and scale 0.75, the result is
  // 500 + (10 - 50) x 0.75 = 470.
  const rt::Rect& b = art->mask(frame).bbox();
  return {x + (b.x0 - art->ox) * scale, y + (b.y0 - art->oy) * scale, x + (b.x1 - art->ox) * scale,
          y + (b.y1 - art->oy) * scale};
}

// Touching an edge still counts as inside.
bool inside(const rt::Rect& r, double w, double h) { return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= w && r.y1 <= h; }

TEST(StartScreen, LogoPlayDragonsAndGoldStayOnEveryDisplay) {
  using P = rt::PlatformKind;
  struct Case {
    const char* name;
    rt::DisplayInfo display;
  };
  const Case cases[] = {
      {"4:3", {1024, 768, P::desktop, "en", ""}},          {"4:3 high density", {2048, 1536, P::ios, "en", ""}},
      {"1332 x 768", {1332, 768, P::android, "en", ""}},   {"16:9", {1366, 768, P::android, "en", ""}},
      {"19.5:9", {1664, 768, P::android, "en", ""}},       {"19.5:9 phone", {2532, 1170, P::ios, "en", ""}},
      {"21:9", {2560, 1080, P::android, "en", ""}},        {"3:4 portrait", {768, 1024, P::ios, "en", ""}},
      {"9:19.5 portrait", {1170, 2532, P::ios, "en", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run(c.display);
    run.frame();
    // Positions are compared with the room's size, not the display's, since the two can differ: a
    // 768x1024 display has a 1152x1536 screen.
    const double w = run.world.room_w(), h = run.world.room_h();
    auto* bg = run.world.first<obj_bg_gamestart>();
    auto* logo = run.world.first<obj_logo>();
    auto* play = run.world.first<obj_startgame>();
    ASSERT_TRUE(bg && logo && play);
    const std::vector<StartPiece> pieces = bg->pieces();
    // The loop below takes the first two pieces, the dragon and then the hoard; figures keeps that
    // order.
    ASSERT_GE(pieces.size(), 2u);
    std::vector<rt::Rect> figures;
    for (int i = 0; i < 2; ++i) {
      const StartPiece& f = pieces[size_t(i)];
      // Has to stop the test here, as drawn_box reads through the pointer.
      ASSERT_NE(f.art, nullptr);
      figures.push_back(drawn_box(f.art, f.frame, f.x, f.y, f.scale));
      EXPECT_TRUE(inside(figures.back(), w, h)) << (i == 0 ? "the dragon" : "the hoard") << " is cut off";
      EXPECT_GE(f.scale, 0.75) << "still a good size, if a little smaller on the narrowest phones";
    }
    // The horizontal scale stands for both directions, so this box fits only a logo scaled evenly.
    const rt::Rect logo_box = drawn_box(logo->art(), 0, logo->x(), logo->y(), logo->xscale());
    EXPECT_TRUE(inside(logo_box, w, h)) << "the logo is cut off";
    EXPECT_TRUE(inside(play->bounds(), w, h)) << "Play is cut off";
    EXPECT_FALSE(figures[0].overlaps(figures[1])) << "the figures overlap";
    for (const rt::Rect& f : figures) {
      EXPECT_FALSE(f.overlaps(play->bounds())) << "a figure covers Play";
      EXPECT_FALSE(f.overlaps(logo_box)) << "a figure covers the logo";
    }
  }
}

TEST(StartScreen, TorchesAndTheSleepersZsMove) {
  GameRun run;
  run.frame(true);
  // Copies the pixels row by row, leaving out the right and bottom edges. It has to be a copy,
  // because the next drawn frame replaces the picture.
  auto capture = [&](const rt::Rect& r) {
    std::vector<rt::Color> px;
    for (int y = int(r.y0); y < int(r.y1); ++y)
      for (int x = int(r.x0); x < int(r.x1); ++x) px.push_back(run.screen->pixel(x, y));
    return px;
  };
  // On a 4:3 display: the flames and embers over both sconces, and the air
  // above the sleeping dragon on the gold.
  const rt::Rect left_torch{206, 190, 266, 356}, right_torch{758, 190, 818, 356}, zs{740, 470, 860, 620};
  const auto a_left = capture(left_torch), a_right = capture(right_torch), a_zs = capture(zs);
  // These frames run without drawing; time moves on for the animations, and only the frame that is
  // compared gets drawn.
  run.frames(88);
  run.frame(true);  // frame 90
  // Counts pixels that differ, a true comparison adding 1. Both lists must come from the same
  // rectangle, so that equal indexes mean the same spot.
  auto changed = [](const std::vector<rt::Color>& a, const std::vector<rt::Color>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  };
  // A torch area holds 60 x 166 = 9960 pixels, so over 100 means about one in a hundred changed,
  // more than a few stray pixels would give.
  EXPECT_GT(changed(a_left, capture(left_torch)), 100);
  EXPECT_GT(changed(a_right, capture(right_torch)), 100);
  EXPECT_GT(changed(a_zs, capture(zs)), 100);
}

}  // namespace
}  // namespace cm
