// Every sound file of the game with its role. Game code names sounds by role
// (Snd::wand), the trace prints the role's name, and tools/soundgen makes one
// file per row. Files live in data/sound/.
#pragma once

#include <cstddef>
#include <iterator>

namespace cm {

// Gives each sound a number and describes it in a table row, so a caller holds only an Snd value
// while names and files stay in one place. The number is also the row's index, which lets
// sound_role find a row without searching. Two compile-time checks guard that match, one for the
// number of rows and one for their order. The sound manager walks the whole table at start-up to
// register the files, and later takes the name from a single row to find the sound again.
enum class Snd : int {
  // Lies below the first row, so start_button gets 0 and the values can serve as indexes.
  // sound_role answers nullptr for it.
  none = -1,
  // Screens and buttons
  start_button,
  // Numbers follow from position: this is 1 and tap is 2. A sound inserted between them makes tap
  // 3 and shifts everything after it, so its row must go in at the same place in kSoundRoles.
  button_click,
  tap,
  back,
  page,
  stepper,
  arrow_click,
  purchase,
  unlock,
  lost_life,
  // Level HUD and dialogs
  tool_selected,
  box_placed,
  countdown,
  tick,
  star,
  fail_jingle,
  win_jingle1,
  win_jingle2,
  win_jingle3,
  // A looping file does not repeat by itself: play_sound loops only when its loop argument is 1,
  // whatever the row says.
  fireworks,
  old_dragon_idle,
  // Dragons
  wand,
  speed_up,
  slow_down,
  shield,
  freeze,
  thaw,
  ice_break,
  // The jump variants hold the consecutive numbers 28 to 30, in the same order as their rows.
  jump1,
  jump2,
  jump3,
  head_bump,
  land1,
  land2,
  land3,
  // The death sounds follow the death kinds in order, so kind 1 is number 35 and kind 4 is number
  // 38.
  death1,
  death2,
  death3,
  death4,
  floor_slow_loop,
  floor_fast_loop,
  portal,
  // Terrain
  wall_break_h,
  wall_break_v,
  box_crack1,
  box_crack2,
  box_crack3,
  box_break,
  // Traps and mechanisms
  wrench,
  blade_start,
  blade_swing,
  flame_warning,
  fireball_impact1,
  fireball_impact2,
  dropweight_cycle,
  dropweight_impact,
  dropweight_rise,
  statue_swing,
  amphora_fuse,
  spear_thrust,
  ghost_loop,
  ghost_banished,
  demon_door,
  trapdoor_open,
  trapdoor_close,
  elevator_loop,
  platform_loop,
  portal_hum,
  // Music
  title_music,
  menu_music,
  // The one music row not marked as looping; the flag given to play_music decides whether it
  // repeats.
  dialog_music,
  // Level music numbers 1 to 4 reach these tracks through level_music_track, which also falls back
  // to this one for any other number.
  level_music1,
  level_music2,
  level_music3,
  level_music4,
  // Not a sound but the number of sounds, 75, so it has to stay last. A value added after it would
  // have no place in the table.
  count
};

// Passed on at registration, where the runtime is told whether a file is music; it does not choose
// the voice's priority, which the play functions set themselves.
enum class SoundKind { effect, music };

struct SoundRole {
  // Repeats what the position already says, so that the compiler can compare the two.
  Snd id;
  // The key under which the file is registered and later found, so two rows must not share a name.
  const char* name;  // role name, also in the audio trace
  // Only the file name; init_sound_manager puts the folder in front, so data_dir "data" gives
  // "data/sound/tap.ogg" for tap.
  const char* file;  // in data/sound/
  SoundKind kind;
  // Describes the recording; the sound manager does not read it when starting a voice.
  bool loops;         // made to loop seamlessly
  const char* plays;  // when the game plays it
};

namespace rows {
using K = SoundKind;
// Rows must stand in the order of Snd, because the lookup goes by position alone. The inner
// namespace keeps the short alias K out of cm, and the using declaration below brings out just the
// table.
inline constexpr SoundRole kSoundRoles[] = {
    {Snd::start_button, "start_button", "start_button.ogg", K::effect, false, "Play on the title screen (unmanaged)"},
    {Snd::button_click, "button_click", "button_click.ogg", K::effect, false,
     "Continue, pause button, dialog close clicks"},
    {Snd::tap, "tap", "tap.ogg", K::effect, false, "level buttons, coin and lives counters, dialog buttons"},
    {Snd::back, "back", "back.ogg", K::effect, false, "back buttons, cancel of the level start dialog"},
    {Snd::page, "page", "page.ogg", K::effect, false, "next or previous page of the level map"},
    {Snd::stepper, "stepper", "stepper.ogg", K::effect, false, "plus and minus steppers of the shops"},
    {Snd::arrow_click, "arrow_click", "arrow_click.ogg", K::effect, false, "tool shop arrows"},
    {Snd::purchase, "purchase", "purchase.ogg", K::effect, false, "anything bought with coins, a life spent"},
    {Snd::unlock, "unlock", "unlock.ogg", K::effect, false, "a star gate's lock opens on the map"},
    {Snd::lost_life, "lost_life", "lost_life.ogg", K::effect, false, "the lost-life animation"},
    {Snd::tool_selected, "tool_selected", "tool_selected.ogg", K::effect, false, "a tool button is pressed"},
    {Snd::box_placed, "box_placed", "box_placed.ogg", K::effect, false, "a box is placed"},
    {Snd::countdown, "countdown", "countdown.ogg", K::effect, false, "start countdown: Ready, 3, 2, 1, Go over 4 s"},
    {Snd::tick, "tick", "tick.ogg", K::effect, false, "clock tick in the last ten seconds"},
    {Snd::star, "star", "star.ogg", K::effect, false, "a star of the progress bar lights"},
    {Snd::fail_jingle, "fail_jingle", "fail_jingle.ogg", K::effect, false, "out-of-time and out-of-dragons dialogs"},
    {Snd::win_jingle1, "win_jingle1", "win_jingle1.ogg", K::effect, false, "win dialog, one star"},
    {Snd::win_jingle2, "win_jingle2", "win_jingle2.ogg", K::effect, false, "win dialog, two stars"},
    {Snd::win_jingle3, "win_jingle3", "win_jingle3.ogg", K::effect, false, "win dialog, three stars"},
    {Snd::fireworks, "fireworks", "fireworks.ogg", K::effect, true, "win dialog and the map's star animation (looped)"},
    {Snd::old_dragon_idle, "old_dragon_idle", "old_dragon_idle.ogg", K::effect, true,
     "the old dragon's breathing (looped)"},
    {Snd::wand, "wand", "wand.ogg", K::effect, false, "the wand is applied to a trap or a dragon"},
    {Snd::speed_up, "speed_up", "speed_up.ogg", K::effect, false, "the wand makes a trap or a dragon faster"},
    {Snd::slow_down, "slow_down", "slow_down.ogg", K::effect, false, "the wand makes a trap or a dragon slower"},
    {Snd::shield, "shield", "shield.ogg", K::effect, false, "a dragon gets a magic shield"},
    {Snd::freeze, "freeze", "freeze.ogg", K::effect, false, "a dragon is frozen in an ice block"},
    {Snd::thaw, "thaw", "thaw.ogg", K::effect, false, "the ice starts to thaw, 3 s before it breaks"},
    {Snd::ice_break, "ice_break", "ice_break.ogg", K::effect, false, "the pickaxe or an explosion breaks the ice"},
    {Snd::jump1, "jump1", "jump1.ogg", K::effect, false, "a dragon jumps (one of three)"},
    {Snd::jump2, "jump2", "jump2.ogg", K::effect, false, "a dragon jumps (one of three)"},
    {Snd::jump3, "jump3", "jump3.ogg", K::effect, false, "a dragon jumps (one of three)"},
    {Snd::head_bump, "head_bump", "head_bump.ogg", K::effect, false, "a jumping dragon bumps its head"},
    {Snd::land1, "land1", "land1.ogg", K::effect, false, "a dragon lands after a fall (one of three)"},
    {Snd::land2, "land2", "land2.ogg", K::effect, false, "a dragon lands after a fall (one of three)"},
    {Snd::land3, "land3", "land3.ogg", K::effect, false, "a dragon lands after a fall (one of three)"},
    {Snd::death1, "death1", "death1.ogg", K::effect, false, "death kind 1: blades, spears, spikes, doors"},
    {Snd::death2, "death2", "death2.ogg", K::effect, false, "death kind 2: explosions"},
    {Snd::death3, "death3", "death3.ogg", K::effect, false, "death kind 3: a ghost"},
    {Snd::death4, "death4", "death4.ogg", K::effect, false, "death kind 4: a drop weight"},
    {Snd::floor_slow_loop, "floor_slow_loop", "floor_slow_loop.ogg", K::effect, true,
     "a dragon on a slow floor (looped)"},
    {Snd::floor_fast_loop, "floor_fast_loop", "floor_fast_loop.ogg", K::effect, true,
     "a dragon on a fast floor (looped)"},
    {Snd::portal, "portal", "portal.ogg", K::effect, false, "a dragon travels through a portal"},
    {Snd::wall_break_h, "wall_break_h", "wall_break_h.ogg", K::effect, false, "a horizontal breakable wall breaks"},
    {Snd::wall_break_v, "wall_break_v", "wall_break_v.ogg", K::effect, false, "an upright breakable wall breaks"},
    {Snd::box_crack1, "box_crack1", "box_crack1.ogg", K::effect, false, "a box takes its first hit"},
    {Snd::box_crack2, "box_crack2", "box_crack2.ogg", K::effect, false, "a box takes its second hit"},
    {Snd::box_crack3, "box_crack3", "box_crack3.ogg", K::effect, false, "a box takes its third hit"},
    {Snd::box_break, "box_break", "box_break.ogg", K::effect, false, "the pickaxe breaks a box"},
    {Snd::wrench, "wrench", "wrench.ogg", K::effect, false, "a wrench block begins"},
    {Snd::blade_start, "blade_start", "blade_start.ogg", K::effect, false, "a blade trap's first movement"},
    {Snd::blade_swing, "blade_swing", "blade_swing.ogg", K::effect, false,
     "each wind-up and strike of a blade (pitch 1 or 3.25)"},
    {Snd::flame_warning, "flame_warning", "flame_warning.ogg", K::effect, false,
     "a flamethrower, 20 steps before its shot"},
    {Snd::fireball_impact1, "fireball_impact1", "fireball_impact1.ogg", K::effect, false,
     "a fireball bursts (one of two)"},
    {Snd::fireball_impact2, "fireball_impact2", "fireball_impact2.ogg", K::effect, false,
     "a fireball bursts (one of two)"},
    {Snd::dropweight_cycle, "dropweight_cycle", "dropweight_cycle.ogg", K::effect, false,
     "a drop weight's whole cycle"},
    {Snd::dropweight_impact, "dropweight_impact", "dropweight_impact.ogg", K::effect, false,
     "a drop weight's impact part"},
    {Snd::dropweight_rise, "dropweight_rise", "dropweight_rise.ogg", K::effect, false, "a drop weight's rise part"},
    {Snd::statue_swing, "statue_swing", "statue_swing.ogg", K::effect, false,
     "an evil statue, 6 steps before its swing"},
    {Snd::amphora_fuse, "amphora_fuse", "amphora_fuse.ogg", K::effect, false,
     "an amphora is lit; it bursts 11 steps later"},
    {Snd::spear_thrust, "spear_thrust", "spear_thrust.ogg", K::effect, false, "a spear trap's cycle"},
    {Snd::ghost_loop, "ghost_loop", "ghost_loop.ogg", K::effect, true, "a ghost's presence (looped)"},
    {Snd::ghost_banished, "ghost_banished", "ghost_banished.ogg", K::effect, false, "the wand banishes a ghost"},
    {Snd::demon_door, "demon_door", "demon_door.ogg", K::effect, false, "a demon door opens (pitch 1 or 2)"},
    {Snd::trapdoor_open, "trapdoor_open", "trapdoor_open.ogg", K::effect, false, "a trapdoor starts to open"},
    {Snd::trapdoor_close, "trapdoor_close", "trapdoor_close.ogg", K::effect, false, "a trapdoor starts to close"},
    {Snd::elevator_loop, "elevator_loop", "elevator_loop.ogg", K::effect, true, "an elevator moves (looped)"},
    {Snd::platform_loop, "platform_loop", "platform_loop.ogg", K::effect, true, "a platform moves (looped)"},
    {Snd::portal_hum, "portal_hum", "portal_hum.ogg", K::effect, true, "a portal's hum (looped)"},
    {Snd::title_music, "title_music", "title_music.ogg", K::music, true, "title screen (music number 0)"},
    {Snd::menu_music, "menu_music", "menu_music.ogg", K::music, true, "level map, game shop"},
    {Snd::dialog_music, "dialog_music", "dialog_music.ogg", K::music, false, "level start dialog (played once)"},
    {Snd::level_music1, "level_music1", "level_music1.ogg", K::music, true, "levels with music number 1"},
    {Snd::level_music2, "level_music2", "level_music2.ogg", K::music, true, "levels with music number 2"},
    {Snd::level_music3, "level_music3", "level_music3.ogg", K::music, true, "levels with music number 3"},
    {Snd::level_music4, "level_music4", "level_music4.ogg", K::music, true, "levels with music number 4"},
};
}  // namespace rows
using rows::kSoundRoles;

inline constexpr size_t kSoundCount = size_t(Snd::count);
// The array takes its length from its rows, so a forgotten row gives 74 against 75 and stops the
// build.
static_assert(std::size(kSoundRoles) == kSoundCount, "one row per sound");
// Catches what the length check cannot: two swapped rows leave the count right but would make each
// sound play the other's file.
constexpr bool sound_rows_in_order() {
  for (size_t i = 0; i < kSoundCount; ++i)
    if (size_t(kSoundRoles[i].id) != i) return false;
  return true;
}
static_assert(sound_rows_in_order(), "rows follow the order of Snd");

// The row of a sound; nullptr for none.
constexpr const SoundRole* sound_role(Snd s) {
  // The sign is tested before the conversion, since -1 as size_t would become a huge number. The
  // upper test turns away count itself, which is one past the last row. Snd::tap, number 2, gives
  // the third row.
  return int(s) >= 0 && size_t(s) < kSoundCount ? &kSoundRoles[size_t(s)] : nullptr;
}

}  // namespace cm
