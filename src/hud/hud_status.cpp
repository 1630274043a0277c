/*
 * Builds the star bar out of separate entities and shows the coin balance and a decoration.
 * obj_lvlstatus places the frame, stars, fill and threshold marks once, when created, then
 * rescales the fill each step from the rescued count. The stars do not wait for it: each compares
 * that count with its own threshold.
 */
#include "hud/hud_status.h"

#include <algorithm>
#include <string>

#include "audio/sound_manager.h"
#include "hud/hud_layout.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

void hud_piece(GameEntity& e, const char* art, double d = depth::hud) {
  e.set_art(art);
  e.set_collidable(false);
  e.depth = d;
}

}  // namespace

double bar_fraction(const Globals& g, int rescued) {
  const int top = g.lvl_settings.lvl_stars[3];
  // A level whose top threshold is 0 is full from the start.
  if (top <= 0) return 1;
  // The cast avoids integer division: 5 rescued of 20 give 0.25. The clamp keeps the fill inside
  // the bar when more are rescued than the top threshold asks.
  return std::clamp(double(rescued) / top, 0.0, 1.0);
}

// --- Star progress bar ---------------------------------------------------------

void obj_lvlstatus::on_create() {
  set_collidable(false);
  visible = false;  // its parts draw themselves
  rt::World& w = world();
  w.create<obj_lvlstatus_frame>(x(), y());
  for (int i = 1; i <= 3; ++i) {
    // i - 2 puts the stars 54 units left of the centre, on it and 54 right of it, 34 units above
    // the bar.
    auto* s = w.create<obj_lvlstatus_star>(x() + (i - 2) * hud::kStarPitch, y() + hud::kStarsY - hud::kBarY);
    s->goal_index = i;
  }
  const double left = x() - hud::kBarLength / 2;
  bar = w.create<obj_lvlstatus_progress>(left, y())->handle();
  // The marks are placed only here, so the level's thresholds must be loaded before this entity is
  // created.
  const auto& t = g().lvl_settings.lvl_stars;
  for (int i = 1; i <= 2; ++i) {
    // Same scale as the fill: with thresholds 10, 20 and 40 the first mark is at 197 * 10 / 40 =
    // 49.25. A top threshold of 0 would divide by zero, so the marks then go to the left end.
    const double at = t[3] > 0 ? hud::kBarLength * t[size_t(i)] / t[3] : 0;
    w.create<obj_lvlstatus_beam>(left + std::min(at, hud::kBarLength) - 4, y());
  }
}

void obj_lvlstatus::on_step() {
  if (rt::Entity* fill = world().get(bar)) fill->set_scale(bar_fraction(g(), g().rescued), 1);
}

void obj_lvlstatus_progress::on_create() {
  // Depths step down from frame to fill to marks, so the fill lies over the frame and the marks
  // over the fill.
  hud_piece(*this, "spr_lvlstatus_progress", depth::hud - 1);
  set_scale(0, 1);
}

void obj_lvlstatus_progress::on_draw(rt::Painter& p) {
  if (xscale() > 0) draw_self(p);
}

void obj_lvlstatus_beam::on_create() { hud_piece(*this, "spr_lvlstatus_beam", depth::hud - 2); }

void obj_lvlstatus_frame::on_create() { hud_piece(*this, "spr_lvlstatus_frame"); }

void obj_lvlstatus_star::on_create() { hud_piece(*this, "spr_lvlstatus_star"); }

void obj_lvlstatus_star::on_step() {
  if (frame_index() == 1) return;  // a lit star stays lit
  // A threshold of 0 is met at once, so that star lights on its first step, sound included.
  if (g().lvl_settings.lvl_stars[size_t(goal_index)] > g().rescued) return;
  set_frame(1);
  play_sound(world(), Snd::star, 0);
}

// --- Coins and decoration --------------------------------------------------------

void obj_coinstatus::on_create() { hud_piece(*this, "spr_coinstatus"); }

void obj_coinstatus::on_draw(rt::Painter& p) {
  draw_self(p);
  const TextStyle style(p, font_medium);
  // Right of the coin picture, on the capsule's dark window.
  draw_text_outline(p, x() + 22, y() + 1, std::to_string(g().status_coins), 2, rt::Color::rgb(0xFFE08A), 1,
                    rt::Color::rgb(0x140A04), 0.6);
}

void obj_hud_deco::on_create() { hud_piece(*this, "spr_hud_deco"); }

void register_status_kinds(rt::Kinds& k) {
  k.add<obj_lvlstatus>();
  k.add<obj_lvlstatus_progress>();
  k.add<obj_lvlstatus_beam>();
  k.add<obj_lvlstatus_frame>();
  k.add<obj_lvlstatus_star>();
  k.add<obj_coinstatus>();
  k.add<obj_hud_deco>();
}

}  // namespace cm
