/*
 * Turns the frames left between gamestep and maxstep into the clock's text and tick, and lets a
 * press and release on the clock open the pause menu. A press only arms it, and leaving the clock
 * disarms it. on_global_release() clears armed_ too, so on_release() has to run before it for the
 * menu to open.
 */
#include "hud/hud_clock.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "hud/pause_menu.h"
#include "widgets/dim_overlay.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// The time sits on the dark window left of the pause knob.
constexpr double kTextDx = -20, kTextDy = 1;

}  // namespace

// Negative times show as zero; 65 gives "1 : 05".
std::string clock_text(int s) {
  if (s < 0) s = 0;
  const int m = s / 60, rest = s - 60 * m;
  return std::to_string(m) + " : " + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Rounds down, so 0 already shows during the last part of a second: at 60 steps a second, 59
// frames left give 0.
int seconds_left(const Globals& g) {
  return std::max(0, int(std::floor(double(g.maxstep - g.gamestep) / g.stepspersec)));
}

void obj_timer::on_create() {
  set_art("spr_timer");
  depth = depth::hud;
}

void obj_timer::on_press() {
  if (level_overlay_open(world())) return;
  armed_ = true;
  set_frame(1);
}

void obj_timer::on_leave() {
  armed_ = false;
  set_frame(0);
}

void obj_timer::on_global_release() {
  armed_ = false;
  set_frame(0);
}

void obj_timer::on_release() {
  const bool was_armed = armed_;
  armed_ = false;
  if (level_overlay_open(world())) return;
  set_frame(0);
  Globals& gl = g();
  if (!was_armed || gl.maxstep <= gl.gamestep) return;
  open_pause_menu(world());
  gl.pause = true;
  play_unmanaged_sound(world(), Snd::button_click);
}

void obj_timer::on_back() {
  Globals& gl = g();
  if (level_overlay_open(world()) || gl.maxstep <= gl.gamestep) return;
  open_pause_menu(world());
  gl.pause = true;
}

void obj_timer::on_draw(rt::Painter& p) {
  const int s = seconds_left(g());
  // Drawing repeats within a second, so the comparison with the previous frame's value keeps it to
  // one tick a second.
  if (s <= 10 && s != var_last_sec) {
    const SoundHandle h = play_sound(world(), Snd::tick, 0);
    // The gain grows from 0.5 at ten seconds to 1 at zero.
    set_sound_gain(world(), h, 1 - s / 10.0 * 0.5, 0);
  }
  var_last_sec = s;

  draw_self(p);
  const TextStyle style(p, font_large);
  const double sink = frame_index() == 1 ? 2 : 0;
  // The last ten seconds turn warm so they catch the eye.
  const rt::Color colour = s <= 10 ? rt::Color::rgb(0xFFC24A) : rt::kWhite;
  draw_text_outline(p, x() + kTextDx, y() + kTextDy + sink, clock_text(s), 2, colour, 1, rt::Color::rgb(0x140A04), 0.6);
}

}  // namespace cm
