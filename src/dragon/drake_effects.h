// What a dragon leaves behind or wears: its shield and shadow, ice splinters,
// the landing cloud, the smoke puff, the explosion (the one effect that
// harms) and the four dying animations.
#pragma once

#include "audio/sound_types.h"
#include "shell/game_entity.h"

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
// the length is reached. The level outcome waits for it.
class DyingAnimation : public LevelEntity {
 public:
  void describe(FieldList& f) const override { f.add("var_dir", var_dir), f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  void set_dir(int dir);
  int var_dir = 1;
  int var_step = 0;
  virtual int length() const = 0;

 protected:
  virtual const char* art_name() const = 0;
  virtual Snd sound() const = 0;
};

// Taken by a ghost (death kind 3).
class obj_drake_dying1 : public DyingAnimation {
 public:
  static constexpr const char* kName = "obj_drake_dying1";
  int length() const override { return 40; }

 protected:
  const char* art_name() const override { return "spr_drake_dying1"; }
  Snd sound() const override { return Snd::death3; }
};

// Burnt by an explosion (death kind 2).
class obj_drake_dying2 : public DyingAnimation {
 public:
  static constexpr const char* kName = "obj_drake_dying2";
  int length() const override { return 37; }

 protected:
  const char* art_name() const override { return "spr_drake_dying2"; }
  Snd sound() const override { return Snd::death2; }
};

// Sliced by blades, spikes, spears, a door or being stuck (death kind 1).
class obj_drake_dying3 : public DyingAnimation {
 public:
  static constexpr const char* kName = "obj_drake_dying3";
  int length() const override { return 33; }

 protected:
  const char* art_name() const override { return "spr_drake_dying3"; }
  Snd sound() const override { return Snd::death1; }
};

// Crushed by a drop weight (death kind 4).
class obj_drake_dying4 : public DyingAnimation {
 public:
  static constexpr const char* kName = "obj_drake_dying4";
  int length() const override { return 14; }

 protected:
  const char* art_name() const override { return "spr_drake_dying4"; }
  Snd sound() const override { return Snd::death4; }
};

// The dying animation of a death kind (any kind but 2, 3 and 4 is sliced),
// at (x, y) facing `dir`.
DyingAnimation* spawn_dying_animation(rt::World& w, int dieani, double x, double y, int dir);

void register_drake_effect_kinds();

}  // namespace cm
