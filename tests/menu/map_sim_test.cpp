// The level map through `cindermoor sim`: the road from the start screen to
// a level's start, and what --dump and --trace tell about the map.
#include <gtest/gtest.h>

#include <filesystem>

#include "../shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

// Runs the sim executable with a tap script and searches the JSON it prints for exact fragments,
// so the order of the dumped fields matters as much as their values. The runs here share one
// script; the frame count decides how many of its taps take effect before the output is made. A
// zero exit status is asserted before most searches, and the printed output is attached to a
// failed one.
const std::string kTaps = std::string(CINDERMOOR_TEST_FIXTURES) + "/taps/map_level1.taps";

// The fixture is copied under the name lvl1.txt, which makes it level 1 of a set. The folder lies
// inside the caller's TempDir, so that object must outlive the runs using the returned path.
std::string level_folder(const test::TempDir& d) {
  const auto dir = d.path / "levels";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/drake_exit.txt", dir / "lvl1.txt");
  return dir.string();
}

TEST(MapSim, PlayThenLevelOneReachesItsLoading) {
  test::TempDir d;
  const std::string set = level_folder(d);
  auto r = run_exe("sim --levels-dir " + set + " --taps " + kTaps + " --frames 30 --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"screen\":\"rm_menu\"")) << r.out;
  // The screen is rm_menu here and in the shorter run below, so selected_lvl is what tells them
  // apart: 1 after 30 frames, 0 after 19. The comma in the fragment keeps a 10 from passing as a
  // 1.
  EXPECT_TRUE(has(r.out, "\"selected_lvl\":1,")) << r.out;
  // Stopped before the tap, nothing is opened yet.
  r = run_exe("sim --levels-dir " + set + " --taps " + kTaps + " --frames 19 --dump");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"screen\":\"rm_menu\"")) << r.out;
  EXPECT_TRUE(has(r.out, "\"selected_lvl\":0,")) << r.out;
}

TEST(MapSim, DumpShowsTheMapAndItsCounters) {
  auto r = run_exe("sim --taps " + kTaps + " --frames 10 --dump --stars 1:3 --stars 2:1 --coins 42 --lives 5");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"menu_autostart_lvl\":0,\"menu_animate_lvl\":0,\"menu_release_lock_lvl\":0,"
                         "\"menu_change_page\":0,\"m_page\":1,\"m_pagecount\":3"))
      << r.out;
  EXPECT_TRUE(has(r.out, "\"map\":{\"page_loaded\":1,\"page_text\":\"1 / 3\",\"lives\":5,\"lives_timer\":\"\","
                         "\"coins\":42,\"stars\":4,\"dialog_open\":false,\"star_animation_step\":-1,\"buttons\":["))
      << r.out;
  // Level 1 shows its 3 stars in status and badge. Level 3 has none but is open, while level 10 is
  // locked and reports -1 for both. The total of 4 above is 3 + 1 from the two --stars options.
  EXPECT_TRUE(has(r.out, "{\"lvl\":1,\"status\":3,\"frame\":0,\"lock\":false,\"badge\":3,")) << r.out;
  EXPECT_TRUE(has(r.out, "{\"lvl\":3,\"status\":0,\"frame\":0,\"lock\":false,\"badge\":0,")) << r.out;
  EXPECT_TRUE(has(r.out, "{\"lvl\":10,\"status\":-1,\"frame\":2,\"lock\":true,\"badge\":-1,")) << r.out;
  EXPECT_TRUE(has(r.out, "\"analytics\":[{\"f\":0,\"start\":\"\"}]")) << "started, and no event sent";
  // Off the map there is no map in the dump.
  r = run_exe("sim --frames 3 --dump");
  EXPECT_FALSE(has(r.out, "\"map\":")) << r.out;
}

TEST(MapSim, TraceFollowsTheMapsButtons) {
  auto r = run_exe("sim --taps " + kTaps + " --frames 8 --trace obj_menu_startlevelbtn");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"kind\":\"obj_menu_startlevelbtn\",\"id\":")) << r.out;
  EXPECT_TRUE(has(r.out, "\"x\":173,\"y\":165,\"lvl_id\":1,\"var_status\":0,\"var_unlocked\":1,")) << r.out;
}

}  // namespace
}  // namespace cm
