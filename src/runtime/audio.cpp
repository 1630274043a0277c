/*
 * Keeps the table of registered sounds and the state of each live voice, and calls the dev_ hooks
 * so that a back end can follow. A voice enters the map in play and leaves it through stop,
 * end_voice or a failed start; operations on an id no longer in the map fall through. tick
 * advances fades and play time, runs the device's frame work, and then removes the voices that are
 * over.
 */
#include "runtime/audio.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
const std::string kEmpty;
// NaN and infinities become silence, since std::clamp would let a NaN through.
double clamp_gain(double g) { return std::isfinite(g) ? std::clamp(g, 0.0, 1.0) : 0.0; }
// OpenAL takes any positive rate; keep within what still sounds like the sound.
double clamp_pitch(double p) { return std::isfinite(p) ? std::clamp(p, 0.05, 16.0) : 1.0; }
}  // namespace

SoundId Audio::add_sound(const std::string& name, const std::string& file, bool stream) {
  if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;
  const SoundId id = SoundId(sounds_.size());
  sounds_.push_back({name, file, stream, -1});
  by_name_.emplace(name, id);
  on_sound_added(id);
  return id;
}

SoundId Audio::find_sound(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? kNoSound : it->second;
}

const std::string& Audio::sound_name(SoundId s) const {
  return s >= 0 && s < sound_count() ? sounds_[size_t(s)].name : kEmpty;
}

const std::string& Audio::sound_file(SoundId s) const {
  return s >= 0 && s < sound_count() ? sounds_[size_t(s)].file : kEmpty;
}

bool Audio::sound_streams(SoundId s) const { return s >= 0 && s < sound_count() && sounds_[size_t(s)].stream; }

double Audio::sound_seconds(SoundId s) const {
  if (s < 0 || s >= sound_count()) return 0;
  const SoundInfo& info = sounds_[size_t(s)];
  if (info.seconds < 0) {
    // Storing 0 before opening means an unreadable file is tried once and not again on later
    // calls; -1 marks a length not yet looked up.
    info.seconds = 0;
    SF_INFO fi{};
    if (SNDFILE* f = sf_open(info.file.c_str(), SFM_READ, &fi)) {
      if (fi.samplerate > 0) info.seconds = double(fi.frames) / fi.samplerate;
      sf_close(f);
    }
  }
  return info.seconds;
}

Audio::VoiceState* Audio::state(Voice v) {
  auto it = voices_.find(v);
  return it == voices_.end() ? nullptr : &it->second;
}

const Audio::VoiceState* Audio::state(Voice v) const {
  auto it = voices_.find(v);
  return it == voices_.end() ? nullptr : &it->second;
}

Voice Audio::play(SoundId s, const PlayParams& p) {
  // The id is used up even for an unknown sound, so the caller gets a voice that is not in the map
  // and acts like one that has ended.
  const Voice v = next_voice_++;
  if (s < 0 || s >= sound_count()) return v;  // unknown: never heard
  VoiceState st;
  st.sound = s;
  st.priority = p.priority;
  st.loop = p.loop;
  st.gain = st.target = clamp_gain(p.gain);
  st.pitch = clamp_pitch(p.pitch);
  st.started = ++plays_;
  auto [it, fresh] = voices_.emplace(v, st);
  (void)fresh;
  // The state goes into the map first so that what dev_start writes, such as slot, is kept.
  // References into std::map stay valid if the hook ends another voice meanwhile. A refused start
  // is erased without dev_stop.
  if (!dev_start(v, it->second)) voices_.erase(v);
  return v;
}

void Audio::stop(Voice v) {
  if (VoiceState* s = state(v)) {
    dev_stop(v, *s);
    voices_.erase(v);
  }
}

void Audio::pause(Voice v) {
  VoiceState* s = state(v);
  // The device hook runs only on a real change, so repeated pauses reach it once.
  if (!s || s->paused) return;
  s->paused = true;
  dev_pause(v, *s);
}

void Audio::resume(Voice v) {
  VoiceState* s = state(v);
  if (!s || !s->paused) return;
  s->paused = false;
  dev_resume(v, *s);
}

void Audio::set_gain(Voice v, double gain, double fade_ms) {
  VoiceState* s = state(v);
  if (!s) return;
  s->target = clamp_gain(gain);
  // Rounds up to whole frames: 50 ms is 1.5 frames and becomes 2. The 1e-9 keeps a rounding error
  // from turning an exact 100 ms, 3 frames, into 4.
  const int frames =
      std::isfinite(fade_ms) && fade_ms > 0 ? int(std::ceil(fade_ms / 1000.0 / kFrameSeconds - 1e-9)) : 0;
  if (frames <= 0) {
    s->gain = s->target;
    s->fade_frames = 0;
    s->step = 0;
    dev_gain(v, *s);
  } else {
    s->fade_frames = frames;
    // The step starts from the current gain, so a new fade replaces a running one without a jump.
    s->step = (s->target - s->gain) / frames;
  }
}

void Audio::set_pitch(Voice v, double pitch) {
  if (VoiceState* s = state(v)) {
    s->pitch = clamp_pitch(pitch);
    dev_pitch(v, *s);
  }
}

bool Audio::dev_playing(Voice, VoiceState& s) {
  if (s.loop) return true;
  // An unreadable sound has length 0, so on the silent device a one-shot of it ends at its first
  // unpaused tick.
  return s.played < sound_seconds(s.sound);
}

void Audio::tick() {
  // Finished voices are collected first because end_voice erases from the map being looped over.
  std::vector<Voice> over;
  for (auto& [v, s] : voices_) {
    if (s.paused) continue;
    if (s.fade_frames > 0) {
      --s.fade_frames;
      // The last frame takes the target itself, so rounding in the repeated steps leaves no
      // remainder.
      s.gain = s.fade_frames == 0 ? s.target : clamp_gain(s.gain + s.step);
      dev_gain(v, s);
    }
    // Play time runs at the voice's pitch: at pitch 2 a one-second sound is over after about 15
    // frames.
    s.played += kFrameSeconds * s.pitch;
  }
  dev_frame();
  for (auto& [v, s] : voices_)
    if (!s.paused && !dev_playing(v, s)) over.push_back(v);
  for (Voice v : over) end_voice(v);
}

void Audio::end_voice(Voice v) {
  if (VoiceState* s = state(v)) {
    dev_stop(v, *s);
    voices_.erase(v);
  }
}

bool Audio::paused(Voice v) const {
  const VoiceState* s = state(v);
  return s && s->paused;
}

bool Audio::looping(Voice v) const {
  const VoiceState* s = state(v);
  return s && s->loop;
}

double Audio::gain(Voice v) const {
  const VoiceState* s = state(v);
  return s ? s->gain : 0;
}

double Audio::target_gain(Voice v) const {
  const VoiceState* s = state(v);
  return s ? s->target : 0;
}

double Audio::pitch(Voice v) const {
  const VoiceState* s = state(v);
  return s ? s->pitch : 1;
}

SoundId Audio::sound_of(Voice v) const {
  const VoiceState* s = state(v);
  return s ? s->sound : kNoSound;
}

}  // namespace rt
