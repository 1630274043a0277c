// The command line as plain values. It includes no game header, so the
// parsing builds and is tested on its own; main.cpp hands the values to the
// game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cm {

// What the options are checked against; main.cpp holds them equal to the
// game's own limits.
inline constexpr int kCliMaxLevel = 1000;
inline constexpr int kCliMaxLives = 5;
inline constexpr int kCliMaxCoins = 5 * 32767;
inline constexpr int kCliMaxFrames = 100000000;

struct CliShot {
  int frame = 1;
  std::string file;
};

struct CommandLine {
  bool sim = false;  // `cindermoor sim`: headless
  bool verify = false;  // `cindermoor verify`: the levels' proofs replayed
  // Both ways of running.
  int display_w = 0, display_h = 0;  // --display; 0: not given
  std::string platform = "desktop";  // desktop, ios or android
  std::optional<std::string> lang;   // not given: the system's (en in sim)
  std::string region;
  std::string data_dir;
  std::optional<uint64_t> seed;
  int level = 0;  // 0: none
  std::string level_file;
  std::string levels_dir;
  std::vector<std::string> trace;  // --trace: kinds to trace each frame in a level, or {"all"}
  std::vector<std::string> given;  // the options named on the command line, like "--seed"
  // The window only.
  std::string record_file;  // --record: the run written as a tap script
  std::string renderer = "auto";  // an SDL render driver, or auto: by what OpenGL reports
  bool verbose = false;           // print the renderer chosen and the start-up times
  std::string store = "none";     // --store: none (unavailable, as on a desktop) or test (a local sandbox)
  // `sim` only.
  int frames = 1;
  bool frames_given = false;
  std::string taps_file;
  std::string replay_file;    // --replay: a recording, its header and taps
  std::string replay_sha256;  // the level's hash the recording expects
  std::optional<double> replay_clock, replay_last_life;  // the recording's clock
  std::vector<CliShot> shots;
  bool dump = false, timing = false, trace_audio = false, trace_platform = false;
  double advance_clock = 0;  // seconds added to the clock from start-up on
  std::optional<int> lives, coins;
  std::vector<std::pair<int, int>> stars;  // level, stars
  std::vector<int> boosters;
  // `verify` only.
  std::vector<int> verify_levels;  // empty: all
  std::string proofs_dir;
  bool no_taps = false;
};

// Run with `options`, or, when `exit_status` is set, stop at once after
// printing `out` (help, version) and `err` (what is wrong).
struct CliParse {
  CommandLine options;
  std::optional<int> exit_status;
  std::string out, err;
};

CliParse parse_command_line(int argc, const char* const* argv, const std::string& version);

}  // namespace cm
