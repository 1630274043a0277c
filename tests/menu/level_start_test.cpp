// The level start dialog: the ways it gives way (no lives, a star gate), its
// tool entries, the booster bought for coins, closing, and Play.
#include "menu/level_start.h"

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "hud/old_dragon.h"
#include "menu/menu_harness.h"
#include "menu/not_enough_stars.h"

namespace cm {
namespace {

using test::MenuRun;

TEST(LevelStart, StarGatesSendToTheNotEnoughStarsDialog) {
  struct Case {
    int level, total;
    int missing;  // 0: the start dialog opens
    const char* text;
  } cases[] = {
      {10, 26, 1, "1 star"}, {10, 27, 0, ""},        {20, 53, 1, "1 star"}, {20, 50, 4, "4 stars"},
      {20, 54, 0, ""},       {60, 161, 1, "1 star"}, {60, 162, 0, ""},
  };
  for (const Case& c : cases) {
    MenuRun run;
    run.set_total_stars(c.total, c.level);
    ASSERT_EQ(run.g.status_totalstars, c.total);
    run.open(c.level);
    auto* nes = run.world.first<obj_notenoughstars>();
    EXPECT_EQ(nes != nullptr, c.missing > 0) << "level " << c.level << " with " << c.total;
    EXPECT_TRUE(menu_dialog_open(run.world)) << "either dialog holds the map";
    // With enough stars only the start dialog may exist, and the rest of the loop is about the
    // other dialog.
    if (!nes) {
      EXPECT_EQ(run.world.count<obj_lvlselect>(), 1);
      continue;
    }
    EXPECT_EQ(run.world.count<obj_lvlselect>(), 0) << "the start dialog gave way at once";
    EXPECT_EQ(run.world.count<obj_startlvl>(), 0);
    EXPECT_EQ(nes->var_lvl, c.level);
    EXPECT_EQ(nes->var_missing, c.missing);
    EXPECT_EQ(missing_stars_text(run.g, nes->var_missing), c.text);
    EXPECT_EQ(run.g.current_music.track, Snd::menu_music);
    // OK closes it: the button goes, the overlay fades out.
    run.tap_on(run.world.first<obj_notenoughstars_close>());
    EXPECT_EQ(run.world.count<obj_notenoughstars>(), 0);
    EXPECT_EQ(run.world.count<obj_notenoughstars_close>(), 0);
    // The dialog's parts vanish on the tap, but the map stays covered until the overlay has faded,
    // which ten frames are enough for.
    run.frames(10);
    EXPECT_FALSE(menu_dialog_open(run.world));
  }
}

TEST(LevelStart, WithoutLivesTheShopOpensUnlessALifeCameBack) {
  {
    MenuRun run;
    run.g.lives = 0;
    run.open(1);
    EXPECT_EQ(run.world.screen(), rm_igshop);
    EXPECT_EQ(run.g.lives, 0);
  }
  {
    MenuRun run;
    run.g.lives = 0;
    // Exactly 1800 seconds have passed, which is worth one life. It has to be credited before the
    // lives are checked, or the player would be sent to the shop with a life due.
    run.g.status_gotlastlive = run.now - 1800;
    run.open(1);
    EXPECT_EQ(run.world.screen(), rm_menu);
    EXPECT_EQ(run.world.count<obj_lvlselect>(), 1);
    EXPECT_EQ(run.g.lives, 1);
  }
}

// What each entry shows: its boxes and their counts.
struct Entry {
  int tool;
  bool free_box, arrow, prem_box;
  int free, premium;
};

void expect_entries(MenuRun& run, const std::vector<Entry>& want, const std::string& why) {
  const auto entries = run.world.all<obj_lvlselect_tools>();
  // A failed assertion leaves only this helper, not the test that called it. It is needed because
  // the loop reads both lists by the same index.
  ASSERT_EQ(entries.size(), want.size()) << why;
  for (size_t i = 0; i < want.size(); ++i) {
    const obj_lvlselect_tools* e = entries[i];
    const Entry& w = want[i];
    EXPECT_EQ(e->tool_id, w.tool) << why;
    // The boxes and the arrow are looked up through the entry's stored references. A null result
    // is how an absent part shows itself.
    auto* fb = run.world.get<obj_lvlselect_freebox>(e->var_freebox);
    auto* pb = run.world.get<obj_lvlselect_prembox>(e->var_prembox);
    EXPECT_EQ(fb != nullptr, w.free_box) << why << " tool " << w.tool;
    EXPECT_EQ(run.world.get(e->var_arrow) != nullptr, w.arrow) << why << " tool " << w.tool;
    EXPECT_EQ(pb != nullptr, w.prem_box) << why << " tool " << w.tool;
    if (fb) {
      EXPECT_EQ(fb->amount, w.free) << why;
    }
    if (pb) {
      EXPECT_EQ(pb->amount, w.premium) << why;
      // With a free box beside it the premium box is shifted by the box offset. Alone it stands
      // exactly at the entry's own x.
      EXPECT_DOUBLE_EQ(pb->x(), e->x() + (w.free_box ? obj_lvlselect_tools::kBoxDx : 0))
          << why << ": in the middle alone";
    }
  }
}

TEST(LevelStart, ToolEntriesShowTheCountsTheLevelGives) {
  MenuRun run;
  run.open(1);  // no booster: the free count alone
  EXPECT_EQ(run.world.count<obj_buypremium>(), 0);
  expect_entries(run, {{1, true, false, false, 1, 0}, {8, true, false, false, 3, 0}}, "level 1");

  MenuRun boost;
  boost.set_total_stars(10, 11);
  boost.open(11);
  // A tool with none free but two with the booster shows 0, the arrow and 2.
  expect_entries(boost,
                 {{1, true, true, true, 2, 4},
                  {2, true, true, true, 0, 2},
                  {3, true, true, true, 1, 2},
                  {5, true, true, true, 0, 1},
                  {8, true, true, true, 3, 5}},
                 "level 11");
  const auto entries = boost.world.all<obj_lvlselect_tools>();
  // The second entry is one pitch to the right of the first. The fifth, at index 4, is compared in
  // y because four entries fill a row.
  EXPECT_DOUBLE_EQ(entries[1]->x() - entries[0]->x(), obj_lvlselect::kEntryPitchX) << "rows of four";
  EXPECT_DOUBLE_EQ(entries[4]->y() - entries[0]->y(), obj_lvlselect::kEntryPitchY) << "the fifth starts a row";
}

TEST(LevelStart, BoosterBoughtWithExactlyEnoughCoinsRefusedWithOneLess) {
  struct Case {
    int coins;
    bool bought;
    int coins_after;
  } cases[] = {{2, true, 0}, {1, false, 1}, {5, true, 3}, {0, false, 0}};
  for (const Case& c : cases) {
    MenuRun run;
    run.set_total_stars(10, 11);
    run.g.status_coins = c.coins;
    // The coins are saved before opening, so that after a refusal the saved state can be compared
    // with the same number as the one in memory.
    save_gamestate(run.world, run.g);
    run.open(11);
    auto* button = run.world.first<obj_buypremium>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->enough_coins, c.coins >= 2);
    run.tap_on(button);
    EXPECT_EQ(run.g.status_coins, c.coins_after) << c.coins;
    EXPECT_EQ(run.g.status_booster[11], c.bought ? 1 : 0) << c.coins;
    const Progress saved = run.saved();
    EXPECT_EQ(saved.coins, c.coins_after) << "saved at once";
    EXPECT_EQ(saved.booster[11], c.bought ? 1 : 0);
    if (!c.bought) {
      EXPECT_EQ(run.world.screen(), rm_igshop) << "too few coins: to the shop";
      // The refusal has already led to the shop, so nothing below about the dialog applies.
      continue;
    }
    EXPECT_EQ(run.world.screen(), rm_menu) << "the dialog stays";
    EXPECT_TRUE(button->var_unlocked);
    EXPECT_EQ(run.world.count<obj_coin>(), 0);
    expect_entries(run,
                   {{1, false, false, true, 0, 4},
                    {2, false, false, true, 0, 2},
                    {3, false, false, true, 0, 2},
                    {5, false, false, true, 0, 1},
                    {8, false, false, true, 0, 5}},
                   "bought");
    run.frame(true);
    EXPECT_EQ(button->frame_index(), 3) << "the bought picture";
    // The row that began with five coins matters most here: three are left, enough for another
    // purchase, so only the bought state can prevent it.
    run.tap_on(button);
    EXPECT_EQ(run.g.status_coins, c.coins_after) << "never bought twice";
  }
}

TEST(LevelStart, ABoughtBoosterShowsAtOnceAndGivesItsTimeAndTools) {
  MenuRun run;
  run.set_total_stars(10, 11);
  // The booster is already owned before the dialog opens, so the bought look must come from the
  // stored progress and not from a tap.
  run.g.status_booster[11] = 1;
  run.open(11);
  auto* button = run.world.first<obj_buypremium>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->var_unlocked);
  EXPECT_EQ(run.world.count<obj_coin>(), 0);
  EXPECT_EQ(run.world.count<obj_lvlselect_freebox>(), 0);
  EXPECT_EQ(run.world.count<obj_lvlselect_arrow>(), 0);
  EXPECT_EQ(run.world.count<obj_lvlselect_prembox>(), 5);
  run.tap_on(run.world.first<obj_startlvl>());
  EXPECT_EQ(run.world.screen(), rm_lvl);
  // The level counts its time in steps, 30 to the second, so 75 seconds are 2250 steps. The tool
  // counts below are the premium ones of tools 2 and 8.
  EXPECT_EQ(run.g.maxstep, 75 * 30) << "60 s with the booster: 75 s";
  EXPECT_EQ(run.g.tools[2], 2);
  EXPECT_EQ(run.g.tools[8], 5);
}

TEST(LevelStart, PlayStartsTheLevelAndSpendsALife) {
  MenuRun run;
  run.open(1);
  EXPECT_EQ(run.g.current_music.track, Snd::dialog_music);
  EXPECT_EQ(run.world.count<obj_oldDragon_base>(), 1);
  EXPECT_EQ(run.world.count<obj_oldDragon_head1>(), 1) << "a level not yet completed";
  run.tap_on(run.world.first<obj_startlvl>());
  ASSERT_EQ(run.world.screen(), rm_tutorial) << "level 1 has a lesson";
  // Play leads to the lesson first, so all five lives are still there. The life is taken, and
  // saved, only on entering the level's own screen.
  EXPECT_EQ(run.g.lives, 5) << "the life goes when the level starts";
  // Example skips to the demonstration, then Go starts the level.
  run.tap_on(run.world.first(run.world.kinds().id("obj_tutorial_skip")));
  // The button is looked up again for the second tap, as the first one has moved the lesson on.
  run.tap_on(run.world.first(run.world.kinds().id("obj_tutorial_skip")));
  EXPECT_EQ(run.world.screen(), rm_lvl);
  EXPECT_EQ(run.g.lives, 4);
  EXPECT_EQ(run.saved().lives, 4);
  EXPECT_EQ(run.g.maxstep, 60 * 30);
  EXPECT_EQ(run.g.tools[1], 1);
}

TEST(LevelStart, CancelAndTheBackKeyCloseWithTheirSteps) {
  for (bool by_back : {false, true}) {
    MenuRun run;
    // The result and the total are set together so that they agree. Two stars make level 1 a
    // completed level, which changes the dragon's head and the dialog's status.
    run.g.status_stars[1] = 2;
    run.g.status_totalstars = 2;
    run.open(1);
    EXPECT_EQ(run.world.count<obj_oldDragon_head2>(), 1) << "a completed level: the beaming head";
    EXPECT_EQ(run.world.first<obj_lvlselect>()->var_status, 2);
    // The fade must start from the full overlay, so that the check right after closing still finds
    // the map covered.
    run.frames(20);  // the overlay at its full 0.75
    if (by_back)
      run.back();
    else
      run.tap_on(run.world.first<obj_lvlselect_cancel>());
    // Both ways of closing have to remove the same parts. They are counted by name directly after
    // the key or tap, with no frame run in between.
    for (const char* kind :
         {"obj_lvlselect", "obj_startlvl", "obj_lvlselect_cancel", "obj_lvlselect_star", "obj_lvlselect_tools",
          "obj_lvlselect_freebox", "obj_oldDragon_base", "obj_oldDragon_head2"})
      EXPECT_EQ(run.world.count(run.world.kinds().id(kind)), 0) << kind << (by_back ? " (back)" : " (cancel)");
    EXPECT_TRUE(menu_dialog_open(run.world)) << "the overlay fades out";
    EXPECT_EQ(run.g.current_music.track, Snd::menu_music);
    run.frames(10);
    EXPECT_FALSE(menu_dialog_open(run.world));
    EXPECT_EQ(run.world.screen(), rm_menu);
  }
}

TEST(LevelStart, ALockedLevelClosesItsDialogAtOnce) {
  MenuRun run;
  run.set_total_stars(0, 1);
  run.open(11);  // level 10 has no stars: 11 is locked
  // The dialog is gone as soon as opening returns, and its Play button with it, so there is no
  // moment in which a locked level could be started.
  EXPECT_EQ(run.world.count<obj_lvlselect>(), 0);
  EXPECT_EQ(run.world.count<obj_startlvl>(), 0);
  EXPECT_EQ(run.g.current_music.track, Snd::menu_music) << "its closing steps ran";
}

}  // namespace
}  // namespace cm
