// The player's progress: gamestate.bin in private storage, a fixed binary
// layout of 5021 bytes. Read once at start-up, rewritten whole after every
// change of lives, coins, stars, boosters or the life clock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/globals.h"
#include "runtime/platform.h"

namespace rt {
class World;
}

namespace cm {

inline constexpr const char* kGamestateFile = "gamestate.bin";
inline constexpr size_t kGamestateSize = 5021;
inline constexpr int kSavedLevels = 1000;
inline constexpr int kMaxLives = 5;
// Five s16 coin parts hold at most this much; saving clamps to it.
inline constexpr int kMaxCoins = 5 * 32767;

// What the file holds, apart from the globals.
struct Progress {
  int lives = kMaxLives;
  int coins = 10;
  std::array<int, kSavedLevels + 1> stars{};    // [1..1000]
  std::array<int, kSavedLevels + 1> booster{};  // [1..1000]
  DateTime gotlastlive = 0;
  bool operator==(const Progress&) const = default;
};

Progress new_player(DateTime now);
Progress progress_of(const Globals& g);
// Also derives status_totalstars.
void apply_progress(const Progress& p, Globals& g);

enum class Decoded {
  good,
  too_short,  // fewer than 5021 bytes
  bad,        // fails the tamper test: lives over 5, stars outside 0..3, booster not 0 or 1
};

// The per-file encoding of the level values: encoded = plain * multiplier +
// offset, the multiplier from the coin and lives sums the file holds.
int save_multiplier(int64_t coins, int64_t lives);
int star_offset(int level);
int booster_offset(int level);

// Reads the first 5021 bytes; anything after them is ignored. On anything but
// `good`, `out` holds what was read so far and must not be used.
Decoded decode_gamestate(std::span<const uint8_t> bytes, Progress& out);

// The 5021 bytes of `p`, with fresh random parts and fillers from `rnd`.
// Lives are clamped to 0..5 and coins to 0..kMaxCoins first.
std::vector<uint8_t> encode_gamestate(const Progress& p, rt::Random& rnd);

// Start-up: fills the progress globals from the file, or sets up a new player
// and saves at once. Never fails: whatever the file, the game gets values.
void load_gamestate(rt::World& w, Globals& g);

// Writes the progress globals, replacing the file atomically. Clamps lives and
// coins in memory to what the file can hold first, so memory and file agree.
// False when the file could not be written; the game goes on with the values
// in memory and the previous file stays as it was. With progress_read_only
// nothing is written (and load_gamestate neither deletes nor moves the file).
bool save_gamestate(rt::World& w, Globals& g);

}  // namespace cm
