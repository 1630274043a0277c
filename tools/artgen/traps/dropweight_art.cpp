// The drop weight: an iron housing bolted under a ceiling with a winch drum
// and a signal lamp, the striped iron weight that hangs from it, two chain
// pieces that show as the weight comes down, and the dust of the crash.
// The lamp tells the state at a glance: dark while jammed by the wrench, a
// dim ember while resting, amber while it moves, hot red while it is about
// to strike and striking, when the weight's stripes glow as well.
#include <algorithm>
#include <cmath>
#include <vector>

#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

// Sizes in units. The base's top left is the trap's position; the weight
// hangs from its top middle at (30, 0) and its crushing face is 65 below
// that, so at the full drop of 55 it meets a floor 120 below the base's top.
constexpr int kBaseW = 60, kBaseH = 30;
constexpr int kWeightW = 46, kWeightH = 65, kWeightOx = 23;
constexpr int kChainW = 12, kChainH = 20, kChainOx = 6;
constexpr int kDustW = 170, kDustH = 72, kDustFrames = 30;
constexpr double kDustCx = 85, kDustFloor = 65;  // the weight's middle and the floor, in the dust's frame

enum class Lamp { off, green, amber, red };

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double ease_out(double t) { return 1 - std::pow(1 - clamp01(t), 2.2); }

// Iron lit from the top left: a vertical gradient with a lighter left.
void iron_fill(cairo_t* cr, double x, double y, double w, double h) {
  set_linear(cr, x, y, x + w * 0.35, y + h,
             {{0, mix(pal::iron_hi, pal::stone_lt, 0.35)}, {0.45, pal::iron}, {1, pal::iron_dk}});
}

// Red and dark stripes leaning to the right, clipped to the box.
enum class Stripes { red, yellow, glowing };
void hazard_stripes(cairo_t* cr, double x, double y, double w, double h, Stripes look) {
  const bool hot = look == Stripes::glowing;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  if (look == Stripes::glowing)
    set_linear(cr, 0, y, 0, y + h, {{0, pal::flame_core}, {0.4, pal::flame_yellow}, {1, pal::flame_orange}});
  else if (look == Stripes::yellow)
    set_linear(cr, 0, y, 0, y + h, {{0, pal::gold_hi}, {0.4, pal::flame_yellow}, {1, pal::gold_dk}});
  else
    set_linear(cr, 0, y, 0, y + h, {{0, pal::stop_hi}, {0.45, pal::stop}, {1, pal::stop_dk}});
  cairo_paint(cr);
  const double pitch = 8, band = 3.6;
  for (double sx = x - h - pitch; sx < x + w + pitch; sx += pitch) {
    cairo_new_path(cr);
    cairo_move_to(cr, sx, y + h);
    cairo_line_to(cr, sx + band, y + h);
    cairo_line_to(cr, sx + band + h, y);
    cairo_line_to(cr, sx + h, y);
    cairo_close_path(cr);
    set(cr, hot ? pal::ember_dk : pal::ink, hot ? 0.8 : 0.88);
    cairo_fill(cr);
  }
  // A lit upper edge and a shaded lower one: a band wrapped round a block.
  cairo_rectangle(cr, x, y, w, 1.2);
  set(cr, {1, 1, 1}, hot ? 0.55 : 0.35);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y + h - 1.3, w, 1.3);
  set(cr, pal::ink, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// The base
// ---------------------------------------------------------------------------

void signal_lamp(cairo_t* cr, double cx, double cy, Lamp look) {
  const double r = 4.3;
  // A lit lamp throws its light on the housing round it; the red one burns.
  if (look == Lamp::red)
    light_pool(cr, cx, cy, 13, 11, pal::flame_red, 0.75, CAIRO_OPERATOR_ADD);
  else if (look == Lamp::amber)
    light_pool(cr, cx, cy, 9, 8, pal::flame_orange, 0.4, CAIRO_OPERATOR_ADD);
  // Gold bezel.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r + 1.6, 0, 2 * M_PI);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r + 0.9, 0, 2 * M_PI);
  set_linear(cr, cx - r, cy - r, cx + r, cy + r, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  // The glass.
  Rgb hi{}, body{}, dk{};
  switch (look) {
    case Lamp::off: hi = pal::stone_lt, body = pal::stone_deep, dk = pal::shadow_deep; break;
    case Lamp::green: hi = pal::go_hi, body = pal::go, dk = pal::go_deep; break;
    case Lamp::amber: hi = pal::flame_core, body = pal::flame_yellow, dk = pal::flame_orange; break;
    case Lamp::red: hi = pal::flame_core, body = pal::flame_red, dk = pal::ember; break;
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set_radial2(cr, cx - 1.3, cy - 1.4, 0, cx, cy, r, {{0, hi}, {0.55, body}, {1, dk}});
  cairo_fill(cr);
  // Glint.
  cairo_new_path(cr);
  ellipse(cr, cx - 1.5, cy - 1.7, 1.3, 0.9);
  set(cr, {1, 1, 1}, look == Lamp::off ? 0.45 : 0.85);
  cairo_fill(cr);
}

// The winch drum behind its window, with the chain wound on it.
void winch_drum(cairo_t* cr) {
  const double x = 20, y = 8, w = 20, h = 11;
  cairo_new_path(cr);
  rounded_rect(cr, x - 1.2, y - 1.2, w + 2.4, h + 2.4, 2.6);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  cairo_new_path(cr);
  rounded_rect(cr, x, y, w, h, 1.8);
  set(cr, pal::shadow_deep);
  cairo_fill(cr);
  // Bronze drum, a cylinder lying across the window.
  cairo_new_path(cr);
  rounded_rect(cr, x + 1.5, y + 1.2, w - 3, h - 2.4, 1.6);
  set_linear(cr, 0, y + 1, 0, y + h - 1,
             {{0, pal::gold_lt}, {0.3, pal::gold}, {0.7, pal::gold_dk}, {1, pal::gold_deep}});
  cairo_fill(cr);
  // Wound chain: dark turns across the drum.
  for (double cx = x + 3.2; cx < x + w - 2; cx += 2.6) {
    cairo_new_path(cr);
    ellipse(cr, cx, y + h / 2, 0.9, h / 2 - 1.8);
    set(cr, pal::iron_dk, 0.85);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  // Flanges at the ends.
  for (double fx : {x + 1.5, x + w - 2.7}) {
    cairo_rectangle(cr, fx, y + 0.6, 1.2, h - 1.2);
    set(cr, pal::iron_hi);
    cairo_fill(cr);
  }
}

// A small cog turning the drum, on the right.
void side_cog(cairo_t* cr, double cx, double cy) {
  constexpr int teeth = 8;
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = M_PI * i / teeth, a1 = M_PI * (i + 1) / teeth;
    cairo_arc(cr, cx, cy, i % 2 == 0 ? 5.2 : 4.0, a0, a1);
  }
  cairo_close_path(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke_preserve(cr);
  set_linear(cr, cx - 5, cy - 5, cx + 5, cy + 5, {{0, pal::stone_hi}, {1, pal::stone_dk}});
  cairo_fill(cr);
  rivet(cr, cx, cy, 1.6, true);
}

void draw_base(cairo_t* cr, Lamp look) {
  // Mounting plate bolted to the ceiling.
  const Shape plate = rounded_rect_shape(0.5, 0.5, kBaseW - 1, 6.5, 1.5);
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, 0, 0, 0, 7, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  for (double bx : {4.5, kBaseW - 4.5}) rivet(cr, bx, 3.6, 1.7, false);

  // The housing.
  const Shape housing = [](cairo_t* q) {
    cairo_move_to(q, 4, 5);
    cairo_line_to(q, kBaseW - 4, 5);
    cairo_line_to(q, kBaseW - 3, 22);
    cairo_arc(q, kBaseW - 7, 22, 4, 0, M_PI / 2);
    cairo_line_to(q, 7, 26);
    cairo_arc(q, 7, 22, 4, M_PI / 2, M_PI);
    cairo_close_path(q);
  };
  soft_shadow(cr, housing, 1.0, 1.4, 1.2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  housing(cr);
  iron_fill(cr, 3, 5, kBaseW - 6, 21);
  cairo_fill(cr);
  grain(cr, 3, 5, kBaseW - 6, 21, 41, 0.08);
  bevel(cr, housing, 1.3, 0.9, pal::stone_hi, 0.55, pal::shadow_deep, 0.6);
  // Danger stripes along its lower edge.
  cairo_save(cr);
  clip_shape(cr, housing);
  hazard_stripes(cr, 0, 20.5, kBaseW, 6, Stripes::red);
  cairo_restore(cr);
  cairo_new_path(cr);
  housing(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  winch_drum(cr);
  side_cog(cr, 48.5, 12.5);
  signal_lamp(cr, 11, 13, look);

  // The collar the weight's rod comes out of.
  const Shape collar = rounded_rect_shape(22, 23.5, 16, 6, 2.2);
  cairo_new_path(cr);
  collar(cr);
  set_linear(cr, 0, 23.5, 0, 29.5, {{0, pal::stone_hi}, {0.5, pal::stone}, {1, pal::stone_deep}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, 30, 27.6, 4.2, 1.3);
  set(cr, pal::shadow_deep);
  cairo_fill(cr);
  for (double cx : {24.8, 35.2}) rivet(cr, cx, 26.2, 1.0, true);
}

// ---------------------------------------------------------------------------
// The weight
// ---------------------------------------------------------------------------

// The weight in its own frame: ring, rod and shoulder on top, the block,
// and the steel crushing face at the bottom.
void weight_outline(cairo_t* q) {
  const double c = kWeightOx;
  cairo_move_to(q, c - 11, 21);
  cairo_line_to(q, c + 11, 21);
  cairo_line_to(q, kWeightW - 1, 29);
  cairo_line_to(q, kWeightW - 1, 54);
  cairo_line_to(q, kWeightW - 0.5, 54);
  cairo_line_to(q, kWeightW - 0.5, kWeightH - 2);
  cairo_arc(q, kWeightW - 2.5, kWeightH - 2, 2, 0, M_PI / 2);
  cairo_line_to(q, 2.5, kWeightH);
  cairo_arc(q, 2.5, kWeightH - 2, 2, M_PI / 2, M_PI);
  cairo_line_to(q, 0.5, 54);
  cairo_line_to(q, 1, 54);
  cairo_line_to(q, 1, 29);
  cairo_close_path(q);
}

void draw_weight(cairo_t* cr, bool hot) {
  const double c = kWeightOx;
  // Ring and rod.
  cairo_new_path(cr);
  cairo_arc(cr, c, 6, 4.1, 0, 2 * M_PI);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 3.4);
  cairo_stroke_preserve(cr);
  set_linear(cr, c - 5, 1, c + 5, 11, {{0, pal::stone_hi}, {0.5, pal::stone}, {1, pal::stone_deep}});
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  const Shape rod = rounded_rect_shape(c - 2.6, 9.5, 5.2, 13, 1.2);
  cairo_new_path(cr);
  rod(cr);
  set_linear(cr, c - 2.6, 0, c + 2.6, 0, {{0, pal::stone_hi}, {0.45, pal::stone}, {1, pal::stone_deep}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);

  // The block.
  // Painted danger red over iron.
  cairo_new_path(cr);
  weight_outline(cr);
  set_linear(cr, 0, 21, kWeightW * 0.4, kWeightH, {{0, pal::stop}, {0.5, pal::cloth}, {1, pal::stop_deep}});
  cairo_fill(cr);
  grain(cr, 0, 21, kWeightW, kWeightH - 21, 43, 0.09);
  cairo_save(cr);
  clip_shape(cr, weight_outline);
  // Shoulder lit from above.
  cairo_new_path(cr);
  cairo_move_to(cr, c - 11, 21);
  cairo_line_to(cr, c + 11, 21);
  cairo_line_to(cr, kWeightW - 1, 29);
  cairo_line_to(cr, 1, 29);
  cairo_close_path(cr);
  set_linear(cr, 0, 21, 0, 29, {{0, pal::stop_hi}, {1, pal::stop}});
  cairo_fill(cr);
  cairo_move_to(cr, 1, 29);
  cairo_line_to(cr, kWeightW - 1, 29);
  set(cr, pal::ink_cool, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The danger band round the middle.
  hazard_stripes(cr, 0, 33, kWeightW, 12, hot ? Stripes::glowing : Stripes::yellow);
  // The steel crushing face.
  cairo_rectangle(cr, 0, 54, kWeightW, kWeightH - 54);
  set_linear(cr, 0, 54, 0, kWeightH,
             {{0, pal::stone_hi}, {0.35, pal::stone_lt}, {0.8, pal::stone_dk}, {1, pal::stone_deep}});
  cairo_fill(cr);
  cairo_move_to(cr, 0, 54);
  cairo_line_to(cr, kWeightW, 54);
  set(cr, pal::ink_cool, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (hot) {
    // The face glows as it comes down.
    cairo_rectangle(cr, 0, kWeightH - 5, kWeightW, 5);
    set_linear(cr, 0, kWeightH - 5, 0, kWeightH,
               {{0, pal::flame_orange, 0}, {0.6, pal::flame_orange, 0.75}, {1, pal::flame_yellow, 0.95}});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  bevel(cr, weight_outline, 1.5, 1.0, pal::stop_hi, 0.7, pal::shadow_deep, 0.65);
  if (hot) inner_glow(cr, weight_outline, 0, 0, 2.6, pal::flame_yellow, 0.95);
  // Rivets on the block, clear of the stripes.
  for (double rx : {5.0, kWeightW - 5.0}) {
    rivet(cr, rx, 49.5, 1.5, true);
    rivet(cr, rx, 29 + 1.9, 1.2, true);
  }
  // A skull plate in the band: no mistaking what it is for.
  const double sx = c, sy = 39;
  cairo_new_path(cr);
  cairo_arc(cr, sx, sy, 7.2, 0, 2 * M_PI);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, sx, sy, 6.1, 0, 2 * M_PI);
  set_radial2(cr, sx - 2, sy - 2, 0, sx, sy, 6.1, {{0, pal::parch_hi}, {0.7, pal::parch}, {1, pal::parch_dk}});
  cairo_fill(cr);
  // Cranium and jaw.
  cairo_new_path(cr);
  cairo_arc(cr, sx, sy - 0.8, 3.6, M_PI * 0.9, M_PI * 2.1);
  cairo_line_to(cr, sx + 2.2, sy + 3.6);
  cairo_line_to(cr, sx - 2.2, sy + 3.6);
  cairo_close_path(cr);
  set(cr, pal::ink);
  cairo_fill(cr);
  for (double ex : {sx - 1.5, sx + 1.5}) {
    cairo_new_path(cr);
    cairo_arc(cr, ex, sy - 0.6, 1.1, 0, 2 * M_PI);
    set(cr, hot ? pal::flame_yellow : pal::parch, 1);
    cairo_fill(cr);
  }
  for (double tx : {sx - 1, sx + 1}) {
    cairo_rectangle(cr, tx - 0.35, sy + 2.2, 0.7, 1.4);
    set(cr, pal::parch);
    cairo_fill(cr);
  }
  // Outline last, crisp over everything.
  cairo_new_path(cr);
  weight_outline(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// The chain
// ---------------------------------------------------------------------------

// One piece: a link seen face on and the next seen edge on, which goes
// through the ring (or link) below.
void draw_chain_piece(cairo_t* cr, int f) {
  const double c = kChainOx;
  cairo_new_path(cr);
  ellipse(cr, c, 6.6, 3.3, 5.6);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  set_linear(cr, c - 4, 0, c + 4, 13, {{0, pal::stone_hi}, {0.5, pal::stone}, {1, pal::stone_deep}});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  const Shape edge = rounded_rect_shape(c - 1.5, 10.5, 3, kChainH - 11, 1.4);
  cairo_new_path(cr);
  edge(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  set_linear(cr, c - 1.5, 0, c + 1.5, 0, {{0, pal::stone_hi}, {1, pal::stone_dk}});
  cairo_fill(cr);
  // A glint, a little higher on the upper piece.
  cairo_new_path(cr);
  cairo_arc(cr, c - 2.3, f == 0 ? 4.2 : 4.8, 0.7, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// The dust of the crash
// ---------------------------------------------------------------------------

void dust_puff(cairo_t* cr, double cx, double cy, double r, double a) {
  if (r <= 0.5 || a <= 0.01) return;
  const Rgb light = hex(0xf6eedf), mid = hex(0xdccbb0), dark = hex(0xa8927a);
  set_linear(cr, cx - r * 0.4, cy - r, cx + r * 0.3, cy + r, {{0, light}, {0.55, mid}, {1, dark}});
  cairo_pattern_t* edge = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, a);
  cairo_pattern_add_color_stop_rgba(edge, 0.55, 0, 0, 0, a);
  cairo_pattern_add_color_stop_rgba(edge, 0.8, 0, 0, 0, a * 0.55);
  cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0);
  cairo_mask(cr, edge);
  cairo_pattern_destroy(edge);
}

// Made as the crash begins, it stays clear until the weight lands (frame 6),
// then bursts out sideways along the floor and thins away before the frame's
// edge.
constexpr int kImpactFrame = 6;
void draw_dust(cairo_t* cr, int f) {
  auto room = [](double x, double y) { return std::min({x, kDustW - x, y, kDustH - y}); };
  cairo_push_group(cr);
  if (f >= kImpactFrame) {
    const double k = (f - kImpactFrame) / double(kDustFrames - 1 - kImpactFrame);
    const double out = ease_out(k * 1.5);
    const double fade = k < 0.2 ? 1 : std::pow(1 - (k - 0.2) / 0.8, 1.3);
    Rng rng(92);
    struct Puff {
      double x0, dx, r0, grow, rise, a;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < 20; ++i) {
      // Big puffs at the weight's feet, smaller ones thrown further out.
      const double m = std::pow(rng.range(0.0, 1.0), 0.75);
      const double r0 = (11.5 - 7 * m) * rng.range(0.8, 1.2);
      const double grow = rng.range(0.45, 0.9), rise = (1.3 - m) * rng.range(3, 10), a = rng.range(0.65, 0.95);
      for (int side : {-1, 1}) {
        const double u = m * rng.range(0.9, 1.1);
        puffs.push_back(
            {side * (16 + u * 10), side * u * 62 * rng.range(0.85, 1.15), r0 * rng.range(0.9, 1.1), grow, rise, a});
      }
    }
    std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.r0 > b.r0; });
    for (const Puff& p : puffs) {
      const double x = kDustCx + p.x0 + p.dx * out;
      double r = p.r0 * (0.6 + p.grow * out);
      const double y = kDustFloor - r * 0.55 - p.rise * out;
      r = std::min(r, room(x, y) - 1);
      dust_puff(cr, x, y, r, p.a * fade);
    }
    // Stone chips thrown high out of the cloud in the first frames.
    if (f < kImpactFrame + 8) {
      const double t = (f - kImpactFrame + 1) / 8.0;
      Rng chips(93);
      for (int i = 0; i < 8; ++i) {
        const double side = i % 2 == 0 ? -1 : 1;
        const double vx = chips.range(30, 58), vy = chips.range(40, 60), r = chips.range(1.2, 1.9);
        const double x = kDustCx + side * (24 + vx * t), y = kDustFloor - 6 - vy * t + 55 * t * t;
        if (room(x, y) < r + 1) continue;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        set(cr, pal::stone_lt, 1 - t * 0.5);
        cairo_fill_preserve(cr);
        set(cr, pal::ink_cool, 0.7 * (1 - t * 0.5));
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
      }
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.92);
}

const RegisterArt reg_base{ArtDef{"spr_dropweight", 4, kBaseW, kBaseH, 0, 0, [](cairo_t* cr, int f) {
                                    static constexpr Lamp kLooks[4] = {Lamp::off, Lamp::green, Lamp::amber, Lamp::red};
                                    draw_base(cr, kLooks[f]);
                                  }}};
// The block is solid through and through: it is a wall to dragons.
const RegisterArt reg_weight{ArtDef{"spr_dropweight_weight",
                                    2,
                                    kWeightW,
                                    kWeightH,
                                    kWeightOx,
                                    0,
                                    [](cairo_t* cr, int f) { draw_weight(cr, f == 1); },
                                    {Area{2, 30, kWeightW - 4, kWeightH - 31}},
                                    {Area{0, 0, 12, 18}, Area{kWeightW - 12, 0, 12, 18}}}};
const RegisterArt reg_chain{ArtDef{"spr_dropweight_chain", 2, kChainW, kChainH, kChainOx, 0, draw_chain_piece}};
const RegisterArt reg_dust{ArtDef{"spr_dropweight_smoke", kDustFrames, kDustW, kDustH, 0, 0, draw_dust}};

}  // namespace
}  // namespace artgen
