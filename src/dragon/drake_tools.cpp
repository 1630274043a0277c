// What the player does to a dragon: the tools, and the ice they leave on it.
#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_effects.h"
#include "widgets/feedback.h"

namespace cm {

// Step 12.
void obj_drake::frozen_step(double& speed) {
  if (var_frozen == 0) return;
  Globals& gl = g();
  if (var_frozen > gl.gamestep) {
    speed = 0;
    frame_speed = 0;
    if (gl.gamestep + 3 * gl.stepspersec == var_frozen) {
      var_ani1 = 1;
      var_ani2 = 1;
      set_art(arts_.partfrozen);
      var_snd_frozen_free = play_sound(world(), Snd::thaw, 0);
    }
    if (var_ani1 == 0) {
      // Blinks for 3 steps every 1 to 3 seconds.
      if (var_ani2 <= 0) {
        var_ani2 = 30 + int(std::ceil(world().random.real(2) * 30));
        set_frame(0);  // eyes open again: the blink is exactly three steps
      } else {
        set_frame(var_ani2 <= 3 ? 1 : 0);
        --var_ani2;
      }
    } else {
      const size_t i = size_t(std::clamp(var_ani2, 1, int(var_pfani_str.size())) - 1);
      set_frame(var_pfani_str[i] - '0');
      if (++var_ani2 > int(var_pfani_str.size())) var_ani2 = 1;
    }
    return;
  }
  // The ice melts (or breaks): it moves again in this same step.
  var_frozen = 0;
  show_moving_art();
  var_ani1 = 0;
  var_ani2 = 0;
  auto* splinters = world().create<obj_icecrush>(px_, py_ - 1);
  splinters->set_scale(var_dir == 2 ? -1 : 1, 1);
}

// Tools on a dragon: what each needs of the dragon's state.
bool obj_drake::accepts(int tool) const {
  const Globals& gl = g();
  switch (tool) {
    case tool_wand: return true;
    case tool_shield: return var_shielded == 0;
    case tool_ice: return var_frozen == 0 && var_jump == 0;
    case tool_pickaxe: return var_frozen > gl.gamestep;
    case tool_jump: return var_jump == 0 && var_falling == 0 && var_frozen == 0;
    default: return false;  // the wrench and the box do nothing to a dragon
  }
}

std::optional<rt::Vec2> obj_drake::feedback_at() const { return rt::Vec2{x() + (var_dir == 1 ? 15 : -15), y() - 20}; }

void obj_drake::apply(int t) {
  Globals& gl = g();
  const bool ice_showing = art() && (art() == arts_.frozen || art() == arts_.partfrozen);
  switch (t) {
    case tool_wand:
      play_sound(world(), Snd::wand, 0);
      if (var_running) {
        var_running = false;
        if (!ice_showing) set_art(arts_.walk);
        spawn_speedicon(*this, var_dir == 1 ? 5 : -5, var_dir == 1 ? -48 : -50, var_dir, 1);
        play_sound(world(), Snd::slow_down, 0);
      } else {
        var_running = true;
        if (!ice_showing) set_art(arts_.run);
        spawn_speedicon(*this, 0, -50, var_dir, 2);
        play_sound(world(), Snd::speed_up, 0);
      }
      break;
    case tool_shield:
      var_shielded = gl.gamestep + 8 * gl.stepspersec;
      if (!world().get(var_shieldobj)) {
        auto* shield = world().create<obj_shield>(x() + obj_shield::kDx, y() + obj_shield::kDy);
        shield->drakeobj = handle();
        var_shieldobj = shield->handle();
        play_sound(world(), Snd::shield, 0);
      }
      break;
    case tool_ice:
      var_frozen = gl.gamestep + 10 * gl.stepspersec;
      set_art(arts_.frozen);
      set_frame(0);
      frame_speed = 0;
      play_sound(world(), Snd::freeze, 0);
      stop_thaw_sound();
      break;
    case tool_pickaxe:
      var_frozen = 1;
      play_sound(world(), Snd::ice_break, 0);
      stop_thaw_sound();
      break;
    case tool_jump: {
      var_jump = 48;
      static constexpr Snd kJump[] = {Snd::jump1, Snd::jump2, Snd::jump3};
      var_snd_jump = play_sound(world(), kJump[world().random.integer(0, 2)], 0);
      break;
    }
    default: break;
  }
}

}  // namespace cm
