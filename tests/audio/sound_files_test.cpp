// Every file of the sound table as the build made it: present, decodable,
// neither silent nor clipped, of comparable loudness, and the looping ones
// seamless. Also what the game is heard to play, through the loopback device.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../shell/game_harness.h"
#include "audio/sound_manager.h"

namespace cm {
namespace {

// Holds a whole file in memory with its channels interleaved, so sample (frame, ch) sits at frame
// * channels + ch. A default one reports 0 frames instead of dividing by 0 channels. at() does no
// range check: callers stay below frames() and channels themselves.
struct Decoded {
  int rate = 0, channels = 0;
  std::vector<float> pcm;  // interleaved
  size_t frames() const { return channels ? pcm.size() / size_t(channels) : 0; }
  float at(size_t frame, int ch) const { return pcm[frame * size_t(channels) + size_t(ch)]; }
};

bool decode(const std::string& path, Decoded& d) {
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) return false;
  d.rate = info.samplerate;
  d.channels = info.channels;
  d.pcm.resize(size_t(info.frames * info.channels));
  const sf_count_t got = sf_readf_float(f, d.pcm.data(), info.frames);
  sf_close(f);
  // A read may deliver fewer frames than the header announced, and the max keeps a negative count
  // from becoming a huge size. Trimming to what arrived keeps frames() true: 1000 stereo frames
  // announced and 900 read leave 1800 floats, not a tail of zeros that would pass as a quiet
  // ending.
  d.pcm.resize(size_t(std::max<sf_count_t>(got, 0) * info.channels));
  return got > 0;
}

std::string sound_path(const SoundRole& r) { return std::string(CINDERMOOR_TEST_ASSETS) + "/sound/" + r.file; }

// The loudest 100 ms of a channel, as RMS.
double loudest(const Decoded& d, int ch) {
  const size_t win = size_t(d.rate / 10), hop = win / 4;
  double best = 0;
  // At 44100 Hz the window is 4410 frames and the hop 1102. Taking the larger of length and window
  // lets a sound shorter than 100 ms still get its one window; the sum stops at its end but is
  // divided by the full window, so a 50 ms burst counts about 3 dB lower than the same level held
  // for 100 ms.
  for (size_t a = 0; a + win <= std::max(d.frames(), win); a += hop) {
    double s = 0;
    for (size_t i = a; i < std::min(a + win, d.frames()); ++i) s += double(d.at(i, ch)) * d.at(i, ch);
    best = std::max(best, std::sqrt(s / double(win)));
  }
  return best;
}

// The floor of 1e-12 turns digital silence into -240 dB, so differences between two levels stay
// finite numbers.
double db(double g) { return 20 * std::log10(std::max(g, 1e-12)); }

TEST(SoundFiles, EveryRoleHasAFileThatIsHeardAndNeverClips) {
  for (const SoundRole& r : kSoundRoles) {
    SCOPED_TRACE(r.name);
    Decoded d;
    ASSERT_TRUE(decode(sound_path(r), d)) << sound_path(r);
    EXPECT_EQ(d.rate, 44100);
    EXPECT_EQ(d.channels, r.kind == SoundKind::music ? 2 : 1);
    float peak = 0;
    for (float v : d.pcm) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f) << "not silent";
    EXPECT_LT(peak, 0.99f) << "no clipping";
    double mean = 0;
    for (float v : d.pcm) mean += v;
    EXPECT_LT(std::fabs(mean / double(d.pcm.size())), 0.01) << "no offset";
    const double seconds = double(d.frames()) / d.rate;
    if (r.kind == SoundKind::music) {
      if (r.loops)
        EXPECT_GE(seconds, 60) << "a loop of a minute or more";
      else
        EXPECT_GE(seconds, 10);
    } else {
      EXPECT_LE(seconds, r.loops ? 8.0 : 7.0) << "effects are short";
    }
  }
}

TEST(SoundFiles, EffectsShareOneLoudness) {
  std::vector<std::pair<double, std::string>> levels;
  for (const SoundRole& r : kSoundRoles) {
    if (r.kind != SoundKind::effect) continue;
    Decoded d;
    ASSERT_TRUE(decode(sound_path(r), d)) << r.name;
    levels.push_back({db(loudest(d, 0)), r.name});
  }
  // Pairs sort by level first, so the front is the quietest effect and the back the loudest, each
  // with its name for the message.
  std::sort(levels.begin(), levels.end());
  // Ambient loops sit lower on purpose; nothing is much louder than the rest.
  EXPECT_GT(levels.front().first, -36) << levels.front().second << " is nearly inaudible";
  EXPECT_LT(levels.back().first, -8) << levels.back().second << " is far too loud";
  EXPECT_LT(levels.back().first - levels.front().first, 22)
      << levels.back().second << " against " << levels.front().second;
}

TEST(SoundFiles, LoopsMeetThemselvesWithoutAClick) {
  for (const SoundRole& r : kSoundRoles) {
    if (!r.loops) continue;
    SCOPED_TRACE(r.name);
    Decoded d;
    ASSERT_TRUE(decode(sound_path(r), d));
    const size_t n = d.frames();
    for (int ch = 0; ch < d.channels; ++ch) {
      // The seam must be no bigger a step than the sound takes anyway.
      std::vector<float> steps;
      steps.reserve(n);
      for (size_t i = 1; i < n; ++i) steps.push_back(std::fabs(d.at(i, ch) - d.at(i - 1, ch)));
      // Picks the 99.9th percentile step without a full sort: with 44100 steps the index is 44055,
      // leaving 44 at or above it. Using the maximum would let one stray click in the file excuse
      // a click at the seam.
      std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
      const float typical = steps[steps.size() * 999 / 1000];
      const float seam = std::fabs(d.at(0, ch) - d.at(n - 1, ch));
      EXPECT_LE(seam, std::max(typical, 0.002f)) << "channel " << ch;
      // And no jump in level across it: the last and first 20 ms match.
      const size_t w = size_t(d.rate / 50);
      double head = 0, tail = 0;
      for (size_t i = 0; i < w; ++i) {
        head += double(d.at(i, ch)) * d.at(i, ch);
        tail += double(d.at(n - w + i, ch)) * d.at(n - w + i, ch);
      }
      EXPECT_LT(std::fabs(db(std::sqrt(head / w)) - db(std::sqrt(tail / w))), 9) << "channel " << ch;
    }
  }
}

TEST(SoundFiles, OneShotsStartAndEndAtRest) {
  for (const SoundRole& r : kSoundRoles) {
    if (r.loops) continue;
    SCOPED_TRACE(r.name);
    Decoded d;
    ASSERT_TRUE(decode(sound_path(r), d));
    for (int ch = 0; ch < d.channels; ++ch) {
      EXPECT_LT(std::fabs(d.at(0, ch)), 0.02f);
      EXPECT_LT(std::fabs(d.at(d.frames() - 1, ch)), 0.02f);
    }
  }
}

TEST(SoundFiles, TheLevelTracksAreFourDifferentPieces) {
  std::vector<Decoded> tracks(4);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(decode(sound_path(*sound_role(level_music_track(i + 1))), tracks[size_t(i)]));
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      // Correlation of their first ten seconds: unrelated pieces are near 0.
      const Decoded &a = tracks[size_t(i)], &b = tracks[size_t(j)];
      double ab = 0, aa = 0, bb = 0;
      // Both tracks must hold at least ten seconds, since at() does not check. Dividing by the
      // root of both energies removes volume: a copy at half level would still score 1.
      for (size_t k = 0; k < size_t(a.rate * 10); ++k) {
        ab += double(a.at(k, 0)) * b.at(k, 0);
        aa += double(a.at(k, 0)) * a.at(k, 0);
        bb += double(b.at(k, 0)) * b.at(k, 0);
      }
      EXPECT_LT(std::fabs(ab / std::sqrt(aa * bb)), 0.2) << i + 1 << " and " << j + 1;
    }
}

TEST(HeardInGame, MusicIsHeardAndStopsWhenAsked) {
  test::GameRun run;
  rt::RecordingAudio& audio = run.screen->audio();
  if (!audio.start_listening()) GTEST_SKIP() << "no OpenAL loopback device";
  run.frame();
  play_music(run.world, Snd::menu_music, 1);
  run.frames(30);
  auto rms = [&](int frames) {
    const auto& h = audio.heard();
    // One game frame is 1470 audio frames (44100 / 30) of two samples, so rms(15) covers the last
    // 44100 floats, half a second. At least that many game frames must have been heard, or the
    // start index wraps below zero.
    const size_t n = size_t(frames) * 1470 * 2;
    double s = 0;
    for (size_t i = h.size() - n; i < h.size(); ++i) s += double(h[i]) * h[i];
    return std::sqrt(s / double(n));
  };
  EXPECT_GT(db(rms(15)), -40) << "the menu music is heard";
  const SoundHandle fx = play_sound(run.world, Snd::ghost_loop, 1);
  play_music(run.world, Snd::none, 1);
  run.frames(5);
  // Five frames have run since the music was stopped and the window covers the last four, so what
  // is measured is the ghost loop without any music left in it.
  const double with_loop = rms(4);
  EXPECT_GT(db(with_loop), -50) << "the ghost is heard";
  mute_all_sounds(run.world);
  run.frames(3);
  EXPECT_LT(rms(2), 1e-4) << "music stopped at once, effects muted: silence";
  (void)stop_sound(run.world, fx);
}

}  // namespace
}  // namespace cm
