// Build-time sound generator: synthesises every sound effect and plays the
// game's music, then writes them as OGG Vorbis into the given folder, one
// file per row of the game's sound table (src/core/sounds.h), plus
// sound.manifest with each file's length and levels.
//
//   soundgen OUT_DIR [ROLE...]   (roles given: only those, no manifest)
#include <sndfile.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/sounds.h"
#include "effects.h"
#include "music.h"

namespace {

using namespace sg;

// Effects: their loudest moment at this level (before each one's trim);
// music: its average at this level, below the effects.
constexpr double kEffectLoudnessDb = -15;
constexpr double kMusicLoudnessDb = -21;
constexpr double kPeakCeiling = 0.89;  // -1 dBFS: headroom for the encoder
constexpr double kEffectQuality = 0.5, kMusicQuality = 0.35;

struct Result {
  std::string name;
  double seconds = 0, peak_db = 0, loudness_db = 0;
  int channels = 1;
  bool ok = false;
  std::string error;
};

bool write_ogg(const std::string& path, const std::vector<float>& interleaved, int channels, double quality,
               std::string& error) {
  const std::string tmp = path + ".tmp";
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(tmp.c_str(), SFM_WRITE, &info);
  if (!f) {
    error = sf_strerror(nullptr);
    return false;
  }
  sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // In small pieces: the Vorbis encoder works on the stack per call.
  const sf_count_t frames = sf_count_t(interleaved.size() / size_t(channels));
  bool ok = true;
  for (sf_count_t at = 0; ok && at < frames; at += 4096) {
    const sf_count_t n = std::min<sf_count_t>(4096, frames - at);
    ok = sf_writef_float(f, interleaved.data() + at * channels, n) == n;
  }
  if (!ok) error = sf_strerror(f);
  sf_close(f);
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    if (ec) error = ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

Result make_effect(const Effect& fx, bool loops, const std::string& dir) {
  Result res;
  res.name = fx.name;
  Mono m = fx.make();
  if (!loops) {
    // Rings that have died away are cut; start and end at rest, never on a step.
    const double floor = peak(m) * db(-60);
    size_t end = m.size();
    while (end > 0 && std::fabs(m[end - 1]) < floor) --end;
    m.resize(std::min(m.size(), end + secs(0.01)));
    fade_in(m, 0.001);
    fade_out(m, 0.01);
    // A breath of silence first: the encoder smears a sharp attack a little
    // ahead of itself, and the file must still begin at rest.
    m.insert(m.begin(), secs(0.003), 0.0f);
  }
  double g = db(kEffectLoudnessDb + fx.trim_db) / std::max(1e-9, loudness_max(m));
  const double p = peak(m);
  if (p * g > kPeakCeiling) g = kPeakCeiling / p;
  scale(m, g);
  res.seconds = double(m.size()) / kRate;
  res.peak_db = to_db(peak(m));
  res.loudness_db = to_db(loudness_max(m));
  res.ok = write_ogg(dir + "/" + fx.name + ".ogg", m, 1, kEffectQuality, res.error);
  return res;
}

Result make_song(const std::string& name, Stereo (*make)(), const std::string& dir) {
  Result res;
  res.name = name;
  res.channels = 2;
  Stereo s = make();
  Mono mid(s.size());
  for (size_t i = 0; i < mid.size(); ++i) mid[i] = 0.5f * (s.l[i] + s.r[i]);
  double g = db(kMusicLoudnessDb) / std::max(1e-9, loudness_mean(mid));
  const double p = std::max(peak(s.l), peak(s.r));
  if (p * g > kPeakCeiling) g = kPeakCeiling / p;
  std::vector<float> inter(s.size() * 2);
  for (size_t i = 0; i < s.size(); ++i) {
    inter[2 * i] = float(s.l[i] * g);
    inter[2 * i + 1] = float(s.r[i] * g);
  }
  scale(mid, g);
  res.seconds = double(s.size()) / kRate;
  res.peak_db = to_db(p * g);
  res.loudness_db = to_db(loudness_mean(mid));
  res.ok = write_ogg(dir + "/" + name + ".ogg", inter, 2, kMusicQuality, res.error);
  return res;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen OUT_DIR [ROLE...]\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::vector<std::string> only(argv + 2, argv + argc);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);

  const std::map<std::string, Stereo (*)()> songs = {
      {"title_music", song_title},   {"menu_music", song_menu},     {"dialog_music", song_dialog},
      {"level_music1", song_level1}, {"level_music2", song_level2}, {"level_music3", song_level3},
      {"level_music4", song_level4},
  };
  std::map<std::string, const Effect*> fx;
  for (const Effect& e : effects()) fx[e.name] = &e;

  // Every row of the game's table has its maker, and nothing is left over.
  struct Job {
    const cm::SoundRole* role;
  };
  std::vector<Job> jobs;
  int missing = 0;
  for (const cm::SoundRole& r : cm::kSoundRoles) {
    const bool music = r.kind == cm::SoundKind::music;
    if (music ? !songs.count(r.name) : !fx.count(r.name)) {
      std::fprintf(stderr, "soundgen: nothing makes %s\n", r.name);
      ++missing;
    }
    if (std::string(r.file) != std::string(r.name) + ".ogg") {
      std::fprintf(stderr, "soundgen: %s should be in %s.ogg\n", r.name, r.name);
      ++missing;
    }
    if (only.empty() || std::find(only.begin(), only.end(), r.name) != only.end()) jobs.push_back({&r});
  }
  if (fx.size() + songs.size() != cm::kSoundCount) {
    std::fprintf(stderr, "soundgen: %zu makers for %zu sounds\n", fx.size() + songs.size(), cm::kSoundCount);
    ++missing;
  }
  if (missing) return 1;
  // The long pieces first, so the workers finish together.
  std::stable_partition(jobs.begin(), jobs.end(), [](const Job& j) { return j.role->kind == cm::SoundKind::music; });

  std::vector<Result> results(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      const cm::SoundRole& r = *jobs[i].role;
      try {
        results[i] = r.kind == cm::SoundKind::music ? make_song(r.name, songs.at(r.name), dir)
                                                    : make_effect(*fx.at(r.name), r.loops, dir);
      } catch (const std::exception& e) {
        results[i].name = r.name;
        results[i].error = e.what();
      }
    }
  };
  const unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
  std::vector<std::thread> pool;
  for (unsigned k = 0; k < n; ++k) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  int failed = 0;
  for (const Result& r : results)
    if (!r.ok) {
      std::fprintf(stderr, "soundgen: %s: %s\n", r.name.c_str(), r.error.c_str());
      ++failed;
    }
  if (failed) return 1;
  if (!only.empty()) {
    for (const Result& r : results)
      std::printf("%-18s %6.2f s  peak %6.1f dB  loudness %6.1f dB\n", r.name.c_str(), r.seconds, r.peak_db,
                  r.loudness_db);
    return 0;
  }
  const std::string manifest = dir + "/sound.manifest";
  if (FILE* f = std::fopen((manifest + ".tmp").c_str(), "w")) {
    std::fprintf(f, "# role seconds channels peak_db loudness_db\n");
    for (const cm::SoundRole& role : cm::kSoundRoles)
      for (const Result& r : results)
        if (r.name == role.name)
          std::fprintf(f, "%s %.3f %d %.1f %.1f\n", r.name.c_str(), r.seconds, r.channels, r.peak_db, r.loudness_db);
    std::fclose(f);
    std::filesystem::rename(manifest + ".tmp", manifest, ec);
  }
  return ec ? 1 : 0;
}
