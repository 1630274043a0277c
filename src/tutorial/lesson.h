// A lesson: a short demonstration in a speech bubble. First its text (145
// frames, or until the bubble is tapped), then a scene in which the finger
// taps a tool picture and then a target, and the effect plays out with
// props. One machinery for all ten; each lesson only writes its scene.
#pragma once

#include <vector>

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "tutorial/props.h"

namespace cm {

class Lesson : public GameEntity {
 public:
  static constexpr int kTextFrames = 145;
  static constexpr double kBandX = 25, kBandY = 535;  // its place in a lesson level
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_release() override;
  void on_draw(rt::Painter& p) override;

  // Straight to the demonstration (phase 2, step 0).
  void skip_text();
  bool in_text() const { return var_phase == 1; }
  // The lesson's number, 1 to 10: its level and its text 800 + N.
  virtual int number() const = 0;
  // The middle of the bubble's body (without its tail), from its position.
  static double body_middle();

  int var_phase = 1;
  int var_step = 0;
  int var_repeat = 1;
  double var_volume = 0.5;
  int draw_txt = 0;
  std::vector<rt::Handle> var_children;
  SoundHandle var_snd_blade;

 protected:
  // Phases 2 and up: `var_step` already counts this frame.
  virtual void scene() = 0;

  bool at(int step) const { return var_step == step; }
  void go(int phase) { var_phase = phase, var_step = 0; }
  void next() { go(var_phase + 1); }
  void end() { ended_ = true; }

  // A prop at (dx, dy) from the lesson, owned by it.
  template <class T>
  T* add(double dx, double dy) {
    T* e = world().create<T>(x() + dx, y() + dy);
    var_children.push_back(e->handle());
    if constexpr (std::is_base_of_v<PieceProp, T>) e->ground_bottom = y() + kGroundBottom;
    return e;
  }
  template <class T>
  T* get(rt::Handle h) const { return world().get<T>(h); }
  // Removes an owned prop at once.
  void drop(rt::Handle& h);
  rt::Vec2 local(double dx, double dy) const { return {x() + dx, y() + dy}; }

  // A managed sound at the lesson's gain.
  SoundHandle play(Snd s, int loop = 0);

  // The usual kit: tool picture, finger and a puppet dragon.
  void make_tool(int tool, double dx, double dy);
  void make_finger(double dx, double dy, bool shown);
  void make_dragon(double dx, double dy, bool shown);
  obj_tutobj_finger* finger() const { return get<obj_tutobj_finger>(finger_); }
  obj_tutobj_tool* tool() const { return get<obj_tutobj_tool>(tool_); }
  obj_tutorial_idiotdragon* dragon() const { return get<obj_tutorial_idiotdragon>(dragon_); }
  void show_finger(bool shown);
  // Glide started at step `start`; true once, in the frame after arrival.
  bool glide(int start, rt::Vec2 to);
  // Finger to the tool picture from step `start`: on arrival the picture is
  // selected and the tool-selected sound plays; true then.
  bool finger_to_tool(int start);
  // A puff of smoke at the dragon (15 left, 45 up, unless told otherwise).
  void smoke_at_dragon(double dx = -15, double dy = -45);
  // The dragon prop turns into a scratching one in place, or back.
  void start_scratching();
  void stop_scratching();
  // Walk: show the walking art and move by dx a frame.
  void walk(double dx, double speed);

  rt::Handle finger_, tool_, dragon_, scratching_;

 private:
  static constexpr double kGroundBottom = 206;  // the scene's lower rim, from the top
  bool ended_ = false;
  void finish();
};

}  // namespace cm
