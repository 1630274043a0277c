// The game on the level map with the dialog fixture levels, a clock the test
// moves by hand and the notifications recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "level/level_set.h"
#include "level/load_level.h"
#include "persistence/save_file.h"
#include "shell/game_harness.h"

namespace cm::test {

class MenuRun : public GameRun {
 public:
  explicit MenuRun(rt::DisplayInfo display = {}) : GameRun(display) {
    world.clock = [this] { return now; };
    const std::string dir = std::string(CINDERMOOR_TEST_FIXTURES) + "/menu_levels";
    EXPECT_EQ(read_level_set(dir, kSavedLevels, g.levels, nullptr), "");
    g.status_gotlastlive = now;
    world.goto_screen(rm_menu);
    frame();
  }
  // Gives the levels before `lvl` stars adding up to `total`, so that `lvl` is open.
  void set_total_stars(int total, int lvl) {
    g.status_stars.fill(0);
    for (int n = lvl - 1; n >= 1 && total > 0; --n) {
      g.status_stars[size_t(n)] = std::min(3, total);
      total -= g.status_stars[size_t(n)];
    }
    if (lvl > 1 && g.status_stars[size_t(lvl - 1)] == 0) g.status_stars[size_t(lvl - 1)] = 1;
    g.status_totalstars = 0;
    for (int s : g.status_stars) g.status_totalstars += s;
  }
  void open(int lvl) {
    load_level(world, g, lvl);
    frame();
  }
  // A tap on the middle of an entity's art.
  void tap_on(const rt::Entity* e) {
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->art(), nullptr);
    const rt::Art* a = e->art();
    const double cx = e->x() + (a->w / 2.0 - a->ox) * e->xscale();
    const double cy = e->y() + (a->h / 2.0 - a->oy) * e->yscale();
    tap(cx - g.room_xoffset / g.U, cy);
  }
  // The progress as the save file holds it.
  Progress saved() {
    std::vector<uint8_t> bytes;
    Progress p;
    EXPECT_TRUE(world.storage.read(kGamestateFile, bytes));
    EXPECT_EQ(decode_gamestate(bytes, p), Decoded::good);
    return p;
  }
  rt::RecordingNotifications& notes() { return screen->notifications(); }

  double now = 2000000000;
};

}  // namespace cm::test
