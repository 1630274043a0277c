// gamestate.bin, 5021 bytes, little-endian, no header:
//   0     3 x s8   lives in three random parts
//   3     5 x s16  coins in five random parts
//   13    1000 x { u8 filler 0..254, u16 stars encoded, u16 booster encoded }
//   5013  f64      status_gotlastlive
//
// Encodings (this file's own choice; reader and writer share them):
//   multiplier(C, L)  = 1 + ((7*C + 13*L + 5) mod 251), mod taken positive: 1..251
//   star offset(n)    = n + (37*n mod 61)        term 0..60
//   booster offset(n) = n + 61 + (53*n mod 67)   term 61..127, never equal to the star term
//   encoded           = plain * multiplier + offset
// C and L are the sums of the parts the same file holds. No encoded value
// reaches 3*251 + 1000 + 127 = 1880: far inside a u16.
//
// Date-time: seconds since the Unix epoch (UTC) as a double, the game's
// DateTime, stored as its IEEE 754 bit pattern.
//
// Coins: a single part may be as large as the whole balance only up to 32767.
// Above that the random parts are drawn so that every part stays within
// 0..32767, which stores balances up to 5 x 32767; larger ones are clamped.
#include "persistence/save_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "runtime/world.h"

namespace cm {
namespace {

int64_t pmod(int64_t a, int64_t m) { return ((a % m) + m) % m; }

// `value` (0 or more, at most cap * parts) in `parts` random parts within 0..cap:
// each part but the last is the whole part of a uniform real below what is
// left, narrowed only where the rest would no longer fit.
std::vector<int> split(int value, int parts, int cap, rt::Random& rnd) {
  std::vector<int> out;
  int left = value;
  for (int i = 0; i < parts - 1; ++i) {
    int part = 0;
    if (left > 0) {
      const int after = parts - 1 - i;
      const int lo = std::max(0, left - cap * after), hi = std::min(left - 1, cap);
      part = std::min(hi, lo + int(rnd.real(double(hi - lo + 1))));
    }
    out.push_back(part);
    left -= part;
  }
  out.push_back(left);
  return out;
}

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  void u8(uint8_t v) { out_.push_back(v); }
  void s8(int v) { u8(uint8_t(int8_t(v))); }
  void u16(uint16_t v) {
    u8(uint8_t(v & 0xff));
    u8(uint8_t(v >> 8));
  }
  void s16(int v) { u16(uint16_t(int16_t(v))); }
  void f64(double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) u8(uint8_t(bits >> (8 * i)));
  }

 private:
  std::vector<uint8_t>& out_;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> in) : in_(in) {}
  uint8_t u8() { return in_[pos_++]; }
  int s8() { return int8_t(u8()); }
  int u16() {
    const int lo = u8();
    return lo | (u8() << 8);
  }
  int s16() { return int16_t(uint16_t(u16())); }
  double f64() {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(u8()) << (8 * i);
    return std::bit_cast<double>(bits);
  }

 private:
  std::span<const uint8_t> in_;
  size_t pos_ = 0;
};

enum class Head { missing, unreadable, read };

// Only the layout's bytes: a huge file costs no memory.
Head read_head(const rt::Storage& s, std::vector<uint8_t>& out) {
  out.clear();
  if (!s.exists(kGamestateFile)) return Head::missing;
  FILE* f = std::fopen(s.path(kGamestateFile).c_str(), "rb");
  if (!f) return Head::unreadable;
  out.resize(kGamestateSize);
  const size_t n = std::fread(out.data(), 1, out.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  out.resize(n);
  return failed ? Head::unreadable : Head::read;
}

}  // namespace

int save_multiplier(int64_t coins, int64_t lives) { return int(1 + pmod(7 * coins + 13 * lives + 5, 251)); }
int star_offset(int level) { return level + (37 * level) % 61; }
int booster_offset(int level) { return level + 61 + (53 * level) % 67; }

Progress new_player(DateTime now) {
  Progress p;
  p.gotlastlive = now;
  return p;
}

Progress progress_of(const Globals& g) {
  Progress p;
  p.lives = g.lives;
  p.coins = g.status_coins;
  p.stars = g.status_stars;
  p.booster = g.status_booster;
  p.gotlastlive = g.status_gotlastlive;
  return p;
}

void apply_progress(const Progress& p, Globals& g) {
  g.lives = p.lives;
  g.status_coins = p.coins;
  g.status_stars = p.stars;
  g.status_booster = p.booster;
  g.status_gotlastlive = p.gotlastlive;
  g.status_totalstars = 0;
  for (int n = 1; n <= kSavedLevels; ++n) g.status_totalstars += p.stars[size_t(n)];
}

Decoded decode_gamestate(std::span<const uint8_t> bytes, Progress& out) {
  out = Progress{};
  out.lives = 0;
  out.coins = 0;
  if (bytes.size() < kGamestateSize) return Decoded::too_short;
  Reader r(bytes.first(kGamestateSize));
  for (int i = 0; i < 3; ++i) out.lives += r.s8();
  for (int i = 0; i < 5; ++i) out.coins += r.s16();
  bool bad = out.lives > kMaxLives;  // negative sums are taken as they are
  const int64_t m = save_multiplier(out.coins, out.lives);
  for (int n = 1; n <= kSavedLevels; ++n) {
    r.u8();  // filler
    // Exact quotients, in whole numbers: (encoded - offset) / m.
    const int64_t stars = r.u16() - star_offset(n);
    const int64_t booster = r.u16() - booster_offset(n);
    if (stars < 0 || stars > 3 * m) bad = true;
    // Stars are whole in memory: a fraction within 0..3 counts as the stars below it.
    out.stars[size_t(n)] = int(std::clamp<int64_t>(stars, 0, 3 * m) / m);
    if (booster != 0 && booster != m) bad = true;
    out.booster[size_t(n)] = booster == m ? 1 : 0;
  }
  out.gotlastlive = r.f64();
  return bad ? Decoded::bad : Decoded::good;
}

std::vector<uint8_t> encode_gamestate(const Progress& p, rt::Random& rnd) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kGamestateSize);
  Writer w(bytes);
  const int lives = std::clamp(p.lives, 0, kMaxLives);
  const int coins = std::clamp(p.coins, 0, kMaxCoins);
  for (int part : split(lives, 3, 127, rnd)) w.s8(part);
  for (int part : split(coins, 5, 32767, rnd)) w.s16(part);
  const int m = save_multiplier(coins, lives);
  for (int n = 1; n <= kSavedLevels; ++n) {
    // Out-of-range values in memory would make the whole file load as bad
    // next time and wipe the player's progress: store the nearest good value.
    const int stars = std::clamp(p.stars[size_t(n)], 0, 3);
    const int booster = p.booster[size_t(n)] != 0 ? 1 : 0;
    w.u8(uint8_t(rnd.integer(0, 254)));
    w.u16(uint16_t(stars * m + star_offset(n)));
    w.u16(uint16_t(booster * m + booster_offset(n)));
  }
  w.f64(p.gotlastlive);
  return bytes;
}

void load_gamestate(rt::World& w, Globals& g) {
  const DateTime now = w.clock();
  std::vector<uint8_t> bytes;
  switch (read_head(w.storage, bytes)) {
    case Head::missing: break;
    case Head::unreadable: {
      if (g.progress_read_only) break;
      // It may hold good progress that only cannot be read now: keep it
      // aside instead of writing a new player over it.
      const std::string aside = std::string(kGamestateFile) + ".unreadable";
      std::rename(w.storage.path(kGamestateFile).c_str(), w.storage.path(aside).c_str());
      break;
    }
    case Head::read: {
      Progress p;
      if (decode_gamestate(bytes, p) == Decoded::good) {
        // A clock value that compares with nothing would stop the lives
        // from ever coming back.
        if (!std::isfinite(p.gotlastlive)) p.gotlastlive = now;
        apply_progress(p, g);
        return;
      }
      // Short or tampered: the player starts over. No second attempt when
      // the delete fails (a read-only folder): that would never end.
      if (!g.progress_read_only) w.storage.remove(kGamestateFile);
      break;
    }
  }
  apply_progress(new_player(now), g);
  save_gamestate(w, g);
}

namespace {

// The file's random parts come from a stream of their own: drawn from the
// game's, every save would move the traps' and critters' numbers on, and a
// recorded run would play differently wherever the saves differ (a fresh
// data folder, a life that came back).
struct SaveRandom {
  rt::Random r;
  SaveRandom() { r.seed_from_clock(); }
};

}  // namespace

bool save_gamestate(rt::World& w, Globals& g) {
  g.lives = std::clamp(g.lives, 0, kMaxLives);
  g.status_coins = std::clamp(g.status_coins, 0, kMaxCoins);
  if (g.progress_read_only) return true;  // nothing to write is no failure
  return w.storage.write(kGamestateFile, encode_gamestate(progress_of(g), w.context<SaveRandom>().r));
}

}  // namespace cm
