// The old dragon who sits beside the dialogs and the tutorial: a breathing
// body and a head that nods and blinks. Two heads: the thoughtful one before
// a level is completed and in the failure dialogs, the beaming one for a
// completed level and in the win dialog.
#pragma once

#include "core/game_entity.h"
#include "core/sound_types.h"

namespace cm {

class obj_oldDragon_base : public GameEntity {
 public:
  static constexpr const char* kName = "obj_oldDragon_base";
  // Where a head goes, from the body's position (its art's top left).
  static constexpr double kHeadDx = 102, kHeadDy = 61;
  void describe(FieldList& f) const override { f.add("var_snd_idle", var_snd_idle.index); }
  void on_create() override;
  void on_destroy() override;
  void on_draw(rt::Painter& p) override;
  SoundHandle var_snd_idle;
};

// Both heads: a counter grows by half a step a frame and wraps after 79; at
// whole values the head tilts by 0, 0.5, ... 2, ... 0.5 degrees over eight
// steps, and the eyes show the counter's frame.
class OldDragonHead : public GameEntity {
 public:
  static constexpr int kEyeFrames = 80;
  void describe(FieldList& f) const override { f.add("var_counter", var_counter); }
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  double var_counter = 0;

 protected:
  void take_look(const char* head_art, const char* eyes_art);
  // The thoughtful head turned away (scaled) is drawn only without a body.
  virtual bool hidden() const { return false; }

 private:
  const rt::Art* eyes_ = nullptr;
};

class obj_oldDragon_head1 : public OldDragonHead {
 public:
  static constexpr const char* kName = "obj_oldDragon_head1";
  void on_create() override { take_look("spr_oldDragon_head1", "spr_oldDragon_eyes1"); }

 protected:
  bool hidden() const override;
};

class obj_oldDragon_head2 : public OldDragonHead {
 public:
  static constexpr const char* kName = "obj_oldDragon_head2";
  void on_create() override { take_look("spr_oldDragon_head2", "spr_oldDragon_eyes2"); }
};

// The tilt of a head for its counter (degrees).
double old_dragon_tilt(double counter);

void register_old_dragon_kinds(rt::Kinds& k);

}  // namespace cm
