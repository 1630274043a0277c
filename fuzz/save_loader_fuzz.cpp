// Any bytes as gamestate.bin: decoding never misbehaves, and whatever it
// accepts writes back and reads again as the same progress.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "persistence/save_file.h"

namespace {

// NaN never equals itself: compare the date-time by its bits.
bool same(cm::Progress a, cm::Progress b) {
  if (std::bit_cast<uint64_t>(a.gotlastlive) != std::bit_cast<uint64_t>(b.gotlastlive)) return false;
  a.gotlastlive = b.gotlastlive = 0;
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cm::Progress p;
  const cm::Decoded d = cm::decode_gamestate({data, size}, p);
  if (size < cm::kGamestateSize && d != cm::Decoded::too_short) std::abort();
  if (d != cm::Decoded::good) return 0;
  if (p.lives > cm::kMaxLives) std::abort();
  for (int n = 1; n <= cm::kSavedLevels; ++n)
    if (p.stars[size_t(n)] < 0 || p.stars[size_t(n)] > 3 || (p.booster[size_t(n)] != 0 && p.booster[size_t(n)] != 1))
      std::abort();

  // Saving clamps what the layout cannot hold (negative sums); the rest comes back.
  cm::Progress want = p;
  want.lives = std::clamp(want.lives, 0, cm::kMaxLives);
  want.coins = std::clamp(want.coins, 0, cm::kMaxCoins);
  rt::Random rnd;
  rnd.seed(size);
  const std::vector<uint8_t> again = cm::encode_gamestate(p, rnd);
  cm::Progress back;
  if (again.size() != cm::kGamestateSize || cm::decode_gamestate(again, back) != cm::Decoded::good) std::abort();
  if (!same(back, want)) std::abort();
  return 0;
}
