/*
 * Turns the program's arguments into a CliParse: filled-in options on success, otherwise an exit
 * status with the text to show. The options are declared on a CLI11 app and its two subcommands,
 * sim and verify, and bound to fields of the result or to local strings, so nothing holds a value
 * until the parse has run. After it, the small parsers at the top take apart the texts with a form
 * of their own (WxH, LEVEL:N, F:FILE), and the first bad one ends the call with status 2. Nothing
 * is printed here; help, version and error texts travel back in the result.
 */
#include "shell/cli.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <sstream>

namespace cm {

namespace {

// WxH, each a whole number of pixels from 1 to 99999.
bool parse_display(const std::string& s, int& w, int& h) {
  // Splits at the first x, so 1024x768 gives 1024 and 768, while in 10x20x30 the rest, 20x30,
  // fails the digit test.
  const auto x = s.find('x');
  auto number = [](const std::string& t, int& out) {
    // Five digits at most keeps std::stoi below in the range of int, and refusing a leading 0 also
    // rules out a size of zero.
    if (t.empty() || t.size() > 5 || t[0] == '0') return false;
    for (char c : t)
      if (c < '0' || c > '9') return false;
    out = std::stoi(t);
    return true;
  };
  return x != std::string::npos && number(s.substr(0, x), w) && number(s.substr(x + 1), h);
}

// LEVEL:N, a level 1..kCliMaxLevel and 0..3 stars.
bool parse_level_stars(const std::string& s, int& level, int& n) {
  const char* end = s.data() + s.size();
  // from_chars stops at the first character that is no digit: for 12:3 it sets level to 12 and
  // leaves a.ptr on the colon. The test for the end must come before *a.ptr is read. A minus sign
  // is accepted here, so -1:2 is only turned down by the range check below.
  const auto a = std::from_chars(s.data(), end, level);
  if (a.ec != std::errc() || a.ptr == end || *a.ptr != ':' || a.ptr + 1 == end) return false;
  const auto b = std::from_chars(a.ptr + 1, end, n);
  return b.ec == std::errc() && b.ptr == end && level >= 1 && level <= kCliMaxLevel && n >= 0 && n <= 3;
}

// F:FILE, a frame number and a file name.
bool parse_shot(const std::string& s, CliShot& shot) {
  // The first colon divides the two parts, so the file name may hold colons itself: 30:a:b.png is
  // frame 30 and file a:b.png.
  const auto colon = s.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= s.size()) return false;
  const char* end = s.data() + colon;
  const auto r = std::from_chars(s.data(), end, shot.frame);
  // The number has to reach right up to the colon; 3x:a.png stops at the x and is refused.
  if (r.ec != std::errc() || r.ptr != end) return false;
  shot.file = s.substr(colon + 1);
  return true;
}

}  // namespace

CliParse parse_command_line(int argc, const char* const* argv, const std::string& version) {
  // The options bound below write straight into this object during the parse, so it has to stay in
  // place until then.
  CliParse result;
  CommandLine& o = result.options;
  // Returns a copy of the result, with whatever options were already filled in; callers should go
  // by exit_status first.
  auto fail = [&](const std::string& why) {
    result.exit_status = 2;
    result.err = "cindermoor: " + why + "\n";
    return result;
  };

  CLI::App app{"Cindermoor: guide the little dragons safely through the dungeon.", "cindermoor"};
  app.set_version_flag("--version", "cindermoor " + version);
  CLI::App* sim = app.add_subcommand("sim", "run the game headless, frame by frame, as fast as it can");
  CLI::App* verify = app.add_subcommand(
      "verify", "replay each level's proof headless (as sim --seed 1 does) and check that it wins with 3 stars");

  // Options of both ways of running; given before or after `sim` alike.
  std::string display, lang;
  // Both apps bind the same variables, which is why a value lands in the same place whichever side
  // of `sim` it stands on.
  for (CLI::App* a : {&app, sim}) {
    a->add_option("--display", display, "device display to emulate, WxH in pixels (default 1024x768 in sim)");
    a->add_option("--platform", o.platform, "desktop, ios or android")
        ->check(CLI::IsMember({"desktop", "ios", "android"}));
    a->add_option("--lang", lang, "two-letter device language (de: German, anything else: English)");
    a->add_option("--region", o.region, "two-letter device region");
    a->add_option("--data-dir", o.data_dir, "folder for the save and settings files");
    // The conversion to unsigned would take -1 for the largest seed.
    a->add_option("--seed", o.seed, "seed of the random numbers")->check([](const std::string& v) {
      // A CLI11 check answers with an empty string to accept and with the error text to refuse.
      return v.find('-') == std::string::npos ? std::string() : std::string("a seed is a whole number from 0");
    });
    a->add_option("--level", o.level, "open this level straight away (skips the start screen and the map)")
        ->check(CLI::Range(1, kCliMaxLevel));
    a->add_option("--level-file", o.level_file,
                  "open a level definition file straight away; the saved progress is left as it is");
    a->add_option("--levels-dir", o.levels_dir,
                  "play the lvlN.txt files of this folder in place of the built-in levels");
  }
  std::vector<std::string> trace;
  for (CLI::App* a : {&app, sim})
    a->add_option("--trace", trace, "in a level: kinds to trace each frame, comma-separated, or all")->delimiter(',');

  // The window's own options.
  app.add_option("--renderer", o.renderer,
                 "how the window draws: auto (by what the OpenGL driver reports), software, opengl, opengles2, ...");
  app.add_flag("--verbose", o.verbose, "print the renderer chosen and the start-up times");
  app.add_option(
         "--store", o.store,
         "in-app store: none (unavailable, as on a desktop) or test (a local sandbox store; nothing is charged)")
      ->check(CLI::IsMember({"none", "test"}));
  app.add_option("--record", o.record_file, "write every press, move, release and back key as a tap script");

  std::vector<std::string> shots, stars;
  sim->add_option("--frames", o.frames, "number of frames to run")->check(CLI::Range(0, kCliMaxFrames));
  sim->add_option("--taps", o.taps_file,
                  "tap script: FRAME press|move|release X Y, FRAME back, FRAME tool N, or FRAME store ...");
  // get_option throws when the name is not registered, so --taps has to be added before this.
  sim->add_option("--replay", o.replay_file,
                  "play a recording: its header sets the options (those given here win), then its taps")
      ->excludes(sim->get_option("--taps"));
  sim->add_option("--shot", shots, "F:FILE.png, write the screen after frame F is drawn (repeatable)");
  sim->add_flag("--dump", o.dump, "print the game's globals as JSON after the last frame");
  sim->add_flag("--timing", o.timing, "print start-up and per-frame times as JSON");
  sim->add_flag("--trace-audio", o.trace_audio, "print one JSON line per sound voice operation");
  sim->add_flag("--trace-platform", o.trace_platform,
                "print one JSON line per notification call, store call and message box");
  sim->add_option("--advance-clock", o.advance_clock,
                  "move the clock this many seconds forward, from start-up on (lives regenerate)")
      ->check(CLI::Range(-1e9, 1e9));
  sim->add_option("--lives", o.lives, "set the lives after loading (then saved)")->check(CLI::Range(0, kCliMaxLives));
  sim->add_option("--coins", o.coins, "set the coin balance after loading (then saved)")
      ->check(CLI::Range(0, kCliMaxCoins));
  sim->add_option("--stars", stars, "LEVEL:N, set a level's best stars after loading (repeatable, then saved)");
  sim->add_option("--booster", o.boosters, "LEVEL, mark a level's booster as bought (repeatable, then saved)")
      ->check(CLI::Range(1, kCliMaxLevel));

  verify->add_option("LEVEL", o.verify_levels, "levels to verify (default: every level, 1 to the highest)")
      ->check(CLI::Range(1, kCliMaxLevel));
  verify->add_option("--levels-dir", o.levels_dir, "verify the lvlN.txt files of this folder");
  verify->add_option("--proofs", o.proofs_dir,
                     "folder of the lvlN.taps proofs (default: LEVELS_DIR/solutions, or the built-in proofs)");
  verify->add_flag("--no-taps", o.no_taps,
                   "play every level without taps: from level 11 on none may give a star, a lesson level not 3");

  try {
    // CLI11 also throws for --help and --version, with an exit code of 0.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version print and succeed; everything else is a usage error.
    std::ostringstream out, err;
    // Given the two streams, exit writes its text there instead of to the console. On an error
    // only e.what() is used, with our own prefix and hint.
    const bool ok = app.exit(e, out, err) == 0;
    result.exit_status = ok ? 0 : 2;
    result.out = out.str();
    if (!ok) result.err = "cindermoor: " + std::string(e.what()) + "\nRun with --help for the options.\n";
    return result;
  }

  o.sim = sim->parsed();
  o.verify = verify->parsed();
  // Notes which options were really typed, since a value equal to its default would not show it.
  // Each name is listed once, even if given on both sides of `sim`.
  for (const char* name : {"--display", "--platform", "--lang", "--seed", "--level", "--level-file", "--levels-dir",
                           "--lives", "--coins", "--stars", "--booster"}) {
    size_t n = 0;
    for (CLI::App* a : {&app, sim})
      if (a->get_option_no_throw(name)) n += a->count(name);
    if (n > 0) o.given.push_back(name);
  }
  o.frames_given = sim->count("--frames") > 0;
  if (app.count("--lang") + sim->count("--lang") > 0) o.lang = lang;
  if (verify->count("--proofs") > 0 && o.proofs_dir.empty()) return fail("--proofs wants a folder");
  if (!display.empty() && !parse_display(display, o.display_w, o.display_h))
    return fail("--display wants WxH in pixels, like 1024x768; got '" + display + "'");
  if (app.count("--levels-dir") + sim->count("--levels-dir") + verify->count("--levels-dir") > 0 &&
      o.levels_dir.empty())
    return fail("--levels-dir wants a folder");
  if (o.renderer.empty()) return fail("--renderer wants a name, like software or opengl");
  for (const std::string& k : trace)
    if (!k.empty()) o.trace.push_back(k);
  for (const std::string& s : stars) {
    int level = 0, n = 0;
    if (!parse_level_stars(s, level, n))
      return fail("--stars wants LEVEL:N with a level 1.." + std::to_string(kCliMaxLevel) + " and N 0..3; got '" + s +
                  "'");
    o.stars.emplace_back(level, n);
  }
  for (const std::string& s : shots) {
    CliShot shot;
    if (!parse_shot(s, shot)) return fail("--shot wants F:FILE.png; got '" + s + "'");
    o.shots.push_back(shot);
  }
  return result;
}

}  // namespace cm
