// A failed attempt's dialogs and the pause menu: which dialog a loss opens,
// purchases at exactly their price and one coin short, the ways out to the
// map, and the pause menu's switches and Continue.
#include "hud/fail_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/screen_names.h"
#include "hud/countdown.h"
#include "hud/lost_life.h"
#include "hud/pause_menu.h"
#include "hud/win_dialog.h"
#include "level/load_level.h"
#include "menu/menu_harness.h"
#include "persistence/settings_file.h"
#include "widgets/dim_overlay.h"

namespace cm {
namespace {

using test::MenuRun;

// Plays one fixture level as level 12, makes the attempt fail or pauses it, then follows the
// player's ways on: buy more, restart, exit or continue. A test builds a fresh MenuRun, calls
// play() to get past the countdown, and then lose() or the back key to open a dialog, in that
// order. Taps go through the run like a player's, and results are read from the globals, the
// entities and the saved files. Stars decide the way out: below three a heart rises before the
// map, with three the map opens at once.
constexpr int kLevel = 12;  // below three stars unless a case says so

std::string fixture() {
  std::ifstream in(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/fail_dialogs.txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

enum class Loss { time, dragons };

// The fixture level running as level 12 past its countdown.
void play(MenuRun& run, int best = 0, int coins = 10) {
  // Set before the level starts, because the start takes a life when best is below three.
  run.g.status_stars[size_t(kLevel)] = best;
  run.g.status_coins = coins;
  start_level_text(run.world, run.g, kLevel, fixture());
  run.world.settle();
  run.frames(kStartHoldFrames + 1);
  // One frame after the hold the clock has made its first step. A fatal failure here ends only
  // this helper, not the calling test.
  ASSERT_EQ(run.g.gamestep, 1);
}

// Ends the attempt without a star: the clock runs out, or the last dragon
// is gone with none to come.
void lose(MenuRun& run, Loss how) {
  if (how == Loss::time) {
    // No time left, without playing the level out. The new limit equals the current step, which is
    // 1 right after play().
    run.g.maxstep = run.g.gamestep;
  } else {
    // Both parts are needed: with dragons still in the tool count more could come, and the attempt
    // would not be lost.
    run.g.tools[tool_dragons] = 0;
    for (rt::Entity* d : run.world.all(run.world.kinds().id("obj_drake"))) run.world.destroy(d);
  }
  run.frame();
  run.frames(20);  // the overlay fades in
}

// Null once the dialog is closed, which the purchase cases use to tell that a buy went through.
FailDialog* dialog_of(MenuRun& run, Loss how) {
  if (how == Loss::time) return run.world.first<obj_notime>();
  return run.world.first<obj_ood>();
}

rt::Entity* purchase_of(MenuRun& run, Loss how) {
  if (how == Loss::time) return run.world.get(run.world.first<obj_notime>()->var_buytime);
  return run.world.get(run.world.first<obj_ood>()->var_rebuy);
}

// Reads the stored file and not the globals, so it shows what was really written. A file that
// cannot be read gives -1, which matches neither 0 nor 1.
int settings_value(MenuRun& run, const char* key) {
  std::vector<uint8_t> bytes;
  if (!run.world.storage.read(kSettingsFile, bytes)) return -1;
  const Settings s = parse_settings(std::string(bytes.begin(), bytes.end()), 3);
  return key == key_sound ? s.sound : s.music;
}

TEST(FailDialogs, ALossOpensItsOwnDialogOnce) {
  for (Loss how : {Loss::time, Loss::dragons}) {
    const char* what = how == Loss::time ? "out of time" : "out of dragons";
    MenuRun run;
    play(run);
    // lose() sets the limit to the current step when time runs out, so this is the value expected
    // afterwards.
    const int maxstep = run.g.gamestep;
    lose(run, how);
    EXPECT_EQ(run.world.count<obj_notime>(), how == Loss::time ? 1 : 0) << what;
    EXPECT_EQ(run.world.count<obj_ood>(), how == Loss::dragons ? 1 : 0) << what;
    EXPECT_EQ(run.world.count<obj_win>(), 0) << what;
    EXPECT_TRUE(run.g.pause) << what;
    FailDialog* d = dialog_of(run, how);
    ASSERT_NE(d, nullptr) << what;
    EXPECT_FALSE(d->var_snd_fail.none()) << what << ": the jingle plays";
    EXPECT_EQ(run.g.sound_states[size_t(d->var_snd_fail.index)], SoundState::started) << what;
    // Running out of dragons extends the clock when the dialog opens: 600 + 1350 = 1950 steps, at
    // 30 a second. Running out of time adds nothing until the player pays.
    if (how == Loss::dragons)
      EXPECT_EQ(run.g.maxstep, 20 * 30 + 45 * 30) << "the clock has its 45 seconds, bought or not";
    else
      EXPECT_EQ(run.g.maxstep, maxstep);
    // The losing condition still holds while the dialog is up, so a repeated opening would show as
    // a second dialog here.
    run.frames(30);
    EXPECT_EQ(run.world.count<obj_notime>() + run.world.count<obj_ood>(), 1) << what << ": still one";
  }
}

TEST(FailDialogs, TheDragonsDialogShowsTheStandardSetInRowsOfFour) {
  MenuRun run;
  run.g.status_booster[size_t(kLevel)] = 1;  // the attempt runs on the booster's set
  play(run);
  lose(run, Loss::dragons);
  auto* d = run.world.first<obj_ood>();
  ASSERT_NE(d, nullptr);
  // Wands 2, wrenches 1, ice 1, boxes 1, pickaxes 1, dragons 3: no shields, no jumps.
  const int amounts[] = {2, 1, 1, 1, 1, 3};
  ASSERT_EQ(d->var_toolobj.size(), std::size(amounts));
  const auto* first = run.world.get(d->var_toolobj[0]);
  for (size_t i = 0; i < std::size(amounts); ++i) {
    const auto* tile = run.world.get<obj_ood_tools>(d->var_toolobj[i]);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->var_amount, amounts[i]) << i;
    // Places are measured from the first tile, so the panel itself may move. Tile 5 is expected
    // one pitch right and one down: 5 % 4 = 1 and 5 / 4 = 1.
    EXPECT_DOUBLE_EQ(tile->x() - first->x(), double(i % 4) * obj_ood::kTilePitchX) << i;
    EXPECT_DOUBLE_EQ(tile->y() - first->y(), double(i / 4) * obj_ood::kTilePitchY) << i;
  }
}

TEST(FailDialogs, APurchaseTakesExactlyItsPriceOrStaysLocked) {
  struct Case {
    const char* what;
    Loss how;
    int coins;
    bool bought;
  } cases[] = {
      {"3 coins buy the seconds", Loss::time, 3, true},
      {"2 coins do not", Loss::time, 2, false},
      {"2 coins buy the tool set again", Loss::dragons, 2, true},
      {"1 coin does not", Loss::dragons, 1, false},
  };
  for (const Case& c : cases) {
    MenuRun run;
    play(run, 0, c.coins);
    // Leaves a rest to tell adding from replacing: the standard set brings 2 wands, so 3 are
    // expected, not 2.
    run.g.tools[tool_wand] = 1;  // one wand left of the attempt
    const int maxstep_before = run.g.gamestep;
    lose(run, c.how);
    // Taken with the dialog open, when a dragon loss already has its extra 45 seconds; buying the
    // set must not add them twice.
    const int maxstep_open = run.g.maxstep;
    rt::Entity* button = purchase_of(run, c.how);
    ASSERT_NE(button, nullptr) << c.what;
    EXPECT_EQ(static_cast<PriceButton*>(button)->var_locked, !c.bought) << c.what;
    // The locked button is tapped too, to show that it takes no coins and keeps the dialog.
    run.tap_on(button);
    EXPECT_EQ(run.g.status_coins, c.bought ? 0 : c.coins) << c.what;
    EXPECT_EQ(run.saved().coins, c.bought ? 0 : c.coins) << c.what << ": saved";
    EXPECT_EQ(dialog_of(run, c.how) == nullptr, c.bought) << c.what;
    if (!c.bought) {
      EXPECT_TRUE(run.g.pause) << c.what;
      continue;
    }
    EXPECT_EQ(run.g.outcome, Outcome::running) << c.what;
    if (c.how == Loss::time) {
      // The limit was 1 when the time ran out, so this is 1 + 1350 = 1351.
      EXPECT_EQ(run.g.maxstep, maxstep_before + 45 * 30) << c.what;
    } else {
      EXPECT_EQ(run.g.maxstep, maxstep_open) << c.what << ": no second extension";
      EXPECT_EQ(run.g.tools[tool_wand], 1 + 2) << c.what << ": the left and the standard set";
      EXPECT_EQ(run.g.tools[tool_dragons], 3) << c.what;
      EXPECT_EQ(run.g.tools[tool_shield], 0) << c.what << ": the booster's shields are not the set";
    }
    run.frames(10);  // the overlay fades out
    EXPECT_FALSE(run.g.pause) << c.what;
    const int step = run.g.gamestep;
    run.frames(3);
    EXPECT_EQ(run.g.gamestep, step + 3) << c.what << ": the clock runs on";
    EXPECT_EQ(run.world.count<obj_notime>() + run.world.count<obj_ood>(), 0) << c.what << ": no dialog again";
  }
}

// The leave buttons of both failure dialogs and the pause menu.
rt::Entity* leave_button(MenuRun& run, const std::string& where, bool restart) {
  // The pause menu keeps handles to its buttons; in the failure dialogs they are found by kind,
  // and the first one is taken. Both ways give null when there is none.
  if (where == "pause") {
    auto* m = run.world.first<obj_pausemenu>();
    return m ? run.world.get(restart ? m->var_retrybtn : m->var_exitbtn) : nullptr;
  }
  for (rt::Entity* e : run.world.all(run.world.kinds().id(restart ? "obj_pausemenu_retry" : "obj_pausemenu_exit")))
    return e;
  return nullptr;
}

void open_where(MenuRun& run, const std::string& where) {
  if (where == "pause") {
    run.back();
    run.frames(20);
    ASSERT_EQ(run.world.count<obj_pausemenu>(), 1);
  } else {
    lose(run, where == "time" ? Loss::time : Loss::dragons);
  }
}

TEST(FailDialogs, ExitAndRestartGoToTheMapThroughTheHeartBelowThreeStars) {
  struct Case {
    const char* where;
    bool restart;
    int best;
  } cases[] = {
      {"time", false, 0}, {"time", true, 2},    {"dragons", true, 0},
      {"dragons", false, 3}, {"pause", true, 1}, {"pause", false, 3},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.where) + (c.restart ? " restart" : " exit") + ", best " +
                             std::to_string(c.best);
    MenuRun run;
    run.g.lives = 5;
    play(run, c.best);
    // Read after the start, which has already taken a life below three stars: 5 becomes 4. Leaving
    // must keep this number.
    const int lives = run.g.lives;
    EXPECT_EQ(lives, c.best < 3 ? 4 : 5) << what << ": the start took its life";
    open_where(run, c.where);
    rt::Entity* button = leave_button(run, c.where, c.restart);
    ASSERT_NE(button, nullptr) << what;
    run.tap_on(button);
    if (c.best < 3) {
      EXPECT_EQ(run.world.screen(), rm_lvl) << what << ": the heart rises first";
      ASSERT_EQ(run.world.count<obj_lost_life>(), 1) << what;
      // Neither a second leave nor the other button does anything now.
      run.tap_on(leave_button(run, c.where, !c.restart));
      EXPECT_EQ(run.world.count<obj_lost_life>(), 1) << what;
      // Bounded, so that a heart that stays too long fails the screen check below instead of
      // looping for ever.
      for (int i = 0; i < 40 && run.world.screen() == rm_lvl; ++i) run.frame();
    }
    EXPECT_EQ(run.world.screen(), rm_menu) << what;
    EXPECT_EQ(run.g.menu_autostart_lvl, c.restart ? kLevel : 0) << what;
    EXPECT_EQ(run.g.lives, lives) << what << ": leaving takes no second life";
    EXPECT_EQ(run.saved().lives, lives) << what;
  }
}

TEST(FailDialogs, TheBackKeyLeavesAFailureDialogAsExit) {
  MenuRun run;
  // With three stars no heart rises, so the map is expected as soon as the back key is handled.
  play(run, 3);
  lose(run, Loss::time);
  run.back();
  EXPECT_EQ(run.world.screen(), rm_menu);
  EXPECT_EQ(run.g.menu_autostart_lvl, 0);
}

TEST(PauseMenu, SwitchesAreWrittenAtOnceAndReadAfterARestart) {
  MenuRun run;
  play(run);
  run.back();
  auto* menu = run.world.first<obj_pausemenu>();
  ASSERT_NE(menu, nullptr);
  auto* sound = run.world.get<obj_pausemenu_sound>(menu->var_soundbtn);
  auto* music = run.world.get<obj_pausemenu_music>(menu->var_musicbtn);
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(sound->var_showimg, 0);
  run.tap_on(sound);
  EXPECT_EQ(run.g.set_sound, 0);
  EXPECT_EQ(sound->var_showimg, 2);
  EXPECT_EQ(sound->frame_index(), 2);
  EXPECT_EQ(settings_value(run, key_sound), 0);
  run.tap_on(music);
  run.tap_on(music);
  EXPECT_EQ(run.g.set_music, 1) << "twice is as it was";
  EXPECT_EQ(settings_value(run, key_music), 1);
  run.tap_on(music);
  // A new start of the game reads what the switches wrote.
  Globals fresh;
  load_settings(run.world.storage, fresh);
  EXPECT_EQ(fresh.set_sound, 0);
  EXPECT_EQ(fresh.set_music, 0);
}

TEST(PauseMenu, ContinueResumesAndAppliesTheMusic) {
  MenuRun run;
  play(run);
  ASSERT_FALSE(run.g.current_music.none()) << "the level's music plays";
  run.back();
  auto* menu = run.world.first<obj_pausemenu>();
  ASSERT_NE(menu, nullptr);
  run.tap_on(run.world.get(menu->var_musicbtn));
  run.tap_on(run.world.get(menu->var_continuebtn));
  EXPECT_EQ(run.world.count<obj_pausemenu>(), 0);
  EXPECT_TRUE(run.g.current_music.none()) << "music off stops it at once";
  // Continue removes the menu at once, but pause lasts until the overlay has faded out.
  run.frames(10);
  EXPECT_FALSE(run.g.pause);
  const int step = run.g.gamestep;
  run.frame();
  EXPECT_EQ(run.g.gamestep, step + 1);
  // On again: Continue starts it.
  run.back();
  // Looked up again, because Continue removed the first menu and its pointer is stale.
  menu = run.world.first<obj_pausemenu>();
  ASSERT_NE(menu, nullptr);
  run.tap_on(run.world.get(menu->var_musicbtn));
  run.tap_on(run.world.get(menu->var_continuebtn));
  EXPECT_FALSE(run.g.current_music.none());
}

TEST(PauseMenu, ContinueAndTheBackKeyWaitWhileTheHeartRises) {
  MenuRun run;
  play(run);
  run.back();
  auto* menu = run.world.first<obj_pausemenu>();
  ASSERT_NE(menu, nullptr);
  // The level has no stars yet, so Exit raises the heart first, and the menu stays open meanwhile.
  run.tap_on(run.world.get(menu->var_exitbtn));
  ASSERT_EQ(run.world.count<obj_lost_life>(), 1);
  run.tap_on(run.world.get(menu->var_continuebtn));
  EXPECT_EQ(run.world.count<obj_pausemenu>(), 1);
  run.back();
  EXPECT_EQ(run.world.count<obj_pausemenu>(), 1);
  // The switches still work.
  run.tap_on(run.world.get(menu->var_soundbtn));
  EXPECT_EQ(settings_value(run, key_sound), 0);
}

}  // namespace
}  // namespace cm
