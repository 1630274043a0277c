// Every shipped level played for its whole time by a player who taps at
// random: random tools, random places, random moments, a few seeds each. It
// must neither crash nor (in the sanitizer build) trip a sanitizer.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "level/level_format.h"
#include "runtime/art.h"
#include "runtime/sdl/sdl_art.h"
#include "shell/sim.h"

namespace cm {
namespace {

constexpr int kSeedsPerLevel = 3;

std::optional<std::string> shipped_text(int n) {
  std::ifstream in(std::string(CINDERMOOR_SOURCE_DIR) + "/data/levels/lvl" + std::to_string(n) + ".txt",
                   std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A tap every 10 to 90 frames; now and then a tool first, and one tap in ten
// anywhere on the screen (the tool bar, the pause button, a dialog).
std::vector<Tap> random_taps(uint32_t seed, int frames) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<Tap> taps;
  for (int f = pick(1, 200); f + 2 < frames; f += pick(10, 90)) {
    if (pick(0, 2) == 0) {
      Tap t;
      t.frame = f++;
      t.tool = pick(1, 8);
      taps.push_back(t);
    }
    const bool anywhere = pick(0, 9) == 0;
    const double x = anywhere ? pick(0, 1023) : pick(26, 761), y = anywhere ? pick(0, 767) : pick(3, 738);
    const int hold = pick(1, 12);
    taps.push_back({f, rt::InputEvent::Type::press, x, y, 0});
    if (pick(0, 3) == 0) taps.push_back({f + 1, rt::InputEvent::Type::move, x + pick(-60, 60), y + pick(-60, 60), 0});
    taps.push_back({f + hold, rt::InputEvent::Type::release, x, y, 0});
    f += hold;
  }
  return taps;
}

// Decoded once for all the runs of this process.
const rt::ArtLibrary& game_arts() {
  static const rt::ArtLibrary arts = [] {
    rt::ArtLibrary a;
    EXPECT_TRUE(a.load_manifest(std::string(CINDERMOOR_TEST_ASSETS) + "/art", rt::sdl_alpha_reader(), nullptr));
    return a;
  }();
  return arts;
}

class LevelSoak : public testing::TestWithParam<int> {};

TEST_P(LevelSoak, RandomTapsForTheWholeTime) {
  const int n = GetParam();
  const auto text = shipped_text(n);
  if (!text) GTEST_SKIP() << "no level " << n << " yet";
  const int seconds = int(level_settings(*text, 0, rt::Kinds()).lvl_time);
  // The start countdown, the whole clock and the dialogs after it; a pause
  // menu opened by chance holds the clock, so the run has a fixed length.
  const int frames = 128 + seconds * 30 + 150;
  for (uint32_t seed = 1; seed <= kSeedsPerLevel; ++seed) {
    SCOPED_TRACE("level " + std::to_string(n) + ", seed " + std::to_string(seed));
    SimOptions o;
    o.seed = seed;
    o.level.level = n;
    o.levels_dir = std::string(CINDERMOOR_SOURCE_DIR) + "/data/levels";
    o.frames = frames;
    o.frames_given = true;
    o.taps = random_taps(seed * 1000 + uint32_t(n), frames);
    o.assets_dir = CINDERMOOR_TEST_ASSETS;
    o.arts = &game_arts();
    SimResult r;
    o.result = &r;
    std::ostringstream out, err;
    EXPECT_EQ(run_sim(o, out, err), 0) << err.str();
    EXPECT_TRUE(r.level_ran) << err.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelSoak, testing::Range(1, 61),
                         [](const testing::TestParamInfo<int>& i) { return "lvl" + std::to_string(i.param); });

}  // namespace
}  // namespace cm
