#include "menu/lives.h"

#include <algorithm>
#include <cmath>

#include "persistence/save_file.h"

namespace cm {

int lives_now(rt::World& w, Globals& g) {
  if (g.lives >= kMaxLives) return g.lives;
  const double elapsed = w.clock() - g.status_gotlastlive;
  // A clock set back regains nothing.
  const int periods = elapsed > 0 ? int(std::min(double(kMaxLives), std::floor(elapsed / kLifeSeconds))) : 0;
  return std::min(kMaxLives, g.lives + periods);
}

}  // namespace cm
