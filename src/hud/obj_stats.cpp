#include "hud/obj_stats.h"

#include "level/level_clock.h"

namespace cm {

void obj_stats::on_create() {
  depth = depth::hud;
  set_collidable(false);
}

void obj_stats::on_begin_step() {
  increase_gamestep(g());
  check4dragonspawn(world(), g());
}

void obj_stats::on_end_step() { check_winloose(world(), g()); }

}  // namespace cm
