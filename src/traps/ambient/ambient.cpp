/*
 * Gives still props, flickering lights, lanterns and dripping water their art and depth, and
 * registers them together with the firefly, rat and window kinds. Creation runs the shared base
 * setup first, which turns off collision and frame animation, and then sets what the kind itself
 * needs. After that a light or lantern changes its frame only in a step that `acts_now` lets
 * through, so its counter stands still in between and during a pause.
 */
#include "traps/ambient/ambient.h"

#include <cmath>
#include <initializer_list>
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
static std::string art_of(const std::string& kind) { return "spr_" + kind.substr(kind.rfind("obj_", 0) == 0 ? 4 : 0); }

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
  // The counter itself is not wrapped, only the frame: counts 19, 20 and 21 show frames 19, 0 and
  // 1.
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
    // The turn happens on the end frame, so the ends are not shown twice: 18, 19, 18 here and 1,
    // 0, 1 below.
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
  // Must come after the base call, which sets the speed to 0.
  frame_speed = 1;  // the runtime holds it while paused
}

// --- Registration ----------------------------------------------------------

void register_ambient_kinds(rt::Kinds& k) {
  auto props = [&](double d, std::initializer_list<const char*> names) {
    // The depth is captured by value, since the factory outlives this call.
    for (const char* name : names) k.add(name, [d] { return std::make_unique<AmbientProp>(d); });
  };
  using namespace ambient;
  props(kStanding, {"obj_skeleton", "obj_skull", "obj_plant1", "obj_plant2", "obj_plant3", "obj_statue1", "obj_statue2",
                    "obj_statue3", "obj_amphora"});
  props(kBehindTerrain, {"obj_chain1", "obj_chain2", "obj_chain3", "obj_painting1", "obj_painting2", "obj_painting3",
                         "obj_painting4", "obj_rail_h", "obj_rail_v"});
  props(kOnTerrain,
        {"obj_cobweb1",        "obj_cobweb2",        "obj_cobweb3",        "obj_cobweb4",        "obj_wall_crackle1",
         "obj_wall_crackle2",  "obj_wall_crackle3",  "obj_wall_crackle4",  "obj_wall_crackle5",  "obj_wall_crackle6",
         "obj_nwall_crackle1", "obj_nwall_crackle2", "obj_nwall_crackle3", "obj_nwall_crackle4", "obj_moos1",
         "obj_moos2",          "obj_moos3",          "obj_moos4",          "obj_ify1",           "obj_ify2"});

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
