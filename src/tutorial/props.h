// The kit a lesson animates inside its bubble: the finger, the tool picture,
// puppet dragons, a mini blade trap and the effects. Every piece is for the
// eye only: none collides, takes a tap or counts for any rule of the level,
// so a prop wall stops no dragon and a prop explosion hurts none. They hold
// still while the level shows a dim overlay, as their lesson does.
#pragma once

#include <string>

#include "core/game_entity.h"

namespace cm {

inline constexpr double kLessonDepth = depth::effects - 2;  // the bubble, over the level's effects
inline constexpr double kPropDepth = kLessonDepth - 2;      // the scene inside it
inline constexpr double kFingerDepth = kLessonDepth - 10;   // over the whole scene

// Where a wall piece's floor runs, below the piece's row: the ground of the
// scene lies between there and the bubble's lower rim.
inline constexpr double kSceneFloorDy = 121;

class Prop : public GameEntity {
 public:
  void on_create() override;
  bool frozen() const override { return held(); }
  // True while the scene stands still (a modal piece of the level is open).
  bool held() const;
};

// A piece that plays its art's frames once and is gone.
class OneShotProp : public Prop {
 public:
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  int var_step = 0;

 protected:
  virtual const char* art_name() const = 0;
  virtual int first_frame() const { return 0; }
};

// Finger pointer: glides to (moveto_x, moveto_y), rests pressed for 10
// frames with a tap ring, and reports `arrived`.
class obj_tutobj_finger : public Prop {
 public:
  static constexpr const char* kName = "obj_tutobj_finger";
  static constexpr int kRestFrames = 10;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  // Starts a glide to (x, y).
  void glide_to(double tx, double ty);

  int var_draw = 0;
  double from_x = 0, from_y = 0, moveto_x = 0, moveto_y = 0;
  int arrived = 1, onposition = 0, stay_pressed = 0;
  double ppsx = 2, ppsy = 1, moved_x = 0, moved_y = 0;
};

// The picture of one tool button: frame 0 normal, 1 selected.
class obj_tutobj_tool : public Prop {
 public:
  static constexpr const char* kName = "obj_tutobj_tool";
  void describe(FieldList& f) const override { f.add("var_toolid", var_toolid); }
  void on_create() override;
  void set_tool(int id);
  // The middle of the button, where the finger taps.
  rt::Vec2 centre() const;
  int var_toolid = 1;
};

// A standing dragon that blinks, or shows whatever art the lesson gives it.
class obj_tutorial_idiotdragon : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_idiotdragon";
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  // Back to blinking, or another art animating at `speed` frames per frame
  // (0: the lesson sets the frame).
  void blink();
  void show(const char* art_name, double speed);
  bool blinking() const { return blinking_; }

  int var_draw = 1;
  rt::Handle var_shieldobj;
  int var_counter = 0, var_nextblink = 0;
  double var_speed = 0;

 private:
  bool blinking_ = true;
};

// A dragon scratching its head: frames 0-5, the last three played three
// more times, then back down to frame 0.
class obj_tutorial_idiotdragon_scratching : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_idiotdragon_scratching";
  void describe(FieldList& f) const override { f.add("var_counter", var_counter), f.add("var_repeats", var_repeats); }
  void on_create() override;
  void on_step() override;
  int var_counter = 0, var_repeats = 3, var_tick = 0;
};

// A small blade trap that swings by itself and can be blocked.
class obj_tutorial_trap1 : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_trap1";
  static constexpr double kScale = 0.7;
  static constexpr double kPivotDx = 13, kPivotDy = 6;
  static constexpr double kRodLength = 74;  // up to the bubble's top
  static constexpr int kCogFrames = 8;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  // Blocked for `frames` from now; a negative count blocks for good.
  void block_for(int frames);

  int var_step = 0, var_blocked = 0, var_dir = 1, var_cd = 0;
  double var_speed = 2.1, var_angle = 0;
  int var_screwdriver = 92;
  rt::Handle var_blade;
};

class obj_tutorial_trap1_blade : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_trap1_blade";
  void describe(FieldList& f) const override { f.add("var_parent", var_parent); }
  void on_create() override;
  void on_step() override;
  rt::Handle var_parent;
};

// The cloud over a blocked mini trap; its second look shows the block ending.
class obj_tutorial_blockedtrap : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_blockedtrap";
  void describe(FieldList& f) const override { f.add("var_parent", var_parent), f.add("var_counter", var_counter); }
  void on_create() override;
  void on_step() override;
  rt::Handle var_parent;
  int var_counter = 0;
};

// The box's look; in placement mode at half opacity like the box preview.
class obj_tutorial_block : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_block";
  void describe(FieldList& f) const override { f.add("var_placemode", var_placemode); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  int var_placemode = 0;
};

// Pieces with the look of level pieces. Ground pieces (walls and the black
// filler) draw the ground of the scene below their floor line.
class PieceProp : public Prop {
 public:
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  double ground_bottom = 0;  // where a ground piece ends below (the lesson sets it)

 protected:
  virtual const char* art_name() const = 0;
  virtual bool ground() const { return false; }
};

class obj_tutorial_wall : public PieceProp {
 public:
  static constexpr const char* kName = "obj_tutorial_wall";

 protected:
  const char* art_name() const override { return "spr_wall"; }
  bool ground() const override { return true; }
};

// A gap in the ground.
class obj_tutorial_wall_nofloor : public PieceProp {
 public:
  static constexpr const char* kName = "obj_tutorial_wall_nofloor";

 protected:
  const char* art_name() const override { return "spr_wall_blackfillup"; }
  bool ground() const override { return true; }
};

// The black filler of a gap, stretched by the lesson.
class obj_tutorial_wall_blackfillup : public PieceProp {
 public:
  static constexpr const char* kName = "obj_tutorial_wall_blackfillup";

 protected:
  const char* art_name() const override { return "spr_wall_blackfillup"; }
  bool ground() const override { return true; }
};

class obj_tutorial_wall_v5 : public PieceProp {
 public:
  static constexpr const char* kName = "obj_tutorial_wall_v5";

 protected:
  const char* art_name() const override { return "spr_wall_v5"; }
};

class obj_tutorial_wall_breakable : public PieceProp {
 public:
  static constexpr const char* kName = "obj_tutorial_wall_breakable";
  void on_create() override {
    PieceProp::on_create();
    depth = kPropDepth - 3;  // in the floor row, over the hole below it
  }

 protected:
  const char* art_name() const override { return "spr_wall_breakable"; }
};

// A spawn point's look: its doorway's floor sits on the scene's floor line,
// 55 units below the piece.
class obj_tutorial_spawn : public PieceProp {
 public:
  static constexpr const char* kName = "obj_tutorial_spawn";
  static constexpr double kFloorDy = 55;
  void on_draw(rt::Painter& p) override;

 protected:
  const char* art_name() const override { return "spr_spawn"; }
};

class obj_tutorial_explosiveamphore : public PieceProp {
 public:
  static constexpr const char* kName = "obj_tutorial_explosiveamphore";
  rt::Vec2 centre() const;

 protected:
  const char* art_name() const override { return "spr_explosivamphore"; }
};

// The magic shield over a puppet dragon, following it.
class obj_tutorial_shield : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_shield";
  void describe(FieldList& f) const override { f.add("var_follow", var_follow); }
  void on_create() override;
  void on_step() override;
  rt::Handle var_follow;
};

// The fuse spark of a lit amphora, running on its own loop.
class obj_tutorial_slub : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_slub";
  void on_create() override;
};

// A fireball facing left: its birth frames once, then its flight in a loop.
// The lesson moves it.
class obj_tutorial_fireball : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_fireball";
  static constexpr int kBirth = 4;
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  int var_step = 0;
};

// A ghost drifting by itself, fading in.
class obj_tutorial_ghost : public Prop {
 public:
  static constexpr const char* kName = "obj_tutorial_ghost";
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  int var_step = 0;
};

#define CM_ONE_SHOT(Kind, Art, First)                                   \
  class Kind : public OneShotProp {                                     \
   public:                                                              \
    static constexpr const char* kName = #Kind;                         \
                                                                        \
   protected:                                                           \
    const char* art_name() const override { return Art; }               \
    int first_frame() const override { return First; }                  \
  };

CM_ONE_SHOT(obj_tutorial_block_crushed, "spr_blocktool_crush", 0)
CM_ONE_SHOT(obj_tutorial_wall_breakable_broken_, "spr_wall_breakable_broken", 0)
// The broken wall lies over the hole it opens.
class obj_tutorial_wall_breakable_broken : public obj_tutorial_wall_breakable_broken_ {
 public:
  static constexpr const char* kName = "obj_tutorial_wall_breakable_broken";
  void on_create() override {
    obj_tutorial_wall_breakable_broken_::on_create();
    depth = kPropDepth - 3;
  }
};
CM_ONE_SHOT(obj_tutorial_xplosion, "spr_effects_xplosion1", 0)
CM_ONE_SHOT(obj_tutorial_icecrush, "spr_icecrush", 0)
CM_ONE_SHOT(obj_tutorial_die3, "spr_drake_dying3", 0)
CM_ONE_SHOT(obj_tutorial_smoke, "spr_effects_smoke1", 0)
#undef CM_ONE_SHOT

void register_tutorial_prop_kinds(rt::Kinds& k);

}  // namespace cm
