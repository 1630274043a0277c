// The sound and music manager: every effect and track of the game goes
// through here, on top of the runtime's voices (World::audio).
//
// Managed effects are recorded in the three parallel lists of the globals
// (`sounds`, `sound_states`, `sound_gains`) and handed out as handles that an
// entity can later pause, resume, stop, re-pitch or fade. Unmanaged effects
// are played and forgotten. Music is one current track with a cross-fade to
// the next. `set_sound` 0 keeps managed effects running silently so their
// bookkeeping goes on; `set_music` 0 starts no track.
#pragma once

#include <string>

#include "core/sound_types.h"
#include "runtime/world.h"

namespace cm {

struct Globals;

// Start-up: no music current or fading, three empty lists, and every sound
// file of data_dir/sound registered with the runtime.
void init_sound_manager(rt::World& w, Globals& g, const std::string& data_dir);

// Managed effects. Every call given the none handle does nothing.
SoundHandle play_sound(rt::World& w, Snd s, int loop);
void play_unmanaged_sound(rt::World& w, Snd s);
void set_sound_pitch(rt::World& w, SoundHandle h, double pitch);
void set_sound_gain(rt::World& w, SoundHandle h, double gain, double fade_ms);
void pause_sound(rt::World& w, SoundHandle h);
void resume_sound(rt::World& w, SoundHandle h);
void pause_all_sounds(rt::World& w);
void resume_all_sounds(rt::World& w);
// Returns the none handle, for the caller to store back.
[[nodiscard]] SoundHandle stop_sound(rt::World& w, SoundHandle h);
// Stops everything recorded and empties the lists; music runs on.
void stop_all_sounds(rt::World& w);
void mute_all_sounds(rt::World& w);
void unmute_all_sounds(rt::World& w);

// Music. For a track, flag is the loop flag; for none it chooses a 500 ms
// fade (0) or an immediate stop (1). The current track asked for again goes
// on untouched.
void play_music(rt::World& w, Snd track, int flag);
// The pause menu holds the current track directly.
void pause_music(rt::World& w);
void resume_music(rt::World& w);
// The track of the selected level (its music number, `lvl_settings` [12]).
Snd get_level_music(rt::World& w);
// The level track of a music number 1..4; any other number gives track 1,
// as the level format does.
Snd level_music_track(int music_number);

inline constexpr int kPriorityEffect = 0;
inline constexpr int kPriorityMusic = 1;
inline constexpr double kMusicFadeMs = 500;

}  // namespace cm
