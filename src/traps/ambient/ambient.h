// The dungeon's dressing: props that only show their art, and a few living
// things (candles, torches, lanterns, dripping water, fireflies, rats,
// windows with drifting clouds). None of them takes part in the game: they
// are no floor, wall, obstacle or tap target, take no tools and stand still
// while the level is paused.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_entity.h"

namespace cm {

namespace ambient {
// Drawing depths (larger is further back; terrain is at 100, dragons at 0).
inline constexpr double kBehindTerrain = 150;  // windows, paintings, chains, rails
inline constexpr double kOnTerrain = 95;       // cracks, moss, ivy, cobwebs: painted on the stone
inline constexpr double kStanding = 60;        // things on floors and walls, behind the dragons
inline constexpr double kFlying = -20;         // fireflies, in front of the dragons

// True on the game steps the slow animations act on: odd ones, never paused.
bool acts_now(const Globals& g);
}  // namespace ambient

// Base of every ambient kind: no collision shape, no animation of its own.
class AmbientEntity : public LevelEntity {
 public:
  void on_create() override;
};

// A prop with no behaviour: its art is spr_ plus its kind's name without
// obj_; one class serves every such kind, each at its own depth.
class AmbientProp : public AmbientEntity {
 public:
  explicit AmbientProp(double d) : depth_(d) {}
  void on_create() override;

 private:
  double depth_;
};

// Candles and torches: a 20-frame flicker, one frame per two game steps.
class Flicker : public AmbientEntity {
 public:
  static constexpr int kFrames = 20;
  void on_create() override;
  void on_step() override;
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  int var_step = 0;
};

class obj_candle : public Flicker {
 public:
  static constexpr const char* kName = "obj_candle";
};

class obj_torch : public Flicker {
 public:
  static constexpr const char* kName = "obj_torch";
};

// A hanging lantern swinging through frames 0..19 and back.
class obj_lantern : public AmbientEntity {
 public:
  static constexpr const char* kName = "obj_lantern";
  static constexpr int kLast = 19;
  enum Phase : int { up = 1, down = 2 };
  void on_create() override;
  void on_step() override;
  void describe(FieldList& f) const override { f.add("var_step", var_step), f.add("var_phase", var_phase); }
  int var_step = 0;
  int var_phase = up;
};

// Water gathering and falling: its art runs one frame per game step.
class obj_water_dripping : public AmbientEntity {
 public:
  static constexpr const char* kName = "obj_water_dripping";
  void on_create() override;
};

// A firefly drifting at random inside a box around where it was put.
class obj_firefly : public AmbientEntity {
 public:
  static constexpr const char* kName = "obj_firefly";
  static constexpr int kFrames = 16;
  // Targets are kept inside this part of the room, whatever the box says.
  static constexpr double kMinX = 50, kMaxX = 750, kMinY = 30, kMaxY = 740;
  void on_create() override;
  void on_level_placed() override;
  void on_step() override;
  void describe(FieldList& f) const override;

  double var_speed = 0.84;
  double var_radius_x = 50, var_radius_y = 18;
  int var_step = 0;
  double var_start_x = 0, var_start_y = 0, var_target_x = 0, var_target_y = 0;

 private:
  void pick_target();
};

// A rat pottering about up to 60 units right of its place.
class obj_rat : public AmbientEntity {
 public:
  static constexpr const char* kName = "obj_rat";
  enum Action : int { choosing = 0, walk = 1, wait = 2, idle1 = 3, idle2 = 4 };
  enum Facing : int { right = 1, left = 2 };
  static constexpr double kStride = 4;  // units per walking step
  static constexpr int kStrides = 5;    // steps in one walk
  // Frames of the two idle animations, for their steps 1, 2, ...
  static constexpr std::array<int, 12> kIdle1{4, 6, 6, 5, 5, 6, 6, 7, 7, 6, 6, 4};
  static constexpr std::array<int, 11> kIdle2{4, 6, 8, 9, 10, 11, 10, 9, 8, 6, 4};
  // What a draw r of 1..100 chooses.
  static Action choice(int r);

  void on_create() override;
  void on_level_placed() override { var_xorg = x(); }
  void on_step() override;
  void describe(FieldList& f) const override;

  double var_maxdistance = 60;
  double var_xorg = 0;
  double var_position = 0;
  int var_orientation = right;
  int var_action = choosing;
  int var_step = 0;

 private:
  void choose();
  void idle(const int* frames, int n);
};

// A window to the sky: clouds drift past behind its frame. The frame art's
// frame 0 is the dungeon look, 1 the noble look (the two level tokens).
class obj_window1 : public AmbientEntity {
 public:
  static constexpr const char* kName = "obj_window1";
  static constexpr double kSkyX = 25, kSkyY = 30, kCloudY = 41;
  static constexpr double kCloudW = 18;  // one cloud piece
  static constexpr double kDrift = 0.4;  // units per game step, leftwards
  struct Piece {
    int frame;
    double x;  // from the window's position
  };
  // The cloud pieces drawn at this var_step, left to right.
  static std::vector<Piece> clouds(int step);

  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  int var_step = 0;

 private:
  const rt::Art* sky_ = nullptr;
  const rt::Art* cloud_ = nullptr;
};

}  // namespace cm
