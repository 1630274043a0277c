// The start screen and its quit dialog, played through the real game.
#include "shell/start_screen.h"

#include <gtest/gtest.h>

#include "game_harness.h"
#include "shell/quit_dialog.h"

namespace cm {
namespace {

using test::GameRun;
using T = rt::InputEvent::Type;

constexpr double kPlayX = 512, kPlayY = 384 + 115;  // the Play button, in play-field units

TEST(StartScreen, OpensWithBackgroundLogoAndPlayInThatOrder) {
  GameRun run;
  ASSERT_TRUE(run.loaded);
  run.frame();
  EXPECT_EQ(run.world.screen(), rm_gamestart);
  const auto all = run.world.all();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->kind_name(), "obj_bg_gamestart");
  EXPECT_EQ(all[1]->kind_name(), "obj_logo");
  EXPECT_EQ(all[2]->kind_name(), "obj_startgame");
  EXPECT_DOUBLE_EQ(all[1]->y(), 35);
  EXPECT_DOUBLE_EQ(all[2]->y(), 384 + 115);
}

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
  EXPECT_EQ(run.world.count<obj_quit_confirm_yes>() + run.world.count<obj_quit_confirm_no>(), 0);
  run.back();
  EXPECT_TRUE(quit_dialog_open(run.world)) << "a further back key opens it again";
}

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
  const double ox = run.g.room_xoffset / run.g.U;
  auto centre = [&](rt::Entity* e) {
    const rt::Rect b = e->bounds();
    return rt::Vec2{(b.x0 + b.x1) / 2 - ox, (b.y0 + b.y1) / 2};
  };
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
    const int U = c.w / 1024;
    // The Play button is drawn where it stands; the corner shows the background.
    const rt::Color corner = run.screen->pixel(4 * U, 4 * U);
    const rt::Color button = run.screen->pixel(512 * U, (384 + 115) * U);
    EXPECT_NE(button, corner);
    run.back();
    run.frames(20);
    run.frame(true);
    const rt::Color dimmed = run.screen->pixel(4 * U, 4 * U);
    auto lum = [](rt::Color k) { return 0.3 * k.r + 0.59 * k.g + 0.11 * k.b; };
    EXPECT_NEAR(lum(dimmed), lum(corner) * 0.25, 3.0) << "three quarters black over the background";
  }
}

}  // namespace
}  // namespace cm
