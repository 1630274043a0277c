// Recordings: the header a window run writes, and `sim --replay` playing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_exe.h"
#include "runtime/sdl/input_recorder.h"
#include "shell/replay.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;
using test::write_file;

const std::string kFixtures = CINDERMOOR_TEST_FIXTURES;

std::string slurp(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The outcome line without its time.
std::string outcome(const std::string& out) {
  const auto at = out.find("{\"outcome\"");
  if (at == std::string::npos) return "";
  const std::string line = out.substr(at, out.find('\n', at) - at);
  return line.substr(0, line.find(",\"sim_ms\""));
}

using T = rt::InputEvent::Type;
struct Input {
  uint64_t frame;
  T type;
  double x, y;
};

// hud_win.taps as the window takes it in: the tool buttons pressed where
// they stand on a 1024x768 display, a few moves while the pointer is down
// and some while it is up (those the recorder leaves out).
const std::vector<Input> kHudWinPlay = {
    {139, T::move, 700, 300},  {140, T::press, 858, 394}, {140, T::release, 858, 394}, {142, T::press, 344, 650},
    {143, T::move, 344, 651},  {143, T::move, 344, 650},  {143, T::release, 344, 650}, {150, T::press, 858, 180},
    {150, T::release, 858, 180}, {160, T::press, 134, 580}, {161, T::release, 134, 580}, {165, T::move, 10, 10},
    {170, T::press, 967, 287}, {170, T::release, 967, 287}, {175, T::press, 181, 580}, {176, T::release, 181, 580},
    {185, T::press, 967, 394}, {185, T::release, 967, 394}, {190, T::press, 181, 580}, {191, T::release, 181, 580},
    {200, T::press, 858, 287}, {200, T::release, 858, 287}, {205, T::press, 226, 580}, {206, T::release, 226, 580},
    {215, T::press, 858, 501}, {215, T::release, 858, 501}, {220, T::press, 271, 580}, {221, T::release, 271, 580},
    {230, T::press, 967, 501}, {230, T::release, 967, 501},
};

ReplayHeader hud_win_header(const std::string& level_file) {
  ReplayHeader h;
  h.version = "0.1.0";
  h.seed = 7;
  h.display_w = 1024, h.display_h = 768;
  h.level_file = level_file;
  h.level_sha256 = sha256_hex(slurp(level_file));
  h.lives = 5;
  h.coins = 10;
  return h;
}

// Writes a recording through the recorder the window uses.
std::string record(const test::TempDir& d, const std::string& name, const ReplayHeader& h,
                   const std::vector<Input>& inputs) {
  const std::string path = (d.path / name).string();
  rt::InputRecorder rec;
  std::string error;
  EXPECT_TRUE(rec.open(path, format_replay_header(h), error)) << error;
  for (const Input& i : inputs) rec.record(i.frame, {i.type, i.x, i.y, {}});
  rec.close();
  return path;
}

TEST(Replay, ARecordedRunEndsWithTheOutcomeThePlayerSaw) {
  test::TempDir d;
  const std::string level = kFixtures + "/levels/hud_win.txt";
  const std::string file = record(d, "win.taps", hud_win_header(level), kHudWinPlay);
  const std::string text = slurp(file);
  EXPECT_FALSE(has(text, " 139 ")) << "a move with the pointer up was written:\n" << text;
  EXPECT_TRUE(has(text, "\n143 move 344 651\n")) << text;

  // What the player saw: the same play as a hand-written script.
  const auto played = run_exe("sim --seed 7 --level-file " + level + " --taps " + kFixtures + "/taps/hud_win.taps");
  ASSERT_EQ(played.status, 0) << played.err;
  ASSERT_TRUE(has(played.out, "\"outcome\":\"win\"")) << played.out;
  const auto replayed = run_exe("sim --replay " + file);
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(outcome(replayed.out), outcome(played.out));
  EXPECT_EQ(replayed.err, "");

  // Cut off mid-run, as a killed game leaves it: plays up to its last line.
  const std::string cut = write_file(d, "cut.taps", text.substr(0, text.find("\n185 ") + 1));
  const auto partial = run_exe("sim --replay " + cut);
  EXPECT_EQ(partial.status, 0) << partial.err;
  EXPECT_TRUE(has(partial.out, "\"outcome\":")) << partial.out;
}

// Recorded in the window under Xvfb, a real pointer clicking (xdotool); the
// window wrote the outcome it showed as the file's last comment.
TEST(Replay, AWindowRecordingReplaysToTheOutcomeItNoted) {
  const std::string file = kFixtures + "/taps/hud_win_recorded.taps";
  const std::string text = slurp(file);
  const auto noted = text.find("# outcome ");
  ASSERT_NE(noted, std::string::npos) << text;
  const std::string want = text.substr(noted + 10, text.find('\n', noted) - noted - 10);
  // Recorded from the source folder; the test runs elsewhere.
  const std::string level = kFixtures + "/levels/hud_win.txt";
  const auto r = run_exe("sim --replay " + file + " --level-file " + level);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(outcome(r.out) + "}", want);
  EXPECT_TRUE(has(r.err, "--level-file " + level + " from the command line replaces")) << r.err;
}

TEST(Replay, AChangedLevelIsRefusedWithItsNameAndBothHashes) {
  test::TempDir d;
  const std::string original = slurp(kFixtures + "/levels/hud_win.txt");
  const std::string level = write_file(d, "mine.txt", original);
  const ReplayHeader h = hud_win_header(level);
  const std::string file = record(d, "win.taps", h, kHudWinPlay);
  write_file(d, "mine.txt", original + "obj_wall 26 500\n");
  const auto r = run_exe("sim --replay " + file);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, level + " has changed")) << r.err;
  EXPECT_TRUE(has(r.err, h.level_sha256)) << r.err;
  EXPECT_TRUE(has(r.err, sha256_hex(original + "obj_wall 26 500\n"))) << r.err;
  EXPECT_FALSE(has(r.out, "\"outcome\"")) << r.out;
}

// Level 13 of a folder of levels (one without a lesson): the folder is part of the header, the
// level's text is checked like a level file's.
TEST(Replay, ARunFromALevelsFolderReplaysAndARewrittenLevelIsRefused) {
  test::TempDir d;
  const std::string original = slurp(kFixtures + "/levels/hud_win.txt");
  const auto set = d.path / "set";
  std::filesystem::create_directories(set);
  write_file(d, "set/lvl13.txt", original);
  ReplayHeader h = hud_win_header(kFixtures + "/levels/hud_win.txt");
  h.level_file.clear();
  h.level = 13;
  h.levels_dir = set.string();
  const std::string file = record(d, "win.taps", h, kHudWinPlay);
  EXPECT_TRUE(has(slurp(file), "\n# levels-dir " + set.string() + "\n"));

  const auto played = run_exe("sim --seed 7 --level-file " + kFixtures + "/levels/hud_win.txt --taps " + kFixtures +
                              "/taps/hud_win.taps");
  ASSERT_TRUE(has(played.out, "\"outcome\":\"win\"")) << played.out;
  const auto replayed = run_exe("sim --replay " + file);
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(outcome(replayed.out), outcome(played.out));
  EXPECT_EQ(replayed.err, "");

  // The folder moved: named on the command line, it wins.
  const auto moved = d.path / "moved";
  std::filesystem::create_directories(moved);
  write_file(d, "moved/lvl13.txt", original);
  const auto elsewhere = run_exe("sim --replay " + file + " --levels-dir " + moved.string());
  ASSERT_EQ(elsewhere.status, 0) << elsewhere.err;
  EXPECT_EQ(outcome(elsewhere.out), outcome(played.out));
  EXPECT_TRUE(has(elsewhere.err, "warning: --levels-dir " + moved.string() +
                                     " from the command line replaces the recording's " + set.string()))
      << elsewhere.err;

  // A level file in its place needs no folder: the recording's is not read.
  std::filesystem::remove_all(moved);
  const auto as_file = run_exe("sim --replay " + file + " --level-file " + kFixtures +
                               "/levels/hud_win.txt --levels-dir " + moved.string());
  EXPECT_EQ(as_file.status, 2) << "a folder given and missing is an error";
  const auto file_alone = run_exe("sim --replay " + file + " --level-file " + kFixtures + "/levels/hud_win.txt");
  EXPECT_EQ(file_alone.status, 0) << file_alone.err;
  EXPECT_EQ(outcome(file_alone.out), outcome(played.out));

  write_file(d, "set/lvl13.txt", original + "obj_wall 26 500\n");
  const auto changed = run_exe("sim --replay " + file);
  EXPECT_EQ(changed.status, 2);
  EXPECT_TRUE(has(changed.err, (set / "lvl13.txt").string() + " has changed")) << changed.err;
  EXPECT_FALSE(has(changed.out, "\"outcome\"")) << changed.out;
}

// A level file played as level 12 gets level 12's booster: the number is
// recorded beside the file, and the replay plays it as level 12 too.
TEST(Replay, ALevelFilePlayedAsANumberedLevelKeepsItsNumber) {
  test::TempDir d;
  ReplayHeader h = hud_win_header(kFixtures + "/levels/hud_win.txt");
  h.level = 12;
  h.boosters = {12};
  const std::string file = record(d, "booster.taps", h, {});
  const std::string text = slurp(file);
  EXPECT_TRUE(has(text, "\n# level 12\n# level-file ")) << text;
  const auto r = run_exe("sim --frames 2 --dump --replay " + file);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"maxstep\":2250,")) << "60 s and a quarter more with the booster";
}

// The clock of a replay starts where the recording's did and counts frames:
// a life due 5 s into the run comes back on the same frame every time, and
// the map shows the same wait for the next one.
TEST(Replay, TheRecordedClockBringsALifeBackOnTheSameFrame) {
  test::TempDir d;
  const std::string set = kFixtures + "/menu_levels";
  ReplayHeader h;
  h.seed = 3;
  h.display_w = 1024, h.display_h = 768;
  h.level = 1;
  h.levels_dir = set;
  h.level_sha256 = sha256_hex(slurp(set + "/lvl1.txt"));
  h.clock = 1798000000.5;
  h.last_life = *h.clock - 1795;
  h.lives = 3;
  h.coins = 10;
  // Three dragons walk home; Next on the win dialog leads to the map.
  const std::string file = record(d, "map.taps", h, {{390, T::press, 529, 585}, {391, T::release, 529, 585}});
  // 20 s in: the life came back at 5 s (one spent, the win gave it back), the
  // next one is 1800 - 15 s away.
  const std::string want = "\"lives\":4,\"lives_timer\":\"29:45\"";
  for (int run = 0; run < 2; ++run) {
    const auto r = run_exe("sim --frames 600 --dump --replay " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "\"screen\":\"rm_menu\"")) << r.out.substr(0, 300);
    EXPECT_TRUE(has(r.out, want)) << r.out.substr(r.out.find("\"map\""), 200);
  }
  // --advance-clock moves the recorded clock on: at 20 s plus 60 the life
  // came back 65 s ago.
  const auto later = run_exe("sim --frames 600 --dump --advance-clock 60 --replay " + file);
  EXPECT_TRUE(has(later.out, "\"lives\":4,\"lives_timer\":\"28:45\"")) << later.err;
}

// The save file's random parts do not come out of the game's numbers: a run
// from a fresh data folder (which writes a new player's save first) and one
// from a folder with a save play a level of random drifters alike.
TEST(Replay, ASaveDoesNotMoveTheLevelsRandomNumbers) {
  test::TempDir d;
  // A level of a folder: its attempt saves, unlike a --level-file try.
  const auto set = d.path / "set";
  std::filesystem::create_directories(set);
  write_file(d, "set/lvl1.txt", slurp(kFixtures + "/levels/ghost_show.txt"));
  const std::string args = "sim --seed 5 --frames 200 --trace obj_ghost --level 1 --levels-dir " + set.string();
  const auto fresh = run_exe(args);
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  ASSERT_TRUE(has(fresh.out, "\"kind\":\"obj_ghost\"")) << fresh.out;
  const std::string data = (d.path / "data").string();
  ASSERT_EQ(run_exe("sim --data-dir " + data + " --lives 4").status, 0);  // a save, not a new player's
  const auto saved = run_exe(args + " --data-dir " + data);
  ASSERT_EQ(saved.status, 0) << saved.err;
  const auto traced = [](const std::string& out) { return out.substr(0, out.find("{\"outcome\"")); };
  EXPECT_TRUE(traced(saved.out) == traced(fresh.out)) << "the ghosts drift elsewhere after a save";
}

TEST(Replay, AnOptionOnTheCommandLineWinsAndIsNamed) {
  test::TempDir d;
  const std::string level = kFixtures + "/levels/hud_win.txt";
  const std::string file = record(d, "win.taps", hud_win_header(level), kHudWinPlay);
  // The same level, moved: its text still hashes the same.
  const std::string moved = write_file(d, "moved.txt", slurp(level));
  struct Case {
    std::string args, warning, dumped;
  };
  const Case cases[] = {
      {"--lives 2", "--lives 2 from the command line replaces the recording's 5", "\"lives\":1,"},  // one spent
      {"--coins 99", "--coins 99 from the command line replaces the recording's 10", "\"status_coins\":99,"},
      {"--display 1332x768 --platform android", "--display 1332x768", "\"room_xoffset\":308"},
      {"--lang de", "--lang de from the command line replaces the recording's en", "\"lang\":\"de\""},
      {"--level-file " + moved, "--level-file " + moved + " from the command line replaces the recording's " +
       "--level-file " + level, "\"screen\":\"rm_lvl\""},
  };
  for (const Case& c : cases) {
    const auto r = run_exe("sim --frames 2 --dump --replay " + file + " " + c.args);
    EXPECT_EQ(r.status, 0) << c.args << "\n" << r.err;
    EXPECT_TRUE(has(r.err, "warning: " + c.warning)) << c.args << "\n" << r.err;
    EXPECT_TRUE(has(r.out, c.dumped)) << c.args << "\n" << r.out;
  }
  // The same value as the recording's is no reason to warn.
  const auto same = run_exe("sim --frames 2 --replay " + file + " --seed 7 --lives 5");
  EXPECT_EQ(same.err, "");
}

TEST(Replay, TheHeaderRoundTrips) {
  ReplayHeader h;
  h.version = "0.1.0";
  h.seed = 18446744073709551615ull;
  h.display_w = 2048, h.display_h = 1536;
  h.platform = "ios";
  h.lang = "de";
  h.level = 12;
  h.levels_dir = "my levels/set";
  h.level_sha256 = sha256_hex("level text");
  h.clock = 1798080338.9996619;
  h.last_life = 1798078544.25;
  h.lives = 0;
  h.coins = 163835;
  h.stars = {{1, 3}, {2, 1}, {11, 2}};
  h.boosters = {4, 12};
  ReplayHeader back;
  std::string error;
  ASSERT_TRUE(parse_replay_header(format_replay_header(h) + "5 back\n", "r.taps", back, error)) << error;
  EXPECT_EQ(format_replay_header(back), format_replay_header(h));
  EXPECT_EQ(back.seed, h.seed);
  EXPECT_EQ(back.stars, h.stars);
  EXPECT_EQ(back.boosters, h.boosters);
  EXPECT_EQ(back.clock, h.clock) << "to the last bit: the replay's clock is the very same numbers";
  EXPECT_EQ(back.last_life, h.last_life);
}

TEST(Replay, AMalformedHeaderLineIsNamedByItsNumber) {
  const std::string mark = std::string(kReplayMark) + "\n";
  struct Case {
    std::string text, message;
  };
  const Case cases[] = {
      {"# level 3\n", "r.taps:1: not a recording"},
      {mark + "# version 1\n# seed -4\n# level 3\n", "r.taps:3: seed wants"},
      {mark + "# display 1024\n# level 3\n", "r.taps:2: display wants WxH"},
      {mark + "# level 3\n# stars 2:5\n", "r.taps:3: stars wants LEVEL:N"},
      {mark + "# level 3\n# level-sha256 abc\n", "r.taps:3: level-sha256 wants 64 hex digits"},
      {mark + "# platform symbian\n", "r.taps:2: platform wants"},
      {mark + "# level 3\n# clock soon\n", "r.taps:3: clock wants seconds"},
      {mark + "# level 3\n# seed 1\n# last-life inf\n", "r.taps:4: last-life wants seconds"},
      {mark + "# seed 4\n5 back\n", "names no level"},
  };
  for (const Case& c : cases) {
    ReplayHeader h;
    std::string error;
    EXPECT_FALSE(parse_replay_header(c.text, "r.taps", h, error)) << c.text;
    EXPECT_TRUE(has(error, c.message)) << c.text << "\n" << error;
  }
  // The taps after the header keep their own line numbers.
  test::TempDir d;
  const std::string bad = write_file(d, "bad.taps", mark + "# level 1\n4 press 1 2\n5 poke\n");
  const auto r = run_exe("sim --replay " + bad);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(has(r.err, "bad.taps:4: unknown event 'poke'")) << r.err;
}

}  // namespace
}  // namespace cm
