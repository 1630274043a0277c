// The runtime's voices: the silent bookkeeping every back end shares, and
// OpenAL heard through its loopback device.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "../shell/game_harness.h"
#include "runtime/headless/recording_audio.h"
#include "runtime/sdl/openal_audio.h"

namespace rt {
namespace {

constexpr int kRate = 44100;
// 44100 / 30 = 1470, so a tick stands for a thirtieth of a second in all the counts below.
constexpr int kFrame = kRate / 30;  // samples per game frame

// A test tone written to a file: a sine at `hz` for `seconds`.
std::string write_tone(const cm::test::TempDir& d, const std::string& name, double hz, double seconds, int channels = 1,
                       double amp = 0.5) {
  const std::string path = (d.path / name).string();
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  const int n = int(seconds * kRate);
  std::vector<float> pcm(size_t(n * channels));
  // Samples are interleaved and each channel gets the same value, so reading only the left one
  // loses nothing.
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < channels; ++c) pcm[size_t(i * channels + c)] = float(amp * std::sin(2 * M_PI * hz * i / kRate));
  // The count is in frames, not single samples, so it is n for stereo too.
  sf_writef_float(f, pcm.data(), n);
  sf_close(f);
  return path;
}

// Level and pitch of the left channel of a stretch of heard sound.
struct Heard {
  double rms = 0;
  double hz = 0;  // from zero crossings
};
// Expects interleaved stereo: frame positions are doubled and the loop moves by 2, staying on the
// left channel. The end is cut to what was recorded.
Heard listen(const std::vector<float>& st, size_t from_frame, size_t frames) {
  Heard h;
  const size_t a = from_frame * 2, b = std::min(st.size(), (from_frame + frames) * 2);
  double s = 0;
  int crossings = 0;
  for (size_t i = a; i + 2 < b; i += 2) {
    s += double(st[i]) * st[i];
    if ((st[i] < 0) != (st[i + 2] < 0)) ++crossings;
  }
  const double n = double(b - a) / 2;
  h.rms = n > 0 ? std::sqrt(s / n) : 0;
  // A sine crosses zero twice a cycle. Over two game frames, a fifteenth of a second, one crossing
  // more or less shifts the result by 7.5 Hz, so the pitch checks need tolerances wider than that.
  h.hz = crossings / 2.0 / (n / kRate);
  return h;
}

TEST(SilentVoices, KeepTimeGainAndPause) {
  cm::test::TempDir d;
  Audio a;
  const SoundId tone = a.add_sound("tone", write_tone(d, "t.wav", 440, 0.5));
  EXPECT_EQ(a.add_sound("tone", "elsewhere.wav"), tone) << "a name is registered once";
  EXPECT_NEAR(a.sound_seconds(tone), 0.5, 1e-3);

  const Voice once = a.play(tone, {});
  // The braces hold priority, loop, gain and pitch, in that order.
  const Voice loop = a.play(tone, {0, true, 1, 1});
  const Voice fast = a.play(tone, {0, false, 1, 2});
  const Voice missing = a.play(a.add_sound("gone", (d.path / "none.wav").string()), {});
  EXPECT_NE(missing, kNoVoice) << "a voice, never heard";
  a.tick();
  EXPECT_FALSE(a.exists(missing));
  // With the tick above this makes 8, or 0.267 s: the double-speed voice needed 0.25 s and is
  // over, the normal one still has 0.233 s to go.
  for (int f = 1; f < 8; ++f) a.tick();  // 8 frames: 0.27 s
  EXPECT_TRUE(a.exists(once));
  EXPECT_FALSE(a.exists(fast)) << "twice the speed: over in half the time";
  a.pause(once);
  for (int f = 0; f < 30; ++f) a.tick();
  EXPECT_TRUE(a.exists(once)) << "a paused voice holds its place";
  a.resume(once);
  // Only 8 + 9 = 17 unpaused ticks count, 0.567 s; the 30 paused ones add nothing.
  for (int f = 0; f < 9; ++f) a.tick();  // past 0.5 s
  EXPECT_FALSE(a.exists(once));
  EXPECT_TRUE(a.exists(loop)) << "loops play until stopped";
  a.stop(loop);
  EXPECT_FALSE(a.exists(loop));
  // Calls on voices that are gone, or on none, do nothing.
  a.set_gain(loop, 0.5);
  a.set_pitch(kNoVoice, 2);
  EXPECT_DOUBLE_EQ(a.gain(loop), 0);
}

TEST(SilentVoices, GainAndPitchStayInRange) {
  Audio a;
  const SoundId s = a.add_sound("x", "x.ogg");
  // Gain 3 must come back as 1, and pitch 0 as something positive, since a voice at speed 0 would
  // never end. No tick runs in this test, so the voice can be queried although nothing here writes
  // its file.
  const Voice v = a.play(s, {0, true, 3.0, 0});
  EXPECT_DOUBLE_EQ(a.gain(v), 1);
  EXPECT_GT(a.pitch(v), 0);
  a.set_gain(v, -1);
  EXPECT_DOUBLE_EQ(a.gain(v), 0);
  a.set_gain(v, NAN);
  EXPECT_DOUBLE_EQ(a.gain(v), 0);
  a.set_pitch(v, INFINITY);
  EXPECT_DOUBLE_EQ(a.pitch(v), 1);
}

// Everything below needs OpenAL's loopback device.
struct Loopback : ::testing::Test {
  cm::test::TempDir d;
  RecordingAudio a;
  SoundId tone = kNoSound, stereo = kNoSound, shortie = kNoSound;

  void SetUp() override {
    // Skipping in SetUp keeps the test body from running as well.
    if (!a.start_listening(kRate)) GTEST_SKIP() << "no OpenAL loopback device";
    tone = a.add_sound("tone", write_tone(d, "tone.wav", 441, 2.0));
    stereo = a.add_sound("song", write_tone(d, "song.wav", 441, 0.3, 2), true);
    shortie = a.add_sound("blip", write_tone(d, "blip.wav", 882, 0.1));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) a.tick();
  }
  Heard last(int nframes) const {
    // The recording holds two floats per frame. At least nframes must have been heard already, or
    // the unsigned subtraction below would wrap.
    const size_t total = a.heard().size() / 2;
    return listen(a.heard(), total - size_t(nframes * kFrame), size_t(nframes * kFrame));
  }
};

TEST_F(Loopback, HearsGainPitchPauseAndStop) {
  const Voice v = a.play(tone, {});
  // Three frames run but only the last two are measured, which leaves the frame where the change
  // happens out of the result. The later checks do the same.
  frames(3);
  const Heard full = last(2);
  // A sine of amplitude 0.5 has an rms of 0.5 / sqrt(2), about 0.354.
  EXPECT_NEAR(full.rms, 0.5 / std::sqrt(2.0), 0.02) << "a mono sound is heard at its own level, as music is";
  EXPECT_NEAR(full.hz, 441, 15);

  a.set_gain(v, 0.5);
  frames(3);
  EXPECT_NEAR(last(2).rms / full.rms, 0.5, 0.05);

  a.set_pitch(v, 2);
  frames(3);
  EXPECT_NEAR(last(2).hz, 882, 25);

  a.pause(v);
  frames(3);
  EXPECT_LT(last(2).rms, 1e-4) << "paused is silent";
  a.resume(v);
  frames(3);
  EXPECT_GT(last(2).rms, 0.05);

  a.set_gain(v, 0, 500);
  // The fade takes 15 frames and the sixteenth is measured. About 1.67 s of the 2 s tone is used
  // by then, even at double speed, so the silence comes from the fade and not from the end of the
  // file.
  frames(16);
  EXPECT_LT(last(1).rms, 1e-3) << "faded out after 500 ms";
  // Gain goes back to 1 first, so that the silence measured next can only be the work of stop().
  a.set_gain(v, 1);
  a.stop(v);
  frames(3);
  EXPECT_LT(last(2).rms, 1e-4);
}

TEST_F(Loopback, StreamedLoopsRunOnWithoutAGap) {
  // 0.3 s of tone, streamed and looped, heard for 2 s: never a silent frame.
  const Voice v = a.play(stereo, {1, true, 1, 1});
  frames(2);
  // The loop is 9 frames long, so these 60 frames cross its seam six times.
  for (int f = 0; f < 60; ++f) {
    frames(1);
    EXPECT_GT(last(1).rms, 0.1) << "frame " << f;
  }
  EXPECT_TRUE(a.exists(v));
  // Played once, it ends by itself.
  const Voice once = a.play(shortie, {});
  // Ten frames are 0.33 s, well past the 0.1 s blip.
  frames(10);
  EXPECT_FALSE(a.exists(once));
}

TEST(LoopbackDevice, HigherPriorityTakesASourceFromTheOldestLower) {
  cm::test::TempDir d;
  auto a = OpenAlAudio::open_loopback(kRate);
  if (!a) GTEST_SKIP() << "no OpenAL loopback device";
  // The crowd is made this faint on purpose: 120 copies in step add up to amplitude 0.12, an rms
  // of about 0.085, so the 0.2 asked for below can only come from the music.
  const SoundId quiet = a->add_sound("tone", write_tone(d, "tone.wav", 441, 1.0, 1, 0.001));
  const SoundId loud = a->add_sound("song", write_tone(d, "song.wav", 441, 1.0, 2), true);
  std::vector<Voice> many;
  // The next check counts on the device having fewer than 120 sources, so that later voices must
  // take over earlier ones.
  for (int i = 0; i < 120; ++i) many.push_back(a->play(quiet, {0, true, 1, 1}));
  EXPECT_FALSE(a->exists(many.front())) << "a later voice of the same priority took its source";
  const Voice music = a->play(loud, {1, true, 1, 1});
  a->tick();
  std::vector<float> out(size_t(kFrame) * 2);
  a->render(out.data(), kFrame);
  EXPECT_TRUE(a->exists(music));
  EXPECT_GT(listen(out, 0, size_t(kFrame)).rms, 0.2) << "the music is heard over the crowd";
  // The newest of the crowd survives because the music took the oldest one's source.
  EXPECT_TRUE(a->exists(many.back()));
  // Nothing of a lower priority takes the music's source.
  for (int i = 0; i < 120; ++i) a->play(quiet, {0, true, 1, 1});
  EXPECT_TRUE(a->exists(music));
}

TEST(DefaultDevice, WithOrWithoutASoundCardTheBookkeepingHolds) {
  cm::test::TempDir d;
  OpenAlAudio a;  // on a machine without a sound card this stays silent
  const SoundId s = a.add_sound("tone", write_tone(d, "t.wav", 440, 0.2));
  const Voice v = a.play(s, {});
  EXPECT_TRUE(a.exists(v));
  // 100 ms is three ticks and the way from 1 to 0.25 is 0.75, so each tick lowers the gain by
  // 0.25: 0.75, 0.5, 0.25.
  a.set_gain(v, 0.25, 100);
  a.tick();
  EXPECT_NEAR(a.gain(v), 0.75, 1e-9) << "a third of the way through a 100 ms fade";
  a.tick();
  a.tick();
  EXPECT_DOUBLE_EQ(a.gain(v), 0.25);
  if (a.has_device()) return;  // a real device ends it in real time
  for (int f = 0; f < 10; ++f) a.tick();
  EXPECT_FALSE(a.exists(v)) << "a 0.2 s sound is over after 13 frames";
}

TEST(DefaultDevice, OpeningItPrintsNothingWithOrWithoutACard) {
  // This variable sets OpenAL Soft's log level; left set in the environment, it could cause output
  // of its own.
  unsetenv("ALSOFT_LOGLEVEL");
  cm::test::TempDir d;
  const std::string file = (d.path / "stderr").string();
  // Text still buffered from earlier must go to the real stderr, not into the file checked below.
  std::fflush(stderr);
  const int saved = dup(2);
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(saved, 0);
  ASSERT_GE(fd, 0);
  // Redirecting the descriptor itself also catches what libraries write without going through this
  // program's streams.
  dup2(fd, 2);
  close(fd);
  {
    // The inner scope ends the device while stderr is still redirected, so closing it is checked
    // too.
    OpenAlAudio a;
    a.tick();
  }
  std::fflush(stderr);
  // Restored before the result is checked, so later tests write to the real stderr again even if
  // this one fails.
  dup2(saved, 2);
  close(saved);
  std::ifstream in(file);
  std::stringstream printed;
  printed << in.rdbuf();
  EXPECT_EQ(printed.str(), "");
}

}  // namespace
}  // namespace rt
