// Sound voices: what the device plays. A sound is a file registered under a
// name; a voice is one playing instance of it. Knows nothing of the game.
//
// The plain Audio is silent: it keeps every voice's bookkeeping (gain, fades,
// pitch, pause, when a one-shot is over) and plays nothing. Back ends override
// the device hooks to make it heard.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

using SoundId = int;  // index of a registered sound; kNoSound when unknown
inline constexpr SoundId kNoSound = -1;
using Voice = uint32_t;  // one playing instance; kNoVoice is none
inline constexpr Voice kNoVoice = 0;

struct PlayParams {
  int priority = 0;  // when voices run short, a voice is only taken from a lower or equal priority
  bool loop = false;
  double gain = 1;   // linear, 0..1
  double pitch = 1;  // playback rate, 1 = as recorded
};

class Audio {
 public:
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  virtual ~Audio() = default;

  // Registers a sound file under a name (the same name again returns the
  // first registration). Streamed sounds (long music) are read from disk
  // while they play instead of being held in memory. Nothing is read here.
  SoundId add_sound(const std::string& name, const std::string& file, bool stream = false);
  SoundId find_sound(const std::string& name) const;
  int sound_count() const { return int(sounds_.size()); }
  const std::string& sound_name(SoundId s) const;
  const std::string& sound_file(SoundId s) const;
  bool sound_streams(SoundId s) const;
  // Length in seconds at pitch 1, from the file's header; 0 if unreadable.
  double sound_seconds(SoundId s) const;

  // Voice operations. Each given kNoVoice, or a voice that has ended or was
  // stopped, does nothing. play returns a fresh voice even when the device
  // cannot play the sound (missing file, no device): it is simply not heard.
  virtual Voice play(SoundId s, const PlayParams& p);
  virtual void stop(Voice v);
  virtual void pause(Voice v);
  virtual void resume(Voice v);
  // Moves the gain in a straight line to `gain` over fade_ms; 0 is at once.
  // The fade advances with tick() and holds while the voice is paused.
  virtual void set_gain(Voice v, double gain, double fade_ms = 0);
  virtual void set_pitch(Voice v, double pitch);
  // One frame (1/30 s): fades move on, finished one-shots end, the device
  // does its per-frame work.
  virtual void tick();

  // The voice is playing or paused (not stopped, not finished).
  bool exists(Voice v) const { return voices_.count(v) > 0; }
  bool paused(Voice v) const;
  bool looping(Voice v) const;
  double gain(Voice v) const;         // now, part-way through a fade; 0 when gone
  double target_gain(Voice v) const;  // where a fade is heading
  double pitch(Voice v) const;
  SoundId sound_of(Voice v) const;
  int voice_count() const { return int(voices_.size()); }

  static constexpr double kFrameSeconds = 1.0 / 30;

 protected:
  struct VoiceState {
    SoundId sound = kNoSound;
    int priority = 0;
    bool loop = false;
    double gain = 1, target = 1, step = 0;  // step: gain change per frame while fading
    int fade_frames = 0;                    // frames of fade left
    double pitch = 1;
    bool paused = false;
    double played = 0;  // seconds of the sound played (silent back end)
    uint64_t started = 0;
    int slot = -1;  // back end's own index (an OpenAL source)
  };

  // Device hooks. The defaults are the silent device.
  virtual bool dev_start(Voice, VoiceState&) { return true; }
  virtual void dev_stop(Voice, VoiceState&) {}
  virtual void dev_pause(Voice, VoiceState&) {}
  virtual void dev_resume(Voice, VoiceState&) {}
  virtual void dev_gain(Voice, VoiceState&) {}   // applies state.gain
  virtual void dev_pitch(Voice, VoiceState&) {}  // applies state.pitch
  // Still sounding? The silent device counts the sound's length.
  virtual bool dev_playing(Voice, VoiceState& s);
  virtual void dev_frame() {}
  virtual void on_sound_added(SoundId) {}

  // Ends a voice from the back end's side (a device voice taken for another).
  void end_voice(Voice v);
  std::map<Voice, VoiceState>& voices() { return voices_; }
  VoiceState* state(Voice v);
  const VoiceState* state(Voice v) const;

 private:
  struct SoundInfo {
    std::string name, file;
    bool stream = false;
    mutable double seconds = -1;  // read lazily
  };
  std::vector<SoundInfo> sounds_;
  std::unordered_map<std::string, SoundId> by_name_;
  std::map<Voice, VoiceState> voices_;
  Voice next_voice_ = 1;
  uint64_t plays_ = 0;
};

}  // namespace rt
