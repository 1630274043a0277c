// The pieces a level is built of: walls, floors, strips, bricks, breakable
// walls, boxes, tubes, exits and spawn points.
#pragma once

#include "core/game_entity.h"
#include "level/static_layer.h"
#include "widgets/tool_target.h"

namespace cm {

// Groups that say what a piece is to a dragon and to a fireball. Floors carry
// their floor type (0 normal, 1 fast, 2 slow, ...); the dragon ranks them.
inline constexpr const char* kTerrainFloor = "terrain_floor";
inline constexpr const char* kTerrainWall = "terrain_wall";
inline constexpr const char* kTerrainCeiling = "terrain_ceiling";
inline constexpr const char* kFireballObstacle = "fireball_obstacle";

// A piece with no behaviour: its art is spr_ plus its kind's name without
// obj_. Drawn in the level's static layer while nothing moving passes behind it.
class TerrainPiece : public LevelEntity, public StaticLook {
 public:
  void on_create() override;
  void on_draw(rt::Painter& p) override { draw_unless_layered(*this, p); }
  void draw_look(rt::Painter& p) override { draw_self(p); }
};

// A piece the dragon passes through: look only.
class TerrainLook : public TerrainPiece {
 public:
  void on_create() override;
};

// A wall piece the pickaxe breaks; it leaves crumbling remains behind.
class BreakableWall : public ToolTarget<TerrainPiece> {
 public:
  void describe(FieldList& f) const override { f.add("var_clickarea", var_clickarea); }
  void on_create() override;
  void on_destroy() override;
  void on_draw(rt::Painter& p) override;
  rt::Handle var_clickarea;

 protected:
  bool accepts(int tool) const override { return tool == tool_pickaxe; }
  void apply(int tool) override;
  virtual rt::Vec2 clickarea_size() const = 0;
  virtual void crumble() = 0;  // the remains and the sound
  virtual bool sparkles() const = 0;
};

class obj_wall_breakable : public BreakableWall {
 public:
  static constexpr const char* kName = "obj_wall_breakable";

 protected:
  rt::Vec2 clickarea_size() const override { return {75, 40}; }
  void crumble() override;
  bool sparkles() const override;
};

class obj_vwall_breakable : public BreakableWall {
 public:
  static constexpr const char* kName = "obj_vwall_breakable";

 protected:
  rt::Vec2 clickarea_size() const override { return {40, 75}; }
  void crumble() override;
  bool sparkles() const override;
};

// Crumbling remains: one frame a step (standing still while paused), then gone.
class Remains : public LevelEntity {
 public:
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_step() override;
  int var_step = 0;

 protected:
  int last_frame_ = 0;
};

class obj_wall_breakable_broken : public Remains {
 public:
  static constexpr const char* kName = "obj_wall_breakable_broken";
  static constexpr double kFromWallX = 8, kFromWallY = 23;  // created this far left of and above the wall
  void on_create() override;
};

class obj_vwall_breakable_broken : public Remains {
 public:
  static constexpr const char* kName = "obj_vwall_breakable_broken";
  void on_create() override;
};

// The box: a floor and a wall the player places; explosions crack it, three
// hits or the pickaxe break it.
class obj_blocktool : public ToolTarget<>, public StaticLook {
 public:
  static constexpr const char* kName = "obj_blocktool";
  void describe(FieldList& f) const override {
    f.add("var_damage", var_damage), f.add("var_lastdamage", var_lastdamage), f.add("var_destroy", var_destroy),
        f.add("var_destroy_wait", var_destroy_wait);
  }
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  void draw_look(rt::Painter& p) override { draw_self(p); }
  void on_destroy() override;
  int var_damage = 0;
  int var_lastdamage = 0;
  bool var_destroy = false;
  int var_destroy_wait = 0;

 protected:
  bool accepts(int tool) const override { return tool == tool_pickaxe; }
  void apply(int tool) override;
};

class obj_blocktool_crush : public Remains {
 public:
  static constexpr const char* kName = "obj_blocktool_crush";
  void on_create() override;
};

// An exit doorway; its front piece hides a dragon walking in.
class ExitBase : public LevelEntity, public StaticLook {
 public:
  void describe(FieldList& f) const override {
    f.add("var_frontobj", var_frontobj), f.add("var_orientation", var_orientation), f.add("x_org", x_org);
  }
  void on_create() override;
  void on_draw(rt::Painter& p) override { draw_unless_layered(*this, p); }
  void draw_look(rt::Painter& p) override;  // the doorway's glow, then the exit
  // 1 as drawn, 2 mirrored; the exit keeps covering the same area.
  void set_orientation(int o);
  rt::Handle var_frontobj;
  int var_orientation = 1;
  double x_org = 0;

 protected:
  const rt::Art* glow_ = nullptr;
  virtual rt::Entity* make_front() = 0;
};

class obj_exit : public ExitBase {
 public:
  static constexpr const char* kName = "obj_exit";

 protected:
  rt::Entity* make_front() override;
};

class obj_noble_exit : public ExitBase {
 public:
  static constexpr const char* kName = "obj_noble_exit";

 protected:
  rt::Entity* make_front() override;
};

class obj_exit_front : public TerrainLook {
 public:
  static constexpr const char* kName = "obj_exit_front";
  void on_create() override;
};

class obj_noble_exit_front : public TerrainLook {
 public:
  static constexpr const char* kName = "obj_noble_exit_front";
  void on_create() override;
};

class obj_spawn : public TerrainPiece {
 public:
  static constexpr const char* kName = "obj_spawn";
  void on_create() override;
};

class obj_spawn2 : public TerrainPiece {
 public:
  static constexpr const char* kName = "obj_spawn2";
  void on_create() override;
};

// Registers every terrain kind with its groups and level tokens.
void register_terrain_kinds(rt::Kinds& k);

}  // namespace cm
