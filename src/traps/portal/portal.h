// Portals: an entrance draws a dragon in, the exit of the same number lets
// it out. The portals only turn their swirl and hum; the dragon travels
// (see PortalEnd in dragon/drake_ties.h). No tool acts on them.
#pragma once

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "dragon/drake_ties.h"

namespace cm {

class Portal : public LevelEntity, public PortalEnd {
 public:
  static constexpr int kFrames = 60;
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void describe(FieldList& f) const override;
  int portal_pair() const override { return portal_id; }

  int portal_id = 1;
  int var_step = 0;
  SoundHandle var_snd_loop;

 protected:
  virtual int swirl_frame() const = 0;
};

class obj_portal_entrance : public Portal {
 public:
  static constexpr const char* kName = "obj_portal_entrance";

 protected:
  int swirl_frame() const override { return var_step % kFrames; }  // forward
};

class obj_portal_exit : public Portal {
 public:
  static constexpr const char* kName = "obj_portal_exit";
  int forced_dir() const override { return var_force_dir; }
  void describe(FieldList& f) const override;
  int var_force_dir = 0;  // 0 keep the dragon's way; 1 or 2 send it right or left

 protected:
  // Backward, and frame 0 never shows.
  int swirl_frame() const override { return kFrames - 1 - var_step % (kFrames - 1); }
};

}  // namespace cm
