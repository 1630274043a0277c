// `cindermoor verify` on small level sets: what it accepts, what it refuses
// and how it names the level at fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

const std::string kFixtures = CINDERMOOR_TEST_FIXTURES;

// A folder of levels: level number -> fixture level, and proofs by level number.
struct LevelFolder {
  test::TempDir d;
  std::string dir = (d.path / "set").string();
  LevelFolder() { std::filesystem::create_directories(d.path / "set" / "solutions"); }
  void level(int n, const std::string& fixture) {
    std::filesystem::copy_file(kFixtures + "/levels/" + fixture, dir + "/lvl" + std::to_string(n) + ".txt");
  }
  void proof(int n, const std::string& text) {
    std::ofstream(dir + "/solutions/lvl" + std::to_string(n) + ".taps") << text;
  }
  void proof_file(int n, const std::string& fixture) {
    std::filesystem::copy_file(kFixtures + "/taps/" + fixture, dir + "/solutions/lvl" + std::to_string(n) + ".taps");
  }
};

// Levels from 11 on: no lesson band under the fixtures' floors.
TEST(Verify, AProofThatWinsWithThreeStarsPasses) {
  LevelFolder f;
  f.level(11, "hud_win.txt");
  f.proof_file(11, "hud_win.taps");
  f.level(12, "drake_exit.txt");  // its dragons walk home by themselves
  f.proof(12, "# nothing to do\n");
  const auto r = run_exe("verify --levels-dir " + f.dir + " 11 12");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "level 11: win, 3 stars, rescued 3, time left ")) << r.out;
  EXPECT_TRUE(has(r.out, "tools used: wand 1, shield 1, ice 1, box 1, pickaxe 1, jump 1, dragons button 1, ok\n"))
      << r.out;
  EXPECT_TRUE(has(r.out, "level 12: win, 3 stars, rescued 3, time left 48.3 s, tools used: none, ok\n")) << r.out;
  EXPECT_TRUE(has(r.out, "verify: 2 levels proved, all ok")) << r.out;
}

// Each way a level can fail, named with its level; the others still run.
TEST(Verify, FailuresNameTheLevelAndWhy) {
  LevelFolder f;
  f.level(11, "hud_win.txt");
  f.proof(11, "# taps nothing\n");  // no dragon gets home
  f.level(12, "hud_win.txt");
  f.proof_file(12, "hud_win.taps");
  f.level(13, "hud_win.txt");  // no proof at all
  f.level(15, "hud_win.txt");  // level 14 is missing, and so are 1 to 10
  f.proof(15, "120 jump 3\n");
  f.level(16, "hud_win.txt");
  f.proof(16, "200 tool 2\n");  // no wrench: the tool shop opens and waits for ever
  const auto r = run_exe("verify --levels-dir " + f.dir);
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_TRUE(has(r.err, "level 1: no level file")) << r.err;
  EXPECT_TRUE(has(r.err, "level 11: the proof does not win: ood")) << r.err;
  EXPECT_TRUE(has(r.out, "level 12: win, 3 stars")) << r.out;
  EXPECT_TRUE(has(r.err, "level 13: no proof (" + f.dir + "/solutions/lvl13.taps)")) << r.err;
  EXPECT_TRUE(has(r.err, "level 14: no level file")) << r.err;
  EXPECT_TRUE(has(r.err, "level 15: proof: " + f.dir + "/solutions/lvl15.taps:1: unknown event 'jump'")) << r.err;
  EXPECT_TRUE(has(r.err, "level 16: cindermoor sim: the level stood still from frame 200")) << r.err;
  EXPECT_TRUE(has(r.err, "15 of 16 levels failed")) << r.err;
  // Named levels only: level 12 alone passes.
  EXPECT_EQ(run_exe("verify --levels-dir " + f.dir + " 12").status, 0);
  // A level named that does not exist fails.
  EXPECT_EQ(run_exe("verify --levels-dir " + f.dir + " 12 19").status, 1);
}

TEST(Verify, AWinWithFewerStarsIsNotAProof) {
  LevelFolder f;
  // drake_exit's three dragons walk home by themselves; here three stars
  // want a fourth.
  std::ifstream in(kFixtures + "/levels/drake_exit.txt", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  const std::string params = "60 10 1 2 3 ";
  ASSERT_EQ(text.find(params), text.find("\r\n", text.find("\r\n") + 2) + 2) << "the parameter line";
  text.replace(text.find(params), params.size(), "60 10 1 3 4 ");
  std::ofstream(f.dir + "/lvl1.txt", std::ios::binary) << text;
  f.proof(1, "");
  const auto r = run_exe("verify --levels-dir " + f.dir);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_TRUE(has(r.out, "level 1: win, 2 stars, rescued 3,")) << r.out;
  EXPECT_TRUE(has(r.err, "level 1: the proof wins only 2 stars (rescued 3)")) << r.err;
}

TEST(Verify, ProofsFromAnotherFolder) {
  LevelFolder f;
  f.level(11, "hud_win.txt");
  test::TempDir p;
  std::filesystem::copy_file(kFixtures + "/taps/hud_win.taps", p.path / "lvl11.taps");
  EXPECT_EQ(run_exe("verify --levels-dir " + f.dir + " 11").status, 1) << "no proof in the set's own folder";
  EXPECT_EQ(run_exe("verify --levels-dir " + f.dir + " 11 --proofs " + p.path.string()).status, 0);
}

// Without taps a plain level must give no star, a lesson level not all three.
TEST(Verify, NoTapsJudgesLessonAndPlainLevelsApart) {
  LevelFolder f;
  for (int n = 1; n <= 12; ++n) f.level(n, n == 10 || n == 12 ? "drake_exit.txt" : "hud_win.txt");
  const auto r = run_exe("verify --no-taps --levels-dir " + f.dir);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_TRUE(has(r.out, "level 11 without taps: ood, 0 stars, rescued 0, time left ")) << r.out;
  EXPECT_TRUE(has(r.err, "level 10: gives 3 stars without any tap (a lesson level may give at most 2)")) << r.err;
  EXPECT_TRUE(has(r.err, "level 12: gives 3 stars without any tap (none allowed from level 11 on)")) << r.err;
  EXPECT_TRUE(has(r.err, "2 of 12 levels failed")) << r.err;
  EXPECT_EQ(run_exe("verify --no-taps --levels-dir " + f.dir + " 1 2 11").status, 0);
}

}  // namespace
}  // namespace cm
