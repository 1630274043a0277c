/*
 * Turns the game's sound roles into runtime voices and keeps their state in the Globals that
 * World::user points to. init_sound_manager has to register the files first, since playing looks a
 * sound up by name. A managed effect then adds one entry to each of three lists, and its handle is
 * that shared index. Music bypasses the lists and uses a current and a fading slot. Without an
 * audio device the records are still kept.
 */
#include "audio/sound_manager.h"

#include "core/globals.h"

namespace cm {

const char* sound_state_name(SoundState s) {
  switch (s) {
    case SoundState::started: return "started";
    case SoundState::paused: return "paused";
    case SoundState::all_paused: return "all_paused";
    case SoundState::stopped: return "stopped";
  }
  return "?";
}

namespace {

Globals* globals(rt::World& w) { return static_cast<Globals*>(w.user); }

rt::SoundId sound_id(rt::World& w, Snd s) {
  const SoundRole* r = sound_role(s);
  return w.audio && r ? w.audio->find_sound(r->name) : rt::kNoSound;
}

rt::Voice start(rt::World& w, Snd s, int priority, bool loop, double gain) {
  if (!w.audio) return rt::kNoVoice;
  rt::PlayParams p;
  p.priority = priority;
  p.loop = loop;
  p.gain = gain;
  return w.audio->play(sound_id(w, s), p);
}

// The managed record behind a handle, or nothing for none or a stale one.
struct Entry {
  // The voice is a copy, but state and gain refer into the lists, so changes are stored; adding a
  // sound would invalidate them.
  rt::Voice voice;
  SoundState& state;
  double& gain;
};

template <class Fn>
void with_entry(rt::World& w, SoundHandle h, Fn fn) {
  Globals* g = globals(w);
  if (!g || h.none() || size_t(h.index) >= g->sounds.size()) return;
  const size_t i = size_t(h.index);
  fn(*g, Entry{g->sounds[i], g->sound_states[i], g->sound_gains[i]});
}

template <class Fn>
void each_entry(rt::World& w, Fn fn) {
  Globals* g = globals(w);
  if (!g) return;
  for (size_t i = 0; i < g->sounds.size(); ++i) fn(*g, Entry{g->sounds[i], g->sound_states[i], g->sound_gains[i]});
}

}  // namespace

void init_sound_manager(rt::World& w, Globals& g, const std::string& data_dir) {
  g.current_music = {};
  g.prev_music = {};
  g.sounds.clear();
  g.sound_states.clear();
  g.sound_gains.clear();
  if (!w.audio) return;
  for (const SoundRole& r : kSoundRoles)
    w.audio->add_sound(r.name, data_dir + "/sound/" + r.file, r.kind == SoundKind::music);
}

SoundHandle play_sound(rt::World& w, Snd s, int loop) {
  Globals* g = globals(w);
  if (!g) return no_sound;
  // With sound off it starts silent at once, so nothing leaks out before a
  // separate gain change could reach the device.
  const rt::Voice v = start(w, s, kPriorityEffect, loop == 1, g->set_sound == 1 ? 1.0 : 0.0);
  // Recorded even when no voice started, so the lists stay equally long: the third sound gets
  // index 2.
  g->sounds.push_back(v);
  g->sound_states.push_back(SoundState::started);
  // The intended gain is 1 even when started silent, so unmute_all_sounds can make it audible.
  g->sound_gains.push_back(1);
  return SoundHandle{int(g->sounds.size()) - 1};
}

void play_unmanaged_sound(rt::World& w, Snd s) {
  Globals* g = globals(w);
  if (g && g->set_sound == 1) start(w, s, kPriorityEffect, false, 1);
}

void set_sound_pitch(rt::World& w, SoundHandle h, double pitch) {
  with_entry(w, h, [&](Globals&, Entry e) {
    if (w.audio) w.audio->set_pitch(e.voice, pitch);
  });
}

void set_sound_gain(rt::World& w, SoundHandle h, double gain, double fade_ms) {
  with_entry(w, h, [&](Globals& g, Entry e) {
    // With sound off only a gain of 0 gets through; any other request is dropped and not
    // remembered.
    if (g.set_sound != 1 && gain != 0) return;
    if (w.audio) w.audio->set_gain(e.voice, gain, fade_ms);
    e.gain = gain;
  });
}

void pause_sound(rt::World& w, SoundHandle h) {
  with_entry(w, h, [&](Globals&, Entry e) {
    if (e.state != SoundState::started) return;
    if (w.audio) w.audio->pause(e.voice);
    e.state = SoundState::paused;
  });
}

void resume_sound(rt::World& w, SoundHandle h) {
  with_entry(w, h, [&](Globals& g, Entry e) {
    if (g.set_sound != 1 || e.state != SoundState::paused) return;
    if (w.audio) w.audio->resume(e.voice);
    e.state = SoundState::started;
  });
}

void pause_all_sounds(rt::World& w) {
  each_entry(w, [&](Globals&, Entry e) {
    // Sounds paused singly keep their own state, so resume_all_sounds won't wake them. If A was
    // paused by pause_sound and B runs, only B is marked here and only B restarts.
    if (e.state != SoundState::started) return;
    if (w.audio) w.audio->pause(e.voice);
    e.state = SoundState::all_paused;
  });
}

void resume_all_sounds(rt::World& w) {
  each_entry(w, [&](Globals&, Entry e) {
    if (e.state != SoundState::all_paused) return;
    if (w.audio) w.audio->resume(e.voice);
    e.state = SoundState::started;
  });
}

SoundHandle stop_sound(rt::World& w, SoundHandle h) {
  with_entry(w, h, [&](Globals&, Entry e) {
    if (e.state == SoundState::stopped) return;
    if (w.audio) w.audio->stop(e.voice);
    // The entry stays in the lists, so the indexes held by other handles don't shift.
    e.state = SoundState::stopped;
  });
  return no_sound;
}

void stop_all_sounds(rt::World& w) {
  Globals* g = globals(w);
  if (!g) return;
  // A stopped voice is gone already; every other one stops, paused or not.
  each_entry(w, [&](Globals&, Entry e) {
    if (e.state != SoundState::stopped && w.audio) w.audio->stop(e.voice);
  });
  // Indexes start again at 0 from here, so a handle kept from before must not be used.
  g->sounds.clear();
  g->sound_states.clear();
  g->sound_gains.clear();
}

void mute_all_sounds(rt::World& w) {
  each_entry(w, [&](Globals&, Entry e) {
    // The recorded gain stays untouched, because unmute_all_sounds restores from it.
    if (e.state != SoundState::stopped && w.audio) w.audio->set_gain(e.voice, 0, 0);
  });
}

void unmute_all_sounds(rt::World& w) {
  each_entry(w, [&](Globals&, Entry e) {
    if (e.state != SoundState::stopped && w.audio) w.audio->set_gain(e.voice, e.gain, 0);
  });
}

void play_music(rt::World& w, Snd track, int flag) {
  Globals* g = globals(w);
  if (!g) return;
  rt::Audio* a = w.audio;
  // 1. Whatever still fades out goes at once.
  if (!g->prev_music.none()) {
    if (a) a->stop(g->prev_music.voice);
    g->prev_music = {};
  }
  // 2. A different current track fades out (or, for none with flag 1, stops).
  if (!g->current_music.none() && g->current_music.track != track) {
    if (track != Snd::none || flag == 0) {
      if (a) a->set_gain(g->current_music.voice, 0, kMusicFadeMs);
      // Keeping the fading voice here lets the next call stop it. Going from menu_music to
      // level_music1 puts the menu voice here and the level voice in current_music.
      g->prev_music = g->current_music;
    } else if (a) {
      a->stop(g->current_music.voice);
    }
  }
  // 3. The requested track starts, unless music is off or none was asked for.
  if (track != g->current_music.track) {
    // With music off the slot is emptied instead of naming the track, so the same request can
    // start it once music is on.
    if (g->set_music == 1 && track != Snd::none)
      g->current_music = {track, start(w, track, kPriorityMusic, flag == 1, 1)};
    else
      g->current_music = {};
  }
}

void pause_music(rt::World& w) {
  Globals* g = globals(w);
  if (g && !g->current_music.none() && w.audio) w.audio->pause(g->current_music.voice);
}

void resume_music(rt::World& w) {
  Globals* g = globals(w);
  if (g && !g->current_music.none() && w.audio) w.audio->resume(g->current_music.voice);
}

Snd get_level_music(rt::World& w) {
  Globals* g = globals(w);
  // Without globals the level counts as music number 1.
  return level_music_track(g ? g->lvl_settings.lvl_music : 1);
}

Snd level_music_track(int music_number) {
  switch (music_number) {
    case 2: return Snd::level_music2;
    case 3: return Snd::level_music3;
    case 4: return Snd::level_music4;
    default: return Snd::level_music1;
  }
}

}  // namespace cm
