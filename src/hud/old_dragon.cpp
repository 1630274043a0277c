/*
 * Draws a dragon's body and head as separate entities, each over its own flat shadow. The body's
 * sound runs from its creation to its destruction. The head advances one counter each step, and
 * both the tilt and the eye frame come from it, so nod and blink keep time.
 */
#include "hud/old_dragon.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {
const rt::Color kShadow = rt::Color::rgb(0x0A0E1C);
}  // namespace

void obj_oldDragon_base::on_create() {
  set_art("spr_oldDragon_base");
  set_collidable(false);
  frame_speed = 0.5;
  var_snd_idle = play_sound(world(), Snd::old_dragon_idle, 1);
}

void obj_oldDragon_base::on_destroy() { var_snd_idle = stop_sound(world(), var_snd_idle); }

void obj_oldDragon_base::on_draw(rt::Painter& p) {
  if (!art()) return;
  draw_shadow(p, art(), frame_index(), x(), y(), xscale(), yscale(), angle(), tint, alpha, 315, 6, kShadow,
              0.35 * alpha);
  draw_self(p);
}

// The fraction is dropped before the lookup: 13.5 gives entry 13 % 8 = 5, a tilt of 1.5. The
// counter must not be negative, or the remainder would index before the table.
double old_dragon_tilt(double counter) {
  static constexpr double kTilt[8] = {0, 0.5, 1, 1.5, 2, 1.5, 1, 0.5};
  return kTilt[int(std::floor(counter)) % 8];
}

void OldDragonHead::take_look(const char* head_art, const char* eyes_art) {
  set_art(head_art);
  set_collidable(false);
  eyes_ = world().art(eyes_art);
}

void OldDragonHead::on_step() {
  var_counter += 0.5;
  if (var_counter > 79) var_counter = 0;
  // At half values the tilt stays.
  if (var_counter == std::floor(var_counter)) set_angle(old_dragon_tilt(var_counter));
}

void OldDragonHead::on_draw(rt::Painter& p) {
  if (hidden() || !art()) return;
  draw_shadow(p, art(), 0, x(), y(), xscale(), yscale(), angle(), tint, alpha, 315, 6, kShadow, 0.35 * alpha);
  draw_self(p);
  if (!eyes_) return;
  // The eyes repeat the head's place, scale and angle, so they stay on the face as it tilts.
  rt::ArtDraw d;
  d.xscale = xscale();
  d.yscale = yscale();
  d.angle = angle();
  d.tint = tint;
  d.alpha = alpha;
  p.draw_art(eyes_, int(var_counter) % kEyeFrames, x(), y(), d);
}

bool obj_oldDragon_head1::hidden() const { return xscale() != 1 && world().count<obj_oldDragon_base>() > 0; }

void register_old_dragon_kinds(rt::Kinds& k) {
  k.add<obj_oldDragon_base>();
  k.add<obj_oldDragon_head1>();
  k.add<obj_oldDragon_head2>();
}

}  // namespace cm
