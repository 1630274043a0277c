#include "runtime/sdl/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>
#ifdef CINDERMOOR_ALSA
#include <alsa/error.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace rt {

namespace {

// Enough for every trap of a busy level at once; beyond it the lowest
// priority, oldest voice gives its source up.
constexpr size_t kMaxSources = 96;
constexpr int kStreamBuffers = 4;
constexpr sf_count_t kStreamChunk = 16384;  // frames per buffer: 1.5 s queued at 44.1 kHz

ALenum format_for(int channels) {
  if (channels == 1) return AL_FORMAT_MONO16;
  if (channels == 2) return AL_FORMAT_STEREO16;
  return 0;
}

struct Stream {
  SNDFILE* file = nullptr;
  SF_INFO info{};
  ALenum format = 0;
  std::array<ALuint, kStreamBuffers> buffers{};
  bool loop = false;
  bool done = false;  // the file is used up (one-shot)
  std::vector<short> scratch;

  ~Stream() {
    if (file) sf_close(file);
    alDeleteBuffers(kStreamBuffers, buffers.data());
  }

  // Fills one buffer; false when there is nothing left to play.
  bool fill(ALuint buf) {
    if (done) return false;
    scratch.resize(size_t(kStreamChunk * info.channels));
    sf_count_t got = 0;
    bool rewound = false;
    while (got < kStreamChunk) {
      const sf_count_t n = sf_readf_short(file, scratch.data() + got * info.channels, kStreamChunk - got);
      if (n > 0) {
        got += n;
        rewound = false;
        continue;
      }
      // At the end: a loop reads on from the start, sample for sample.
      if (!loop || rewound || sf_seek(file, 0, SEEK_SET) < 0) {
        done = true;
        break;
      }
      rewound = true;
    }
    if (got == 0) return false;
    alBufferData(buf, format, scratch.data(), ALsizei(got * info.channels * sizeof(short)), info.samplerate);
    return true;
  }
};

struct Source {
  ALuint id = 0;
  Voice voice = kNoVoice;
  int priority = 0;
  uint64_t started = 0;
  std::unique_ptr<Stream> stream;
};

}  // namespace

struct OpenAlAudio::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  std::vector<Source> sources;
  std::unordered_map<SoundId, ALuint> buffers;  // 0: the file could not be read
  bool out_of_sources = false;

  bool live() const { return context != nullptr; }
  void use() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  ~Impl() {
    if (context) {
      use();
      for (Source& s : sources) {
        alSourceStop(s.id);
        alSourcei(s.id, AL_BUFFER, 0);
        s.stream.reset();
        alDeleteSources(1, &s.id);
      }
      for (auto& [id, buf] : buffers)
        if (buf) alDeleteBuffers(1, &buf);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALuint buffer(const Audio& a, SoundId s) {
    if (auto it = buffers.find(s); it != buffers.end()) return it->second;
    ALuint buf = 0;
    SF_INFO info{};
    if (SNDFILE* f = sf_open(a.sound_file(s).c_str(), SFM_READ, &info)) {
      if (format_for(info.channels) && info.frames > 0) {
        std::vector<short> pcm(size_t(info.frames * info.channels));
        const sf_count_t got = sf_readf_short(f, pcm.data(), info.frames);
        // OpenAL places a mono source in space, a few dB down on each side;
        // as stereo it plays as recorded, at the level the music is made for.
        if (info.channels == 1) {
          pcm.resize(size_t(got) * 2);
          for (sf_count_t i = got; i-- > 0;) pcm[size_t(2 * i)] = pcm[size_t(2 * i + 1)] = pcm[size_t(i)];
        }
        if (got > 0) {
          alGenBuffers(1, &buf);
          alBufferData(buf, AL_FORMAT_STEREO16, pcm.data(), ALsizei(got * 2 * sizeof(short)), info.samplerate);
          if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buf);
            buf = 0;
          }
        }
      }
      sf_close(f);
    }
    buffers.emplace(s, buf);
    return buf;
  }

  Source* source(int slot) { return slot >= 0 && size_t(slot) < sources.size() ? &sources[size_t(slot)] : nullptr; }
};

OpenAlAudio::OpenAlAudio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

#ifdef CINDERMOOR_ALSA
// OpenAL Soft probes ALSA, which prints a page of errors when there is no
// card; the handler is process-wide, so it also serves the libasound that
// OpenAL loads.
static void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// No sound card is no fault: keep OpenAL and ALSA from reporting one, unless
// the user asked for OpenAL's log.
static void quiet_device_probe() {
  static const bool done = [] {
    if (std::getenv("ALSOFT_LOGLEVEL")) return true;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifdef CINDERMOOR_ALSA
    snd_lib_error_set_handler(quiet_alsa);
#endif
    return true;
  }();
  (void)done;
}

OpenAlAudio::OpenAlAudio() : impl_(std::make_unique<Impl>()) {
  quiet_device_probe();
  impl_->device = alcOpenDevice(nullptr);
  if (!impl_->device) return;  // no sound card: silent
  impl_->context = alcCreateContext(impl_->device, nullptr);
  if (!impl_->context || !alcMakeContextCurrent(impl_->context)) {
    if (impl_->context) alcDestroyContext(impl_->context);
    impl_->context = nullptr;
    alcCloseDevice(impl_->device);
    impl_->device = nullptr;
  }
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::open_loopback(int rate) {
  quiet_device_probe();  // OpenAL reads its log level once, at its first call
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !render) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->device = open(nullptr);
  if (!impl->device) return nullptr;
  if (!supported(impl->device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return nullptr;
  const ALCint attrs[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
  impl->context = alcCreateContext(impl->device, attrs);
  if (!impl->context) return nullptr;
  impl->render = render;
  impl->use();
  return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(impl)));
}

OpenAlAudio::~OpenAlAudio() = default;

bool OpenAlAudio::has_device() const { return impl_->live(); }

bool OpenAlAudio::render(float* out, int frames) {
  if (!impl_->live() || !impl_->render) return false;
  impl_->use();
  impl_->render(impl_->device, out, frames);
  return true;
}

bool OpenAlAudio::dev_start(Voice v, VoiceState& s) {
  s.slot = -1;
  Impl& im = *impl_;
  if (!im.live()) return true;  // silent, same bookkeeping
  im.use();

  std::unique_ptr<Stream> stream;
  ALuint buf = 0;
  if (sound_streams(s.sound)) {
    stream = std::make_unique<Stream>();
    stream->file = sf_open(sound_file(s.sound).c_str(), SFM_READ, &stream->info);
    stream->format = stream->file ? format_for(stream->info.channels) : 0;
    if (!stream->format) return true;  // unreadable: never heard
    stream->loop = s.loop;
    alGenBuffers(kStreamBuffers, stream->buffers.data());
  } else {
    buf = im.buffer(*this, s.sound);
    if (!buf) return true;
  }

  // A free source, a new one, or one taken from a voice of no higher priority.
  Source* src = nullptr;
  for (Source& c : im.sources)
    if (c.voice == kNoVoice) {
      src = &c;
      break;
    }
  if (!src && !im.out_of_sources && im.sources.size() < kMaxSources) {
    ALuint id = 0;
    alGetError();
    alGenSources(1, &id);
    if (alGetError() == AL_NO_ERROR) {
      if (im.sources.capacity() == 0) im.sources.reserve(kMaxSources);
      im.sources.push_back(Source{id, kNoVoice, 0, 0, nullptr});
      src = &im.sources.back();
    } else {
      im.out_of_sources = true;
    }
  }
  if (!src) {
    Source* victim = nullptr;
    for (Source& c : im.sources)
      if (c.priority <= s.priority &&
          (!victim || c.priority < victim->priority || (c.priority == victim->priority && c.started < victim->started)))
        victim = &c;
    if (!victim) return true;  // everything playing matters more: this one stays unheard
    end_voice(victim->voice);
    src = victim;
  }

  const ALuint id = src->id;
  src->voice = v;
  src->priority = s.priority;
  src->started = s.started;
  s.slot = int(src - im.sources.data());
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(id, AL_POSITION, 0, 0, 0);
  alSourcef(id, AL_ROLLOFF_FACTOR, 0);
  alSourcef(id, AL_GAIN, float(s.gain));
  alSourcef(id, AL_PITCH, float(s.pitch));
  if (stream) {
    alSourcei(id, AL_LOOPING, AL_FALSE);
    alSourcei(id, AL_BUFFER, 0);
    for (ALuint b : stream->buffers)
      if (stream->fill(b)) alSourceQueueBuffers(id, 1, &b);
    src->stream = std::move(stream);
  } else {
    alSourcei(id, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    alSourcei(id, AL_BUFFER, ALint(buf));
  }
  alSourcePlay(id);
  return true;
}

void OpenAlAudio::dev_stop(Voice, VoiceState& s) {
  Source* src = impl_->source(s.slot);
  s.slot = -1;
  if (!src) return;
  impl_->use();
  alSourceStop(src->id);
  alSourcei(src->id, AL_BUFFER, 0);  // also unqueues a stream's buffers
  src->stream.reset();
  src->voice = kNoVoice;
}

void OpenAlAudio::dev_pause(Voice, VoiceState& s) {
  if (Source* src = impl_->source(s.slot)) {
    impl_->use();
    alSourcePause(src->id);
  }
}

void OpenAlAudio::dev_resume(Voice, VoiceState& s) {
  if (Source* src = impl_->source(s.slot)) {
    impl_->use();
    alSourcePlay(src->id);
  }
}

void OpenAlAudio::dev_gain(Voice, VoiceState& s) {
  if (Source* src = impl_->source(s.slot)) {
    impl_->use();
    alSourcef(src->id, AL_GAIN, float(s.gain));
  }
}

void OpenAlAudio::dev_pitch(Voice, VoiceState& s) {
  if (Source* src = impl_->source(s.slot)) {
    impl_->use();
    alSourcef(src->id, AL_PITCH, float(s.pitch));
  }
}

bool OpenAlAudio::dev_playing(Voice v, VoiceState& s) {
  Source* src = impl_->source(s.slot);
  if (!src) return Audio::dev_playing(v, s);
  impl_->use();
  ALint st = AL_STOPPED;
  alGetSourcei(src->id, AL_SOURCE_STATE, &st);
  if (st != AL_STOPPED) return true;
  if (src->stream) {
    ALint queued = 0, processed = 0;
    alGetSourcei(src->id, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(src->id, AL_BUFFERS_PROCESSED, &processed);
    if (!src->stream->done || queued > processed) {
      // Ran dry after a stall: carry on where the file stands.
      alSourcePlay(src->id);
      return true;
    }
  }
  return false;
}

void OpenAlAudio::dev_frame() {
  if (!impl_->live()) return;
  impl_->use();
  for (Source& src : impl_->sources) {
    if (src.voice == kNoVoice || !src.stream) continue;
    ALint processed = 0;
    alGetSourcei(src.id, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
      ALuint b = 0;
      alSourceUnqueueBuffers(src.id, 1, &b);
      if (src.stream->fill(b)) alSourceQueueBuffers(src.id, 1, &b);
    }
  }
}

}  // namespace rt
