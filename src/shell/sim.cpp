/*
 * Plays the game without a window: a tap script becomes input events, the world is advanced one
 * frame at a time, and the results go out as JSON lines, pictures and an exit status. The run
 * first checks its options, then builds the world, then lets start-up apply the requested progress
 * and open the level or start screen. After that each frame takes its input, is stepped, and has
 * its recorded sound, notification and store calls printed. The storage folder and the globals are
 * shared by all these stages, so their order matters.
 */
#include "shell/sim.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>

#include "core/sounds.h"
#include "hud/tool_bar.h"
#include "level/level_clock.h"
#include "level/level_set.h"
#include "level/level_sim.h"
#include "level/load_level.h"
#include "menu/level_map.h"
#include "persistence/save_file.h"
#include "runtime/headless/headless.h"
#include "runtime/sdl/sdl_art.h"
#include "shell/json_text.h"
#include "shell/replay.h"
#include "shell/screens.h"

namespace cm {

// Reads the script line by line and appends to `out`, which is not cleared first. The first bad
// line stops the reading, and the taps of the lines before it stay in `out`. Frames need not be in
// ascending order; run_sim sorts them.
bool parse_taps(const std::string& text, const std::string& name, std::vector<Tap>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  while (std::getline(in, line)) {
    ++lineno;
    // The comment is cut before the line is split into words, so "12 back # leave" is read as "12
    // back", and a line starting with # becomes blank.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::string frame_s, verb;
    if (!(ls >> frame_s)) continue;  // blank or comment
    // Returns false so that a caller can set the message and leave in one statement, giving for
    // example "run.txt:3: frame numbers start at 1". Blank and comment lines count towards the
    // number.
    auto fail = [&](const std::string& why) {
      error = name + ":" + std::to_string(lineno) + ": " + why;
      return false;
    };
    Tap t;
    try {
      size_t used = 0;
      t.frame = std::stoi(frame_s, &used);
      // stoi stops at the first character that is not a digit: "12x" gives 12 with `used` at 2,
      // while the word has 3 characters, so it is refused here. The catch below also takes words
      // without digits and numbers too large for an int.
      if (used != frame_s.size()) throw std::invalid_argument("frame");
    } catch (...) {
      return fail("expected a frame number, got '" + frame_s + "'");
    }
    if (t.frame < 1) return fail("frame numbers start at 1");
    if (!(ls >> verb)) return fail("expected press, move, release or back after the frame");
    // The rest of the line goes whole to the store parser, which supplies the reason when it
    // fails. The check for extra words below is therefore not reached for these lines.
    if (verb == "store") {
      std::string rest, why;
      std::getline(ls, rest);
      if (!parse_store_line(rest, t.store, why)) return fail(why);
      out.push_back(t);
      continue;
    }
    if (verb == "tool") {
      std::string n;
      // Exactly one character is accepted, so "10" is refused by its length and "9" by its value.
      // Zero must stay out because a tool of 0 marks a tap that is not a tool line.
      if (!(ls >> n) || n.size() != 1 || n[0] < '1' || n[0] > '8') return fail("tool needs a button number 1..8");
      t.tool = n[0] - '0';
      std::string extra;
      if (ls >> extra) return fail("unexpected '" + extra + "'");
      out.push_back(t);
      continue;
    }
    using T = rt::InputEvent::Type;
    static const std::map<std::string, T> verbs = {
        {"press", T::press}, {"move", T::move}, {"release", T::release}, {"back", T::back}};
    auto it = verbs.find(verb);
    if (it == verbs.end()) return fail("unknown event '" + verb + "' (press, move, release, back, tool, store)");
    t.type = it->second;
    // `back` has no position, so x and y keep their zeros, and numbers after it are refused as
    // extra words.
    if (t.type != T::back) {
      if (!(ls >> t.x >> t.y)) return fail(verb + " needs X and Y");
    }
    std::string extra;
    if (ls >> extra) return fail("unexpected '" + extra + "'");
    out.push_back(t);
  }
  return true;
}

namespace {

// A private storage folder that exists for one run.
struct TempFolder {
  std::string path;
  // mkdtemp writes the unique name over the X characters in place, which is why it gets the
  // string's own buffer. If it fails, `path` stays empty, and run_sim tests for that.
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cindermoor-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  // The error code form is used so that a file that cannot be removed does not throw from a
  // destructor; the error is dropped.
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// One line per voice operation: which sound (by role), which voice, and the
// values the operation set.
void print_audio_ops(rt::RecordingAudio& a, bool trace, std::ostream& out) {
  // The operations are taken before the trace check, so this happens on every call, whether or not
  // anything is printed.
  std::vector<rt::AudioOp> ops = a.take_ops();
  if (!trace) return;
  for (const rt::AudioOp& op : ops) {
    const std::string& role = a.sound_name(op.sound);
    // A sound whose name matches no role counts as not music, and one without a name is printed as
    // "?".
    bool music = false;
    for (const SoundRole& r : kSoundRoles)
      if (role == r.name) music = r.kind == SoundKind::music;
    out << "{\"f\":" << op.frame << ",\"audio\":\"" << rt::audio_op_name(op.kind)
        << "\",\"sound\":" << json_string(role.empty() ? "?" : role) << ",\"voice\":" << op.voice
        << ",\"music\":" << (music ? "true" : "false");
    using K = rt::AudioOp::Kind;
    if (op.kind == K::play)
      out << ",\"loop\":" << (op.loop ? 1 : 0) << ",\"gain\":" << op.gain << ",\"pitch\":" << op.pitch;
    if (op.kind == K::gain) out << ",\"gain\":" << op.gain << ",\"fade_ms\":" << op.fade_ms;
    if (op.kind == K::pitch) out << ",\"pitch\":" << op.pitch;
    out << "}\n";
  }
}

// One line per notification call.
void print_platform_ops(rt::RecordingNotifications& n, bool trace, std::ostream& out) {
  std::vector<rt::NotifyOp> ops = n.take_ops();
  if (!trace) return;
  std::ostringstream o;
  // Seventeen significant digits let a double be read back exactly. The precision is set on a
  // local stream so that the caller's stream keeps its own format.
  o.precision(17);
  for (const rt::NotifyOp& op : ops) {
    o << "{\"f\":" << op.frame << ",\"platform\":\"notification\",\"call\":\"" << rt::notify_op_name(op.kind) << "\"";
    using K = rt::NotifyOp::Kind;
    if (op.kind == K::find) o << ",\"found\":" << (op.found ? "true" : "false");
    // A search that found nothing has no notification to describe, so its line ends after
    // "found":false. Every other call names the id.
    if (op.kind != K::find || op.found) o << ",\"id\":" << json_string(op.n.id);
    if (op.kind == K::schedule || op.kind == K::show || (op.kind == K::find && op.found))
      o << ",\"at\":" << op.n.at << ",\"title\":" << json_string(op.n.title) << ",\"text\":" << json_string(op.n.text);
    o << "}\n";
  }
  out << o.str();
}

}  // namespace

// Writes one flat object, with nested arrays and objects where needed. Each value must be written
// straight after a call to `key`, which supplies both the name and the separator.
std::string dump_json(const rt::World& w, const Globals& g) {
  std::ostringstream o;
  o.precision(17);
  bool first = true;
  // The first key opens the object with a brace and later ones put a comma in front, so no caller
  // has to know its position.
  auto key = [&](const char* k) {
    o << (first ? "{" : ",") << json_string(k) << ":";
    first = false;
  };
  // Integers and flags pass through double as well: 30 prints as 30, while 0.1 prints as
  // 0.10000000000000001.
  auto num = [&](const char* k, double v) { key(k), o << v; };
  auto str = [&](const char* k, const std::string& v) { key(k), o << json_string(v); };
  num("frame", double(w.frame_count()));
  str("screen", w.screen());
  num("U", g.U);
  num("RETINA", g.RETINA);
  str("RETINA_SUFFIX", g.RETINA_SUFFIX);
  num("room_xoffset", g.room_xoffset);
  num("screen_w", g.screen_w);
  num("screen_h", g.screen_h);
  str("lang", g.lg.language());
  str("lg_store", g.lg_store);
  num("MAXLEVEL", g.MAXLEVEL);
  num("selected_lvl", g.selected_lvl);
  num("gamestep", g.gamestep);
  num("maxstep", g.maxstep);
  num("stepspersec", g.stepspersec);
  num("pause", g.pause);
  num("toolused", g.toolused);
  num("activetool", g.activetool);
  key("tools");
  o << "[";
  // Slot 0 is not a tool, so the first element of the JSON array is tool 1.
  for (int i = 1; i <= 8; ++i) o << (i > 1 ? "," : "") << g.tools[size_t(i)];
  o << "]";
  num("rescued", g.rescued);
  num("lastspawn", g.lastspawn);
  num("spawn_points", g.spawn_points);
  num("use_spawn", g.use_spawn);
  num("lives", g.lives);
  num("status_gotlastlive", g.status_gotlastlive);
  num("status_totalstars", g.status_totalstars);
  num("status_coins", g.status_coins);
  num("menu_autostart_lvl", g.menu_autostart_lvl);
  num("menu_animate_lvl", g.menu_animate_lvl);
  num("menu_release_lock_lvl", g.menu_release_lock_lvl);
  num("menu_change_page", g.menu_change_page);
  num("m_page", g.m_page);
  num("m_pagecount", g.m_pagecount);
  num("iap_processing", g.iap_processing);
  num("payment_tracking_request", double(g.payment_tracking_request));
  key("iap_config");
  o << "[";
  // The packs are numbered from 1 as well; slot 0 is left out of the dump.
  for (int row = 1; row <= 3; ++row) {
    const CoinPack& c = g.iap_config[size_t(row)];
    o << (row > 1 ? "," : "") << "{\"product\":" << json_string(c.product) << ",\"coins\":" << c.coins
      << ",\"price\":" << json_string(c.price) << ",\"discount\":" << c.discount
      << ",\"price_from_store\":" << c.price_from_store << "}";
  }
  o << "]";
  key("payment_notices");
  o << "[";
  bool first_notice = true;
  for (const rt::PaymentNoticeCall& c : w.recording_payment_notice().calls()) {
    o << (first_notice ? "" : ",") << "{\"f\":" << c.frame;
    for (const auto& [k, v] : c.fields) o << "," << json_string(k) << ":" << json_string(v);
    o << "}";
    first_notice = false;
  }
  o << "]";
  num("set_music", g.set_music);
  num("set_sound", g.set_sound);
  // A slot whose track matches no known role is shown as "none", so the null pointer is never
  // followed.
  auto track = [](const MusicSlot& m) {
    const SoundRole* r = sound_role(m.track);
    return std::string(r ? r->name : "none");
  };
  str("current_music", track(g.current_music));
  str("prev_music", track(g.prev_music));
  num("sounds", double(g.sounds.size()));
  auto levels = [&](const char* k, const std::array<int, 1001>& a) {
    key(k);
    o << "[";
    // The arrays have 1001 slots, with slot 0 unused, so the second limit keeps the index inside
    // them should MAXLEVEL be larger. Element 0 of the output is level 1.
    for (int n = 1; n <= g.MAXLEVEL && n <= 1000; ++n) o << (n > 1 ? "," : "") << a[size_t(n)];
    o << "]";
  };
  levels("status_stars", g.status_stars);  // levels 1..MAXLEVEL
  levels("status_booster", g.status_booster);
  key("analytics");
  o << "[";
  bool first_call = true;
  for (const rt::AnalyticsCall& c : w.recording_analytics().calls()) {
    // The application key is a setting of the player's config: show its tail only.
    std::string text = c.text;
    // Only the start call is shortened: "abcdefgh" becomes "...efgh". The texts of other calls are
    // shown whole.
    if (c.kind == rt::AnalyticsCall::Kind::start && text.size() > 4) text = "..." + text.substr(text.size() - 4);
    o << (first_call ? "" : ",") << "{\"f\":" << c.frame << ",\"" << rt::analytics_call_name(c.kind)
      << "\":" << json_string(text) << "}";
    first_call = false;
  }
  o << "]";
  // The "map" key is present only when there is a map state to report, so a reader of the dump
  // must treat it as optional.
  if (const auto m = map_state(w)) {
    key("map");
    o << "{\"page_loaded\":" << m->page_loaded << ",\"page_text\":" << json_string(m->page_text)
      << ",\"lives\":" << m->lives << ",\"lives_timer\":" << json_string(m->lives_timer) << ",\"coins\":" << m->coins
      << ",\"stars\":" << m->stars << ",\"dialog_open\":" << (m->dialog_open ? "true" : "false")
      << ",\"star_animation_step\":" << m->star_animation_step << ",\"buttons\":[";
    for (size_t i = 0; i < m->buttons.size(); ++i) {
      const MapButtonState& b = m->buttons[i];
      o << (i ? "," : "") << "{\"lvl\":" << b.lvl << ",\"status\":" << b.status << ",\"frame\":" << b.frame
        << ",\"lock\":" << (b.lock ? "true" : "false") << ",\"badge\":" << b.badge << ",\"release\":" << b.release
        << ",\"animating\":" << (b.animating ? "true" : "false") << "}";
    }
    o << "]}";
  }
  o << "}";
  return o.str();
}

// Returns 0 after a complete run, 2 for options or level input it cannot use and for shots never
// reached, and 1 when the temporary folder, the art or a picture file fails or a level stands
// still. Failures before the loop leave `o.result` untouched and print no dump.
int run_sim(const SimOptions& o, std::ostream& out, std::ostream& err) {
  using clock = std::chrono::steady_clock;
  const auto t0 = clock::now();
  // A level runs until its outcome is decided unless --frames says otherwise;
  // with --frames it runs them all, decided or not.
  const bool until_decided = o.level.active() && !o.frames_given;
  // The large number serves as "no limit"; the loop then ends by outcome, Quit or standing still.
  // It also fits an int with room to spare.
  const int frames = until_decided ? 100000000 : o.frames;
  for (const Shot& s : o.shots) {
    if (s.frame < 1) {
      err << "cindermoor sim: --shot " << s.frame << ":" << s.file << ": frames start at 1\n";
      return 2;
    }
    // Without --frames a level's length is known only at its end.
    if (!until_decided && s.frame > frames) {
      err << "cindermoor sim: --shot " << s.frame << ":" << s.file << " is outside frames 1.." << frames << "\n";
      return 2;
    }
  }

  // Declared before the world, so it is destroyed after it, and the folder is still there while
  // the world is being torn down.
  TempFolder temp;
  std::string storage = o.data_dir;
  if (storage.empty()) {
    if (temp.path.empty()) {
      err << "cindermoor sim: cannot make a temporary data folder\n";
      return 1;
    }
    storage = temp.path;
  } else {
    // The result of the creation is not looked at; the directory test that follows decides. It
    // accepts a folder that already existed and refuses a path where a plain file stands.
    std::error_code ec;
    std::filesystem::create_directories(storage, ec);
    if (!std::filesystem::is_directory(storage)) {
      err << "cindermoor sim: cannot use data folder " << storage << "\n";
      return 2;
    }
  }

  if (o.lives && (*o.lives < 0 || *o.lives > kMaxLives)) {
    err << "cindermoor sim: --lives " << *o.lives << " is outside 0.." << kMaxLives << "\n";
    return 2;
  }
  if (o.coins && (*o.coins < 0 || *o.coins > kMaxCoins)) {
    err << "cindermoor sim: --coins " << *o.coins << " is outside 0.." << kMaxCoins << "\n";
    return 2;
  }
  // Checked here because the start-up hook later uses these level numbers as array indexes without
  // a further test.
  for (const auto& [level, n] : o.stars)
    if (level < 1 || level > kSavedLevels || n < 0 || n > 3) {
      err << "cindermoor sim: --stars " << level << ":" << n << " wants a level 1.." << kSavedLevels
          << " and 0..3 stars\n";
      return 2;
    }
  for (int level : o.boosters)
    if (level < 1 || level > kSavedLevels) {
      err << "cindermoor sim: --booster " << level << " is outside levels 1.." << kSavedLevels << "\n";
      return 2;
    }

  rt::World world;
  // Display, storage, seed and clock are all set before settle runs the start-up, so that start-up
  // already works with them.
  world.display = o.display;
  world.storage = rt::Storage(storage);
  world.fixed_seed = o.seed;
  // With a start of 1000 and an advance of 60 the frame clock begins at 1060. Without a start the
  // advance shifts the system clock instead, and with neither the world's own clock is left in
  // place.
  if (o.clock_start)
    world.clock = rt::frame_clock(world, *o.clock_start + o.advance_clock);
  else if (o.advance_clock != 0)
    world.clock = [s = o.advance_clock] { return rt::system_clock_seconds() + s; };
  std::string error;
  // A caller that makes many runs can hand over a loaded library, which spares reading the
  // manifest and art each time.
  if (o.arts) {
    world.arts().copy_from(*o.arts);
  } else if (!world.arts().load_manifest(o.assets_dir + "/art", rt::sdl_alpha_reader(), &error)) {
    err << "cindermoor sim: " << error << "\n";
    return 1;
  }
  Globals g;
  // The level set must be in the globals before read_level_run, which is given it to find the
  // level's text.
  if (!o.levels_dir.empty()) {
    std::vector<std::string> skipped;
    // An empty string means success here and in read_level_run; anything else is the reason for
    // the failure.
    if (const std::string why = read_level_set(o.levels_dir, kSavedLevels, g.levels, &skipped); !why.empty()) {
      err << "cindermoor sim: " << why << "\n";
      return 2;
    }
    for (const std::string& name : skipped)
      err << "cindermoor sim: warning: " << name << " in " << o.levels_dir
          << " is not a plain lvlN.txt name, skipped\n";
  }
  std::string level_text;
  if (o.level.active()) {
    if (const std::string why = read_level_run(o.level, g.levels, level_text); !why.empty()) {
      err << "cindermoor sim: " << why << "\n";
      return 2;
    }
    // Taps recorded on another level would prove nothing about this one.
    if (!o.level_sha256.empty()) {
      // The hash is taken of the very string that is later passed to start_level_text, so the text
      // compared is the text played, even if the file changes in between.
      const std::string now = sha256_hex(level_text);
      if (now != o.level_sha256) {
        std::string name = "level " + std::to_string(o.level.level);
        if (!o.level.file.empty())
          name = o.level.file;
        else if (!o.levels_dir.empty())
          name = (std::filesystem::path(o.levels_dir) / ("lvl" + std::to_string(o.level.level) + ".txt")).string();
        err << "cindermoor sim: " << name << " has changed since it was recorded: its text hashes to " << now
            << ", the recording was made on " << o.level_sha256 << "\n";
        return 2;
      }
    }
  }
  // A designer's try of a level file leaves the player's progress alone.
  g.progress_read_only = !o.level.file.empty();
  rt::HeadlessScreen screen(world);
  // The callback holds `err` by reference, which works because the world does not outlive this
  // call.
  world.warn = [&err](const std::string& what) { err << "cindermoor sim: warning: " << what << "\n"; };
  GameData data{o.assets_dir, nullptr};
  // Right after start-up: the progress asked for, then the start screen or the level.
  data.after_start = [&](rt::World& w, Globals& gl) {
    // With no progress asked for, this block is skipped whole, so the loaded state is neither
    // changed nor written back here.
    if (o.lives || o.coins || !o.stars.empty() || !o.boosters.empty() || o.last_life) {
      if (o.lives) gl.lives = *o.lives;
      if (o.last_life) gl.status_gotlastlive = *o.last_life;
      if (o.coins) gl.status_coins = *o.coins;
      for (const auto& [level, n] : o.stars) gl.status_stars[size_t(level)] = n;
      for (int level : o.boosters) gl.status_booster[size_t(level)] = 1;
      // The total is summed afresh over all levels, since a requested value replaces a loaded one.
      // If level 3 was loaded with 2 stars and 3 are asked for, it must count 3, not 5.
      gl.status_totalstars = 0;
      for (int n = 1; n <= kSavedLevels; ++n) gl.status_totalstars += gl.status_stars[size_t(n)];
      // A failed save is only reported; the run goes on with the values in memory.
      if (!save_gamestate(w, gl)) err << "cindermoor sim: cannot save the progress in " << storage << "\n";
    }
    if (o.level.active())
      start_level_text(w, gl, o.level.level, level_text);
    else
      w.goto_screen(rm_gamestart);
  };
  // This registers the kinds, so the trace names can be checked only after it. The check still
  // comes before settle, and an unknown name ends the run before start-up.
  install_game(world, g, data);
  for (const std::string& k : o.level.trace)
    if (k != "all" && !world.kinds().has(k)) {
      err << "cindermoor sim: --trace: unknown kind " << k << "\n";
      return 2;
    }
  if (o.trace_platform)
    world.message_shown = [&](const rt::MessageBox& m) {
      out << "{\"f\":" << world.frame_count() << ",\"platform\":\"message\",\"text\":" << json_string(m.text) << "}\n";
    };
  // Runs the entry screen and with it the hook above. What start-up did is printed now, ahead of
  // the first frame's own lines.
  world.settle();
  print_audio_ops(screen.audio(), o.trace_audio, out);
  print_platform_ops(screen.notifications(), o.trace_platform, out);
  print_store_calls(screen.store(), o.trace_platform, out);
  const auto t_started = clock::now();

  // Entries with the same frame keep the order they were inserted in, so a press and a release on
  // one frame arrive as the script has them. The pointers refer to `o.taps`, which must not change
  // during the run.
  std::multimap<int, const Tap*> taps;
  for (const Tap& t : o.taps) taps.emplace(t.frame, &t);
  double first_frame_ms = -1;
  int ran = 0;
  std::vector<bool> shot_written(o.shots.size(), false);
  // Run until decided, a level can stand still for good: a dialog (the tool
  // shop, the pause menu) waits for a tap the script never gives. Ten
  // minutes without a game step after the last tap ends the run.
  constexpr int kStandStillFrames = 10 * 60 * 30;
  const int last_tap = taps.empty() ? 0 : taps.rbegin()->first;
  // Progress is watched through the game step: the frame at which it last changed is compared with
  // the current one.
  int last_step_frame = 0, last_step = g.gamestep;
  bool stood_still = false;
  // Input goes in before the frame that should see it. Printing and pictures come after the frame,
  // and the tests for stopping come last, so the frame that decides a level is still traced and
  // can still be a shot.
  for (int f = 1; f <= frames; ++f) {
    auto [lo, hi] = taps.equal_range(f);
    for (auto it = lo; it != hi; ++it) {
      const Tap& t = *it->second;
      // A store line changes what the store answers and sends no input to the world.
      if (t.store.kind != StoreLine::Kind::none) {
        apply_store_line(screen.store(), t.store);
        continue;
      }
      // Press and release are both queued before the same frame. The centre is used as it is,
      // without the play-field shift below.
      if (t.tool != 0) {
        // Found where the button stands on this display.
        if (const auto c = tool_button_centre(world, t.tool)) {
          world.push_input({rt::InputEvent::Type::press, c->x, c->y, {}});
          world.push_input({rt::InputEvent::Type::release, c->x, c->y, {}});
        } else {
          err << "cindermoor sim: warning: frame " << f << ": no tool button " << t.tool << " on this screen\n";
        }
        continue;
      }
      // Taps are given in play-field units: shift by the field's offset.
      const double ox = g.room_xoffset / g.U;
      world.push_input({t.type, t.x + ox, t.y, {}});
    }
    bool draw = false;
    // Drawing is asked for only on frames that a shot needs, and several shots may share one
    // frame.
    for (const Shot& s : o.shots) draw = draw || s.frame == f;
    screen.frame(draw);
    print_audio_ops(screen.audio(), o.trace_audio, out);
    print_platform_ops(screen.notifications(), o.trace_platform, out);
    print_store_calls(screen.store(), o.trace_platform, out);
    // Level tracing is limited to these three screens; on others the frame prints no such lines.
    if (!o.level.trace.empty() && (world.screen() == rm_lvl || world.screen() == rm_menu || world.screen() == rm_tutorial))
      trace_level_frame(world, g, o.level.trace, out);
    ++ran;
    // Measured from the very beginning, so it includes start-up as well as frame 1.
    if (f == 1) first_frame_ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    for (size_t i = 0; i < o.shots.size(); ++i) {
      const Shot& s = o.shots[i];
      if (s.frame != f) continue;
      // A picture that cannot be written ends the run at once, without the dump, timing or outcome
      // lines.
      if (!screen.save_png(s.file)) {
        err << "cindermoor sim: cannot write " << s.file << "\n";
        return 1;
      }
      shot_written[i] = true;
    }
    if (world.quit_requested()) break;
    if (until_decided && g.outcome != Outcome::running) break;
    if (g.gamestep != last_step) last_step = g.gamestep, last_step_frame = f;
    // The wait is counted from the later of the last step and the last tap. With the last step at
    // frame 200 and the last tap at 500, the run stops at frame 18500. Before the last tap it
    // never stops here, since that tap may close the dialog.
    if (until_decided && o.level.active() && f > last_tap && f - std::max(last_step_frame, last_tap) >= kStandStillFrames) {
      stood_still = true;
      break;
    }
  }
  // Both times are taken before the dump is written, so printing it is not counted.
  const double total_ms = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
  const double run_ms = std::chrono::duration<double, std::milli>(clock::now() - t_started).count();
  if (o.dump) out << dump_json(world, g) << "\n";
  if (o.timing) {
    // The average is guarded against division by zero, for a run whose frame limit is below 1.
    out << "{\"timing\":{\"startup_ms\":" << std::chrono::duration<double, std::milli>(t_started - t0).count()
        << ",\"first_frame_ms\":" << first_frame_ms << ",\"frames\":" << ran
        << ",\"frame_ms\":" << (ran ? run_ms / ran : 0) << ",\"total_ms\":" << total_ms << "}}\n";
  }
  // Filled for a level that stood still too, in which case the outcome is still `running`; the
  // caller has to look at it and at the exit status.
  if (o.level.active() && o.result) {
    SimResult& r = *o.result;
    r.level_ran = true;
    r.outcome = g.outcome;
    r.rescued = g.rescued;
    r.stars = stars_for(g, g.rescued);
    r.gamestep = g.gamestep;
    r.maxstep = g.maxstep;
    r.frames = ran;
    const LevelSettings& ls = g.lvl_settings;
    // A level with its booster bought starts with the t_coin set, others with t_free. The lower
    // bound of 0 keeps a negative selected level from indexing in front of the array.
    r.tools_given = g.status_booster[size_t(std::max(0, g.selected_lvl))] ? ls.t_coin : ls.t_free;
    r.tools_left = g.tools;
  }
  // Printed for every level run that leaves the loop normally, decided or not, and independent of
  // `dump` and `timing`.
  if (o.level.active()) {
    out << "{\"outcome\":\"" << outcome_name(g.outcome) << "\",\"rescued\":" << g.rescued
        << ",\"stars\":" << stars_for(g, g.rescued) << ",\"gamestep\":" << g.gamestep << ",\"frames\":" << ran
        << ",\"sim_ms\":" << run_ms << "}\n";
  }
  // Standing still is reported after the results are out, and its status 1 takes precedence over
  // shots that were not reached.
  if (stood_still) {
    err << "cindermoor sim: the level stood still from frame " << std::max(last_step_frame, last_tap)
        << " (a dialog waiting for a tap?): the run was stopped after frame " << ran << "\n";
    return 1;
  }
  // The run ended before a shot's frame (the level was decided, or Quit).
  int missing = 0;
  // Each missing shot gets its own message before the status is returned, so one run names them
  // all.
  for (size_t i = 0; i < o.shots.size(); ++i)
    if (!shot_written[i]) {
      err << "cindermoor sim: --shot " << o.shots[i].frame << ":" << o.shots[i].file
          << " was not written: the run ended after frame " << ran << "\n";
      ++missing;
    }
  return missing ? 2 : 0;
}

}  // namespace cm
