// Audio for tests and the headless runner: records every voice operation
// (with the frame it happened in) and keeps the same bookkeeping as a real
// device. On request it also mixes everything through OpenAL's loopback
// device, so a test can listen to what was heard.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/audio.h"

namespace rt {

class OpenAlAudio;

struct AudioOp {
  enum class Kind { play, stop, pause, resume, gain, pitch };
  Kind kind = Kind::play;
  uint64_t frame = 0;
  Voice voice = kNoVoice;
  SoundId sound = kNoSound;
  // play: all of them; gain: gain and fade_ms; pitch: pitch.
  int priority = 0;
  bool loop = false;
  double gain = 1, pitch = 1, fade_ms = 0;
};
const char* audio_op_name(AudioOp::Kind k);

class RecordingAudio : public Audio {
 public:
  RecordingAudio();
  ~RecordingAudio() override;

  // Stamps each operation; the headless screen gives the world's frame count.
  std::function<uint64_t()> frame_source;

  const std::vector<AudioOp>& ops() const { return ops_; }
  // Hands over what was recorded so far and starts a new record.
  std::vector<AudioOp> take_ops();
  // The sound a voice was started with, also after it ended.
  SoundId sound_of_voice(Voice v) const;

  // From now on every voice also plays on a loopback device and each tick
  // mixes one frame's worth of sound. False when OpenAL offers no loopback.
  bool start_listening(int rate = 44100);
  bool listening() const { return ear_ != nullptr; }
  int heard_rate() const { return rate_; }
  // Everything mixed since listening began: stereo, interleaved.
  const std::vector<float>& heard() const { return heard_; }
  void clear_heard() { heard_.clear(); }

  Voice play(SoundId s, const PlayParams& p) override;
  void stop(Voice v) override;
  void pause(Voice v) override;
  void resume(Voice v) override;
  void set_gain(Voice v, double gain, double fade_ms = 0) override;
  void set_pitch(Voice v, double pitch) override;
  void tick() override;

 protected:
  void on_sound_added(SoundId s) override;

 private:
  AudioOp& record(AudioOp::Kind k, Voice v);
  Voice ear_voice(Voice v) const;

  std::vector<AudioOp> ops_;
  std::unordered_map<Voice, SoundId> voice_sounds_;
  std::unique_ptr<OpenAlAudio> ear_;
  std::unordered_map<Voice, Voice> ear_voices_;
  std::vector<float> heard_;
  int rate_ = 0;
  double frame_carry_ = 0;
};

}  // namespace rt
