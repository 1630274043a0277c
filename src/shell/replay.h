// The header of a recorded run: `#` comment lines at the top of a tap script
// that give everything the run started from, so that `sim --replay` plays it
// again frame for frame. Plain values, no game header: cli.h's options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/cli.h"

namespace cm {

// The first line of every recording; without it a script has no header.
inline constexpr const char* kReplayMark = "# cindermoor recording";

struct ReplayHeader {
  std::string version;
  std::optional<uint64_t> seed;
  int display_w = 0, display_h = 0;
  std::string platform = "desktop";
  std::string lang = "en";
  int level = 0;            // built-in (or --levels-dir) level, or
  std::string level_file;   // a level file, by the name it was played under
  std::string levels_dir;   // --levels-dir: the folder level N came from
  std::string level_sha256;  // of the level's text, either way
  // The clock when the run started (seconds since the epoch); it then
  // counts frames, in the window and in the replay alike.
  std::optional<double> clock;
  std::optional<double> last_life;  // when the last life came back, as loaded
  std::optional<int> lives, coins;
  std::vector<std::pair<int, int>> stars;  // level, best stars (only those above 0)
  std::vector<int> boosters;
};

// The header lines, each ending in a newline.
std::string format_replay_header(const ReplayHeader& h);

// Reads the header from the top of `text`; false with "name:line: why" in
// `error` when it is missing or a line of it is malformed.
bool parse_replay_header(const std::string& text, const std::string& name, ReplayHeader& h, std::string& error);

// SHA-256 of `text` as 64 lowercase hex digits (OpenSSL).
std::string sha256_hex(const std::string& text);

// Sets the options of `c` from the header, except those given on the command
// line (`c.given`): those win, and each one that differs is named in a warning.
// The expected level hash goes to `c.replay_sha256`, the clock to
// `c.replay_clock` and `c.replay_last_life`.
void apply_replay_header(const ReplayHeader& h, CommandLine& c, std::vector<std::string>& warnings);

}  // namespace cm
