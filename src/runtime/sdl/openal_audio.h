// Voices on OpenAL Soft, sounds read with libsndfile. Short sounds are decoded
// once into buffers; streamed ones (music) are fed from the file as they play,
// looping seamlessly by reading on from the file's start.
//
// Without a sound device the voices keep all their bookkeeping and are simply
// not heard: a machine without a sound card runs the game silently.
#pragma once

#include <memory>

#include "runtime/audio.h"

namespace rt {

class OpenAlAudio : public Audio {
 public:
  // The default output device, or silence when there is none.
  OpenAlAudio();
  // A device that mixes into memory on request (ALC_SOFT_loopback), for
  // tests that listen to what was played. nullptr when it is not available.
  static std::unique_ptr<OpenAlAudio> open_loopback(int rate = 44100);
  ~OpenAlAudio() override;

  bool has_device() const;
  // Loopback only: mixes the next `frames` stereo frames (interleaved floats).
  bool render(float* out, int frames);

 protected:
  bool dev_start(Voice v, VoiceState& s) override;
  void dev_stop(Voice v, VoiceState& s) override;
  void dev_pause(Voice v, VoiceState& s) override;
  void dev_resume(Voice v, VoiceState& s) override;
  void dev_gain(Voice v, VoiceState& s) override;
  void dev_pitch(Voice v, VoiceState& s) override;
  bool dev_playing(Voice v, VoiceState& s) override;
  void dev_frame() override;

 private:
  struct Impl;
  explicit OpenAlAudio(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
