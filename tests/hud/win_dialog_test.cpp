// The win dialog: what a win changes, the star gate it finds, its stars and
// fireworks, and the requests its buttons leave for the level map.
#include "hud/win_dialog.h"

#include <gtest/gtest.h>

#include "level/level_clock.h"
#include "level/level_format.h"
#include "menu/menu_harness.h"

namespace cm {
namespace {

using test::MenuRun;

// A gate counts as opened when the old total is below its need and the new one reaches it. The
// cases fit 27 stars per ten levels: 25 to 28 passes 27 for level 10, while 27 to 30 starts on it
// and opens nothing. 0 to 81 passes several needs and gives the lowest gate.
TEST(WinDialog, GateOpenedIsTheFirstNeedTheTotalPassed) {
  struct Case {
    int from, to, gate;
  } cases[] = {{25, 28, 10}, {52, 55, 20}, {26, 27, 10}, {27, 30, 0}, {0, 81, 10},
               {161, 162, 60}, {160, 161, 0}, {53, 54, 20}, {134, 137, 50}};
  for (const Case& c : cases) EXPECT_EQ(gate_opened(c.from, c.to, 60), c.gate) << c.from << " -> " << c.to;
  // 162 is the need of level 60, but with 50 as the last level that gate does not exist.
  EXPECT_EQ(gate_opened(159, 162, 50), 0) << "no gate past the last level";
}

// A level ready to be won: level `lvl` selected with thresholds 1, 2, 3.
void won_with(MenuRun& run, int lvl, int rescued) {
  run.g.selected_lvl = lvl;
  run.g.lvl_settings = level_settings(run.g.levels.texts.at(1), lvl, run.world.kinds());
  run.g.rescued = rescued;
}

// The total grows only by the gain over the old best: two to three stars takes 100 to 101. One
// star over a best of two leaves best and total alone yet still gives a life back; a level already
// at three stars gives none. Lives stop at five.
TEST(WinDialog, ScoringLifeBackBestAndGate) {
  struct Case {
    const char* what;
    int lvl, best, rescued, lives, total;
    int lives_after, best_after, total_after, animate, gate;
  } cases[] = {
      {"one star where two are saved", 12, 2, 1, 4, 30, 5, 2, 30, 0, 0},
      {"first win with three stars, 25 to 28", 9, 0, 3, 4, 25, 5, 3, 28, 9, 10},
      {"52 to 55 opens level 20's gate, not 10's", 19, 0, 3, 4, 52, 5, 3, 55, 19, 20},
      {"a three-star replay gives no life back", 7, 3, 3, 4, 40, 4, 3, 40, 0, 0},
      {"full lives stay five", 5, 0, 2, 5, 0, 5, 2, 2, 5, 0},
      {"two to three stars", 30, 2, 3, 3, 100, 4, 3, 101, 30, 0},
      {"the last gate", 59, 0, 3, 2, 159, 3, 3, 162, 59, 60},
  };
  for (const Case& c : cases) {
    MenuRun run;
    // Only the level under test gets a best. The total is set by hand and need not match the sum
    // of the stars.
    run.g.status_stars.fill(0);
    run.g.status_stars[size_t(c.lvl)] = c.best;
    run.g.status_totalstars = c.total;
    run.g.lives = c.lives;
    won_with(run, c.lvl, c.rescued);
    const int stars = record_win(run.world, run.g);
    // With thresholds 1, 2, 3 the stars equal the number of dragons rescued.
    EXPECT_EQ(stars, c.rescued) << c.what;
    EXPECT_EQ(run.g.lives, c.lives_after) << c.what;
    EXPECT_EQ(run.g.status_stars[size_t(c.lvl)], c.best_after) << c.what;
    EXPECT_EQ(run.g.status_totalstars, c.total_after) << c.what;
    EXPECT_EQ(run.g.menu_animate_lvl, c.animate) << c.what;
    EXPECT_EQ(run.g.menu_release_lock_lvl, c.gate) << c.what;
    // The same results must be in the saved progress, not just in the running state.
    const Progress saved = run.saved();
    EXPECT_EQ(saved.lives, c.lives_after) << c.what << ": saved";
    EXPECT_EQ(saved.stars[size_t(c.lvl)], c.best_after) << c.what << ": saved";
  }
}

// Wins level `lvl` on the level screen and returns its dialog.
obj_win* win_level(MenuRun& run, int lvl, int rescued) {
  // The selection has to be in place before start_lvl, which is given only the world and the
  // globals.
  won_with(run, lvl, rescued);
  start_lvl(run.world, run.g);
  run.frame();
  // Set again after the start, so the count is right at the frame that ends the level.
  run.g.rescued = rescued;
  // Puts the step limit at the present step, so the next frame ends the level and brings up the
  // dialog.
  run.g.maxstep = run.g.gamestep;
  run.frame();
  return run.world.first<obj_win>();
}

// Both buttons lead to the map screen and leave their wish in the globals. Play again asks for the
// same level without a page change; next asks for the following level and its page, but only if
// that level exists and has no stars yet.
TEST(WinDialog, ButtonsLeaveTheMapItsRequests) {
  struct Case {
    const char* what;
    int lvl;
    bool next_button;  // else "Play again"
    int next_stars;    // the level after it
    int autostart, page;  // 0, 0: "Level select" goes to the map alone
  } cases[] = {
      {"play again", 12, false, 0, 12, 0},
      {"next of 25 opens page 2 and level 26", 25, true, 0, 26, 2},
      {"next of 11", 11, true, 0, 12, 1},
      {"next level already has stars", 12, true, 2, 0, 0},
      {"after the last level", 60, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MenuRun run;
    // For level 60 this writes slot 61, so the star array needs room past the last level.
    run.g.status_stars[size_t(c.lvl + 1)] = c.next_stars;
    run.g.status_stars[size_t(c.lvl - 1)] = 1;
    auto* win = win_level(run, c.lvl, 2);
    ASSERT_NE(win, nullptr) << c.what;
    run.frame(true);
    rt::Entity* button = c.next_button ? run.world.get(win->var_startnextlvl) : run.world.get(win->var_playagainobj);
    ASSERT_NE(button, nullptr);
    run.tap_on(button);
    EXPECT_EQ(run.world.screen(), rm_menu) << c.what;
    EXPECT_EQ(run.g.menu_autostart_lvl, c.autostart) << c.what;
    EXPECT_EQ(run.g.menu_change_page, c.page) << c.what;
    EXPECT_EQ(run.g.menu_animate_lvl, c.lvl) << c.what << ": the new best is animated";
  }
}

// Two rescued give two gold stars and a grey one to their right. After 12 frames only the first
// has begun to move; 60 frames later all three rest on their last frame.
TEST(WinDialog, StarsAppearTwelveFramesApartAndHoldTheirLastFrame) {
  MenuRun run;
  auto* win = win_level(run, 1, 2);
  ASSERT_NE(win, nullptr);
  const auto gold = run.world.all<obj_win_star_gold>();
  const auto grey = run.world.all<obj_win_star_grey>();
  ASSERT_EQ(gold.size(), 2u);
  ASSERT_EQ(grey.size(), 1u);
  EXPECT_GT(grey[0]->x(), gold[1]->x());
  EXPECT_DOUBLE_EQ(gold[1]->x() - gold[0]->x(), obj_win::kStarPitch);
  // Each shows its first frame until its delay is over.
  run.frames(12);
  EXPECT_GT(gold[0]->frame_index(), 0);
  EXPECT_EQ(gold[1]->frame_index(), 0);
  EXPECT_EQ(grey[0]->frame_index(), 0);
  run.frames(60);
  EXPECT_EQ(gold[0]->frame_index(), obj_win_star_gold::kLast);
  EXPECT_EQ(gold[1]->frame_index(), obj_win_star_gold::kLast);
  EXPECT_EQ(grey[0]->frame_index(), obj_win_star_grey::kLast);
}

// Checked on every one of 150 frames: the number of outer fireworks never drops, so each one that
// burns out has to start over. The inner bursts do not continue and are smaller, and their lower
// depth draws them in front.
TEST(WinDialog, FiveFireworksKeepGoingEachWithItsInnerBurst) {
  MenuRun run;
  ASSERT_NE(win_level(run, 1, 3), nullptr);
  int inner_seen = 0;
  for (int f = 0; f < 150; ++f) {
    run.frame();
    int outer = 0;
    for (obj_win_firework* fw : run.world.all<obj_win_firework>()) {
      if (!fw->var_is_inner) {
        ++outer;
        EXPECT_TRUE(fw->var_continue);
        continue;
      }
      EXPECT_FALSE(fw->var_continue);
      EXPECT_DOUBLE_EQ(fw->xscale(), 0.6);
      EXPECT_LT(fw->depth, depth::dialog_button + 6) << "in front of its outer burst";
      // The step passes -2 once in a burst's life, so each inner burst is counted a single time.
      if (fw->var_step == -2) ++inner_seen;  // made this frame, at -3
    }
    EXPECT_EQ(outer, obj_win::kFireworks) << "frame " << f;
  }
  EXPECT_GT(inner_seen, 10);
}

TEST(WinDialog, TheFireworkSoundGoesWithTheDialog) {
  MenuRun run;
  auto* win = win_level(run, 1, 3);
  ASSERT_NE(win, nullptr);
  ASSERT_FALSE(win->var_snd_firework.none());
  // The index is copied first, because the dialog must not be read after it is destroyed.
  const int index = win->var_snd_firework.index;
  // Destroyed directly, without a button press, so stopping the sound has to be part of the
  // dialog's own removal.
  run.world.destroy(win);
  EXPECT_EQ(run.g.sound_states[size_t(index)], SoundState::stopped);
}

}  // namespace
}  // namespace cm
