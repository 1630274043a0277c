#include "traps/ambient/ambient.h"

#include <cmath>
#include <memory>

#include "level/level_room.h"
#include "traps/families.h"

namespace cm {

bool ambient::acts_now(const Globals& g) { return !g.pause && g.gamestep % 2 == 1; }

void AmbientEntity::on_create() {
  set_collidable(false);  // nothing finds it: not dragons, tools, traps or fireballs
  frame_speed = 0;
}

// spr_ plus the kind's name without its obj_ prefix.
static std::string art_of(const std::string& kind) {
  return "spr_" + kind.substr(kind.rfind("obj_", 0) == 0 ? 4 : 0);
}

void AmbientProp::on_create() {
  AmbientEntity::on_create();
  set_art(art_of(kind_name()));
  depth = depth_;
}

// --- Lights --------------------------------------------------------------

void Flicker::on_create() {
  AmbientEntity::on_create();
  set_art(art_of(kind_name()));
  depth = ambient::kStanding;
  // A start of its own until the clock first runs; then all flicker in step.
  set_frame(world().random.integer(0, 14));
}

void Flicker::on_step() {
  if (!ambient::acts_now(g())) return;
  set_frame(var_step % kFrames);
  ++var_step;
}

void obj_lantern::on_create() {
  AmbientEntity::on_create();
  set_art("spr_lantern");
  depth = ambient::kStanding;
}

void obj_lantern::on_step() {
  if (!ambient::acts_now(g())) return;
  if (var_phase == up) {
    if (++var_step >= kLast) var_phase = down;
  } else {
    if (--var_step <= 0) var_phase = up;
  }
  set_frame(var_step);
}

void obj_water_dripping::on_create() {
  AmbientEntity::on_create();
  set_art("spr_water_dripping");
  depth = ambient::kStanding;
  frame_speed = 1;  // the runtime holds it while paused
}

// --- Registration ----------------------------------------------------------

void register_ambient_kinds(rt::Kinds& k) {
  auto prop = [&](const std::string& name, double d) {
    k.add(name, [d] { return std::make_unique<AmbientProp>(d); });
  };
  auto props = [&](const std::string& stem, int n, double d) {
    for (int i = 1; i <= n; ++i) prop(stem + std::to_string(i), d);
  };
  using namespace ambient;
  prop("obj_skeleton", kStanding);
  prop("obj_skull", kStanding);
  props("obj_chain", 3, kBehindTerrain);
  props("obj_cobweb", 4, kOnTerrain);
  props("obj_wall_crackle", 6, kOnTerrain);
  props("obj_nwall_crackle", 4, kOnTerrain);
  props("obj_moos", 4, kOnTerrain);
  props("obj_ify", 2, kOnTerrain);
  props("obj_painting", 4, kBehindTerrain);
  props("obj_plant", 3, kStanding);
  prop("obj_rail_h", kBehindTerrain);
  prop("obj_rail_v", kBehindTerrain);
  props("obj_statue", 3, kStanding);
  prop("obj_amphora", kStanding);

  k.add<obj_candle>();
  k.add<obj_torch>();
  k.add<obj_lantern>();
  k.add<obj_water_dripping>();
  k.add<obj_firefly>();
  k.add<obj_rat>();
  k.add<obj_window1>();
  add_level_token("obj_window1_normal", obj_window1::kName, [](rt::Entity& e) { e.set_frame(0); });
  add_level_token("obj_window1_noble", obj_window1::kName, [](rt::Entity& e) { e.set_frame(1); });
}

}  // namespace cm
