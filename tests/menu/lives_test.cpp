// Lives: regeneration from the stored moment, the counter's clock, and the
// reminder that tells when all of them are back.
#include "menu/lives.h"

#include <gtest/gtest.h>

#include "level/level_clock.h"
#include "menu/menu_harness.h"

namespace cm {
namespace {

using test::MenuRun;

TEST(Lives, RegainOnePerWholePeriodNeverAboveFiveAndSave) {
  struct Case {
    int lives;
    double ago;  // seconds since status_gotlastlive
    int lives_after;
    double moved;  // how far status_gotlastlive moves on
  } cases[] = {
      {4, 1799, 4, 0},       // a second short of a life
      {4, 1800, 5, 1800},    // the life is due
      {3, 4200, 5, 3600},    // 1 h 10 min: two lives, the period moves on by an hour
      {5, 2700, 5, 1800},    // full: the period still moves on
      {0, 9000, 5, 9000},    // all five back at once
      {2, 3599, 3, 1800},    // one life, the next one 1 s away
      {1, 1e7, 5, 5555 * 1800},  // closed for months: five, not thousands
  };
  for (const Case& c : cases) {
    MenuRun run;
    const double start = run.now - c.ago;
    run.g.lives = c.lives;
    run.g.status_gotlastlive = start;
    EXPECT_EQ(lives_now(run.world, run.g), c.lives_after) << c.lives << " lives, " << c.ago << " s";
    EXPECT_DOUBLE_EQ(run.g.status_gotlastlive, start + c.moved) << c.ago;
    if (c.moved > 0) {
      const Progress p = run.saved();
      EXPECT_EQ(p.lives, c.lives_after) << "saved at once";
      EXPECT_DOUBLE_EQ(p.gotlastlive, start + c.moved);
    }
  }
}

TEST(Lives, AClockSetBackRestartsThePeriodNow) {
  MenuRun run;
  run.g.lives = 2;
  run.g.status_gotlastlive = run.now + 5000;
  EXPECT_EQ(lives_now(run.world, run.g), 2);
  EXPECT_DOUBLE_EQ(run.g.status_gotlastlive, run.now);
  EXPECT_DOUBLE_EQ(run.saved().gotlastlive, run.now);
  run.now += 1800;
  EXPECT_EQ(lives_now(run.world, run.g), 3) << "the next life 30 minutes after, not 30 + 83";
}

TEST(Lives, CounterClockShowsMinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> texts[] = {{1745, "29:05"}, {7, "0:07"}, {0, "0:00"}, {600, "10:00"}, {1800, "30:00"}};
  for (const auto& [s, text] : texts) EXPECT_EQ(life_clock_text(s), text) << s;

  MenuRun run;
  run.g.lives = 4;
  run.g.status_gotlastlive = run.now - (29 * 60 + 55);
  lives_now(run.world, run.g);
  EXPECT_EQ(seconds_to_next_life(run.world, run.g), 5);
  EXPECT_EQ(life_clock_text(seconds_to_next_life(run.world, run.g)), "0:05");
  run.g.lives = 5;
  EXPECT_EQ(seconds_to_next_life(run.world, run.g), 0) << "no time shown with all lives";
}

TEST(LivesReminder, DueWhenAllLivesAreBackAndOnlyOneAtATime) {
  struct Case {
    int lives;
    bool pending;
    double after;  // seconds after status_gotlastlive
  } cases[] = {{5, false, 0}, {4, true, 1800}, {1, true, 4 * 1800}, {0, true, 5 * 1800}};
  for (const Case& c : cases) {
    MenuRun run;
    run.g.lives = c.lives;
    for (int twice = 0; twice < 2; ++twice) update_push_notification(run.world, run.g);
    const auto pending = run.notes().pending();
    ASSERT_EQ(pending.size(), c.pending ? 1u : 0u) << c.lives;
    if (!c.pending) continue;
    EXPECT_DOUBLE_EQ(pending[0].at, run.g.status_gotlastlive + c.after);
    EXPECT_EQ(pending[0].title, "Cindermoor");
    EXPECT_EQ(pending[0].text, "You have all your 5 lives back! Time to save more dragons!");
    EXPECT_EQ(pending[0].extra, "");
  }
}

TEST(LivesReminder, ScheduledWhenALifeIsSpentCancelledWhenTheWinGivesItBack) {
  MenuRun run;
  run.open(1);
  ASSERT_TRUE(run.notes().pending().empty()) << "five lives: nothing to remind of";
  start_lvl(run.world, run.g);
  run.frame();
  ASSERT_EQ(run.g.lives, 4);
  auto pending = run.notes().pending();
  ASSERT_EQ(pending.size(), 1u) << "the life spent at the start";
  EXPECT_DOUBLE_EQ(pending[0].at, run.now + 1800) << "one period from the stored moment";

  run.g.rescued = 3;
  run.g.maxstep = run.g.gamestep;  // time is up with three stars
  run.frames(2);
  ASSERT_EQ(run.g.lives, 5);
  EXPECT_TRUE(run.notes().pending().empty()) << "full again: no reminder";
}

TEST(LivesReminder, LeavesANotificationThatIsNotItsOwn) {
  MenuRun run;
  run.notes().schedule({"someone.else", run.now + 10, "t", "x", ""});
  run.g.lives = 3;
  update_push_notification(run.world, run.g);
  update_push_notification(run.world, run.g);
  const auto pending = run.notes().pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].id, "someone.else");
  EXPECT_EQ(pending[1].id, kLivesReminderId);
}

}  // namespace
}  // namespace cm
