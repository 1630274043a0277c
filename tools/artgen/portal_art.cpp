// Ways in and out of a level: two exit doorways, each split into the
// doorway itself (its alpha is collision), the light behind the dragons and
// the near pillar in front of them; and the two spawn points.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "figures.h"
#include "masonry.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

// ---------------------------------------------------------------------------
// Exits. One picture in exit coordinates is split three ways: the collision
// shape (back wall, lintel, floor), everything else behind the dragons, and
// the near pillar drawn over them from y = kFrontY down.
// ---------------------------------------------------------------------------

constexpr double kExitW = 120, kExitH = 110;
// Edges of the hollow space dragons walk through: x from 25 and y from 25 to 95. It has no wall on
// the right, where it runs on to the picture's edge at x = 120. mask_region, the clip in
// draw_exit_part and the two area lists below are built from these values, so they move together.
constexpr double kWallX = 25, kLintelY = 25, kFloorY = 95;
// kFrontY + kFrontH must equal kExitH (45 + 65 = 110): the front picture is the lower part of the
// same drawing, shifted up by kFrontY.
constexpr double kFrontY = 45, kFrontH = 65;
// The pillar stands inside the hollow, so although it is drawn as stone it belongs to no collision
// part and dragons pass behind it.
constexpr double kJambX = 95;  // near pillar: x 95..120

// Listed from the centre of the light outwards. doorway_light uses them in this order as gradient
// stops.
const Rgb kGlowCore = hex(0xfffbe0), kGlowHi = hex(0xffe78a), kGlowMid = hex(0xffb648), kGlowEdge = hex(0xc8661e),
          kGlowDeep = hex(0x7a3412);

// Appends three rectangles that meet without overlapping: the left wall at full height, the lintel
// and the floor band. It neither starts a new path nor clips, so a caller must arrive with an
// empty path and then add to it or clip it as needed.
void mask_region(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kWallX, kExitH);
  cairo_rectangle(cr, kWallX, 0, kExitW - kWallX, kLintelY);
  cairo_rectangle(cr, kWallX, kFloorY, kExitW - kWallX, kExitH - kFloorY);
}

// The light of the way out: bright at the far end, rays, floating motes.
void doorway_light(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t seed) {
  // The light's centre sits 6 left of the middle and 18 above the floor. For an opening from x 25
  // to 95 with its floor at 95 that is (54, 77). Rays, steps and the white pool are all placed
  // from this point.
  const double cx = (x0 + x1) / 2 - 6, cy = y1 - 18;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  set_radial(cr, cx, cy, 0, 70, {{0, kGlowCore}, {0.22, kGlowHi}, {0.5, kGlowMid}, {0.8, kGlowEdge}, {1, kGlowDeep}});
  cairo_fill(cr);
  // Rays fanning out from the far end of the passage.
  cairo_save(cr);
  // The rays are 90 long but the top of the opening is at most 67 above the centre, so without
  // this clip they would run over the surrounding stone.
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  // One generator serves both the rays and the motes further down. Adding or removing a draw in
  // the ray loop therefore also moves the motes.
  Rng rng(seed);
  for (int i = 0; i < 7; ++i) {
    // Cairo's y axis points down, so negative angles aim upwards. Each ray gets its own seventh of
    // the fan, and the 0.2..0.8 jitter keeps its middle inside that share. The first lies between
    // about 19 and 32 degrees above the horizontal on the right, the last equally low on the left.
    const double a = -M_PI * (0.08 + 0.84 * (i + rng.range(0.2, 0.8)) / 7);
    const double spread = rng.range(0.05, 0.1);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a - spread) * 90, cy + std::sin(a - spread) * 90);
    cairo_line_to(cr, cx + std::cos(a + spread) * 90, cy + std::sin(a + spread) * 90);
    cairo_close_path(cr);
    // The ray is fully transparent at radius 80, short of the triangle's straight far edge at
    // about 89.6, so no cut end shows.
    set_radial(cr, cx, cy, 0, 80, {{0, kGlowCore, 0.55}, {1, kGlowCore, 0}});
    cairo_fill(cr);
  }
  // Far steps rising into the light.
  for (int i = 0; i < 3; ++i) {
    // Steps get narrower and fainter as they climb: with the floor at 95 they lie at y 91, 86 and
    // 81, with half widths 26, 19 and 12, closing in on the light's centre.
    const double y = y1 - 4 - i * 5, hw = 26 - i * 7;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - hw, y);
    cairo_line_to(cr, cx + hw, y);
    set(cr, kGlowEdge, 0.45 - i * 0.1);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // Painted after the rays and steps so the white pool washes over them and the far end looks too
  // bright to make out.
  light_pool(cr, cx, cy, 26, 22, {1, 1, 1}, 0.7);
  for (int i = 0; i < 9; ++i) {
    // The margins keep mote centres 5 units from the sides and top and 8 above the floor, clear of
    // the frame.
    const double x = rng.range(x0 + 5, x1 - 5), y = rng.range(y0 + 5, y1 - 8);
    sparkle(cr, x, y, rng.range(1.5, 3.2), rng.range(0.5, 0.9));
  }
  cairo_restore(cr);
}

// Stone threshold slab along the whole bottom: a lit step dragons walk onto.
void threshold(cairo_t* cr, const StoneLook& k, Rgb top_glow, bool noble) {
  // The ink fills the full band first because the slab has rounded corners and starts 0.8 lower.
  // The band thus stays opaque, which matters where alpha is collision, and a dark line remains
  // along the top. The rectangle joins whatever path is current, so callers must leave none
  // behind.
  cairo_rectangle(cr, 0, kFloorY, kExitW, kExitH - kFloorY);
  set(cr, k.ink);
  cairo_fill(cr);
  const Shape slab = rounded_rect_shape(0, kFloorY + 0.8, kExitW, kExitH - kFloorY - 0.8, 1.5);
  cairo_new_path(cr);
  slab(cr);
  set_linear(cr, 0, kFloorY, 0, kExitH, {{0, k.hi}, {0.3, k.lt}, {0.55, k.body}, {1, k.dk}});
  cairo_fill(cr);
  // Light falling out of the doorway onto the step.
  cairo_save(cr);
  clip_shape(cr, slab);
  light_pool(cr, 58, kFloorY + 2, 56, 14, top_glow, 0.85);
  // Two joints split the 120-wide slab into pieces of 38, 44 and 38. They start 5 below the floor
  // line, leaving the lit front edge unbroken.
  for (double x : {38.0, 82.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, kFloorY + 5);
    cairo_line_to(cr, x, kExitH);
    set(cr, k.ink, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  bevel(cr, slab, 1.3, 0.7, k.hi, 0.7, k.ink, 0.5);
  cairo_rectangle(cr, 0, kFloorY + 4.5, kExitW, 1.0);
  set(cr, noble ? pal::gold_lt : k.hi, noble ? 0.9 : 0.6);
  cairo_fill(cr);
  // Drawn last because the light pool and the bevel both brighten the top edge. This puts back the
  // dark line that separates the floor from the doorway.
  cairo_rectangle(cr, 0, kFloorY, kExitW, 0.9);
  set(cr, k.ink, 0.9);
  cairo_fill(cr);
}

// A pillar of stacked quoins between y0 and y1.
void quoin_pillar(cairo_t* cr, double x, double w, double y0, double y1, const StoneLook& k, uint32_t seed) {
  // Fills the whole pillar with mortar, then lays stones inset by half a joint on each side, so
  // the mortar left showing forms the joints.
  cairo_rectangle(cr, x, y0, w, y1 - y0);
  set(cr, k.mortar);
  cairo_fill(cr);
  const double step = 17.5;
  int i = 0;
  // The last stone is cut to fit. A height of 70 gives four full stones, while 50 gives 17.5, 17.5
  // and 15. A remainder of half a unit or less is left as mortar, since a stone that thin would
  // have no room for its joints.
  for (double y = y0; y < y1 - 0.5; y += step, ++i) {
    const double h = std::min(step, y1 - y);
    dressed_stone(cr, x + k.joint / 2, y + k.joint / 2, w - k.joint, h - k.joint, course_tone(k, seed, i, 0.1), k,
                  seed + uint32_t(i));
  }
}

// --- Design 1: stone arch with a golden glow ------------------------------

constexpr double kArchCx = 60, kArchCy = kFrontY, kArchR = 35, kRing = 12;

// Paints the complete picture apart from the near pillar, from back to front: wall, light,
// lantern, arch stones, threshold. The arch rises to y = 10, above kLintelY, so draw_exit_part
// puts the top of the glowing opening into the collision picture and the rest into the glow
// picture.
void exit1_back(cairo_t* cr) {
  const StoneLook& k = kDungeonStone;
  // Wall stones behind everything, so the collision parts are fully opaque.
  cairo_save(cr);
  mask_region(cr);
  // Adds the wall above the near pillar (x 95..120, y 25..45) to the clip. The front picture
  // starts at y = 45, so this piece has to be painted here, though it lies in the hollow and ends
  // up in the glow picture.
  cairo_rectangle(cr, kJambX, kLintelY, kExitW - kJambX, kFrontY - kLintelY);
  cairo_clip(cr);
  set(cr, k.mortar);
  cairo_paint(cr);
  stone_course(cr, 0, 25, kExitW, {8, 50, 88}, k, 31, 0.05);
  quoin_pillar(cr, 0, kWallX, kLintelY, kFloorY, k, 33);
  cairo_rectangle(cr, kJambX, kLintelY, kExitW - kJambX, kFrontY - kLintelY);
  set(cr, k.mortar);
  cairo_fill(cr);
  dressed_stone(cr, kJambX + 1, kLintelY + 1, kExitW - kJambX - 2, kFrontY - kLintelY - 2, course_tone(k, 34, 0, 0.1),
                k, 35);
  cairo_restore(cr);

  // The opening, arched at the top.
  auto opening = [](cairo_t* q) {
    cairo_move_to(q, kWallX, kFloorY);
    cairo_line_to(q, kWallX, kArchCy);
    // From pi to 2 pi the arc passes over the top, because y points down. Centre 60 and radius 35
    // make it start at x = 25 and end at x = 95, exactly on the two straight sides. Changing
    // kArchCx, kArchR, kWallX or kJambX alone would put a step in the outline.
    cairo_arc(q, kArchCx, kArchCy, kArchR, M_PI, 2 * M_PI);
    cairo_line_to(q, kJambX, kFloorY);
    cairo_close_path(q);
  };
  cairo_save(cr);
  clip_shape(cr, opening);
  // doorway_light fills a plain box reaching up to the crown. The clip set just before gives it
  // the arched shape.
  doorway_light(cr, kWallX, kArchCy - kArchR, kJambX, kFloorY, 41);
  inner_glow(cr, opening, 0, 5, 4, kGlowDeep, 0.75);
  // A small lantern hangs from the crown, well above the dragons' heads.
  draw_chain(cr, kArchCx, kArchCy - kArchR, kArchCx, kArchCy - kArchR + 14, 0, 5);
  cairo_restore(cr);
  {
    // (60, 24) is the point where the chain ends. The lantern is built after the clip is lifted,
    // in the order glow, glass, flame, bars, then cap and base, which cover both ends of the bars.
    const double lx = kArchCx, ly = kArchCy - kArchR + 14;
    light_pool(cr, lx, ly + 8, 22, 18, kGlowHi, 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, lx - 6, ly + 3);
    cairo_line_to(cr, lx + 6, ly + 3);
    cairo_line_to(cr, lx + 5, ly + 15);
    cairo_line_to(cr, lx - 5, ly + 15);
    cairo_close_path(cr);
    set_linear(cr, 0, ly + 3, 0, ly + 15, {{0, kGlowCore}, {1, kGlowHi}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    draw_flame(cr, lx, ly + 13, 5, 8, 3);
    for (double dx : {-2.5, 2.5}) {
      cairo_move_to(cr, lx + dx, ly + 3);
      cairo_line_to(cr, lx + dx * 0.9, ly + 15);
    }
    set(cr, pal::iron_dk);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_new_path(cr);
    rounded_rect(cr, lx - 7.5, ly, 15, 3.5, 1.2);
    rounded_rect(cr, lx - 6.5, ly + 14.5, 13, 3, 1.2);
    set(cr, pal::iron);
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }

  // Voussoirs round the arch, with a keystone at the crown.
  const int n = 9;
  // Nine is odd, so one stone sits exactly at the crown: i = 4 covers 260 to 280 degrees. With an
  // even count a joint would fall there and n / 2 would pick a stone to its right.
  for (int i = 0; i < n; ++i) {
    const bool key = i == n / 2;
    const double gap = 0.02;
    const double a0 = M_PI + M_PI * i / n + gap, a1 = M_PI + M_PI * (i + 1) / n - gap;
    // The keystone reaches 3 further into the opening and 6 further out than its neighbours,
    // giving radii 32 and 53 instead of 35 and 47.
    const double ri = kArchR - (key ? 3 : 0), ro = kArchR + kRing + (key ? 6 : 0);
    auto wedge = [=](cairo_t* q) {
      // Without a new sub-path, cairo would draw a line from any current point to the start of the
      // arc. The outer arc runs forward and the inner one back, so closing the path gives a curved
      // wedge.
      cairo_new_sub_path(q);
      // Widening the keystone by 0.04 at its outer corners makes it flare upwards. That is just
      // the width of the joint, 0.02 from each stone, so the flare meets its neighbours' edges
      // without covering them.
      cairo_arc(q, kArchCx, kArchCy, ro, a0 - (key ? 0.04 : 0), a1 + (key ? 0.04 : 0));
      cairo_arc_negative(q, kArchCx, kArchCy, ri, a1, a0);
      cairo_close_path(q);
    };
    soft_shadow(cr, wedge, 1.5, 2.5, 2, pal::shadow_deep, 0.5);
    const Rgb c = key ? mix(k.body, k.lt, 0.7) : course_tone(k, 37, i, 0.2);
    cairo_new_path(cr);
    wedge(cr);
    // The gradient spans the whole arch, not the single stone, so stones on the left come out
    // lighter than those on the right and the ring reads as lit from one side.
    set_linear(cr, kArchCx - ro, kArchCy - ro, kArchCx + ro, kArchCy,
               {{0, mix(c, k.hi, 0.3)}, {1, mix(c, k.deep, 0.35)}});
    cairo_fill_preserve(cr);
    set(cr, k.ink, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    bevel(cr, wedge, 1.6, 0.8, k.hi, 0.65, k.ink, 0.5);
    // Warm light from the doorway catching the inner face.
    cairo_save(cr);
    clip_shape(cr, wedge);
    // The pool's centre is 8 below the arch's centre and its radii barely exceed the opening's, so
    // the lower stones catch the light on their inner edge while the crown stays nearly unlit.
    light_pool(cr, kArchCx, kArchCy + 8, kArchR + 4, kArchR + 2, pal::torch_glow, 0.35);
    cairo_restore(cr);
  }
  // Keystone rune glowing with the same light.
  {
    const double ky = kArchCy - kArchR - kRing * 0.55;
    light_pool(cr, kArchCx, ky, 9, 9, kGlowHi, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, kArchCx, ky - 4);
    cairo_line_to(cr, kArchCx + 3.2, ky);
    cairo_line_to(cr, kArchCx, ky + 4);
    cairo_line_to(cr, kArchCx - 3.2, ky);
    cairo_close_path(cr);
    set(cr, kGlowCore);
    cairo_fill_preserve(cr);
    set(cr, kGlowEdge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Soft warm light on the wall round the doorway.
  cairo_save(cr);
  // This additive light is held to the collision region so that it warms the stone without
  // bleaching the doorway. When the glow picture is drawn, the outer clip is the opposite region,
  // so nothing of it remains.
  mask_region(cr);
  cairo_clip(cr);
  light_pool(cr, kArchCx, kFloorY - 20, 75, 70, pal::torch_light, 0.22, CAIRO_OPERATOR_ADD);
  cairo_restore(cr);
  // The threshold comes last so that it covers the lower ends of the wall and the opening, along
  // with the additive light that fell on the floor band.
  threshold(cr, k, kGlowHi, false);
}

// The near jamb: quoins from under the arch down to the floor.
void exit1_jamb(cairo_t* cr) {
  // Works in the same coordinates as the back picture; draw_exit_front does the shifting. The
  // shadow is thrown 3 to the left, into the doorway, and the pillar then covers the part beneath
  // itself.
  const StoneLook& k = kDungeonStone;
  soft_shadow(cr, rounded_rect_shape(kJambX, kFrontY, kExitW - kJambX, kFloorY - kFrontY, 2), -3, 0, 3,
              pal::shadow_deep, 0.5);
  quoin_pillar(cr, kJambX, kExitW - kJambX, kFrontY, kFloorY, k, 36);
  // The doorway's light on its inner side.
  cairo_save(cr);
  // The clip keeps the additive light on the pillar. Outside it the front picture is mostly
  // transparent, and the light would show there as a coloured patch over the dragons.
  cairo_rectangle(cr, kJambX, kFrontY, kExitW - kJambX, kFloorY - kFrontY);
  cairo_clip(cr);
  light_pool(cr, kJambX - 4, kFloorY - 25, 14, 40, pal::torch_glow, 0.45, CAIRO_OPERATOR_ADD);
  cairo_restore(cr);
  // Pillar foot on the threshold.
  const Shape foot = rounded_rect_shape(kJambX - 2, kFloorY - 4, kExitW - kJambX + 2, 8, 2);
  // The foot reaches from 4 above the floor line to 4 below it and 2 into the doorway, so it hides
  // the pillar's bottom edge and seats it on the slab.
  cairo_new_path(cr);
  foot(cr);
  set_linear(cr, 0, kFloorY - 4, 0, kFloorY + 4, {{0, k.hi}, {0.5, k.lt}, {1, k.dk}});
  cairo_fill_preserve(cr);
  set(cr, k.ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A little sign: a gold plate with an arrow into the doorway.
  const double sx = kJambX + 12.5, sy = kFrontY + 22;
  const Shape plate = rounded_rect_shape(sx - 9, sy - 7, 18, 14, 3);
  soft_shadow(cr, plate, 1, 1.5, 1.2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, sx - 9, sy - 7, sx + 9, sy + 7, {{0, pal::gold_hi}, {0.4, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Shaft and head are two sub-paths stroked together. The point is at sx - 4.5, so the arrow aims
  // left, towards the opening.
  cairo_move_to(cr, sx + 5, sy);
  cairo_line_to(cr, sx - 4, sy);
  cairo_move_to(cr, sx - 0.5, sy - 3.8);
  cairo_line_to(cr, sx - 4.5, sy);
  cairo_line_to(cr, sx - 0.5, sy + 3.8);
  set(cr, pal::gold_deep);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// --- Design 2: gilded noble door --------------------------------------------

void gilded_edge(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  // gold_band works along a shape's outline, so an open path of two points is enough to get a
  // straight strip of trim.
  gold_band(
      cr,
      [=](cairo_t* q) {
        cairo_move_to(q, x0, y0);
        cairo_line_to(q, x1, y1);
      },
      w);
}

// Velvet curtain tied back at one side of the doorway.
void curtain(cairo_t* cr, double x_edge, int side, double top, double tie_y, double bottom) {
  // side must be 1 for a curtain on the left edge or -1 for one on the right. It multiplies the
  // horizontal offsets, so one outline serves both. From x = 25 the cloth is 21 wide at the top
  // (to 46), 4 at the tie (29) and 11 at the hem (36); from x = 95 the same widths run leftwards.
  const double w = 15;
  const double xo = x_edge, xi = x_edge + side * w;
  auto path = [=](cairo_t* q) {
    cairo_move_to(q, xo, top);
    cairo_line_to(q, xi + side * 6, top);
    cairo_curve_to(q, xi, top + 12, xo + side * 5, tie_y - 6, xo + side * 4, tie_y);
    cairo_curve_to(q, xo + side * 7, tie_y + 10, xo + side * 9, bottom - 8, xo + side * 11, bottom);
    cairo_line_to(q, xo, bottom);
    cairo_close_path(q);
  };
  soft_shadow(cr, path, side * 2, 2, 2, pal::shadow_deep, 0.45);
  cairo_new_path(cr);
  path(cr);
  set_linear(cr, xo, 0, xi + side * 6, 0,
             {{0, pal::cloth_dk},
              {0.3, pal::cloth},
              {0.5, mix(pal::cloth, pal::flame_yellow, 0.2)},
              {0.7, pal::cloth},
              {1, pal::cloth_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Gold tie-back cord.
  cairo_new_path(cr);
  cairo_move_to(cr, xo, tie_y - 1);
  cairo_line_to(cr, xo + side * 7, tie_y + 1);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The path is kept so that the narrower gold stroke follows the same line. Widths of 3.2 and 1.8
  // leave a dark rim of 0.7 on either side.
  cairo_stroke_preserve(cr);
  set(cr, pal::gold_lt);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  rivet(cr, xo + side * 8, tie_y + 2, 1.8);
}

// Faceted ruby in a gold setting.
void gem(cairo_t* cr, double cx, double cy, double r, Rgb hi, Rgb body, Rgb dk) {
  // Built up from the glow, a gold disc 2.2 wider than the stone, the stone itself, a paler flat
  // top and a glint. Callers choose the colours: exit2_back passes reds, exit2_jamb a smaller
  // green set.
  light_pool(cr, cx, cy, r * 2.2, r * 2.2, hi, 0.5);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r + 2.2, 0, 2 * M_PI);
  set_linear(cr, cx - r, cy - r, cx + r, cy + r, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_deep}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees turns the octagon so that flat sides, not corners, face up, down,
    // left and right. The first line_to on an empty path acts as a move_to.
    const double a = M_PI / 8 + i * M_PI / 4;
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
  set_radial2(cr, cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r, {{0, hi}, {0.5, body}, {1, dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink, 0.9);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The same octagon at half size, with matching angles, so its edges run parallel to the outer
  // ones and read as the cut top of the stone.
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 8 + i * M_PI / 4;
    cairo_line_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
  }
  cairo_close_path(cr);
  set(cr, hi, 0.5);
  cairo_fill(cr);
  sparkle(cr, cx - r * 0.35, cy - r * 0.4, r * 0.7, 0.95);
}

// Small swallowtailed pennant hanging from a gold rod.
void pennant(cairo_t* cr, double cx, double top, double w, double h) {
  // With the values exit2_back passes, the cloth spans x 53..67 and its tips hang at y = 45.5,
  // with the notch a quarter of the height higher at 40.5. It starts 2 below the top so that the
  // rod, 3 thick and drawn last, hides its upper edge.
  const double x0 = cx - w / 2, x1 = cx + w / 2, by = top + h;
  auto cloth = [=](cairo_t* q) {
    cairo_move_to(q, x0, top + 2);
    cairo_line_to(q, x1, top + 2);
    cairo_line_to(q, x1, by);
    cairo_line_to(q, cx, by - h * 0.25);
    cairo_line_to(q, x0, by);
    cairo_close_path(q);
  };
  soft_shadow(cr, cloth, 1.5, 2, 1.5, pal::shadow_deep, 0.5);
  cairo_new_path(cr);
  cloth(cr);
  set_linear(cr, x0, 0, x1, 0,
             {{0, pal::cloth_teal_dk},
              {0.35, pal::cloth_teal},
              {0.6, mix(pal::cloth_teal, {1, 1, 1}, 0.15)},
              {1, pal::cloth_teal_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 2.5, top + 4);
  cairo_line_to(cr, x0 + 2.5, by - 3.5);
  cairo_line_to(cr, cx, by - h * 0.25 - 2.5);
  cairo_line_to(cr, x1 - 2.5, by - 3.5);
  cairo_line_to(cr, x1 - 2.5, top + 4);
  set(cr, pal::gold_lt);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Gold star.
  const double sy = top + h * 0.42, r = w * 0.24;
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between the full radius and 0.45 of it, giving five
    // points. Starting at -pi/2 puts the first point at the top.
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    cairo_line_to(cr, cx + std::cos(a) * rr, sy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  set(cr, pal::gold_lt);
  cairo_fill_preserve(cr);
  set(cr, pal::gold_deep);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_new_path(cr);
  rounded_rect(cr, x0 - 3, top, w + 6, 3, 1.5);
  set_linear(cr, 0, top, 0, top + 3, {{0, pal::gold_hi}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// Follows the same plan as exit1_back with a square opening that starts at kLintelY, so here the
// light stays out of the lintel band. Curtains go on before the corbels and the gold frame, which
// then cover their top and outer edges.
void exit2_back(cairo_t* cr) {
  const StoneLook& k = kNobleStone;
  cairo_save(cr);
  mask_region(cr);
  cairo_rectangle(cr, kJambX, kLintelY, kExitW - kJambX, kFrontY - kLintelY);
  cairo_clip(cr);
  set(cr, k.mortar);
  cairo_paint(cr);
  quoin_pillar(cr, 0, kWallX, kLintelY, kFloorY, k, 53);
  // The pillar is drawn 5 past the clip's end at y = 45, so its second stone is cut off there
  // instead of finishing in an edge and a joint just where the front pilaster takes over.
  quoin_pillar(cr, kJambX, kExitW - kJambX, kLintelY, kFrontY + 5, k, 54);
  cairo_restore(cr);
  // Entablature: a marble beam with a gold cornice line.
  const Shape beam = rounded_rect_shape(0, 0, kExitW, kLintelY, 0.1);
  cairo_new_path(cr);
  beam(cr);
  set_linear(cr, 0, 0, 0, kLintelY, {{0, k.hi}, {0.25, k.lt}, {0.7, k.body}, {1, k.dk}});
  cairo_fill(cr);
  cairo_save(cr);
  clip_shape(cr, beam);
  // Carved fluting either side of the crest.
  for (double x = 6; x < kExitW - 4; x += 6) {
    // Leaves room for the crest. Grooves would fall at 6, 12 and so on up to 114; those from 48 to
    // 72 are dropped, while 42 and 78, exactly 18 away, stay. That makes seven on each side.
    if (std::fabs(x - 60) < 18) continue;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 9);
    cairo_line_to(cr, x, 20);
    set(cr, k.deep, 0.45);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The light line lies just right of the dark groove, where light from the top left would
    // strike its far wall.
    cairo_move_to(cr, x + 1.1, 9.5);
    cairo_line_to(cr, x + 1.1, 20);
    set(cr, k.hi, 0.55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  bevel(cr, beam, 1.4, 0.8, k.hi, 0.6, k.ink, 0.4);
  gilded_edge(cr, 0, 5, kExitW, 5, 2.6);
  gilded_edge(cr, 0, 23.6, kExitW, 23.6, 2.4);
  cairo_rectangle(cr, 0, 0, kExitW, 1);
  set(cr, k.ink, 0.9);
  cairo_fill(cr);

  // The opening with gilded corner brackets.
  const double ox0 = kWallX, ox1 = kJambX, oy0 = kLintelY;
  cairo_save(cr);
  cairo_rectangle(cr, ox0, oy0, ox1 - ox0, kFloorY - oy0);
  cairo_clip(cr);
  doorway_light(cr, ox0, oy0, ox1, kFloorY, 57);
  // The shape runs 10 past the floor, beyond the clip, so its bottom edge adds no shading and the
  // shade gathers under the lintel.
  inner_glow(cr, rounded_rect_shape(ox0, oy0, ox1 - ox0, kFloorY - oy0 + 10, 0.1), 0, 5, 4, kGlowDeep, 0.7);
  cairo_restore(cr);
  // A banner hanging from the lintel, clear of the dragons below.
  pennant(cr, 60, 25.5, 14, 20);
  curtain(cr, ox0, 1, oy0, 58, kFloorY);
  curtain(cr, ox1, -1, oy0, 58, kFloorY);
  for (int side : {-1, 1}) {
    // Here side is -1 on the left, the reverse of curtain(), and the offsets are subtracted. Both
    // brackets therefore point into the opening, from 25 to 35 and from 95 to 85.
    const double x = side < 0 ? ox0 : ox1;
    auto corbel = [=](cairo_t* q) {
      cairo_move_to(q, x, oy0);
      cairo_line_to(q, x - side * 10, oy0);
      cairo_curve_to(q, x - side * 6, oy0 + 2, x - side * 2, oy0 + 6, x, oy0 + 10);
      cairo_close_path(q);
    };
    cairo_new_path(cr);
    corbel(cr);
    set_linear(cr, x, oy0, x - side * 10, oy0 + 10, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Gilded frame round the opening.
  gold_band(
      cr,
      [=](cairo_t* q) {
        // The frame is left open at the floor, and threshold() later covers the lower ends. It
        // runs 1.5 outside the opening, so most of the band's width lies on the stone.
        cairo_move_to(q, ox0 - 1.5, kFloorY);
        cairo_line_to(q, ox0 - 1.5, oy0 - 1.5);
        cairo_line_to(q, ox1 + 1.5, oy0 - 1.5);
        cairo_line_to(q, ox1 + 1.5, kFloorY);
      },
      2.6);
  // Crest: ruby in a gold sunburst over the door.
  {
    const double cx = 60, cy = 14;
    for (int i = 0; i < 12; ++i) {
      // The half step centres the twelve rays over the upper half circle, from 7.5 degrees above
      // the left horizontal to 7.5 above the right.
      const double a = M_PI + M_PI * (i + 0.5) / 12;
      cairo_new_path(cr);
      cairo_move_to(cr, cx + std::cos(a - 0.09) * 8, cy + std::sin(a - 0.09) * 8);
      cairo_line_to(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15);
      cairo_line_to(cr, cx + std::cos(a + 0.09) * 8, cy + std::sin(a + 0.09) * 8);
      cairo_close_path(cr);
      set(cr, i % 2 ? pal::gold_lt : pal::gold);
      cairo_fill_preserve(cr);
      set(cr, pal::gold_deep);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    // Drawn after the rays because its gold setting, radius 6.5 + 2.2 = 8.7, has to hide their
    // feet at radius 8.
    gem(cr, cx, cy, 6.5, hex(0xff9a9a), hex(0xd8202c), hex(0x6a0a14));
  }
  cairo_save(cr);
  mask_region(cr);
  cairo_clip(cr);
  light_pool(cr, 60, kFloorY - 20, 75, 70, pal::torch_light, 0.18, CAIRO_OPERATOR_ADD);
  cairo_restore(cr);
  threshold(cr, k, kGlowHi, true);
  // Red carpet runner leading in from the right.
  cairo_new_path(cr);
  // Lies on the slab at y 96 to 99, so it has to follow threshold(). The slanted left end makes it
  // look flat on the ground, and the right end runs off the picture where the dragons come in.
  cairo_move_to(cr, kWallX + 4, kFloorY + 1);
  cairo_line_to(cr, kExitW, kFloorY + 1);
  cairo_line_to(cr, kExitW, kFloorY + 4);
  cairo_line_to(cr, kWallX + 2, kFloorY + 4);
  cairo_close_path(cr);
  set_linear(cr, 0, kFloorY + 1, 0, kFloorY + 4, {{0, mix(pal::cloth, pal::flame_yellow, 0.25)}, {1, pal::cloth_dk}});
  cairo_fill(cr);
  cairo_rectangle(cr, kWallX + 2, kFloorY + 4, kExitW - kWallX - 2, 0.9);
  set(cr, pal::gold_lt);
  cairo_fill(cr);
}

// Counterpart of exit1_jamb with the same footprint and shadow. The shaft is 2 narrower on both
// sides than the pillar's full width, which lets the gold capital and base stand out from it.
void exit2_jamb(cairo_t* cr) {
  const StoneLook& k = kNobleStone;
  const double x0 = kJambX, w = kExitW - kJambX;
  soft_shadow(cr, rounded_rect_shape(x0, kFrontY, w, kFloorY - kFrontY, 2), -3, 0, 3, pal::shadow_deep, 0.5);
  // Fluted marble pilaster.
  const Shape shaft = rounded_rect_shape(x0 + 2, kFrontY, w - 4, kFloorY - kFrontY, 0.5);
  cairo_new_path(cr);
  shaft(cr);
  set_linear(cr, x0, 0, x0 + w, 0, {{0, k.dk}, {0.2, k.hi}, {0.45, k.lt}, {0.8, k.body}, {1, k.deep}});
  cairo_fill_preserve(cr);
  set(cr, k.ink);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Gives three grooves, at x 102, 107.5 and 113; the next, 118.5, would miss the shaft, which
  // ends at 118. They stop 8 short of either end to stay clear of the gold pieces.
  for (double fx = x0 + 7; fx < x0 + w - 4; fx += 5.5) {
    cairo_new_path(cr);
    cairo_move_to(cr, fx, kFrontY + 8);
    cairo_line_to(cr, fx, kFloorY - 8);
    set(cr, k.deep, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, fx - 1, kFrontY + 8);
    cairo_line_to(cr, fx - 1, kFloorY - 8);
    set(cr, k.hi, 0.6);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  clip_shape(cr, shaft);
  light_pool(cr, x0 - 4, kFloorY - 25, 14, 40, pal::torch_glow, 0.4, CAIRO_OPERATOR_ADD);
  cairo_restore(cr);
  // Gold capital and base.
  for (auto [y, h] : {std::pair{kFrontY, 6.0}, std::pair{kFloorY - 6, 6.0}}) {
    // The capital starts exactly at kFrontY, where the front picture begins, and so covers the
    // join with the stone above. The base ends on the floor line.
    const Shape s = rounded_rect_shape(x0 - 1, y, w + 1, h, 1.5);
    cairo_new_path(cr);
    s(cr);
    set_linear(cr, 0, y, 0, y + h, {{0, pal::gold_hi}, {0.4, pal::gold_lt}, {0.7, pal::gold}, {1, pal::gold_dk}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  gem(cr, x0 + w / 2, kFrontY + 20, 3.2, hex(0x9affe8), hex(0x1aa88a), hex(0x0a4a3e));
}

// Soft light spilling out over the dragons near the back of the doorway.
void light_spill(cairo_t* cr) {
  // The strength at a point is the product of two gradients: the painted one fades to the right
  // and the mask fades at top and bottom. At x = 43.9 the first gives 0.25, and at y = 54.3 the
  // mask gives 0.5, so 0.125 is left.
  cairo_save(cr);
  cairo_rectangle(cr, kWallX, kFrontY, kJambX - kWallX, kFloorY + 3 - kFrontY);
  cairo_clip(cr);
  cairo_push_group(cr);
  set_linear(cr, kWallX, 0, kWallX + 42, 0, {{0, kGlowHi, 0.65}, {0.45, kGlowHi, 0.25}, {1, kGlowHi, 0}});
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  // Fade in below the cut so no edge shows where the front layer starts.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, kFrontY, 0, kFloorY + 3);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0.35, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0.9, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_restore(cr);
  // Drawn once the clip is lifted, since this pool on the step reaches to y = 103 and would
  // otherwise be cut at 98.
  light_pool(cr, 52, kFloorY + 1, 36, 7, kGlowCore, 0.4);
}

using Painter = void (*)(cairo_t*);

// Part 0 keeps the collision region and any other value keeps the hollow. The same full painting
// runs both times and only the clip differs, so the two pictures join without a seam. Clips made
// inside the painter can only narrow this one, so a painter must not reset the clip.
void draw_exit_part(cairo_t* cr, Painter back, int part) {
  cairo_save(cr);
  cairo_new_path(cr);
  if (part == 0) {
    mask_region(cr);
  } else {
    // Everything behind the dragons that is not collision.
    cairo_rectangle(cr, kWallX, kLintelY, kExitW - kWallX, kFloorY - kLintelY);
  }
  cairo_clip(cr);
  back(cr);
  cairo_restore(cr);
}

void draw_exit_front(cairo_t* cr, Painter jamb) {
  cairo_save(cr);
  // Moves y = 45 to the top of the picture, which lets the jamb painters use exit coordinates. The
  // spill goes first so that the pillar and its shadow lie over it.
  cairo_translate(cr, 0, -kFrontY);
  light_spill(cr);
  jamb(cr);
  cairo_restore(cr);
}

// Covers the same area as mask_region, here with overlapping corners, and the hollow list is the
// rest of the picture. Change them together. Both lists must stay above the registrations: objects
// in one source file are initialised in the order they are defined.
const std::vector<Area> kExitSolid = {
    {0, 0, kWallX, kExitH}, {0, 0, kExitW, kLintelY}, {0, kFloorY, kExitW, kExitH - kFloorY}};
const std::vector<Area> kExitHollow = {{kWallX, kLintelY, kExitW - kWallX, kFloorY - kLintelY}};

// The sizes 120 by 110, and 120 by 65 for the front pictures, repeat kExitW, kExitH and kFrontH as
// plain numbers and must be kept in step with them.
const RegisterArt reg_exit{ArtDef{"spr_exit", 1, 120, 110, 0, 0,
                                  [](cairo_t* cr, int) { draw_exit_part(cr, exit1_back, 0); }, kExitSolid,
                                  kExitHollow}};
const RegisterArt reg_exit_glow{
    ArtDef{"spr_exit_glow", 1, 120, 110, 0, 0, [](cairo_t* cr, int) { draw_exit_part(cr, exit1_back, 1); }}};
const RegisterArt reg_exit_front{
    ArtDef{"spr_exit_front", 1, 120, 65, 0, 0, [](cairo_t* cr, int) { draw_exit_front(cr, exit1_jamb); }}};
const RegisterArt reg_nexit{ArtDef{"spr_noble_exit", 1, 120, 110, 0, 0,
                                   [](cairo_t* cr, int) { draw_exit_part(cr, exit2_back, 0); }, kExitSolid,
                                   kExitHollow}};
const RegisterArt reg_nexit_glow{
    ArtDef{"spr_noble_exit_glow", 1, 120, 110, 0, 0, [](cairo_t* cr, int) { draw_exit_part(cr, exit2_back, 1); }}};
const RegisterArt reg_nexit_front{
    ArtDef{"spr_noble_exit_front", 1, 120, 65, 0, 0, [](cairo_t* cr, int) { draw_exit_front(cr, exit2_jamb); }}};

// ---------------------------------------------------------------------------
// Spawn points
// ---------------------------------------------------------------------------

const Rgb kMagicDeep = hex(0x2a0e52), kMagicDk = hex(0x5a1ea0), kMagic = hex(0xa04cff), kMagicHi = hex(0xe0a8ff),
          kMagicCore = hex(0xfff0ff);

// A swirling vortex filling the ellipse (cx, cy, rx, ry), spinning inward.
void vortex(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed) {
  cairo_save(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  paint_pixels(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, [&](double x, double y) {
    // Scales the ellipse to a unit circle, so r is 0 in the middle and 1 on the rim whatever the
    // proportions. Corners of the box reach r = 1.41 but fall outside the clip.
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    const double r = std::sqrt(u * u + v * v);
    const double a = std::atan2(v, u);
    // The factor 3 on the angle makes three arms, and the term in r bends them into a spiral,
    // tightest near the middle. It must stay a whole number: atan2 jumps by 2 pi on the left side,
    // and only whole multiples hide that jump in the sine. The noise makes the arms ragged.
    const double arms = 0.5 + 0.5 * std::sin(3 * a + 9 * std::sqrt(r) + fbm(u * 3, v * 3, seed, 2) * 2);
    // The bright core ends at r = 1 / 2.2, about 0.45; squaring it below softens that edge.
    const double core = std::clamp(1 - r * 2.2, 0.0, 1.0);
    Rgb c = mix(kMagicDeep, kMagicDk, std::clamp(1 - r, 0.0, 1.0));
    c = mix(c, kMagic, arms * (1 - r * 0.6));
    // The fourth power limits the highlight to the crests of the arms: a value of 0.5 drops to
    // 0.06. On a crest at r = 0.5 the weights are 0.7 for kMagic and 0.45 for this highlight.
    c = mix(c, kMagicHi, std::pow(arms, 4) * (1 - r) * 0.9);
    c = mix(c, kMagicCore, core * core);
    return Rgba{c.r, c.g, c.b, 1};
  });
  // Dark rim where the vortex sinks away.
  inner_glow(cr, ellipse_shape(cx, cy, rx, ry), 0, 0, std::min(rx, ry) * 0.25, kMagicDeep, 0.8);
  cairo_restore(cr);
}

// A speckled dragon egg, the sign on both spawn points.
void dragon_egg(cairo_t* cr, double cx, double by, double h) {
  // by is the bottom tip. w only sets the control points, which a Bezier curve does not reach: the
  // half width comes to about 0.44 w, so an egg 9.5 high is roughly 6.2 wide. The upper control
  // points sit further out than the lower ones.
  const double w = h * 0.74;
  auto egg = [=](cairo_t* q) {
    cairo_move_to(q, cx, by - h);
    cairo_curve_to(q, cx + w * 0.62, by - h, cx + w * 0.55, by, cx, by);
    cairo_curve_to(q, cx - w * 0.55, by, cx - w * 0.62, by - h, cx, by - h);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  egg(cr);
  set_radial2(cr, cx - w * 0.2, by - h * 0.7, 0, cx, by - h * 0.45, h * 0.7,
              {{0, pal::belly_hi}, {0.6, pal::belly}, {1, pal::belly_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_save(cr);
  clip_shape(cr, egg);
  // Speckles are given as fractions: dx in widths from the centre line, dy in heights down from
  // the top, r in heights. For h = 9.5 the first lies 1.4 left and 3.3 down with radius 1.1. The
  // clip trims those that cross the edge.
  for (auto [dx, dy, r] : {std::tuple{-0.2, 0.35, 0.12}, std::tuple{0.18, 0.55, 0.1}, std::tuple{-0.05, 0.75, 0.08},
                           std::tuple{0.22, 0.25, 0.07}}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + dx * w, by - h + dy * h, r * h, 0, 2 * M_PI);
    set(cr, pal::dragon);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  ellipse(cr, cx - w * 0.17, by - h * 0.72, w * 0.1, h * 0.12);
  set(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
}

// Spawn 1: a rune ring standing on the floor, a vortex inside.
void draw_spawn1(cairo_t* cr, int) {
  const StoneLook& k = kDungeonStone;
  const double cx = 35, cy = 35, ro = 30, ri = 21;
  light_pool(cr, cx, cy, ro + 2, ro + 2, kMagic, 0.3);
  // One unit larger than the ring's inner radius, so its rim is tucked under the stones drawn next
  // and no gap shows.
  vortex(cr, cx, cy, ri + 1, ri + 1, 7);
  // Ring stones, each with a glowing rune.
  const int n = 10;
  for (int i = 0; i < n; ++i) {
    // Each stone takes 36 degrees less a small joint at both ends. Counting from -pi/2 puts a
    // joint at the very top, where the keystone later covers most of it.
    const double a0 = -M_PI / 2 + 2 * M_PI * i / n + 0.035, a1 = -M_PI / 2 + 2 * M_PI * (i + 1) / n - 0.035;
    auto seg = [=](cairo_t* q) {
      cairo_new_sub_path(q);
      cairo_arc(q, cx, cy, ro, a0, a1);
      cairo_arc_negative(q, cx, cy, ri, a1, a0);
      cairo_close_path(q);
    };
    const Rgb c = course_tone(k, 81, i, 0.2);
    cairo_new_path(cr);
    seg(cr);
    set_linear(cr, cx - ro, cy - ro, cx + ro, cy + ro, {{0, mix(c, k.hi, 0.35)}, {1, mix(c, k.deep, 0.4)}});
    cairo_fill_preserve(cr);
    set(cr, k.ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    bevel(cr, seg, 1.4, 0.7, k.hi, 0.6, k.ink, 0.45);
    // Rune glyph in the middle of the stone.
    const double am = (a0 + a1) / 2, rm = (ro + ri) / 2;
    const double gx = cx + std::cos(am) * rm, gy = cy + std::sin(am) * rm;
    cairo_save(cr);
    cairo_translate(cr, gx, gy);
    // Turns the glyph so that its upper end points away from the ring's centre. Stone 0 has its
    // middle at -72 degrees and is tilted by 18.
    cairo_rotate(cr, am + M_PI / 2);
    light_pool(cr, 0, 0, 5, 5, kMagic, 0.8);
    cairo_new_path(cr);
    // Three glyphs in turn over ten stones means stones 9 and 0, which meet at the top, both carry
    // the first one.
    switch (i % 3) {
      case 0:
        cairo_move_to(cr, 0, -2.6);
        cairo_line_to(cr, 0, 2.6);
        cairo_move_to(cr, -1.8, -1);
        cairo_line_to(cr, 0, 0.6);
        cairo_line_to(cr, 1.8, -1);
        break;
      case 1:
        cairo_move_to(cr, -1.8, 2.4);
        cairo_line_to(cr, 0, -2.4);
        cairo_line_to(cr, 1.8, 2.4);
        break;
      default:
        cairo_move_to(cr, -1.6, -2.2);
        cairo_line_to(cr, 1.6, 0);
        cairo_line_to(cr, -1.6, 2.2);
        break;
    }
    set(cr, kMagicCore);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Foot stones the ring stands on.
  const Shape base = rounded_rect_shape(9, 61, 52, 9, 2.5);
  // The base starts at y = 61 while the ring reaches down to 65, so the ring's foot is buried in
  // it. It has to be drawn after the ring.
  soft_shadow(cr, base, 0, 1, 1.5, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  base(cr);
  set_linear(cr, 0, 61, 0, 70, {{0, k.hi}, {0.35, k.lt}, {1, k.dk}});
  cairo_fill_preserve(cr);
  set(cr, k.ink);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  light_pool(cr, cx, 62, 22, 4, kMagicHi, 0.6);
  // Keystone holds the egg sign.
  const Shape key = rounded_rect_shape(cx - 7, 1, 14, 12, 2.5);
  cairo_new_path(cr);
  key(cr);
  set_linear(cr, 0, 1, 0, 13, {{0, k.hi}, {0.5, k.lt}, {1, k.dk}});
  cairo_fill_preserve(cr);
  set(cr, k.ink);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  dragon_egg(cr, cx, 12, 9.5);
  Rng rng(83);
  for (int i = 0; i < 6; ++i) {
    // A radius of 4 to 16 keeps the sparkles inside the opening, whose edge is at 21.
    const double a = rng.range(0, 2 * M_PI), r = rng.range(4, 16);
    sparkle(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, rng.range(1.5, 3), 0.9);
  }
}

// Spawn 2: an old stone well, magic welling up out of it.
void draw_spawn2(cairo_t* cr, int) {
  // Painted strictly from back to front: frame, mist, dark rim, vortex, far rim stones, wall, near
  // rim stones, sparkles. Each layer hides the rough edges of the one before, so the order cannot
  // change freely.
  const StoneLook& k = kDungeonStone;
  const double cx = 40, rim_y = 33, rx = 34, ry = 8.5;
  // Wooden frame with the winch beam.
  for (double px : {8.0, 72.0}) {
    // The posts run down to y = 35, past the rim's centre line at 33, so that the rim and wall
    // drawn later cover most of their lower ends.
    const Shape post = rounded_rect_shape(px - 3, 5, 6, rim_y - 3, 1.2);
    cairo_save(cr);
    clip_shape(cr, post);
    wood_grain(cr, px - 3, 5, 6, rim_y, uint32_t(px), true, pal::wood_lt, pal::wood_dk);
    cairo_restore(cr);
    cairo_new_path(cr);
    post(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  const Shape beam = rounded_rect_shape(3, 3, 74, 6, 2);
  cairo_save(cr);
  clip_shape(cr, beam);
  wood_grain(cr, 3, 3, 74, 6, 85, false, pal::wood_hi, pal::wood_dk);
  cairo_restore(cr);
  cairo_new_path(cr);
  beam(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  rivet(cr, 8, 6, 1.6, false);
  rivet(cr, 72, 6, 1.6, false);
  // The egg sign hangs from the beam.
  cairo_new_path(cr);
  cairo_move_to(cr, cx, 9);
  cairo_line_to(cr, cx, 12);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  dragon_egg(cr, cx, 21, 9.5);
  // Magic mist rising from the shaft.
  Rng rng(86);
  for (int i = 0; i < 7; ++i) {
    // Mist centres lie 4 to 18 above the rim. They are painted before it, so the puffs seem to
    // come from behind the near edge.
    const double x = cx + rng.range(-20, 20), y = rim_y - rng.range(4, 18);
    light_pool(cr, x, y, rng.range(7, 12), rng.range(5, 8), kMagic, 0.35);
  }
  // Rim and the vortex inside it.
  cairo_new_path(cr);
  ellipse(cr, cx, rim_y, rx, ry);
  set(cr, k.ink);
  // This dark ellipse remains visible between the rim stones and serves as their joints.
  cairo_fill(cr);
  vortex(cr, cx, rim_y + 0.5, rx - 6, ry - 2.6, 9);
  // Rim stones seen from above: the back half.
  auto rim_ring = [&](cairo_t* q, double a0, double a1) {
    // Builds an elliptical ring piece by adding unit-circle arcs under a scaled matrix. Restoring
    // the matrix keeps the path but undoes the scaling, so the later stroke has an even width. The
    // inner ellipse, 28 by 5.9 and half a unit lower, is the one the vortex fills.
    cairo_new_sub_path(q);
    cairo_save(q);
    cairo_translate(q, cx, rim_y);
    cairo_scale(q, rx, ry);
    cairo_arc(q, 0, 0, 1, a0, a1);
    cairo_restore(q);
    cairo_save(q);
    cairo_translate(q, cx, rim_y + 0.5);
    cairo_scale(q, rx - 6, ry - 2.6);
    cairo_arc_negative(q, 0, 0, 1, a1, a0);
    cairo_restore(q);
    cairo_close_path(q);
  };
  for (int i = 0; i < 6; ++i) {
    // Angles from pi to 2 pi are the upper, far side of the ellipse. The loop after the wall uses
    // 0 to pi for the near side.
    const double a0 = M_PI + M_PI * i / 6 + 0.03, a1 = M_PI + M_PI * (i + 1) / 6 - 0.03;
    cairo_new_path(cr);
    rim_ring(cr, a0, a1);
    const Rgb c = course_tone(k, 87, i, 0.25);
    set_linear(cr, 0, rim_y - ry, 0, rim_y, {{0, mix(c, k.hi, 0.3)}, {1, c}});
    cairo_fill_preserve(cr);
    set(cr, k.ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  // Front wall of the well: curved courses of stone.
  auto wall = [&](cairo_t* q) {
    cairo_move_to(q, cx - rx, rim_y);
    cairo_line_to(q, cx - rx + 1, 57);
    // The bottom bulges towards the viewer and is lowest at about y = 59.6, just inside the
    // 60-high picture.
    cairo_curve_to(q, cx - rx * 0.6, 60.5, cx + rx * 0.6, 60.5, cx + rx - 1, 57);
    cairo_line_to(q, cx + rx, rim_y);
    cairo_save(q);
    cairo_translate(q, cx, rim_y);
    cairo_scale(q, rx, ry);
    // Goes back along the lower half of the rim ellipse, so the wall's top edge dips to y = 41.5
    // and follows the near rim.
    cairo_arc(q, 0, 0, 1, 0, M_PI);
    cairo_restore(q);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  wall(cr);
  set(cr, k.mortar);
  cairo_fill(cr);
  cairo_save(cr);
  clip_shape(cr, wall);
  for (int row = 0; row < 3; ++row) {
    const double y0 = rim_y + 3 + row * 8.5;
    const int n = 5;
    // The extra stone is for the middle row, which is shifted by half a stone to break the joints:
    // it starts at t = -0.1 and needs a sixth stone to reach 1.1. In the other rows the sixth
    // falls outside the wall and is clipped away.
    for (int i = 0; i < n + 1; ++i) {
      const double off = (row % 2) * 0.5;
      const double t0 = (i - off) / n, t1 = (i + 1 - off) / n;
      const double x0 = cx - rx + 2 * rx * t0 + 0.8, x1 = cx - rx + 2 * rx * t1 - 0.8;
      // Stones bow with the curve of the well.
      const double bow = 3.2 * std::sin(M_PI * (t0 + t1) / 2);
      dressed_stone(cr, x0, y0 + bow, x1 - x0, 7.4, course_tone(k, 88 + row, i, 0.05), k, 90 + row * 7 + i);
    }
  }
  // Round shading: the sides of the well curve away from the light.
  set_linear(cr, cx - rx, 0, cx + rx, 0, {{0, k.ink, 0.25}, {0.25, k.ink, 0}, {0.7, k.ink, 0.1}, {1, k.ink, 0.55}});
  // Covers the clipped wall with translucent ink. The clear spot is a quarter of the way across,
  // and the right edge is darker than the left, 0.55 against 0.25, in keeping with light from the
  // left.
  cairo_paint(cr);
  cairo_restore(cr);
  // The outline waits until the clip is gone, since inside it the outer half of the stroke would
  // be lost.
  cairo_new_path(cr);
  wall(cr);
  set(cr, k.ink);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The rim's near half, lit on top.
  for (int i = 0; i < 6; ++i) {
    const double a0 = M_PI * i / 6 + 0.03, a1 = M_PI * (i + 1) / 6 - 0.03;
    cairo_new_path(cr);
    rim_ring(cr, a0, a1);
    const Rgb c = course_tone(k, 89, i, 0.3);
    set_linear(cr, 0, rim_y, 0, rim_y + ry, {{0, mix(c, k.hi, 0.5)}, {1, c}});
    cairo_fill_preserve(cr);
    set(cr, k.ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 7; ++i) {
    // Continues the generator used for the mist, so changing the number of mist puffs also moves
    // these sparkles.
    const double x = cx + rng.range(-24, 24), y = rim_y - rng.range(2, 20);
    sparkle(cr, x, y, rng.range(1.4, 2.8), rng.range(0.6, 0.95));
  }
}

// Both spawn painters use fixed coordinates that fit these sizes, 70 by 70 and 80 by 60. A new
// size here needs matching changes in the drawing.
const RegisterArt reg_spawn{ArtDef{"spr_spawn", 1, 70, 70, 50, 20, draw_spawn1}};
const RegisterArt reg_spawn2{ArtDef{"spr_spawn2", 1, 80, 60, 12, 35, draw_spawn2}};

}  // namespace
}  // namespace artgen
