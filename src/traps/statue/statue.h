// Evil statues and explosive amphoras: two traps set off by a passing dragon.
// The statue wakes when a dragon crosses the line at its foot and swings its
// sword down across the floor every few seconds until the wand sends it to
// sleep; the sword is a killing part the dragon tests itself. An amphora that
// a dragon brushes, or that the wand lights, bursts 11 steps later.
#pragma once

#include "traps/trap.h"

namespace cm {

// The statue's sword: only its art, turned about its pivot (the art's origin,
// in the statue's hand) by the statue.
class obj_evilstatue_sword : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_evilstatue_sword";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  // Turns the sword; a fast turn leaves a smear behind it for one frame.
  void turn_to(double angle);

 private:
  double smear_from_ = 0;
};

// The statue's eyes: they open (frame by frame up to 23) while it is awake
// and close again when it sleeps.
class obj_evilstatue_eyes : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_evilstatue_eyes";
  static constexpr int kLastFrame = 23;
  void on_create() override;
  void on_step() override;
  void describe(FieldList& f) const override { f.add("var_open", var_open); }
  bool var_open = false;
};

class obj_evilstatue_base : public Trap {
 public:
  static constexpr const char* kName = "obj_evilstatue_base";
  // From the position (the art's top left): the sword's pivot, the eyes, and
  // the middle and height of the watch line.
  static constexpr rt::Vec2 kSwordAt{32, 33}, kEyesAt{11, 8};
  static constexpr double kWatchX = 17, kWatchY = 55;
  static constexpr double kDown = -150;  // the sword at the bottom of its swing
  static constexpr int kSoundLead = 6;   // steps between the swing sound and the swing

  void on_create() override;
  void on_level_placed() override;
  void on_destroy() override;
  void describe(FieldList& f) const override;

  double var_sleeptime1 = 1.5;  // seconds held at the bottom of a swing
  double var_sleeptime2 = 5;    // seconds between two swings
  double var_sleeptime3 = 1;    // seconds from waking to the first swing
  double var_sleeptime4 = 12;   // seconds of sleep the wand forces
  double var_radius = 30;       // half the watch line
  bool var_active = false;      // awake
  int var_dir = 1;              // 1: the next movement is the swing down; 2: the climb back
  double var_angle = 0;         // the sword: 0 raised, kDown at the bottom
  bool var_snd_played = false;  // the coming swing's sound has started
  rt::Handle swordobj, eyeobj;

 protected:
  // Awake or asleep, resting or not, the statue runs one step (it has no
  // block): the rest only holds the swing.
  void cycle() override { statue_step(); }
  void idle_step() override { statue_step(); }
  bool accepts(int tool) const override { return tool == tool_wand && var_active; }
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override;

 private:
  void statue_step();
  bool dragon_on_watch_line() const;
  void place_parts();
};

// The fuse's spark at the top of a lit amphora: frames 0 to 8, then gone.
class obj_explosivamphore_slub : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_explosivamphore_slub";
  static constexpr int kFrames = 9;
  void on_create() override;
  void on_step() override;
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  int var_step = 0;
};

class obj_explosivamphore : public Trap {
 public:
  static constexpr const char* kName = "obj_explosivamphore";
  // From the position (the art's top left): the middle and height of the
  // trigger line, and the fuse's end where the spark shows.
  static constexpr double kTriggerX = 17, kTriggerY = 13;
  static constexpr rt::Vec2 kFuseAt{33, 0};
  static constexpr int kFuseSteps = 10;  // it bursts in the step after these
  static constexpr int kHeatFrames = 6;  // frame 0 cold, then hotter and hotter while lit

  void on_create() override;
  void describe(FieldList& f) const override;

  double var_radius = 8;  // half the trigger line
  int var_xplosion = 0;   // 0 unlit; once lit, the step after which it bursts
  bool lit() const { return var_xplosion != 0; }
  rt::Vec2 centre() const;

 protected:
  void cycle() override;
  bool accepts(int tool) const override { return tool == tool_wand && !lit(); }
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override { return centre(); }
  bool sparkles_with(int tool) const override { return tool == tool_wand; }

 private:
  void light();
};

}  // namespace cm
