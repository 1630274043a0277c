// What a dragon leaves behind or wears: its shield and shadow, ice splinters,
// the landing cloud, the smoke puff, the explosion (the one effect that
// harms) and the four dying animations.
#pragma once

#include "core/game_entity.h"
#include "core/sound_types.h"

namespace cm {

// The visible shield: keeps its offset from its dragon every frame.
class obj_shield : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_shield";
  static constexpr double kDx = -53, kDy = -60;  // from the dragon's feet to the art's top left
  void describe(FieldList& f) const override { f.add("drakeobj", drakeobj); }
  void on_create() override;
  void on_step() override;
  rt::Handle drakeobj;
};

// The dragon's flat silhouette on the wall behind it.
class obj_drake_shadow : public GameEntity {
 public:
  static constexpr const char* kName = "obj_drake_shadow";
  static constexpr rt::Color kColor{16, 17, 30};
  void describe(FieldList& f) const override { f.add("drakeobj", drakeobj); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  rt::Handle drakeobj;
};

// An effect that shows its frames one per unpaused step and then goes.
class TimedEffect : public LevelEntity {
 public:
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  int var_step = 0;

 protected:
  virtual const char* art_name() const = 0;
  virtual int life() const = 0;        // removed in this step
  virtual int last_frame() const = 0;  // held once reached
};

// Ice splinters when the ice melts or breaks; faces the dragon's direction.
class obj_icecrush : public TimedEffect {
 public:
  static constexpr const char* kName = "obj_icecrush";

 protected:
  const char* art_name() const override { return "spr_icecrush"; }
  int life() const override { return 12; }
  int last_frame() const override { return 11; }
};

// Dust cloud of a hard landing.
class obj_landing : public TimedEffect {
 public:
  static constexpr const char* kName = "obj_landing";

 protected:
  const char* art_name() const override { return "spr_landing"; }
  int life() const override { return 12; }
  int last_frame() const override { return 11; }
};

class obj_effects_smoke1 : public TimedEffect {
 public:
  static constexpr const char* kName = "obj_effects_smoke1";

 protected:
  const char* art_name() const override { return "spr_effects_smoke1"; }
  int life() const override { return 13; }
  int last_frame() const override { return 12; }
};

// While it exists it kills unprotected dragons and cracks boxes under it.
class obj_effects_xplosion1 : public TimedEffect {
 public:
  static constexpr const char* kName = "obj_effects_xplosion1";
  void on_create() override;

 protected:
  const char* art_name() const override { return "spr_effects_xplosion1"; }
  int life() const override { return 12; }
  int last_frame() const override { return 10; }
};

// A dragon's death: frame 0 at once, then one frame per unpaused step until
// the length is reached. The level outcome waits for it. The four kinds
// differ only in their row of kDying.
class obj_drake_dying : public LevelEntity {
 public:
  struct Row {
    const char* kind;
    const char* art;
    int length;  // steps
    Snd sound;
  };
  explicit obj_drake_dying(const Row& row) : row_(row) {}
  void describe(FieldList& f) const override { f.add("var_dir", var_dir), f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  void set_dir(int dir);
  int length() const { return row_.length; }
  int var_dir = 1;
  int var_step = 0;

 private:
  const Row& row_;
};

// By death kind; any other kind dies as one cut (kind 1).
inline constexpr obj_drake_dying::Row kDying[] = {
    {"obj_drake_dying3", "spr_drake_dying3", 33, Snd::death1},  // cut: blades, spikes, spears, doors, stuck
    {"obj_drake_dying2", "spr_drake_dying2", 37, Snd::death2},  // explosion
    {"obj_drake_dying1", "spr_drake_dying1", 40, Snd::death3},  // ghost
    {"obj_drake_dying4", "spr_drake_dying4", 14, Snd::death4},  // drop weight
};
// The group every dying animation joins.
inline constexpr const char* kDrakeDying = "drake_dying";

// The dying animation of a death kind, at (x, y) facing `dir`.
obj_drake_dying* spawn_dying_animation(rt::World& w, int dieani, double x, double y, int dir);

void register_drake_effect_kinds(rt::Kinds& k);

}  // namespace cm
