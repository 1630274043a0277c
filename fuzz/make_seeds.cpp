// Writes good save files as starting points: random bytes almost never pass
// the tamper test, so the fuzzer starts from files the game itself writes.
#include <cstdio>
#include <string>

#include "persistence/save_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds DIR\n");
    return 2;
  }
  rt::Random rnd;
  for (int i = 0; i < 4; ++i) {
    cm::Progress p = cm::new_player(1.7e9 + i);
    p.lives = i;
    p.coins = i == 3 ? cm::kMaxCoins : 10 + 997 * i;
    for (int n = 1; n <= 60; ++n) {
      p.stars[size_t(n)] = (n + i) % 4;
      p.booster[size_t(n)] = (n * i) % 2;
    }
    const std::vector<uint8_t> bytes = cm::encode_gamestate(p, rnd);
    const std::string file = std::string(argv[1]) + "/good" + std::to_string(i) + ".bin";
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "make_seeds: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
