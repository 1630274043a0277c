// Command line: `cindermoor` plays in a window, `cindermoor sim` runs headless,
// `cindermoor verify` replays the levels' proofs.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "install_dirs.h"
#include "level/level_clock.h"
#include "level/level_set.h"
#include "level/level_sim.h"
#include "level/load_level.h"
#include "persistence/save_file.h"
#include "runtime/sdl/renderer_choice.h"
#include "runtime/sdl/sdl_art.h"
#include "runtime/sdl/window.h"
#include "shell/cli.h"
#include "shell/data_folder.h"
#include "shell/desktop_services.h"
#include "shell/display.h"
#include "shell/init_game.h"
#include "shell/replay.h"
#include "shell/store_recording.h"
#include "shell/screens.h"
#include "shell/sim.h"
#include "shell/verify.h"
#include "version.h"

static_assert(cm::kCliMaxLevel == cm::kSavedLevels);
static_assert(cm::kCliMaxLives == cm::kMaxLives);
static_assert(cm::kCliMaxCoins == cm::kMaxCoins);

namespace {

rt::PlatformKind platform_of(const std::string& p) {
  if (p == "ios") return rt::PlatformKind::ios;
  if (p == "android") return rt::PlatformKind::android;
  return rt::PlatformKind::desktop;
}

// The data folder, or empty after saying where none was found.
std::string assets_dir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const cm::DataFolderSearch s = cm::find_data_folder(std::getenv("CINDERMOOR_ASSETS"), ec ? "" : exe.parent_path(),
                                                      CINDERMOOR_SHARE_FROM_BIN, CINDERMOOR_INSTALLED_SHARE);
  if (s.folder.empty()) {
    std::cerr << "cindermoor: no game data found in ";
    for (size_t i = 0; i < s.tried.size(); ++i) std::cerr << (i ? ", " : "") << s.tried[i];
    std::cerr << "; set CINDERMOOR_ASSETS to the folder that holds art/art.manifest\n";
  }
  return s.folder;
}

int usage_error(const std::string& msg) {
  std::cerr << "cindermoor: " << msg << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const cm::CliParse parsed = cm::parse_command_line(argc, argv, CINDERMOOR_VERSION);
  std::cout << parsed.out;
  std::cerr << parsed.err;
  if (parsed.exit_status) return *parsed.exit_status;
  cm::CommandLine c = parsed.options;

  if (c.verify) {
    cm::VerifyOptions v;
    v.levels = c.verify_levels;
    v.levels_dir = c.levels_dir;
    v.proofs_dir = c.proofs_dir;
    v.no_taps = c.no_taps;
    v.assets_dir = assets_dir();
    if (v.assets_dir.empty()) return 1;
    return cm::run_verify(v, std::cout, std::cerr);
  }

  // A recording's header sets the options the command line leaves open.
  std::string replay_text;
  if (c.sim && !c.replay_file.empty()) {
    std::ifstream in(c.replay_file, std::ios::binary);
    if (!in) return usage_error("cannot read recording " + c.replay_file);
    std::stringstream text;
    text << in.rdbuf();
    replay_text = text.str();
    cm::ReplayHeader h;
    std::string error;
    if (!cm::parse_replay_header(replay_text, c.replay_file, h, error)) return usage_error(error);
    std::vector<std::string> warnings;
    cm::apply_replay_header(h, c, warnings);
    for (const std::string& w : warnings) std::cerr << "cindermoor sim: warning: " << w << "\n";
    if (!h.version.empty() && h.version != CINDERMOOR_VERSION)
      std::cerr << "cindermoor sim: warning: recorded with version " << h.version << ", replayed with "
                << CINDERMOOR_VERSION << "\n";
  }

  // Asking the OpenGL driver takes a while: a child process does it while
  // this one starts up. It forks before SDL or any thread is running. With
  // a report remembered from an earlier run it only checks that one, a few
  // seconds later, out of the way of the start.
  rt::GlProbe probe;
  const char* env_driver = std::getenv("SDL_RENDER_DRIVER");
  if (!c.sim && c.renderer == "auto" && !(env_driver && *env_driver)) {
    const std::string folder = c.data_dir.empty() ? rt::user_data_folder() : c.data_dir;
    std::error_code ec;
    const bool remembered = !folder.empty() && std::filesystem::exists(folder + "/" + rt::kGlMemoFile, ec);
    probe.start(remembered ? 3000 : 0);
  }

  rt::DisplayInfo display;
  display.platform = platform_of(c.platform);
  display.region = c.region;
  if (c.display_w > 0) {
    display.width = c.display_w;
    display.height = c.display_h;
  } else if (!c.sim && display.platform == rt::PlatformKind::desktop) {
    rt::desktop_display_size(display.width, display.height);
  }
  display.language = c.lang ? *c.lang : (c.sim ? "en" : rt::system_language());

  if (c.sim) {
    cm::SimOptions o;
    o.display = display;
    o.data_dir = c.data_dir;
    o.seed = c.seed;
    o.frames = c.frames;
    o.frames_given = c.frames_given;
    o.level.level = c.level;
    o.level.file = c.level_file;
    o.level.trace = c.trace;
    o.levels_dir = c.levels_dir;
    o.dump = c.dump;
    o.timing = c.timing;
    o.trace_audio = c.trace_audio;
    o.trace_platform = c.trace_platform;
    o.advance_clock = c.advance_clock;
    o.assets_dir = assets_dir();
    if (o.assets_dir.empty()) return 1;
    o.lives = c.lives;
    o.coins = c.coins;
    o.boosters = c.boosters;
    o.stars = c.stars;
    for (const cm::CliShot& s : c.shots) o.shots.push_back({s.frame, s.file});
    o.level_sha256 = c.replay_sha256;
    o.clock_start = c.replay_clock;
    o.last_life = c.replay_last_life;
    if (!replay_text.empty()) {
      std::string error;
      if (!cm::parse_taps(replay_text, c.replay_file, o.taps, error)) return usage_error(error);
    } else if (!c.taps_file.empty()) {
      std::ifstream in(c.taps_file);
      if (!in) return usage_error("cannot read tap script " + c.taps_file);
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      if (!cm::parse_taps(text.str(), c.taps_file, o.taps, error)) return usage_error(error);
    }
    return cm::run_sim(o, std::cout, std::cerr);
  }

  // Play in a window.
  // A recording replays one level, from the state the run started in.
  if (!c.record_file.empty() && c.level == 0 && c.level_file.empty())
    return usage_error("--record wants --level N or --level-file FILE: a recording replays one level");
  cm::Globals g;
  if (!c.levels_dir.empty()) {
    std::vector<std::string> skipped;
    if (const std::string why = cm::read_level_set(c.levels_dir, cm::kSavedLevels, g.levels, &skipped); !why.empty())
      return usage_error(why);
    for (const std::string& name : skipped)
      std::cerr << "cindermoor: warning: " << name << " in " << c.levels_dir
                << " is not a plain lvlN.txt name, skipped\n";
  }
  std::string level_text;
  cm::LevelRun run;
  run.level = c.level;
  run.file = c.level_file;
  if (run.active()) {
    if (const std::string why = cm::read_level_run(run, g.levels, level_text); !why.empty()) return usage_error(why);
  }
  // A designer's try of a level file leaves the player's progress alone.
  // Neither a designer's try of a level file nor coins from the sandbox
  // store change the player's saved progress.
  g.progress_read_only = !c.level_file.empty() || c.store == "test";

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
  // The payment notice and analytics of the window build, from config.ini.
  cm::DesktopServices services(world, [](const std::string& m) { std::cerr << "cindermoor: warning: " << m << "\n"; });
  // A recording needs the seed the run had: one is chosen here and written down.
  if (!c.record_file.empty() && !world.fixed_seed) world.fixed_seed = std::random_device{}();
  // And its clock: from now on it counts frames, as the replay's will.
  const double clock_start = rt::system_clock_seconds();
  if (!c.record_file.empty()) world.clock = rt::frame_clock(world, clock_start);
  const std::string assets = assets_dir();
  if (assets.empty()) return 1;
  // The arts' masks load alongside the window and renderer; the first
  // screen waits for them.
  std::string arts_error;
  bool arts_ok = false;
  const rt::AlphaReader reader = rt::sdl_alpha_reader();
  // The first screen's pictures at normal density are the very files the
  // masks come from: decoded once, for both. A level opened at once needs
  // most of the arts.
  if (cm::size_display(display).suffix == "_nR") {
    std::vector<std::string> files;
    if (run.active())
      files.push_back("*");
    else
      for (const std::string& name : cm::get_registrated_sprite_names())
        files.push_back(assets + "/art/" + name + "_nR.png");
    rt::share_decoded_pictures(files);
  }
  std::thread arts([&] { arts_ok = world.arts().load_manifest(assets + "/art", reader, &arts_error); });
  cm::GameData data{assets, nullptr};
  rt::InputRecorder recorder;
  std::string record_error;
  if (run.active()) {
    // A designer's way in: the level at once, no start screen, no map.
    data.after_start = [&, run, level_text](rt::World& w, cm::Globals& gl) {
      if (!c.record_file.empty()) {
        // The progress as loaded is the state the run starts from.
        cm::ReplayHeader h;
        h.version = CINDERMOOR_VERSION;
        h.seed = w.fixed_seed;
        h.display_w = w.display.width, h.display_h = w.display.height;
        h.platform = c.platform;
        h.lang = w.display.language;
        h.level = run.level;  // with a level file, the number it plays as (its booster, its stars)
        h.level_file = run.file;
        if (run.file.empty()) h.levels_dir = c.levels_dir;
        h.level_sha256 = cm::sha256_hex(level_text);
        h.clock = clock_start;
        h.last_life = gl.status_gotlastlive;
        h.lives = gl.lives;
        h.coins = gl.status_coins;
        for (int n = 1; n <= cm::kSavedLevels; ++n) {
          if (gl.status_stars[size_t(n)] > 0) h.stars.emplace_back(n, gl.status_stars[size_t(n)]);
          if (gl.status_booster[size_t(n)]) h.boosters.push_back(n);
        }
        recorder.x_offset = [&gl] { return gl.room_xoffset / gl.U; };
        if (!recorder.open(c.record_file, cm::format_replay_header(h), record_error)) w.quit();
      }
      cm::start_level_text(w, gl, run.level, level_text);
    };
  }
  // A local sandbox store stands in for a platform's.
  rt::TestStore test_store(world);
  // Recorded, what it answers goes into the recording with the taps.
  cm::RecordedStore recorded_store(
      test_store, [&world] { return world.frame_count(); },
      [&recorder](uint64_t f, const std::string& line) { return recorder.line(f, line); });
  if (c.store == "test") world.set_store(c.record_file.empty() ? static_cast<rt::Store*>(&test_store) : &recorded_store);
  cm::install_game(world, g, data);
  for (const std::string& k : c.trace)
    if (k != "all" && !world.kinds().has(k)) {
      arts.join();
      return usage_error("--trace: unknown kind " + k);
    }
  rt::WindowOptions wo;
  wo.renderer = c.renderer;
  wo.verbose = c.verbose;
  wo.probe = probe.started() ? &probe : nullptr;
  wo.started = started;
  wo.recorder = c.record_file.empty() ? nullptr : &recorder;
  if (wo.recorder || !c.trace.empty()) {
    // The lines `sim` prints for the same frames: the traced kinds, then the
    // outcome the player saw, on stdout and at the end of the recording.
    wo.after_frame = [&, told = false]() mutable {
      if (!c.trace.empty() && (world.screen() == cm::rm_lvl || world.screen() == cm::rm_menu)) {
        cm::trace_level_frame(world, g, c.trace, std::cout);
        std::cout.flush();  // whoever reads it follows the game as it runs
      }
      if (!run.active() || told || g.outcome == cm::Outcome::running || world.screen() != cm::rm_lvl) return;
      told = true;
      std::ostringstream line;
      line << "{\"outcome\":\"" << cm::outcome_name(g.outcome) << "\",\"rescued\":" << g.rescued
           << ",\"stars\":" << cm::stars_for(g, g.rescued) << ",\"gamestep\":" << g.gamestep
           << ",\"frames\":" << world.frame_count() << "}";
      std::cout << line.str() << std::endl;
      recorder.note("outcome " + line.str());
    };
  }
  wo.before_first_screen = [&](std::string& error) {
    if (arts.joinable()) arts.join();
    error = arts_error;
    return arts_ok;
  };
  const int status = rt::run_window(world, "Cindermoor", wo);
  if (arts.joinable()) arts.join();
  recorder.close();
  if (!record_error.empty()) return usage_error(record_error);
  return status;
}
