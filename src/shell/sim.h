// The headless runner: the game exactly as it starts, frame by frame, as fast
// as it can, driven by a tap script. Tests, benchmarks and level checks use it.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "level/level_sim.h"
#include "runtime/platform.h"
#include "runtime/world.h"
#include "shell/store_script.h"

namespace cm {

struct Tap {
  int frame = 1;
  rt::InputEvent::Type type = rt::InputEvent::Type::press;
  double x = 0, y = 0;  // play-field units
  int tool = 0;         // `FRAME tool N`: press and release on tool button N
  StoreLine store;      // `FRAME store ...`: what the store says (store_script.h)
};

// Lines `FRAME press|move|release X Y`, `FRAME back`, `FRAME tool N` or
// `FRAME store ...`; "#" starts a comment.
// On a bad line returns false and names it in `error`.
bool parse_taps(const std::string& text, const std::string& source_name, std::vector<Tap>& out, std::string& error);

struct Shot {
  int frame = 1;
  std::string file;
};

// How a level run ended, for callers that judge it (verify).
struct SimResult {
  bool level_ran = false;  // the level was opened and played
  Outcome outcome = Outcome::running;
  int rescued = 0, stars = 0, gamestep = 0, maxstep = 0, frames = 0;
  std::array<int, 9> tools_given{};  // [1..8] the set the attempt started with
  std::array<int, 9> tools_left{};   // [1..8] what was left at the end
};

struct SimOptions {
  rt::DisplayInfo display;
  std::string data_dir;  // private storage; empty: a fresh temporary folder
  std::optional<uint64_t> seed;
  int frames = 1;
  bool frames_given = false;  // a level otherwise runs until it is decided
  std::vector<Tap> taps;
  std::vector<Shot> shots;
  bool dump = false;
  bool timing = false;
  bool trace_audio = false;  // one JSON line per voice operation, as it happens
  bool trace_platform = false;  // one JSON line per notification, store call and message
  double advance_clock = 0;     // seconds added to the clock, before start-up
  std::string assets_dir;    // art and fonts
  // Player progress set after loading and then saved, so that a run can
  // start from any state.
  std::optional<int> lives, coins;
  std::vector<std::pair<int, int>> stars;  // level, stars
  std::vector<int> boosters;               // levels whose booster is bought
  LevelRun level;                          // --level / --level-file / --trace
  std::string levels_dir;                  // lvlN.txt files in place of the built-in levels
  std::string level_sha256;                // --replay: the level's text must hash to this
  // --replay: the clock starts here and counts frames (plus advance_clock),
  // and the last life came back at last_life.
  std::optional<double> clock_start, last_life;
  SimResult* result = nullptr;             // filled at the end of a level run when set
  const rt::ArtLibrary* arts = nullptr;    // arts already loaded from assets_dir, copied in place of loading them
};

// Runs the game; prints the dump (and timing) to out, problems to err.
// Returns the exit status.
int run_sim(const SimOptions& o, std::ostream& out, std::ostream& err);

// The globals as one JSON object.
std::string dump_json(const rt::World& w, const Globals& g);

}  // namespace cm
