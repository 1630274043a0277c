// Command line: `cindermoor` plays in a window, `cindermoor sim` runs headless.
#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "level/level_sim.h"
#include "level/load_level.h"
#include "persistence/save_file.h"
#include "runtime/sdl/sdl_art.h"
#include "runtime/sdl/window.h"
#include "shell/screens.h"
#include "shell/sim.h"
#include "version.h"

namespace {

struct Common {
  std::string display;
  std::string platform = "desktop";
  std::string lang;
  bool lang_given = false;
  std::string region;
  std::string data_dir;
  std::optional<uint64_t> seed;
};

void add_common(CLI::App& app, Common& c) {
  app.add_option("--display", c.display, "device display to emulate, WxH in pixels (default 1024x768 in sim)");
  app.add_option("--platform", c.platform, "desktop, ios or android")
      ->check(CLI::IsMember({"desktop", "ios", "android"}));
  app.add_option("--lang", c.lang, "two-letter device language (de: German, anything else: English)");
  app.add_option("--region", c.region, "two-letter device region");
  app.add_option("--data-dir", c.data_dir, "folder for the save and settings files");
  app.add_option("--seed", c.seed, "seed of the random numbers");
}

bool parse_display(const std::string& s, int& w, int& h) {
  // WxH, each a whole number of pixels from 1 to 99999.
  const auto x = s.find('x');
  auto number = [](const std::string& t, int& out) {
    if (t.empty() || t.size() > 5 || t[0] == '0') return false;
    for (char c : t)
      if (c < '0' || c > '9') return false;
    out = std::stoi(t);
    return true;
  };
  return x != std::string::npos && number(s.substr(0, x), w) && number(s.substr(x + 1), h);
}

// LEVEL:N, a level 1..1000 and 0..3 stars.
bool parse_level_stars(const std::string& s, int& level, int& n) {
  const char* end = s.data() + s.size();
  const auto a = std::from_chars(s.data(), end, level);
  if (a.ec != std::errc() || a.ptr == end || *a.ptr != ':' || a.ptr + 1 == end) return false;
  const auto b = std::from_chars(a.ptr + 1, end, n);
  return b.ec == std::errc() && b.ptr == end && level >= 1 && level <= cm::kSavedLevels && n >= 0 && n <= 3;
}

rt::PlatformKind platform_of(const std::string& p) {
  if (p == "ios") return rt::PlatformKind::ios;
  if (p == "android") return rt::PlatformKind::android;
  return rt::PlatformKind::desktop;
}

std::string assets_dir() {
  if (const char* env = std::getenv("CINDERMOOR_ASSETS")) return env;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return (exe.parent_path() / "data").string();
  return "data";
}

int usage_error(const std::string& msg) {
  std::cerr << "cindermoor: " << msg << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Cindermoor: guide the little dragons safely through the dungeon.", "cindermoor"};
  app.set_version_flag("--version", std::string("cindermoor ") + CINDERMOOR_VERSION);
  Common common;
  add_common(app, common);

  CLI::App* sim = app.add_subcommand("sim", "run the game headless, frame by frame, as fast as it can");
  Common sim_common;
  add_common(*sim, sim_common);
  int frames = 1;
  std::string taps_file;
  std::vector<std::string> shots;
  bool dump = false, timing = false;
  sim->add_option("--frames", frames, "number of frames to run")->check(CLI::Range(0, 100000000));
  sim->add_option("--taps", taps_file, "tap script: FRAME press|move|release X Y, FRAME back, or FRAME tool N");
  sim->add_option("--shot", shots, "F:FILE.png, write the screen after frame F is drawn (repeatable)");
  sim->add_flag("--dump", dump, "print the game's globals as JSON after the last frame");
  sim->add_flag("--timing", timing, "print start-up and per-frame times as JSON");
  int level = 0;
  std::string level_file, trace;
  for (CLI::App* a : {&app, sim}) {
    a->add_option("--level", level, "open this level straight away (skips the start screen and the map)")
        ->check(CLI::Range(1, cm::kSavedLevels));
    a->add_option("--level-file", level_file, "open a level definition file straight away");
  }
  sim->add_option("--trace", trace, "kinds to trace each frame, comma-separated, or all");
  bool trace_audio = false;
  sim->add_flag("--trace-audio", trace_audio, "print one JSON line per sound voice operation");
  std::optional<int> lives, coins;
  std::vector<std::string> stars;
  std::vector<int> boosters;
  sim->add_option("--lives", lives, "set the lives after loading (then saved)")->check(CLI::Range(0, cm::kMaxLives));
  sim->add_option("--coins", coins, "set the coin balance after loading (then saved)")
      ->check(CLI::Range(0, cm::kMaxCoins));
  sim->add_option("--stars", stars, "LEVEL:N, set a level's best stars after loading (repeatable, then saved)");
  sim->add_option("--booster", boosters, "LEVEL, mark a level's booster as bought (repeatable, then saved)")
      ->check(CLI::Range(1, cm::kSavedLevels));

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "cindermoor: " << e.what() << "\n"
              << "Run with --help for the options.\n";
    return 2;
  }

  const bool headless = sim->parsed();
  Common& c = headless ? sim_common : common;
  rt::DisplayInfo display;
  display.platform = platform_of(c.platform);
  display.region = c.region;
  if (!c.display.empty()) {
    if (!parse_display(c.display, display.width, display.height))
      return usage_error("--display wants WxH in pixels, like 1024x768; got '" + c.display + "'");
  } else if (!headless && display.platform == rt::PlatformKind::desktop) {
    rt::desktop_display_size(display.width, display.height);
  }
  const bool lang_given = headless ? sim->count("--lang") > 0 : app.count("--lang") > 0;
  display.language = lang_given ? c.lang : (headless ? "en" : rt::system_language());

  if (headless) {
    cm::SimOptions o;
    o.display = display;
    o.data_dir = c.data_dir;
    o.seed = c.seed;
    o.frames = frames;
    o.frames_given = sim->count("--frames") > 0;
    o.level.level = level;
    o.level.file = level_file;
    if (!trace.empty()) {
      std::stringstream kinds(trace);
      for (std::string k; std::getline(kinds, k, ',');)
        if (!k.empty()) o.level.trace.push_back(k);
    }
    o.dump = dump;
    o.timing = timing;
    o.trace_audio = trace_audio;
    o.assets_dir = assets_dir();
    o.lives = lives;
    o.coins = coins;
    o.boosters = boosters;
    for (const std::string& s : stars) {
      int level = 0, n = 0;
      if (!parse_level_stars(s, level, n))
        return usage_error("--stars wants LEVEL:N with a level 1..1000 and N 0..3; got '" + s + "'");
      o.stars.emplace_back(level, n);
    }
    if (!taps_file.empty()) {
      std::ifstream in(taps_file);
      if (!in) return usage_error("cannot read tap script " + taps_file);
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      if (!cm::parse_taps(text.str(), taps_file, o.taps, error)) return usage_error(error);
    }
    for (const std::string& s : shots) {
      const auto colon = s.find(':');
      cm::Shot shot;
      try {
        size_t used = 0;
        shot.frame = std::stoi(s.substr(0, colon), &used);
        if (colon == std::string::npos || used != colon || colon + 1 >= s.size()) throw std::invalid_argument(s);
      } catch (...) {
        return usage_error("--shot wants F:FILE.png; got '" + s + "'");
      }
      shot.file = s.substr(colon + 1);
      o.shots.push_back(shot);
    }
    return cm::run_sim(o, std::cout, std::cerr);
  }

  // Play in a window.
  std::string storage = c.data_dir;
  if (storage.empty()) {
    storage = rt::user_data_folder();
    if (storage.empty()) return usage_error("no folder for the save file; give one with --data-dir");
  } else {
    std::error_code ec;
    std::filesystem::create_directories(storage, ec);
    if (!std::filesystem::is_directory(storage)) return usage_error("cannot use data folder " + storage);
  }
  rt::World world;
  world.display = display;
  world.storage = rt::Storage(storage);
  world.fixed_seed = c.seed;
  std::string error;
  const std::string assets = assets_dir();
  if (!world.arts().load_manifest(assets + "/art", rt::sdl_alpha_reader(), &error)) {
    std::cerr << "cindermoor: " << error << "\n";
    return 1;
  }
  cm::Globals g;
  cm::GameData data{assets, nullptr};
  if (level > 0 || !level_file.empty()) {
    // A designer's way in: the level at once, no start screen, no map.
    cm::LevelRun run;
    run.level = level;
    run.file = level_file;
    std::string text;
    if (const std::string why = cm::read_level_run(run, text); !why.empty()) return usage_error(why);
    data.after_start = [run, text](rt::World& w, cm::Globals& gl) { cm::start_level_text(w, gl, run.level, text); };
  }
  cm::install_game(world, g, data);
  return rt::run_window(world, "Cindermoor");
}
