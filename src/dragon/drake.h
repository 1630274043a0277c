// The dragon: walks on its own, turns at walls, falls, lands, jumps, rides
// moving floors, travels through portals, and is rescued, protected, frozen
// or killed. Traps kill one by setting var_dieani and removing it; its
// removal handler does the rest.
#pragma once

#include <string>

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "widgets/tool_target.h"

namespace cm {

struct DrakeKinds;

class obj_drake : public ToolTarget<> {
 public:
  static constexpr const char* kName = "obj_drake";

  // The click area over the feet, and the exit progress at which it is gone.
  static constexpr double kClickW = 64, kClickH = 44;
  static constexpr int kEscapedGone = 112;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  void describe(FieldList& f) const override;

  // Removes the dragon with a death of this kind (1 to 4), as a trap does.
  void die(int kind);
  // Opacity of the spawn fade-in and the exit fade-out.
  double opacity() const;
  bool is_frozen() const { return var_frozen != 0; }

  int var_dir = 1;
  double var_hspeed_walk = 1.6;
  double var_hspeed_run = 3;
  double var_vspeed = 2.5;
  double var_imagespeed = 0.32;
  bool var_running = false;
  int var_jump = 0;
  int var_falling = 0;
  rt::KindId var_stayonobj = -1;
  int var_dchangecount = 0;
  int var_hitceilingcount = 0;
  rt::Handle var_portalobj;
  rt::Handle var_portalexitobj;
  int var_portalstep = 0;
  int var_portal_snd_delay = 0;
  int var_frozen = 0;
  int var_shielded = 0;
  rt::Handle var_shieldobj;
  int var_dieani = 0;
  double var_escaped = 0;
  int var_spawned = 0;
  int var_ani1 = 0, var_ani2 = 0;
  std::string var_pfani_str = "0123456345634563456345654321000000000000";
  rt::Handle var_shadowobj;
  rt::Handle var_clickarea;
  double var_clickarea_w = kClickW, var_clickarea_h = kClickH;
  SoundHandle var_snd_jump, var_snd_frozen_free, var_snd_loop_slow, var_snd_loop_fast;

 protected:
  // The tools on a dragon (drake_tools.cpp).
  bool accepts(int tool) const override;
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override;

 private:
  // One step's parts, in their order; each returns false when the dragon is gone.
  bool exit_and_traps();
  bool portal();  // true while the portal journey takes the whole step
  void frozen_step(double& speed);
  void jump_step(double& speed);
  bool floor_step(double& speed, bool& standing);
  void stand(rt::KindId kind, bool box);
  bool walk(double speed, bool standing);  // false when stuck for good
  void fall(double& speed);
  void floor_sounds(bool standing);
  void show_moving_art();
  void stop_thaw_sound();
  void set_portal_transform(int step);
  void die_here(int kind);  // at the step's position
  void commit() { set_pos(px_, py_); }

  struct Arts {
    const rt::Art *walk, *run, *fall, *jump, *frozen, *partfrozen;
  };
  Arts arts_{};
  DrakeKinds* kinds_ = nullptr;  // the world's, refreshed at each step
  double room_h_ = 768;
  double px_ = 0, py_ = 0;  // the position while a step works on it
};

// The dragon's kinds, its effects and the tool feedback it shows.
void register_drake_kinds(rt::Kinds& k);

}  // namespace cm
