/*
 * Records voice calls as operations stamped with frame and sound, and passes them to the base
 * Audio for the usual bookkeeping. Once listening starts, the same calls are mirrored to a
 * loopback device under its own voice ids, and each tick appends what that device mixes to heard_.
 * Calls on kNoVoice are dropped unrecorded.
 */
#include "runtime/headless/recording_audio.h"

#include "runtime/sdl/openal_audio.h"

namespace rt {

const char* audio_op_name(AudioOp::Kind k) {
  switch (k) {
    case AudioOp::Kind::play: return "play";
    case AudioOp::Kind::stop: return "stop";
    case AudioOp::Kind::pause: return "pause";
    case AudioOp::Kind::resume: return "resume";
    case AudioOp::Kind::gain: return "gain";
    case AudioOp::Kind::pitch: return "pitch";
  }
  return "?";
}

RecordingAudio::RecordingAudio() = default;
RecordingAudio::~RecordingAudio() = default;

std::vector<AudioOp> RecordingAudio::take_ops() {
  std::vector<AudioOp> out;
  out.swap(ops_);
  return out;
}

SoundId RecordingAudio::sound_of_voice(Voice v) const {
  auto it = voice_sounds_.find(v);
  return it == voice_sounds_.end() ? kNoSound : it->second;
}

// The reference points into ops_, so callers fill it in before anything else is recorded; a later
// push may move the elements.
AudioOp& RecordingAudio::record(AudioOp::Kind k, Voice v) {
  AudioOp op;
  op.kind = k;
  op.frame = frame_source ? frame_source() : 0;
  op.voice = v;
  op.sound = sound_of_voice(v);
  ops_.push_back(op);
  return ops_.back();
}

// Gives kNoVoice for a voice started before listening began, as it has no counterpart on the
// loopback device.
Voice RecordingAudio::ear_voice(Voice v) const {
  auto it = ear_voices_.find(v);
  return it == ear_voices_.end() ? kNoVoice : it->second;
}

bool RecordingAudio::start_listening(int rate) {
  // A second call keeps the running device and its rate, whatever rate it asks for.
  if (ear_) return true;
  ear_ = OpenAlAudio::open_loopback(rate);
  if (!ear_) return false;
  rate_ = rate;
  // Sounds are added in id order because play passes the same SoundId to both sides; later ones
  // follow through on_sound_added.
  for (SoundId s = 0; s < sound_count(); ++s) ear_->add_sound(sound_name(s), sound_file(s), sound_streams(s));
  return true;
}

void RecordingAudio::on_sound_added(SoundId s) {
  if (ear_) ear_->add_sound(sound_name(s), sound_file(s), sound_streams(s));
}

Voice RecordingAudio::play(SoundId s, const PlayParams& p) {
  const Voice v = Audio::play(s, p);
  // Must come before record, which looks the sound up in this map.
  voice_sounds_[v] = s;
  AudioOp& op = record(AudioOp::Kind::play, v);
  op.priority = p.priority;
  op.loop = p.loop;
  op.gain = p.gain;
  op.pitch = p.pitch;
  if (ear_) ear_voices_[v] = ear_->play(s, p);
  return v;
}

void RecordingAudio::stop(Voice v) {
  if (v == kNoVoice) return;
  record(AudioOp::Kind::stop, v);
  Audio::stop(v);
  if (ear_) {
    ear_->stop(ear_voice(v));
    ear_voices_.erase(v);
  }
}

void RecordingAudio::pause(Voice v) {
  if (v == kNoVoice) return;
  record(AudioOp::Kind::pause, v);
  Audio::pause(v);
  if (ear_) ear_->pause(ear_voice(v));
}

void RecordingAudio::resume(Voice v) {
  if (v == kNoVoice) return;
  record(AudioOp::Kind::resume, v);
  Audio::resume(v);
  if (ear_) ear_->resume(ear_voice(v));
}

void RecordingAudio::set_gain(Voice v, double gain, double fade_ms) {
  if (v == kNoVoice) return;
  AudioOp& op = record(AudioOp::Kind::gain, v);
  op.gain = gain;
  op.fade_ms = fade_ms;
  Audio::set_gain(v, gain, fade_ms);
  if (ear_) ear_->set_gain(ear_voice(v), gain, fade_ms);
}

void RecordingAudio::set_pitch(Voice v, double pitch) {
  if (v == kNoVoice) return;
  record(AudioOp::Kind::pitch, v).pitch = pitch;
  Audio::set_pitch(v, pitch);
  if (ear_) ear_->set_pitch(ear_voice(v), pitch);
}

void RecordingAudio::tick() {
  Audio::tick();
  if (!ear_) return;
  ear_->tick();
  // One frame of sound; the fraction left over carries to the next frame.
  frame_carry_ += rate_ * kFrameSeconds;
  // At 735.5 samples a frame, the first tick renders 735 and carries 0.5, and the next renders
  // 736.
  const int n = int(frame_carry_);
  frame_carry_ -= n;
  const size_t at = heard_.size();
  heard_.resize(at + size_t(n) * 2);
  ear_->render(heard_.data() + at, n);
}

}  // namespace rt
