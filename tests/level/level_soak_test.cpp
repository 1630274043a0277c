// Every shipped level played for its whole time by a player who taps at
// random: a random tool, then a random piece of the level (a dragon, a trap,
// a wall, a box) or a random place, at random moments, with a few seeds. It
// must neither crash nor (in the sanitizer build) trip a sanitizer, and the
// taps must reach the level: tools get used.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "../shell/game_harness.h"
#include "hud/tool_bar.h"
#include "level/level_format.h"
#include "level/load_level.h"
#include "shell/screens.h"

namespace cm {
namespace {

// Two under the sanitizers, which run several times slower, to keep the
// suite's time down there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeedsPerLevel = 2;
#else
constexpr int kSeedsPerLevel = 3;
#endif

std::optional<std::string> shipped_text(int n) {
  std::ifstream in(std::string(CINDERMOOR_SOURCE_DIR) + "/data/levels/lvl" + std::to_string(n) + ".txt",
                   std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LevelSoak : public testing::TestWithParam<int> {};

TEST_P(LevelSoak, RandomTapsForTheWholeTime) {
  const int n = GetParam();
  const auto text = shipped_text(n);
  if (!text) GTEST_SKIP() << "no level " << n << " yet";
  int tools_in_level = 0, applied = 0;
  for (uint32_t seed = 1; seed <= kSeedsPerLevel; ++seed) {
    SCOPED_TRACE("level " + std::to_string(n) + ", seed " + std::to_string(seed));
    test::GameRun run;
    ASSERT_TRUE(run.loaded);
    start_level_text(run.world, run.g, n, *text);
    run.frame();
    ASSERT_EQ(run.world.screen(), rm_lvl);
    for (int t = 1; t <= 7; ++t) tools_in_level += run.g.tools[size_t(t)];
    std::mt19937 rng(seed * 1000 + uint32_t(n));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const double ox = run.g.room_xoffset / run.g.U;
    // The start countdown, the whole clock and the dialogs after it; a pause
    // menu opened by chance holds the clock, so the run has a fixed length.
    const int frames = 128 + run.g.lvl_settings.lvl_time * 30 + 150;
    int next = pick(100, 200), release_at = -1;
    double rx = 0, ry = 0;
    std::array<int, 9> before = run.g.tools;
    for (int f = 0; f < frames && run.world.screen() == rm_lvl; ++f) {
      if (f == release_at) run.input(rt::InputEvent::Type::release, rx, ry);
      if (f == next && f > 140 && run.g.pause && pick(0, 1) == 0) {
        // A dialog holds the level (the pause menu, the tool shop): the back
        // key closes it, now and then.
        run.input(rt::InputEvent::Type::back);
        next = f + pick(5, 60);
      } else if (f == next) {
        // Mostly a tool the level has, now and then any button.
        std::vector<int> have;
        for (int t = 1; t <= 7; ++t)
          if (run.g.tools[size_t(t)] > 0) have.push_back(t);
        const int tool = have.empty() || pick(0, 4) == 0 ? pick(1, 8) : have[size_t(pick(0, int(have.size()) - 1))];
        if (pick(0, 2) == 0)
          if (const auto c = tool_button_centre(run.world, tool)) {
            run.world.push_input({rt::InputEvent::Type::press, c->x, c->y, {}});
            run.world.push_input({rt::InputEvent::Type::release, c->x, c->y, {}});
          }
        // Mostly a piece of the level, near its middle; now and then
        // anywhere on the screen (the pause button, the tool shop).
        std::vector<const rt::Entity*> all;
        for (const rt::Entity* e : run.world.all())
          if (e->x() - ox > 26 && e->x() - ox < 776 && e->y() < 740) all.push_back(e);
        const int roll = pick(0, 49);
        if (roll == 0) {
          rx = pick(0, 1023) - ox, ry = pick(0, 767);
        } else if (roll < 10 || all.empty()) {
          rx = pick(26, 761), ry = pick(3, 738);
        } else {
          // Somewhere on the piece's picture, where a player aims.
          const rt::Entity* e = all[size_t(pick(0, int(all.size()) - 1))];
          const rt::Rect b = e->bounds();
          if (b.empty()) {
            rx = e->x() - ox + pick(-12, 12), ry = e->y() + pick(-12, 12);
          } else {
            rx = b.x0 - ox + (b.x1 - b.x0) * pick(10, 90) / 100.0, ry = b.y0 + (b.y1 - b.y0) * pick(10, 90) / 100.0;
          }
        }
        run.input(rt::InputEvent::Type::press, rx, ry);
        if (pick(0, 3) == 0) run.input(rt::InputEvent::Type::move, rx + pick(-60, 60), ry + pick(-60, 60));
        release_at = f + pick(1, 10);
        next = release_at + pick(5, 60);
      }
      run.frame();
      for (int t = 1; t <= 7; ++t) applied += run.g.tools[size_t(t)] < before[size_t(t)];
      before = run.g.tools;
    }
  }
  if (tools_in_level > 0) {
    EXPECT_GT(applied, 0) << "no random tap applied a tool";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSoak, testing::Range(1, 61),
                         [](const testing::TestParamInfo<int>& i) { return "lvl" + std::to_string(i.param); });

}  // namespace
}  // namespace cm
