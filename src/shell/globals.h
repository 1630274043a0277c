// The game's shared state: the globals that outlive every screen. One plain
// struct, owned by the game; tests make a fresh one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "audio/sound_types.h"
#include "level/level_format.h"
#include "level/level_set.h"
#include "persistence/texts.h"
#include "runtime/entity.h"
#include "runtime/platform.h"

namespace cm {

// Tool numbers: index into `tools` and value of `activetool`.
enum Tool : int {
  tool_none = 0,
  tool_wand = 1,
  tool_wrench = 2,
  tool_shield = 3,
  tool_ice = 4,
  tool_box = 5,
  tool_pickaxe = 6,
  tool_jump = 7,
  tool_dragons = 8,  // no target: calls the next dragon; tools[8] counts dragons to come
};

// How an attempt at a level ended.
enum class Outcome {
  running,  // not decided yet
  win,      // enough dragons rescued
  notime,   // time ran out without a star
  ood,      // out of dragons without a star
};

// A point in time: seconds since the Unix epoch.
using DateTime = double;

struct Globals {
  // Display and start-up, fixed by init_game.
  int MAXLEVEL = 60;
  bool RETINA = false;
  double U = 1;
  std::string RETINA_SUFFIX = "_nR";
  int room_xoffset = 0;                 // pixels
  int screen_w = 1024, screen_h = 768;  // pixels, every screen but the entry screen
  TextTable lg;
  std::string lg_store = "Store";

  // Level selection.
  LevelSet levels;       // where definitions come from: built in, or --levels-dir
  int selected_lvl = 0;  // 0 until a level is opened
  std::string selected_lvl_markup;
  LevelSettings lvl_settings;

  // Level attempt, reset when an attempt starts.
  int gamestep = 0;
  int maxstep = 0;
  int stepspersec = 30;
  bool pause = false;
  bool toolused = false;
  int activetool = tool_none;
  std::array<int, 9> tools{};  // [1..8]; [0] unused
  int rescued = 0;
  int lastspawn = 0;
  int spawn_points = 0;
  std::vector<rt::Handle> spawn_point;
  int use_spawn = 0;

  // How check_winloose decided the attempt; `sim` reports it.
  Outcome outcome = Outcome::running;

  // Progress (saved).
  // A designer's try (--level-file): play with the loaded progress, but
  // save_gamestate writes nothing and a bad file is left as it is.
  bool progress_read_only = false;
  int lives = 5;
  DateTime status_gotlastlive = 0;
  std::array<int, 1001> status_stars{};  // [1..1000]
  int status_totalstars = 0;
  std::array<int, 1001> status_booster{};  // [1..1000], 0 or 1
  int status_coins = 10;

  // Level map hand-over.
  int menu_autostart_lvl = 0;
  int menu_animate_lvl = 0;
  int menu_release_lock_lvl = 0;
  int menu_change_page = 0;
  int m_page = 1;
  int m_pagecount = 3;

  // Settings.
  int set_music = 1;
  int set_sound = 1;

  // Sound manager (audio/sound_manager.h): the managed sounds in three
  // parallel lists, emptied whenever a screen opens, and the music.
  std::vector<rt::Voice> sounds;
  std::vector<SoundState> sound_states;
  std::vector<double> sound_gains;  // last gain set through the manager
  MusicSlot current_music;
  MusicSlot prev_music;  // fading out

  const std::string& text(int key) const { return lg.text(key); }
};

}  // namespace cm
