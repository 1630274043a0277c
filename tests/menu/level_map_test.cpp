// The level map: its buttons and their states for players of every kind,
// the star gates, paging and the stored page, the way back, and the four
// requests the dialogs leave for it with their animations.
#include <gtest/gtest.h>

#include <set>

#include "audio/sound_manager.h"
#include "map_harness.h"
#include "menu/lives.h"
#include "menu/map_parts.h"

namespace cm {
namespace {

using test::MapRun;

// --- Buttons and gates ----------------------------------------------------------------

TEST(LevelMap, OpensWithItsPartsInOrderAndThePageOfButtons) {
  // The snapshot is taken once after opening. Its first ten entries must be exactly these kinds in
  // this order, so a part added among them, or two parts swapped, fails here.
  MapRun run;
  run.open();
  const auto all = run.world.all();
  const char* order[] = {"obj_menu_bg",    "obj_menu_frame",         "obj_menu_showlives", "obj_menu_backbtn",
                         "obj_menu_coins", "obj_menu_pagecount",     "obj_menu_nextpage",  "obj_menu_prevpage",
                         "obj_menu_stars", "obj_levelbtn_controller"};
  // Stops the test before the loop would index past the end of a shorter list.
  ASSERT_GE(all.size(), std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(all[i]->kind_name(), order[i]) << i;
  // The buttons row by row, five to a row.
  const auto buttons = run.world.all<obj_menu_startlevelbtn>();
  ASSERT_EQ(buttons.size(), 25u);
  // Column and row come from the remainder and the integer division by five. Index 7 is level 8 in
  // column 2 of row 1, so it stands at x 173 + 270 = 443 and y 165 + 93 = 258.
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(buttons[size_t(i)]->lvl_id, i + 1);
    EXPECT_DOUBLE_EQ(buttons[size_t(i)]->x(), 173 + (i % 5) * 135);
    EXPECT_DOUBLE_EQ(buttons[size_t(i)]->y(), 165 + (i / 5) * 93);
  }
}

TEST(LevelMap, ButtonsShowEachPlayersProgressAndTheStarGates) {
  // Status, frame and lock are checked apart because they can disagree. Status is the best stars
  // of an open level, 0 when it has none yet and -1 when it cannot be played yet. Level 10 with 26
  // stars has status 0 and the open frame, yet still carries its lock and therefore no badge.
  struct Look {
    int lvl, status, frame;
    bool lock;
    int badge;  // -1: no badge shows
  };
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> stars;  // level, best stars
    int page;
    std::vector<Look> looks;
  };
  // Levels 1..8 at 3 and 9 at 2: 26 stars; level 9 at 3: 27.
  std::vector<std::pair<int, int>> s26, s27, s53, s54, s161, s162;
  for (int l = 1; l <= 8; ++l) s26.push_back({l, 3});
  // Copied before level 9 is added, so the two players differ only in that level: 24 + 2 = 26
  // stars against 24 + 3 = 27, one on each side of the gate.
  s27 = s26;
  s26.push_back({9, 2});
  s27.push_back({9, 3});
  for (int l = 1; l <= 17; ++l) s53.push_back({l, 3});  // 51
  // The same split for the second gate. From the shared 51 stars one player gets 1 + 1 and the
  // other 1 + 2, while level 19 has a result in both, so only the total decides about level 20.
  s54 = s53;
  s53.push_back({18, 1});
  s53.push_back({19, 1});  // 53
  s54.push_back({18, 1});
  s54.push_back({19, 2});                                 // 54
  for (int l = 1; l <= 51; ++l) s161.push_back({l, 3});   // 153
  // Seven levels with one star each bring 153 to 160. The last star or two on level 59 then give
  // 161 or 162, the two sides of the third gate.
  for (int l = 52; l <= 58; ++l) s161.push_back({l, 1});  // 160
  s162 = s161;
  s161.push_back({59, 1});  // 161
  s162.push_back({59, 2});  // 162
  const Case cases[] = {
      {"a new player",
       {},
       1,
       {{1, 0, 0, false, 0}, {2, -1, 2, false, -1}, {10, -1, 2, true, -1}, {11, -1, 2, false, -1}}},
      {"results of 3, 2 and 1 stars",
       {{1, 3}, {2, 2}, {3, 1}},
       1,
       {{1, 3, 0, false, 3}, {2, 2, 0, false, 2}, {3, 1, 0, false, 1}, {4, 0, 0, false, 0}, {5, -1, 2, false, -1}}},
      {"26 stars: level 10 open but behind its lock", s26, 1, {{9, 2, 0, false, 2}, {10, 0, 0, true, -1}}},
      {"27 stars: the gate of level 10 is open", s27, 1, {{10, 0, 0, false, 0}, {20, -1, 2, true, -1}}},
      {"53 stars: level 20 behind its lock", s53, 1, {{10, 3, 0, false, 3}, {20, 0, 0, true, -1}}},
      {"54 stars: the gate of level 20 is open", s54, 1, {{20, 0, 0, false, 0}}},
      {"161 stars: level 60 behind its lock", s161, 3, {{59, 1, 0, false, 1}, {60, 0, 0, true, -1}}},
      {"162 stars: the last gate is open", s162, 3, {{60, 0, 0, false, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapRun run;
    // The results are written straight into the slots, indexed by level number, so the total has
    // to be recomputed before the map opens. The gates compare against that total.
    for (const auto& [l, n] : c.stars) run.g.status_stars[size_t(l)] = n;
    run.total();
    // The page must be stored before opening, since the map picks its page then. Levels 59 and 60
    // are on page 3, which begins at level 51.
    write_setting(run.world.storage, key_menupage, c.page);
    run.open();
    ASSERT_EQ(run.state().page_loaded, c.page);
    for (const Look& want : c.looks) {
      SCOPED_TRACE("level " + std::to_string(want.lvl));
      const MapButtonState b = run.button(want.lvl);
      EXPECT_EQ(b.status, want.status);
      EXPECT_EQ(b.frame, want.frame) << "0 open, 2 locked";
      EXPECT_EQ(b.lock, want.lock);
      EXPECT_EQ(b.badge, want.badge);
    }
  }
}

TEST(LevelMap, AGateAsksForTheStarsItsDefinitionNeeds) {
  // The fixture level asks for 5 stars in total: the lock says what the
  // start dialog will ask for, not 27.
  for (const auto& [total, locked] : {std::pair{4, true}, std::pair{5, false}}) {
    MapRun run;
    run.level(10, "map_gate.txt");
    run.stars(1, 9, 0);
    // Level 9 gets a star so that progress alone leaves level 10 open and its lock depends only on
    // the total. Level 1 takes the rest, 3 or 4, which makes the sum 4 or 5.
    run.g.status_stars[9] = 1;
    run.g.status_stars[1] = total - 1;
    run.total();
    ASSERT_EQ(run.g.status_totalstars, total);
    run.open();
    EXPECT_EQ(run.button(10).lock, locked) << total << " stars";
    EXPECT_EQ(run.button_entity(10)->var_needstars, 5);
    // Neither total comes near 54, so the requirement read from level 10's definition must not
    // leak into the other gate.
    EXPECT_EQ(run.button(20).lock, true) << "a gate without a definition keeps 54";
  }
}

TEST(LevelMap, OnlyAnOpenLevelTappedWithoutADialogOpensIt) {
  MapRun run;
  // A set of one level: level 2 has no definition.
  run.level(1, "drake_exit.txt");
  // Levels 1 to 1 get two stars, which opens level 2 and leaves level 3 locked. One map thus
  // offers both an open and a locked button to tap.
  run.stars(1, 1, 2);
  run.open();
  run.tap_level(3);  // locked
  EXPECT_TRUE(run.opened.empty());
  // Zero means no level has been chosen. A tap on a locked button must leave that untouched as
  // well as open nothing.
  EXPECT_EQ(run.g.selected_lvl, 0);

  run.open_dialog();
  run.tap_level(2);
  EXPECT_TRUE(run.opened.empty()) << "a dialog covers the map";
  run.close_dialog();
  run.frame();

  // The record of sounds is emptied first, so that the count below belongs to this one tap and not
  // to the earlier ones.
  run.forget_sounds();
  run.tap_level(2);
  // The level is selected even though no dialog follows. Selection happens on the tap, and the
  // missing definition only decides what is shown next.
  EXPECT_EQ(run.g.selected_lvl, 2);
  EXPECT_EQ(run.played("tap"), 1);
  // Without a definition there is no start dialog, only the message.
  EXPECT_TRUE(run.opened.empty());
  EXPECT_TRUE(run.world.message_showing());
}

TEST(LevelMap, ALevelWithADefinitionGoesToItsStartDialog) {
  MapRun run;
  run.level(1, "drake_exit.txt");
  run.open();
  run.tap_level(1);
  EXPECT_EQ(run.opened, std::vector<int>{1});
  EXPECT_EQ(run.g.selected_lvl, 1);
  // The tap also hands over the level's definition, and it must equal the fixture's text character
  // for character.
  EXPECT_EQ(run.g.selected_lvl_markup, test::fixture_text("drake_exit.txt"));
}

// --- Pages ------------------------------------------------------------------------------

constexpr double kNextX = map_layout::kNextX, kPrevX = map_layout::kPrevX, kArrowY = map_layout::kArrowY;

TEST(LevelMap, PagesOfTwentyFiveTurnAndTheTurnIsStored) {
  struct Case {
    int stored;
    double arrow_x;
    int page;  // after the tap
    bool sound;
  };
  // The first two rows and the last turn a page. The two rows at the ends, next on page 3 and back
  // on page 1, must stay where they are and make no sound.
  const Case cases[] = {
      {1, kNextX, 2, true}, {2, kNextX, 3, true}, {3, kNextX, 3, false}, {1, kPrevX, 1, false}, {3, kPrevX, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.stored) + (c.arrow_x == kNextX ? " next" : " back"));
    MapRun run;
    write_setting(run.world.storage, key_menupage, c.stored);
    run.open();
    ASSERT_EQ(run.g.m_page, c.stored);
    run.forget_sounds();
    run.tap(c.arrow_x, kArrowY);
    run.frame();
    EXPECT_EQ(run.g.m_page, c.page);
    EXPECT_EQ(run.played("page"), c.sound ? 1 : 0);
    // The stored value is read from storage rather than from the game state, so a turn that
    // changed only the page in memory would fail.
    EXPECT_EQ(read_menupage(run.world.storage, 3), c.page);
    const MapState m = run.state();
    EXPECT_EQ(m.page_loaded, c.page);
    EXPECT_EQ(m.page_text, std::to_string(c.page) + " / 3");
    // The 60 levels do not fill three pages: two pages take 50 and leave 10 for the third. Its
    // first level is 2 * 25 + 1 = 51 and its last is capped at 60 instead of 75.
    ASSERT_EQ(m.buttons.size(), c.page == 3 ? 10u : 25u);
    EXPECT_EQ(m.buttons.front().lvl, (c.page - 1) * 25 + 1);
    EXPECT_EQ(m.buttons.back().lvl, std::min(c.page * 25, 60));
    // Counts the button entities in the world against the page's own list. Buttons left over from
    // the page before would make the world's count larger.
    EXPECT_EQ(run.world.all<obj_menu_startlevelbtn>().size(), m.buttons.size()) << "the old page's buttons are gone";
  }
}

TEST(LevelMap, TheStoredPageOpensAgainAndTheArrowsWaitForTheStarAnimation) {
  MapRun run;
  run.open();
  run.tap(kNextX, kArrowY);
  // Leaving for another screen and coming back makes the map build its page anew. Level 26 is the
  // first one of page 2.
  run.world.goto_screen(rm_gamestart);
  run.frame();
  run.open();
  EXPECT_EQ(run.state().page_loaded, 2) << "read back from settings.ini";
  EXPECT_EQ(run.button(26).lvl, 26);

  // A star animation on page 2 holds the page where it is.
  run.stars(26, 26, 2);
  run.g.menu_animate_lvl = 26;
  run.open();
  run.tap(kNextX, kArrowY);
  run.tap(kPrevX, kArrowY);
  EXPECT_EQ(run.g.m_page, 2);
  EXPECT_EQ(read_menupage(run.world.storage, 3), 2);
}

// --- The way back -----------------------------------------------------------------------

TEST(LevelMap, BackButtonAndBackKeyLeadToTheStartScreen) {
  enum class Cover { none, star_animation, dialog };
  struct Case {
    const char* name;
    Cover cover;
    bool key;  // the device back key, else the on-screen button
    bool leaves;
  };
  // The key and the button differ in one situation: during the star animation the key is ignored
  // while the button still leaves. Under a dialog neither of them works.
  const Case cases[] = {
      {"back key", Cover::none, true, true},
      {"back button", Cover::none, false, true},
      {"back key during the star animation", Cover::star_animation, true, false},
      {"back button during the star animation", Cover::star_animation, false, true},
      {"back key under a dialog", Cover::dialog, true, false},
      {"back button under a dialog", Cover::dialog, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapRun run;
    // Both requests are set to non-zero levels, so that leaving by the button has something to
    // drop. In the uncovered cases they are zero from the start.
    if (c.cover == Cover::star_animation) {
      run.stars(1, 1, 3);
      run.g.menu_animate_lvl = 1;
      run.g.menu_autostart_lvl = 2;
    }
    run.open();
    if (c.cover == Cover::dialog) run.open_dialog();
    run.frame();
    run.forget_sounds();
    if (c.key)
      run.back();
    else
      run.tap(map_layout::kBackX, map_layout::kBackY);
    run.frame();
    // The change of screen is looked at after a further frame, not directly after the key or the
    // tap.
    EXPECT_EQ(run.world.screen(), c.leaves ? rm_gamestart : rm_menu);
    EXPECT_EQ(run.played("back"), c.leaves && !c.key ? 1 : 0) << "only the button sounds";
    if (c.leaves) {
      // Level numbers are not negative here, so a sum of zero means that each of the two is zero.
      EXPECT_EQ(run.g.menu_animate_lvl + run.g.menu_autostart_lvl, 0) << "both requests dropped";
    }
  }
}

// --- Counters -----------------------------------------------------------------------------

TEST(LevelMap, LivesCounterShowsTheLivesAndTheTimeToTheNextOne) {
  struct Case {
    int lives;
    double ago;  // seconds since status_gotlastlive
    int shown;
    const char* timer;
  };
  // A life returns every 1800 seconds. After 4200 seconds two have come back, 3 + 2 = 5, and at
  // five lives the timer text is empty. The remainder is rounded up: 1800 - 1746.2 = 53.8 shows as
  // 0:54. A last life dated 600 seconds in the future gives none and shows the full half hour.
  const Case cases[] = {
      {4, 0, 4, "30:00"}, {4, 1795, 4, "0:05"}, {4, 1799, 4, "0:01"},   {2, 1800, 3, "30:00"},
      {3, 4200, 5, ""},   {5, 2700, 5, ""},     {0, 1746.2, 0, "0:54"}, {1, -600, 1, "30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lives) + " lives, " + std::to_string(c.ago) + " s");
    MapRun run;
    const double now = 2e9;
    // The clock stands still, so the frames run while opening cannot shift the expected seconds.
    // The time is captured by value because the local variable is destroyed before the run that
    // holds the clock.
    run.world.clock = [now] { return now; };
    run.g.lives = c.lives;
    run.g.status_gotlastlive = now - c.ago;
    run.open();
    const MapState m = run.state();
    EXPECT_EQ(m.lives, c.shown);
    EXPECT_EQ(m.lives_timer, c.timer);
  }
}

TEST(LevelMap, CoinAndStarCountersShowTheProgress) {
  MapRun run;
  run.g.status_coins = 37;
  // Four levels at three stars each make the 12 expected below.
  run.stars(1, 4, 3);
  run.open();
  EXPECT_EQ(run.state().coins, 37);
  EXPECT_EQ(run.state().stars, 12);
}

TEST(LevelMap, CountersLeadTowardsTheShopEvenUnderADialog) {
  // Three places to tap: the coins, the heart, and 100 units right of the heart, where the timer
  // stands. The last one counts only while a timer shows, hence fewer than five lives.
  for (const rt::Vec2 at :
       {rt::Vec2{map_layout::kCoinsX, map_layout::kCounterY}, rt::Vec2{map_layout::kLivesX, map_layout::kCounterY},
        rt::Vec2{map_layout::kLivesX + 100, map_layout::kCounterY}}) {
    MapRun run;
    run.g.lives = 2;  // the timer shows beside the heart
    run.stars(1, 1, 3);
    run.g.menu_animate_lvl = 1;
    run.g.menu_autostart_lvl = 2;
    run.open();
    // The dialog is up on purpose. Unlike the level buttons and the back button, the counters keep
    // working beneath it.
    run.open_dialog();
    run.forget_sounds();
    run.tap(at.x, at.y);
    // The requests are dropped on the tap itself, before the next frame changes the screen.
    // Otherwise they would still be waiting when the player returns from the shop.
    EXPECT_EQ(run.g.menu_animate_lvl + run.g.menu_autostart_lvl, 0) << at.x;
    EXPECT_EQ(run.played("tap"), 1) << at.x;
    run.frame();
    EXPECT_EQ(run.world.screen(), rm_igshop) << at.x;
    run.back();  // the shop's back key leads back to the map
    run.frame();
    EXPECT_EQ(run.world.screen(), rm_menu);
  }
}

// --- The requests of the dialogs ---------------------------------------------------------

TEST(LevelMap, StarAnimationPlaysOverTheImprovedLevel) {
  MapRun run;
  run.stars(1, 2, 3);
  run.g.status_stars[3] = 2;
  // Level 3's result was written directly after the range was set, so the total is brought up to
  // date before opening.
  run.total();
  run.g.menu_animate_lvl = 3;
  run.open();
  EXPECT_TRUE(run.button(3).animating);
  EXPECT_EQ(run.button(3).badge, -1) << "no badge until the stars have gone";
  EXPECT_NE(run.g.current_music.track, Snd::menu_music) << "the map's music waits for the animation";
  auto* anim = run.world.first<obj_starAnimation>();
  ASSERT_NE(anim, nullptr);
  // The places of the bursts and stars below are offsets from the button's own position, so the
  // checks do not depend on where level 3 stands.
  const rt::Vec2 corner{run.button_entity(3)->x(), run.button_entity(3)->y()};

  std::set<uint64_t> bursts;
  std::vector<int> burst_steps, star_steps;
  int fireworks_sounds = 0;
  // The loop ends when the animation clears its request. The limit of 200 steps only keeps a
  // request that is never cleared from running forever.
  while (run.g.menu_animate_lvl != 0 && anim->var_step < 200) {
    // Emptied before each frame, so each frame adds only its own sounds and the sum after the loop
    // is the total number of plays.
    run.forget_sounds();
    run.frame();
    fireworks_sounds += run.played("fireworks");
    for (auto* f : run.world.all<obj_menu_firework>()) {
      // Inner fireworks are skipped before they reach the set. An outer one lives for several
      // frames, so its serial number lets it count only in the frame it is first seen.
      if (f->var_is_inner || !bursts.insert(f->serial()).second) continue;
      burst_steps.push_back(anim->var_step);
      EXPECT_GE(f->x(), corner.x + 15);
      EXPECT_LT(f->x(), corner.x + 90);
      EXPECT_GE(f->y(), corner.y + 30);
      EXPECT_LT(f->y(), corner.y + 80);
    }
    const auto stars = run.world.all<obj_menu_animstar>();
    // At most one step is noted per frame, whenever more stars exist than have been noted. After
    // the stars vanish at step 60 the count is zero, so nothing more is added.
    if (star_steps.size() < stars.size()) star_steps.push_back(anim->var_step);
    // Step 59 is the last one with the stars on show, so all three stand complete here. Their x
    // offsets are 45, 70 and 95.
    if (anim->var_step == 59) {
      ASSERT_EQ(stars.size(), 3u);
      EXPECT_EQ(stars[0]->frame_index(), 0) << "gold";
      EXPECT_EQ(stars[1]->frame_index(), 0) << "gold";
      EXPECT_EQ(stars[2]->frame_index(), 1) << "grey: the level has two";
      for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(stars[size_t(i)]->x(), corner.x + 45 + 25 * i);
        EXPECT_DOUBLE_EQ(stars[size_t(i)]->y(), corner.y + 87);
      }
      EXPECT_EQ(run.button(3).badge, -1);
    }
    // In this very step the flying stars go and the badge with the two stars takes over, so the
    // level never shows both or neither.
    if (anim->var_step == 60) {
      EXPECT_TRUE(stars.empty());
      EXPECT_EQ(run.button(3).badge, 2);
    }
  }
  EXPECT_EQ(anim->var_step, 90) << "the request is done after 90 frames";
  EXPECT_EQ(burst_steps, (std::vector<int>{10, 20, 30, 40}));
  EXPECT_EQ(star_steps, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(fireworks_sounds, 1);
  bool fades = false;
  // The fade is looked for in the recorded audio operations: a change of the fireworks' gain to
  // zero spread over 5000 milliseconds. Where it comes among the other operations does not matter.
  for (const rt::AudioOp& op : run.screen->audio().ops())
    fades = fades || (op.kind == rt::AudioOp::Kind::gain && run.screen->audio().sound_name(op.sound) == "fireworks" &&
                      op.gain == 0 && op.fade_ms == 5000);
  EXPECT_TRUE(fades) << "the fireworks fade out over five seconds";
  EXPECT_EQ(run.g.current_music.track, Snd::menu_music);
  const auto& calls = run.world.recording_analytics().calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, rt::AnalyticsCall::Kind::start) << "at start-up";
  EXPECT_EQ(calls[1].kind, rt::AnalyticsCall::Kind::event);
  EXPECT_EQ(calls[1].text, "Level completed: 3");
  // The request ends before the last sparks do. A hundred further frames let the rest run out, and
  // then neither the animation nor a firework may be left.
  run.frames(100);
  EXPECT_EQ(run.world.count<obj_starAnimation>(), 0);
  EXPECT_EQ(run.world.count<obj_menu_firework>(), 0);
  EXPECT_EQ(run.g.current_music.track, Snd::menu_music);
}

TEST(LevelMap, AnImprovedLevelOnAnotherPageIsShownOnItsPage) {
  MapRun run;
  // Level 30 lies on page 2, which holds 26 to 50, while page 1 is the stored one. The levels
  // before it have a star too, so it counts as open and has a result to show.
  run.stars(1, 30, 1);
  run.g.menu_animate_lvl = 30;
  run.open();  // page 1 stored
  EXPECT_EQ(run.state().page_loaded, 2);
  EXPECT_TRUE(run.button(30).animating);
  // A few frames more than the 90 the animation takes.
  run.frames(95);
  EXPECT_EQ(run.g.menu_animate_lvl, 0);
  EXPECT_EQ(read_menupage(run.world.storage, 3), 1) << "the page the player turned to stays stored";
}

TEST(LevelMap, AStarAnimationNoButtonCanPlayIsDropped) {
  struct Case {
    const char* name;
    int level;
  };
  // Level 3 with a star but level 2 without: its status is 0, nothing to show.
  for (const Case& c : {Case{"a level without stars to show", 3}, Case{"no such level", 999}}) {
    SCOPED_TRACE(c.name);
    MapRun run;
    run.g.status_stars[3] = 1;
    run.total();
    run.g.menu_animate_lvl = c.level;
    run.open();
    run.frame();
    EXPECT_EQ(run.g.menu_animate_lvl, 0);
    EXPECT_EQ(run.world.count<obj_starAnimation>(), 0);
    EXPECT_EQ(run.g.current_music.track, Snd::menu_music);
    run.tap(kNextX, kArrowY);
    EXPECT_EQ(run.g.m_page, 2) << "the pages turn";
  }
}

TEST(LevelMap, GateLockOpensWithItsAnimation) {
  MapRun run;
  run.stars(1, 9, 3);  // 27
  run.g.menu_release_lock_lvl = 10;
  run.open();
  // Opening moves the request into the button, which from then on counts in its own step. That
  // step is what the loop below follows, until it falls back below zero.
  EXPECT_EQ(run.g.menu_release_lock_lvl, 0) << "handed out by the first page build only";
  obj_menu_startlevelbtn* b = run.button_entity(10);
  ASSERT_NE(b, nullptr);
  int unlock_at = -1;
  for (int f = 1; b->var_release_lock_step >= 0; ++f) {
    // The step is read before the frame runs, so the state and the sound are both judged against
    // the step the frame started from.
    const int step = b->var_release_lock_step;
    const MapButtonState s = run.button(10);
    if (step < 90) {
      EXPECT_TRUE(s.lock) << step;
      EXPECT_EQ(s.badge, -1) << step;
    } else {
      EXPECT_FALSE(s.lock) << step;
      const rt::Entity* badge = run.world.get(b->var_starobj);
      ASSERT_NE(badge, nullptr);
      // The badge fades in by a twentieth per step from step 90: at step 100 its alpha is 0.5, and
      // from step 110 it stays at 1. The tolerance covers the rounding of repeated additions.
      EXPECT_NEAR(badge->alpha, std::min((step - 90) * 0.05, 1.0), 1e-9) << step;
    }
    run.forget_sounds();
    run.frame(f % 7 == 0);  // drawn now and then, halves included
    if (run.played("unlock")) {
      EXPECT_EQ(unlock_at, -1) << "once";
      unlock_at = step;
    }
    ASSERT_LT(f, 200);
  }
  // The sound belongs to the frame that starts at step 89, the last step at which the lock is
  // still there.
  EXPECT_EQ(unlock_at, 89);
  EXPECT_FALSE(run.button(10).lock);
  EXPECT_EQ(run.button(10).badge, 0);

  // Seen once: the next visit shows the gate open at once.
  run.world.goto_screen(rm_gamestart);
  run.frame();
  run.open();
  // A release step of -1 means that no unlocking is running. The request was used up on the first
  // visit, so nothing starts it again.
  EXPECT_EQ(run.button(10).release, -1);
  EXPECT_FALSE(run.button(10).lock);
}

TEST(LevelMap, AfterTheStarAnimationThePageTurnsAndTheNextStartDialogOpens) {
  // A first win of level 25 left by the win dialog's Next, page 1 stored.
  MapRun run;
  // Level 26 needs a definition, because without one the map shows a message instead of the start
  // dialog and the loop would never see it open.
  run.level(26, "drake_exit.txt");
  run.stars(1, 24, 1);
  run.g.status_stars[25] = 1;
  run.total();
  run.g.menu_animate_lvl = 25;
  run.g.menu_change_page = 2;
  run.g.menu_autostart_lvl = 26;
  run.open();
  EXPECT_EQ(run.state().page_loaded, 1);
  int frames = 1;
  for (; run.opened.empty() && frames < 200; ++frames) {
    // While the animation is pending the page has to be 1. Once it is over, either page is
    // accepted, because the turn may come a frame or so later.
    EXPECT_EQ(run.state().page_loaded, run.g.menu_animate_lvl ? 1 : run.state().page_loaded);
    run.frame();
  }
  EXPECT_EQ(run.opened, std::vector<int>{26});
  EXPECT_GE(frames, 91) << "not before the star animation is over";
  // The animation takes 90 frames. The page turn and the dialog may add only a few more, so a
  // longer pause between them fails too.
  EXPECT_LE(frames, 94);
  EXPECT_EQ(run.state().page_loaded, 2);
  EXPECT_EQ(run.g.menu_change_page + run.g.menu_autostart_lvl, 0);
  EXPECT_EQ(read_menupage(run.world.storage, 3), 1) << "a requested page is not stored";
  run.frames(60);
  EXPECT_EQ(run.opened.size(), 1u) << "once";
}

TEST(LevelMap, AutomaticStartWaitsForTheLockAndGivesWayToADialog) {
  for (const bool dialog : {false, true}) {
    SCOPED_TRACE(dialog ? "a dialog opened meanwhile" : "nothing in the way");
    MapRun run;
    run.level(11, "drake_exit.txt");
    run.stars(1, 9, 3);
    run.g.menu_release_lock_lvl = 10;
    run.g.menu_autostart_lvl = 11;
    run.open();
    // At 60 frames the lock is still on, as it goes at step 90. The 70 frames after that carry the
    // run past the end of the badge's fade at step 110.
    run.frames(60);
    EXPECT_TRUE(run.opened.empty()) << "the lock opens first";
    // This dialog does not enter the list of opened levels, so an empty list at the end means that
    // the automatic start gave way.
    if (dialog) run.open_dialog();
    run.frames(70);
    EXPECT_EQ(run.opened, dialog ? std::vector<int>{} : std::vector<int>{11});
    EXPECT_EQ(run.g.menu_autostart_lvl, 0) << "asked for once in both cases";
  }
}

TEST(LevelMap, ALevelTappedDuringTheStarAnimationOpensAndTheAutomaticStartIsDropped) {
  MapRun run;
  run.level(3, "drake_exit.txt");
  run.stars(1, 3, 2);
  run.g.menu_animate_lvl = 3;
  run.g.menu_autostart_lvl = 3;
  run.open();
  // Twenty frames in, the animation is still running, so the tap lands in the middle of it. The
  // 150 frames after the tap go well beyond its end, where the automatic start would otherwise
  // follow.
  run.frames(20);
  run.tap_level(3);
  EXPECT_EQ(run.opened, std::vector<int>{3});
  run.frames(150);
  EXPECT_EQ(run.opened, std::vector<int>{3}) << "no second start dialog";
}

TEST(LevelMap, MusicWaitsForWhatTheDialogsAskedFor) {
  struct Case {
    const char* name;
    int animate, autostart;
    bool menu_music;  // after the first frame; else the music before runs on
  };
  const Case cases[] = {
      {"nothing asked", 0, 0, true},
      {"a star animation", 2, 0, false},
      {"an automatic start", 0, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapRun run;
    run.stars(1, 4, 1);
    run.g.menu_animate_lvl = c.animate;
    run.g.menu_autostart_lvl = c.autostart;
    run.open();
    // Compares two truth values, so a row fails both when the menu music is missing and when it
    // starts too early.
    EXPECT_EQ(run.g.current_music.track == Snd::menu_music, c.menu_music);
  }
}

// --- Every display -----------------------------------------------------------------------

TEST(LevelMap, EveryPartStandsWholeAndApartOnEveryDisplay) {
  using P = rt::PlatformKind;
  struct Case {
    const char* name;
    rt::DisplayInfo display;
  };
  const Case cases[] = {
      {"4:3", {1024, 768, P::desktop, "en", ""}},        {"4:3 high density", {2048, 1536, P::ios, "en", ""}},
      {"16:9", {1920, 1080, P::android, "en", ""}},      {"3:2", {1536, 1024, P::ios, "en", ""}},
      {"16:9 small", {1366, 768, P::android, "en", ""}}, {"19.5:9", {2532, 1170, P::ios, "en", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapRun run(c.display);
    // With fewer than five lives the timer is visible, so it is measured along with the other
    // parts.
    run.g.lives = 2;
    run.open();
    run.frame();
    const double w = run.world.room_w(), h = run.world.room_h();
    // What each part covers: its tap area, or the drawn pixels of its art.
    std::vector<std::pair<std::string, rt::Rect>> parts;
    for (rt::Entity* e : run.world.all()) {
      const std::string& k = e->kind_name();
      if (k == "obj_menu_bg" || k == "obj_menu_frame" || k == "obj_levelbtn_controller" || k == "obj_menu_lvlstars")
        continue;  // the picture behind, and the badges that sit on their buttons
      rt::Rect r;
      if (e->shape_rect()) {
        r = e->bounds();
      } else if (const rt::Art* a = e->art()) {
        const rt::Rect& b = a->mask(e->frame_index()).bbox();
        // The drawn pixels are moved by the art's origin and scaled. A mirrored part has a
        // negative scale and swaps its edges: pixels 0 to 40 with origin 20 at x 100 run from 120
        // to 80, which the minimum and maximum put in order again.
        const double x0 = e->x() + (b.x0 - a->ox) * e->xscale(), x1 = e->x() + (b.x1 - a->ox) * e->xscale();
        r = {std::min(x0, x1), e->y() + (b.y0 - a->oy), std::max(x0, x1), e->y() + (b.y1 - a->oy)};
      }
      if (!r.empty()) parts.push_back({k, r});
    }
    // The 25 buttons and at least five other parts must have been measured, or the checks below
    // could pass on an almost empty list.
    ASSERT_GE(parts.size(), 25u + 5u);
    for (size_t i = 0; i < parts.size(); ++i) {
      const rt::Rect& r = parts[i].second;
      EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= w && r.y1 <= h) << parts[i].first << " is cut off";
      // Starting behind the current part compares each pair once and no part with itself.
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(r.overlaps(parts[j].second)) << parts[i].first << " over " << parts[j].first;
    }
  }
}

TEST(LevelMap, OpenAndLockedButtonsAreDrawnAtBothDensities) {
  for (const rt::DisplayInfo& d : {rt::DisplayInfo{1024, 768, rt::PlatformKind::desktop, "en", ""},
                                   rt::DisplayInfo{2048, 1536, rt::PlatformKind::ios, "en", ""}}) {
    MapRun run(d);
    ASSERT_TRUE(run.screen->ok());
    run.open();
    run.frame(true);
    // Pixels are read in display units: the factor is 1 at a width of 1024 and 2 at 2048, so the
    // same spot of the plaque is sampled at both densities.
    const int U = d.width / 1024;
    // Beside the number, on the plaque's face: warm wood when open, cold stone when locked.
    auto face = [&](int lvl) {
      const rt::Vec2 p = run.plaque(lvl);
      return run.screen->pixel(int((p.x - 38) * U), int((p.y - 12) * U));
    };
    const rt::Color open = face(1), locked = face(2);
    // The colours are compared by the distance between red and blue, not by exact values, so small
    // differences in shading between the densities do no harm.
    EXPECT_GT(open.r, open.b + 40) << "level 1 is wood";
    EXPECT_GT(locked.b, locked.r + 10) << "level 2 is stone";
  }
}

}  // namespace
}  // namespace cm
