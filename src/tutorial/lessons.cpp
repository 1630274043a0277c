// The ten lessons: each one is only its scene, on the machinery of Lesson.
// Positions are from the lesson's top left, in units; steps are frames.
#include "tutorial/lessons.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "widgets/feedback.h"

namespace cm {

namespace {

rt::Vec2 shifted(rt::Vec2 v, double dx, double dy) { return {v.x + dx, v.y + dy}; }

// A falling dragon's frame in its fall's `step`: the first five frames of
// the fall once, then its tumble in a loop.
int fall_frame(int step) {
  // Steps 1 to 5 give frames 0 to 4; the max covers a step of 0.
  if (step <= 5) return std::max(0, step - 1);
  // Each tumble frame lasts two steps: 6 and 7 give frame 5, 8 and 9 give 6, up to 10 at steps 16
  // and 17. Steps 18 and 19 give 4, and the loop of seven frames goes on from there.
  return int(std::ceil((step - 5) / 2.0)) % 7 + 4;
}

// Lesson 1: the wand sets off an explosive amphora.
class obj_tutorial1 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial1";
  int number() const override { return 1; }

 protected:
  void scene() override {
    // Looked up anew each frame, since the prop does not exist before phase 2, step 1, and is gone
    // after drop(). The handle member carries it from frame to frame; this pointer must not be
    // kept.
    auto* amphora = get<obj_tutorial_explosiveamphore>(amphora_);
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(1, 75, 60);
          amphora_ = add<obj_tutorial_explosiveamphore>(380, 128)->handle();
          make_finger(270, 70, true);
          add<obj_tutorial_wall>(370, 45);
          add<obj_tutorial_wall>(295, 45);
        }
        if (finger_to_tool(12)) next();
        break;
      case 3:
        if (amphora && glide(24, shifted(amphora->centre(), 13, 0))) {
          show_finger(false);
          next();
        }
        break;
      case 4:
        if (at(1) && amphora) {
          // add() takes offsets from the lesson, so the lesson's own position is subtracted from
          // the prop's.
          fuse_ = add<obj_tutorial_slub>(amphora->x() - x() + 33, amphora->y() - y())->handle();
          play(Snd::wand);
          play(Snd::amphora_fuse);
        }
        // Hotter with every step of the fuse.
        if (amphora && var_step < 11) amphora->set_frame(std::min(1 + var_step / 2, 5));
        // The centre is read before drop() destroys the amphora, so the explosion appears in its
        // place. By now the frame has climbed from 1 at step 1 to its limit of 5 at step 8.
        if (at(11) && amphora) {
          const rt::Vec2 c = amphora->centre();
          add<obj_tutorial_xplosion>(c.x - x(), c.y - y());
          drop(amphora_);
          drop(fuse_);
        }
        // Leaves 49 frames after the explosion at step 11 for its effect to play out.
        if (at(60)) end();
        break;
    }
  }

 private:
  rt::Handle amphora_, fuse_;
};

// Lesson 2: the wrench stops a swinging blade for a while.
class obj_tutorial2 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial2";
  int number() const override { return 2; }

 protected:
  void scene() override {
    auto* trap = get<obj_tutorial_trap1>(trap_);
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(2, 75, 60);
          trap_ = add<obj_tutorial_trap1>(373, 90)->handle();
          make_finger(250, 70, true);
          add<obj_tutorial_wall>(295, 45);
          add<obj_tutorial_wall>(370, 45);
          play(Snd::blade_start);
        }
        if (finger_to_tool(12)) {
          // Looped, so it has to be kept in var_snd_blade: phase 4 pauses and resumes it through
          // that handle, and on_destroy stops it.
          var_snd_blade = play(Snd::blade_swing, 1);
          set_sound_pitch(world(), var_snd_blade, 3.25);
          next();
        }
        break;
      case 3:
        if (trap && glide(24, shifted(trap_centre(*trap), 10, 4))) {
          show_finger(false);
          next();
        }
        break;
      case 4:
        if (at(1) && trap) {
          trap->block_for(trap->var_screwdriver);
          auto* marker = add<obj_tutorial_blockedtrap>(trap->x() - x() + 30, trap->y() - y() + 10);
          marker->var_parent = trap_;
          set_sound_gain(world(), play(Snd::wrench), 0, 3500);
          // Paused, not stopped, so that the same handle can be resumed at step 85.
          pause_sound(world(), var_snd_blade);
        }
        // A fixed step, not read from the trap's own block, so a change to var_screwdriver does
        // not move the sound's return along with it.
        if (at(85)) {
          resume_sound(world(), var_snd_blade);
          set_sound_pitch(world(), var_snd_blade, 3.9);
        }
        if (at(192)) end();
        break;
    }
  }

 private:
  static rt::Vec2 trap_centre(const obj_tutorial_trap1& t) {
    // Without art there is no size to halve, so the position itself serves. With art, a picture 80
    // wide at scale 0.5 has its centre 20 to the right.
    if (!t.art()) return {t.x(), t.y()};
    return {t.x() + t.art()->w * t.xscale() / 2, t.y() + t.art()->h * t.yscale() / 2};
  }
  rt::Handle trap_;
};

// Lesson 3: a frozen dragon survives a fireball, then walks on.
class obj_tutorial3 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial3";
  int number() const override { return 3; }

 protected:
  void scene() override {
    auto* d = dragon();
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(4, 75, 60);
          make_finger(250, 70, false);
          add<obj_tutorial_wall>(335, 45);
          add<obj_tutorial_wall>(410, 45);
          add<obj_tutorial_wall>(260, 45);
          make_dragon(285, 166, false);
        }
        // The puff starts six frames before the hidden dragon is shown, so the dragon appears out
        // of the smoke.
        if (at(24)) smoke_at_dragon();
        if (at(30) && d) {
          d->var_draw = 1;
          next();
        }
        break;
      case 3:
        if (at(12)) show_finger(true);
        if (finger_to_tool(24)) next();
        break;
      case 4:
        // The dragon walks on while the finger glides to a fixed spot, because glide() reads its
        // target only once. Twenty frames of walking take the dragon from 285 to 310.
        if (var_step >= 13) walk(1.25, 0.6);
        if (glide(12, local(380, 160))) {
          show_finger(false);
          play(Snd::freeze);
          play(Snd::flame_warning);
          next();
        }
        break;
      case 5:
        if (d) d->show("spr_drake_frozen", 0.1);
        if (at(24)) next();
        break;
      case 6: {
        if (at(1)) fireball_ = add<obj_tutorial_fireball>(500, 139)->handle();
        // Fetched after the creation above, so the ball already moves in its first frame.
        auto* ball = get<obj_tutorial_fireball>(fireball_);
        if (!ball || !d) break;
        ball->move_by(-4, 0);
        // The hit depends on distance, not on a step count, so it adapts to how far the dragon has
        // walked. With the dragon at 310, the ball needs 45 frames: 500 - 180 = 320, which is 10
        // away.
        if (ball->x() - d->x() <= 10) {
          add<obj_tutorial_xplosion>(ball->x() - x(), ball->y() - y());
          drop(fireball_);
          play(Snd::fireball_impact1);
          play(Snd::ice_break);
          next();
        }
        break;
      }
      case 7:
        if (!d) break;
        if (at(4)) {
          add<obj_tutorial_icecrush>(d->x() - x(), d->y() - y());
          d->show("spr_drake_walk", 0.6);
        }
        if (var_step >= 11) d->move_by(2.5, 0);
        // The opacity is worked out from the step: 0.95 at step 48, 0 at step 67. The max holds it
        // at 0 for the frames left until step 72.
        if (var_step >= 48) d->alpha = std::max(0.0, 1 - (var_step - 47) * 0.05);
        if (at(72)) end();
        break;
    }
  }

 private:
  rt::Handle fireball_;
};

// Lesson 4: a dragon dies in a blade; the next one, shielded, survives it.
class obj_tutorial4 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial4";
  int number() const override { return 4; }

 protected:
  void scene() override {
    auto* d = dragon();
    auto* trap = get<obj_tutorial_trap1>(trap_);
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(3, 75, 60);
          // Assigned to the local as well, because the lookup above ran before the trap existed
          // and the lines below need it in this same frame.
          trap = add<obj_tutorial_trap1>(373, 90);
          trap_ = trap->handle();
          make_finger(250, 70, false);
          add<obj_tutorial_wall>(295, 45);
          add<obj_tutorial_wall>(370, 45);
          make_dragon(355, 167, false);
          // Raised and held until the first dragon stands below it.
          trap->var_dir = 2;
          trap->var_angle = 90;
          trap->block_for(-1);
        }
        if (at(24)) {
          smoke_at_dragon();
          if (trap) trap->block_for(90);
        }
        if (at(30) && d) d->var_draw = 1;
        if (at(42)) start_scratching();
        if (at(54)) {
          // The blade is let go by clearing its block here, whatever is left of it, so that the
          // swing sound and the death at step 62 keep their timing.
          if (trap) trap->var_blocked = 0;
          blade_sound(4);
        }
        // The scratching prop is removed and the death effect takes its place. The puppet itself
        // is only hidden, since it comes back at step 126 as the second dragon. With scratching_
        // cleared, smoke_at_dragon() at step 120 uses the puppet's position, and phase 4 can start
        // the scratching again.
        if (at(62) && d) {
          drop(scratching_);
          d->var_draw = 0;
          d->blink();
          add<obj_tutorial_die3>(d->x() - x(), d->y() - y());
          set_sound_pitch(world(), var_snd_blade, 5);
        }
        if (at(120)) {
          smoke_at_dragon();
          if (trap) trap->block_for(-1);
        }
        if (at(126) && d) {
          d->var_draw = 1;
          next();
        }
        break;
      case 3:
        if (at(12)) show_finger(true);
        if (finger_to_tool(24)) next();
        break;
      case 4:
        // The finger sets off at step 24 and the scratching begins six frames later;
        // stop_scratching() brings the puppet back on arrival. The aim can be read from the
        // puppet, as it keeps its place while hidden.
        if (at(30)) start_scratching();
        if (d && glide(24, rt::Vec2{d->x(), d->y() - 10})) {
          stop_scratching();
          show_finger(false);
          next();
        }
        break;
      case 5:
        if (at(1) && d) {
          auto* shield = add<obj_tutorial_shield>(0, 0);
          shield->var_follow = dragon_;
          // Stepped once by hand after var_follow is set, so the shield's first step does not wait
          // for the next frame.
          shield->on_step();
          d->var_shieldobj = shield->handle();
          set_sound_gain(world(), play(Snd::shield), 0, 3000);
        }
        if (at(24)) {
          if (trap) trap->var_blocked = 0;
          blade_sound(4);
        }
        // Eight steps after the release, the same gap as between steps 54 and 62 in the first
        // fall. The two falls should keep the same timing when one of them is changed.
        if (at(32)) set_sound_pitch(world(), var_snd_blade, 5);
        if (at(96)) end();
        break;
    }
  }

 private:
  void blade_sound(double pitch) {
    // The former sound is stopped first, because its handle is about to be overwritten and nothing
    // could stop it afterwards. Unlike lesson 2, the swing is played without a loop.
    var_snd_blade = stop_sound(world(), var_snd_blade);
    var_snd_blade = play(Snd::blade_swing);
    set_sound_pitch(world(), var_snd_blade, pitch);
  }
  rt::Handle trap_;
};

// Lesson 5: a placed box turns a walking dragon back; the pickaxe removes it.
class obj_tutorial5 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial5";
  int number() const override { return 5; }

 protected:
  void scene() override {
    auto* d = dragon();
    auto* box = get<obj_tutorial_block>(box_);
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(5, 75, 60);
          make_finger(250, 70, false);
          add<obj_tutorial_wall>(335, 45);
          add<obj_tutorial_wall>(410, 45);
          add<obj_tutorial_wall>(260, 45);
          make_dragon(285, 166, false);
        }
        if (at(12)) show_finger(true);
        if (finger_to_tool(24)) next();
        break;
      case 3:
        if (glide(24, local(455, 138))) {
          box_ = add<obj_tutorial_block>(450, 138)->handle();
          play(Snd::box_placed);
          show_finger(false);
          // The hidden finger is put back at its starting place, from which it sets off again in
          // phase 5.
          if (auto* f = finger()) f->set_pos(x() + 250, y() + 70);
          next();
        }
        break;
      case 4:
        if (!d) break;
        if (at(24)) smoke_at_dragon();
        if (at(30)) {
          d->var_draw = 1;
          d->show("spr_drake_walk", 0.4);
        }
        // The turn is timed, not a collision. Seventy frames of 1.6 take the dragon from 285 to
        // 397, short of the box at 450; the sixty frames from step 101 to 160 bring it back by 96
        // to 301. A change of speed, box place or step range needs the others checked.
        if (var_step >= 31 && var_step <= 100) d->move_by(1.6, 0);
        if (var_step >= 101) {
          d->set_scale(-1, 1);
          d->move_by(-1.6, 0);
        }
        if (at(160)) {
          smoke_at_dragon(-35, -45);
          d->var_draw = 0;
          next();
        }
        break;
      case 5:
        if (at(1)) {
          // The same picture prop changes from tool 5 to tool 6, so tool() and finger_to_tool() go
          // on working with it.
          if (auto* t = tool()) t->set_tool(6);
          show_finger(true);
        }
        if (finger_to_tool(24)) next();
        break;
      case 6:
        if (box && glide(24, rt::Vec2{box->x() + 5, box->y() + 5})) {
          show_finger(false);
          next();
        }
        break;
      case 7:
        if (at(1) && box) {
          // The fragments are placed from the box's position, so this has to come before drop().
          add<obj_tutorial_block_crushed>(box->x() - x(), box->y() - y());
          drop(box_);
          play(Snd::box_break);
        }
        if (at(36)) end();
        break;
    }
  }

 private:
  rt::Handle box_;
};

// Lesson 6: a box dragged over a gap becomes a bridge for a dragon.
class obj_tutorial6 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial6";
  int number() const override { return 6; }

 protected:
  void scene() override {
    auto* d = dragon();
    auto* f = finger();
    auto* box = get<obj_tutorial_block>(box_);
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(5, 75, 60);
          make_finger(250, 70, false);
          // The dark filler covers the gap: 65 wide from 315, it ends at 380, where the right wall
          // is placed.
          add<obj_tutorial_wall_blackfillup>(315, 32)->set_scale(65 / 75.0, 135 / 75.0);
          add<obj_tutorial_wall>(380, 32);
          add<obj_tutorial_wall>(240, 32);
          make_dragon(265, 154, false);
        }
        if (at(12)) next();
        break;
      case 3:
        if (at(12)) show_finger(true);
        if (finger_to_tool(24)) next();
        break;
      case 4:
        if (f && glide(12, local(290, 75))) {
          f->stay_pressed = 1;
          next();
        }
        break;
      case 5:
        if (at(1) && f) {
          // The local is set too, so that the box can follow the finger from this frame on.
          box = add<obj_tutorial_block>(f->x() - x(), f->y() - y());
          box->var_placemode = 1;
          box_ = box->handle();
        }
        // Copied before the arrival test, so the box already stands at the finger's final place
        // when the phase changes. Afterwards nothing moves it, and it stays there as the bridge.
        if (box && f) box->set_pos(f->x(), f->y());
        if (f && glide(12, local(345, 177))) {
          f->stay_pressed = 0;
          play(Snd::box_placed);
          next();
        }
        break;
      case 6:
        if (at(1) && box) box->var_placemode = 0;
        if (var_step > 12) {
          show_finger(false);
          next();
        }
        break;
      case 7:
        if (!d) break;
        if (at(12)) smoke_at_dragon();
        if (at(18)) d->var_draw = 1;
        // The steps 25 to 119 make 95 frames of 1.4, or 133 units: the dragon goes from 265 to 398
        // and is past the gap's right edge at 380 before it begins to fade.
        if (var_step >= 25) walk(1.4, 0.6);
        if (var_step >= 120) d->alpha = std::max(0.0, 1 - (var_step - 119) * 0.05);
        if (at(160)) end();
        break;
    }
  }

 private:
  rt::Handle box_;
};

// Lesson 7: the pickaxe breaks a cracked wall under a dragon, which falls through.
class obj_tutorial7 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial7";
  int number() const override { return 7; }

 protected:
  void scene() override {
    auto* d = dragon();
    auto* wall = get<obj_tutorial_wall_breakable>(wall_);
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(6, 75, 60);
          make_finger(250, 70, false);
          wall_ = add<obj_tutorial_wall_breakable>(335, 166)->handle();
          add<obj_tutorial_wall>(260, 45);
          add<obj_tutorial_wall>(410, 45);
          add<obj_tutorial_wall_nofloor>(335, 45);
          make_dragon(373, 165, false);
        }
        if (at(24)) smoke_at_dragon();
        if (at(30) && d) {
          d->var_draw = 1;
          next();
        }
        break;
      case 3:
        if (at(12)) show_finger(true);
        if (finger_to_tool(24)) next();
        break;
      case 4:
        if (at(30)) start_scratching();
        // The art is checked first because its width gives the aim, the middle of the wall and 10
        // below its top.
        if (wall && wall->art() && glide(24, rt::Vec2{wall->x() + wall->art()->w / 2.0, wall->y() + 10})) {
          stop_scratching();
          show_finger(false);
          next();
        }
        break;
      case 5:
        if (at(1) && wall) {
          add<obj_tutorial_wall_breakable_broken>(wall->x() - x(), wall->y() - y());
          drop(wall_);
          // Speed 0 leaves the frame to this scene, which sets it from fall_frame() in each step
          // below.
          if (d) d->show("spr_drake_fall", 0);
          play(Snd::wall_break_h);
        }
        if (d) {
          // The fall gets faster: 2.15 in step 1, 3.5 in step 10. After 15 steps the dragon has
          // dropped 48, from 165 to 213; less its height of 44 that is 169, beyond the limit of
          // 166, so it is hidden from then on.
          d->move_by(0, 2 + 0.15 * var_step);
          d->set_frame(fall_frame(var_step));
          if (var_step >= 18) d->alpha = std::max(0.0, 1 - var_step * 0.03);
          // Once wholly down the hole, the dark has it.
          if (d->y() - kDragonHeight > y() + 166) d->var_draw = 0;
        }
        if (at(40)) end();
        break;
    }
  }

 private:
  static constexpr double kDragonHeight = 44;
  rt::Handle wall_;
};

// Lesson 8: a dragon jumps over a gap.
class obj_tutorial8 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial8";
  int number() const override { return 8; }

 protected:
  void scene() override {
    auto* d = dragon();
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(7, 75, 60);
          make_finger(250, 70, false);
          add<obj_tutorial_wall>(260, 45);
          add<obj_tutorial_wall_nofloor>(335, 45);
          add<obj_tutorial_wall>(410, 45);
          make_dragon(318, 166, false);
        }
        if (at(24)) smoke_at_dragon();
        if (at(30) && d) {
          d->var_draw = 1;
          next();
        }
        break;
      case 3:
        if (at(12)) show_finger(true);
        if (finger_to_tool(24)) next();
        break;
      case 4:
        if (at(30)) start_scratching();
        if (d && glide(24, rt::Vec2{d->x() + 10, d->y() - 15})) {
          stop_scratching();
          show_finger(false);
          play(Snd::jump1);
          next();
        }
        break;
      case 5:
        if (!d) break;
        d->show("spr_drake_jump", 0);
        // Both speeds shrink with the step, which bends the path into an arc. Over the 35 steps
        // the dragon goes about 74 to the right and 68 up, from 318 to about 392.
        d->move_by(3.25 - var_step / 16.0, -(2.75 - var_step / 22.0));
        // Steps 1 to 3 show frames 0 to 2 for the take-off, frame 3 holds through step 33, and
        // steps 34 and 35 show 2 and 4.
        d->set_frame(var_step <= 3 ? var_step - 1 : var_step == 34 ? 2 : var_step == 35 ? 4 : 3);
        if (at(35)) next();
        break;
      case 6:
        if (!d) break;
        d->show("spr_drake_fall", 0);
        d->set_frame(fall_frame(var_step));
        // The downward speed grows with the step and adds up to 70 over 35 steps, while the dragon
        // drifts another 38.5 to the right.
        d->move_by(1.1, 0.5 + var_step / 12.0);
        if (at(35)) next();
        break;
      case 7:
        if (at(1) && d) {
          d->blink();
          // The jump and fall add up to about (431, 168), so the landing place is set outright
          // instead of relying on the sums. The smoke comes after this because it takes its place
          // from the dragon.
          d->set_pos(x() + 423, y() + 166);
          smoke_at_dragon(-15, -38);
          play(Snd::land1);
        }
        if (at(36)) end();
        break;
    }
  }
};

// Lesson 9: repeated taps on the Dragons tool release dragons one after another.
class obj_tutorial9 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial9";
  int number() const override { return 9; }

 protected:
  void scene() override {
    auto* f = finger();
    auto* t = tool();
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(8, 75, 60);
          make_finger(270, 70, true);
          add<obj_tutorial_wall>(335, 45);
          add<obj_tutorial_wall>(410, 45);
          add<obj_tutorial_wall>(260, 45);
          spawn_ = add<obj_tutorial_spawn>(280, 110)->handle();
          add<obj_tutorial_wall_v5>(245, 45);
          add<obj_tutorial_wall_v5>(245, 105);
          // Has to follow the creation of the spawn prop, as release_dragon() does nothing without
          // it.
          release_dragon();
        }
        walk_all(false);
        if (finger_to_tool(12)) {
          release_dragon();
          next();
        }
        break;
      case 3:
        walk_all(true);
        if (at(8) && t) t->set_frame(0);
        // Three taps of eight frames each, pressed at 20, 40 and 60 and let go at 28, 48 and 68.
        // With the dragon at the start and the one from the first tap in phase 2, five are
        // released in all.
        if ((at(20) || at(40) || at(60)) && f) {
          f->stay_pressed = 1;
          // The greater depth puts the ring behind the finger. It is not made through add(), so
          // the lesson does not remove it in on_destroy.
          if (auto* ring = spawn_clickfeedback(world(), f->x(), f->y())) ring->depth = kFingerDepth + 1;
          if (t) t->set_frame(1);
          play(Snd::tool_selected);
          release_dragon();
        }
        if ((at(28) || at(48) || at(68)) && f) {
          f->stay_pressed = 0;
          if (t) t->set_frame(0);
        }
        if (at(86)) show_finger(false);
        // Late enough for the last dragon: released at step 60 it moves from 61 on, passes the
        // fading line at 175 and has faded out by about 194.
        if (at(200)) end();
        break;
    }
  }

 private:
  // A walking dragon below the spawn point, in front of the ones before.
  void release_dragon() {
    const rt::Entity* s = world().get(spawn_);
    if (!s) return;
    auto* d = add<obj_tutorial_idiotdragon>(s->x() - x(), s->y() - y() + obj_tutorial_spawn::kFloorDy);
    d->show("spr_drake_walk", 0.6);
    // The count is taken before the new dragon is added: the first gets 0.01 less than kPropDepth,
    // the third 0.03 less. A smaller depth lies further in front.
    d->depth = kPropDepth - 0.01 * double(walkers_.size() + 1);
    walkers_.push_back(d->handle());
  }
  void walk_all(bool fade) {
    for (rt::Handle h : walkers_)
      if (auto* d = get<obj_tutorial_idiotdragon>(h)) {
        d->move_by(1.4, 0);
        // The line is 440 from the lesson's left. From 280 at 1.4 a frame, a dragon crosses it in
        // its 115th frame (280 + 161 = 441), then loses its opacity over about 20 frames. It keeps
        // walking unseen until the lesson ends.
        if (fade && d->x() > x() + 410 + 30) d->alpha = std::max(0.0, d->alpha - 0.05);
      }
  }
  rt::Handle spawn_;
  std::vector<rt::Handle> walkers_;
};

// Lesson 10: the wand banishes a ghost.
class obj_tutorial10 : public Lesson {
 public:
  static constexpr const char* kName = "obj_tutorial10";
  int number() const override { return 10; }

 protected:
  void scene() override {
    auto* ghost = get<obj_tutorial_ghost>(ghost_);
    switch (var_phase) {
      case 2:
        if (at(1)) {
          make_tool(1, 75, 60);
          make_finger(270, 70, false);
          add<obj_tutorial_wall>(370, 45);
          add<obj_tutorial_wall>(295, 45);
          ghost_ = add<obj_tutorial_ghost>(320, 150)->handle();
        }
        if (at(18)) show_finger(true);
        if (finger_to_tool(30)) next();
        break;
      case 3:
        // The finger goes to a fixed spot, so this phase does not depend on the ghost or its
        // position.
        if (glide(48, local(400, 90))) {
          show_finger(false);
          next();
        }
        break;
      case 4:
        if (at(1)) {
          play(Snd::wand);
          play(Snd::ghost_banished);
        }
        // Lowered from its current value, so from full opacity the ghost is gone after about 20
        // frames, well before the end at step 60.
        if (ghost) ghost->alpha = std::max(0.0, ghost->alpha - 0.05);
        if (at(60)) end();
        break;
    }
  }

 private:
  rt::Handle ghost_;
};

}  // namespace

// The lesson classes are in an unnamed namespace, so other files cannot name them and they are
// registered from here. A new lesson needs its own line.
void register_lesson_kinds(rt::Kinds& k) {
  k.add<obj_tutorial1>();
  k.add<obj_tutorial2>();
  k.add<obj_tutorial3>();
  k.add<obj_tutorial4>();
  k.add<obj_tutorial5>();
  k.add<obj_tutorial6>();
  k.add<obj_tutorial7>();
  k.add<obj_tutorial8>();
  k.add<obj_tutorial9>();
  k.add<obj_tutorial10>();
}

}  // namespace cm
