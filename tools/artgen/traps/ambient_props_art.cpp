// Still props of the dungeon: bones, chains, cobwebs, potted plants, calm
// statues, an amphora, paintings and the rails lifts run along. They dress a
// level and never harm: soft colours, closed or friendly eyes, no red.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "figures.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

// ---- shared bits -------------------------------------------------------

// Quadratic curve from the current point (cairo has only cubics).
void quad_to(cairo_t* cr, double cx, double cy, double x, double y) {
  // Raises the quadratic to a cubic: each cubic control point lies two thirds of the way from an
  // end point to (cx, cy). With x going from 0 to 9 and cx = 3, the control x values are 2 and 5.
  // It starts from cairo's current point, so a move_to or an earlier segment must come first;
  // without one cairo reports (0, 0).
  double x0, y0;
  cairo_get_current_point(cr, &x0, &y0);
  cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x + (cx - x) * 2 / 3, y + (cy - y) * 2 / 3, x, y);
}

// Soft dark oval under something standing on a floor.
void contact_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.45) {
  // Works in a unit circle stretched to rx by ry, so one round gradient becomes an oval fade. Both
  // radii must be nonzero, because a zero scale puts the context into an error state. The arc is
  // added to whatever path is open, so callers start with an empty one.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, pal::shadow_deep.r, pal::shadow_deep.g, pal::shadow_deep.b, a);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::shadow_deep.r, pal::shadow_deep.g, pal::shadow_deep.b, 0);
  cairo_set_source(cr, p);
  // cairo_set_source took its own reference, so this drops only the local one; the gradient lives
  // on until the source is replaced.
  cairo_pattern_destroy(p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws `art` carved in stone: every pixel keeps its coverage and its
// lightness, mapped onto the stone ramp, so the light and shade survive.
void carve(cairo_t* cr, const std::function<void(cairo_t*)>& art) {
  // Sends everything `art` draws to a temporary transparent layer. Popping the group also brings
  // back the drawing state from before it, so line widths, clips or transforms set inside `art`
  // don't leak out.
  cairo_push_group(cr);
  art(cr);
  cairo_pattern_t* p = cairo_pop_group(cr);
  cairo_surface_t* s = nullptr;
  // The surface is borrowed from the pattern and must not be destroyed here. On a backend whose
  // groups are not image surfaces the recolouring is skipped and the art is painted in its own
  // colours.
  if (cairo_pattern_get_surface(p, &s) == CAIRO_STATUS_SUCCESS &&
      cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE) {
    // Pending drawing must reach memory before the pixels are read directly;
    // cairo_surface_mark_dirty below is the matching step after the writes.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Stops must rise strictly from 0 to 1: the lookup below divides by the gap between neighbours
    // and relies on the last stop to catch full brightness.
    const Stop ramp[] = {
        {0, pal::ink_cool}, {0.3, pal::stone_deep}, {0.55, pal::stone}, {0.78, pal::stone_lt}, {1, pal::stone_hi}};
    for (int y = 0; y < h; ++y) {
      // The stride counts bytes and may be larger than w * 4, so the row offset is added to the
      // byte pointer before the cast to 32-bit pixels.
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < w; ++x) {
        const uint32_t a = row[x] >> 24;
        // Fully transparent pixels stay as they are, which also keeps the divisions by alpha below
        // away from zero.
        if (a == 0) continue;
        // Cairo stores colour already multiplied by alpha. Dividing by alpha gives the true colour
        // in 0 to 1: red 64 at alpha 128 is 0.5, so a half-covered edge pixel gets the same stone
        // tone as a solid one.
        const double r = ((row[x] >> 16) & 255) / double(a), g = ((row[x] >> 8) & 255) / double(a),
                     b = (row[x] & 255) / double(a);
        // Weighted brightness, since the eye sees green as lighter than blue. The power of 0.8
        // lifts the middle tones: 0.5 becomes about 0.57, while 0 and 1 stay put.
        const double l = std::pow(std::clamp(0.3 * r + 0.59 * g + 0.11 * b, 0.0, 1.0), 0.8);
        // i is the upper stop of the segment holding l. It starts at 1 so that i - 1 is valid, and
        // it stops at the last entry. For l = 0.57 the search passes 0.3 and 0.55 and halts at
        // 0.78, so the pixel lands about a tenth of the way from stone to stone_lt.
        size_t i = 1;
        while (i + 1 < std::size(ramp) && ramp[i].t < l) ++i;
        const double t = std::clamp((l - ramp[i - 1].t) / (ramp[i].t - ramp[i - 1].t), 0.0, 1.0);
        const Rgb c = mix(ramp[i - 1].c, ramp[i].c, t);
        // Multiplies the colour by alpha again. Clamping v to 1 first keeps each channel at or
        // below alpha, which cairo's premultiplied format requires.
        auto ch = [a](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * a)); };
        row[x] = (a << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
      }
    }
    cairo_surface_mark_dirty(s);
  }
  // The popped pattern carries a matrix that puts the layer back where it was drawn, so a plain
  // paint lands in place.
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // cairo_pop_group hands its reference to the caller, so it has to be released here.
  cairo_pattern_destroy(p);
}

// ---- bones -------------------------------------------------------------------

constexpr Rgb kBoneHi = hex(0xfffbea), kBone = hex(0xeee0bd), kBoneDk = hex(0xc4ad82), kBoneDeep = hex(0x8a7350);
constexpr Rgb kSocket = hex(0x2e2220);

// One bone from a to b: a shaft with two knobs at each end.
void bone_path(cairo_t* cr, Pt a, Pt b, double w) {
  // Builds unit vectors along (u) and across (n) the bone, so one set of offsets serves any
  // direction. The points a and b must differ, or the division by len yields NaN coordinates.
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  // Half the shaft's thickness. With w = 4.2 the shaft is about 2.4 wide, while the knobs reach
  // 0.27w + 0.36w to each side, about 5.3 across in all.
  const double s = w * 0.28;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, a.x + nx * s, a.y + ny * s);
  cairo_line_to(cr, b.x + nx * s, b.y + ny * s);
  cairo_line_to(cr, b.x - nx * s, b.y - ny * s);
  cairo_line_to(cr, a.x - nx * s, a.y - ny * s);
  cairo_close_path(cr);
  for (Pt e : {a, b}) {
    // Pushes the knobs a little beyond the shaft: backwards at a, forwards at b. The end is told
    // apart by its coordinates, one more reason for a and b to differ.
    const double out = (e.x == a.x && e.y == a.y) ? -1 : 1;
    for (double side : {-1.0, 1.0}) {
      // Without a new sub-path cairo_arc would draw a line from the previous point to the start of
      // the circle.
      cairo_new_sub_path(cr);
      cairo_arc(cr, e.x + nx * side * w * 0.27 + ux * out * w * 0.12, e.y + ny * side * w * 0.27 + uy * out * w * 0.12,
                w * 0.36, 0, 2 * M_PI);
    }
  }
}

// Several bones drawn as one: outline them all, then fill them all, so they
// merge into one silhouette.
void bone_group(cairo_t* cr, const std::function<void(cairo_t*)>& path, double lw, Pt light, double r) {
  // Runs `path` twice, once for the outline and once for the fill, so the callback must give the
  // same shape each time and should only add to the path. The outline goes down at double width
  // because the fill then covers its inner half, leaving about lw showing.
  cairo_new_path(cr);
  path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  outline(cr, lw * 2);
  cairo_new_path(cr);
  path(cr);
  // The gradient is placed by `light` and not by each bone, so all bones in the group, and other
  // groups given the same light, shade as if lit from one spot.
  set_radial2(cr, light.x, light.y, 0, light.x + r * 0.3, light.y + r * 0.3, r,
              {{0, kBoneHi}, {0.45, kBone}, {1, kBoneDk}});
  cairo_fill(cr);
}

// Draws around a local origin at the head's centre, with sizes as fractions of r, so one routine
// serves both the skeleton and the loose skull. A positive tilt turns it clockwise on screen. The
// jaw offset is in plain units, not scaled by r. Parts are painted back to front: jaw, head,
// sockets, nose, teeth, shine.
void skull(cairo_t* cr, double cx, double cy, double r, double tilt, double jaw) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  // The floor keeps lines visible on small skulls: r = 10.5 gives about 1.37, and below r of about
  // 8.5 the width stays at 1.1.
  const double lw = std::max(1.1, r * 0.13);
  auto head = [=](cairo_t* q) {
    cairo_new_sub_path(q);
    ellipse(q, 0, -r * 0.08, r, r * 0.9);
    rounded_rect(q, -r * 0.62, r * 0.2, r * 1.24, r * 0.62, r * 0.25);
  };
  // The jaw's top edge is at 0.62r + jaw and the head's lower edge at 0.82r, so an offset above
  // 0.2r would open a gap between them. The skeleton uses 1.4 against a limit of 2.1.
  auto mandible = [=](cairo_t* q) { rounded_rect(q, -r * 0.5, r * 0.62 + jaw, r * 1.0, r * 0.42, r * 0.2); };
  // Jaw first, behind the skull.
  cairo_new_path(cr);
  mandible(cr);
  outline(cr, lw * 2);
  cairo_new_path(cr);
  mandible(cr);
  set_linear(cr, 0, r * 0.6, 0, r * 1.1, {{0, kBone}, {1, kBoneDk}});
  cairo_fill(cr);
  cairo_new_path(cr);
  head(cr);
  outline(cr, lw * 2);
  cairo_new_path(cr);
  head(cr);
  set_radial2(cr, -r * 0.4, -r * 0.5, 0, -r * 0.1, -r * 0.1, r * 1.3, {{0, kBoneHi}, {0.5, kBone}, {1, kBoneDk}});
  cairo_fill(cr);
  // Sockets: deep, with a lit lower rim.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    ellipse(cr, side * r * 0.38, r * 0.05, r * 0.27, r * 0.31);
    set(cr, kSocket);
    cairo_fill(cr);
    cairo_new_path(cr);
    // With y pointing down, cairo angles grow clockwise, so 0.15 to 0.85 of pi runs along the
    // bottom of the circle. The smile, the closed eyes and the chest feathers further down use the
    // same trick.
    cairo_arc(cr, side * r * 0.38, r * 0.05, r * 0.27, M_PI * 0.15, M_PI * 0.85);
    set(cr, kBoneDeep, 0.8);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_stroke(cr);
  }
  // Nose.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, r * 0.3);
  cairo_line_to(cr, -r * 0.12, r * 0.5);
  cairo_line_to(cr, r * 0.12, r * 0.5);
  cairo_close_path(cr);
  set(cr, kSocket);
  cairo_fill(cr);
  // Teeth.
  set(cr, kBoneDeep);
  cairo_set_line_width(cr, lw * 0.55);
  // Four gaps' worth of teeth from five upright lines, spaced 0.17r apart and centred on the nose;
  // the stroke after them adds the line where the jaws meet.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * r * 0.17, r * 0.62);
    cairo_line_to(cr, i * r * 0.17, r * 0.8);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, -r * 0.45, r * 0.62);
  cairo_line_to(cr, r * 0.45, r * 0.62);
  cairo_stroke(cr);
  // Shine and a hairline crack.
  cairo_new_path(cr);
  ellipse(cr, -r * 0.42, -r * 0.5, r * 0.22, r * 0.13);
  set(cr, {1, 1, 1}, 0.75);
  cairo_fill(cr);
  cairo_move_to(cr, r * 0.35, -r * 0.95);
  cairo_line_to(cr, r * 0.28, -r * 0.7);
  cairo_line_to(cr, r * 0.42, -r * 0.55);
  outline(cr, lw * 0.5, kBoneDeep);
  cairo_restore(cr);
}

// Painted from back to front: legs, pelvis, spine, ribs, arms, hands and then the skull, which
// covers the top of the spine and the middle of the collar bone. Coordinates are fixed for the 66
// by 58 canvas given at registration.
void draw_skeleton(cairo_t* cr) {
  contact_shadow(cr, 33, 55, 31, 3.5);
  const double lw = 1.2;
  const Pt light{18, 20};
  // Legs splayed, knees up.
  bone_group(
      cr,
      [](cairo_t* q) {
        // Thigh and shin share the knee point (14, 35), and the other leg shares (51, 36). Move
        // both bones together or the joint comes apart.
        bone_path(q, {27, 45}, {14, 35}, 4.2);
        bone_path(q, {14, 35}, {9, 51}, 3.8);
        bone_path(q, {38, 45}, {51, 36}, 4.2);
        bone_path(q, {51, 36}, {56, 51}, 3.8);
        ellipse(q, 7, 53, 5.5, 2.6);
        cairo_new_sub_path(q);
        ellipse(q, 58.5, 53, 5.5, 2.6);
      },
      lw, light, 50);
  // Pelvis.
  bone_group(
      cr,
      [](cairo_t* q) {
        ellipse(q, 28, 43, 6, 4.6);
        cairo_new_sub_path(q);
        ellipse(q, 37, 43, 6, 4.6);
        cairo_new_sub_path(q);
        rounded_rect(q, 29.5, 40, 6, 8, 2.5);
      },
      lw, light, 40);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, 32.5 + side * 4.5, 44, 1.6, 0, 2 * M_PI);
    set(cr, kSocket, 0.85);
    cairo_fill(cr);
  }
  // Spine.
  bone_group(
      cr,
      [](cairo_t* q) {
        // Vertebrae are 2.3 tall at a spacing of 2.9, which leaves gaps of 0.6. The outline
        // reaches about 0.96 beyond each one, so the gaps fill with outline colour and the spine
        // reads as one piece.
        for (int i = 0; i < 6; ++i) {
          cairo_new_sub_path(q);
          rounded_rect(q, 30.3, 23 + i * 2.9, 4.4, 2.3, 1);
        }
      },
      lw * 0.8, light, 40);
  // Ribs: thick curved strokes, outline first.
  auto ribs = [](cairo_t* q) {
    for (int i = 0; i < 4; ++i) {
      // Each rib pair sits 3.6 lower and reaches 1.3 less than the one above, from 11.5 at the top
      // to 7.6 at the bottom, so the cage narrows towards the waist.
      const double y = 25.5 + i * 3.6, reach = 11.5 - i * 1.3;
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(q, 32.5 + side * 1.5, y);
        cairo_curve_to(q, 32.5 + side * reach, y - 2.2, 32.5 + side * (reach + 1.5), y + 4, 32.5 + side * (reach - 3.5),
                       y + 5.2);
      }
    }
  };
  cairo_new_path(cr);
  ribs(cr);
  // A 3.8 stroke under a 1.6 stroke of the same curves leaves a rim of 1.1 on each side. Many thin
  // parts here get their outline this way, since an open line has no area to fill.
  outline(cr, 3.8);
  cairo_new_path(cr);
  ribs(cr);
  set_linear(cr, 20, 22, 45, 40, {{0, kBoneHi}, {0.5, kBone}, {1, kBoneDk}});
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Collar bones and arms: the left one rests on its knee.
  bone_group(
      cr,
      [](cairo_t* q) {
        // The upper arm and forearm share an elbow, (18.5, 37) on one side and (47.5, 37) on the
        // other. The forearms end close to where the hands are placed below, so shifting an arm
        // means shifting its hand too.
        bone_path(q, {21, 23.5}, {44, 23.5}, 2.8);
        bone_path(q, {21, 24}, {18.5, 37}, 3.4);
        bone_path(q, {18.5, 37}, {8.5, 33.5}, 3.0);
        bone_path(q, {44, 24}, {47.5, 37}, 3.4);
        bone_path(q, {47.5, 37}, {43.5, 49.5}, 3.0);
      },
      lw, light, 50);
  // Hands: a few finger bones each.
  auto hand = [&](double x, double y, double a) {
    cairo_new_path(cr);
    for (int f = -1; f <= 1; ++f) {
      // Three fingers, 4 units long, fan 0.35 radians (about 20 degrees) either side of the hand's
      // direction.
      const double fa = a + f * 0.35;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(fa) * 4, y + std::sin(fa) * 4);
    }
    // Keeps a copy of the path so the same fingers can be stroked again, wide for the outline and
    // then narrow in bone colour. The copy belongs to the caller and is destroyed once it has been
    // appended.
    cairo_path_t* p = cairo_copy_path(cr);
    outline(cr, 2.8);
    cairo_append_path(cr, p);
    outline(cr, 1.1, kBone);
    cairo_path_destroy(p);
  };
  hand(8, 34, M_PI * 0.62);
  hand(43.5, 50, M_PI * 0.45);
  skull(cr, 29.5, 13, 10.5, -0.28, 1.4);
}

void draw_skull_prop(cairo_t* cr) {
  contact_shadow(cr, 13.5, 20, 12, 2.4);
  skull(cr, 13, 10.5, 9.2, 0.18, 0);
}

// ---- chains --------------------------------------------------------------------

// An iron plate bolted to a ceiling.
void ceiling_plate(cairo_t* cr, double cx, double w) {
  // The plate begins 2 units above the canvas, so its top edge and upper corners are cut off and
  // it seems to come out of the ceiling. The visible part ends at 4.5, where the gradient ends
  // too.
  const Shape s = rounded_rect_shape(cx - w / 2, -2, w, 6.5, 1.6);
  cairo_new_path(cr);
  s(cr);
  set_linear(cr, 0, 0, 0, 4.5, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.1);
  rivet(cr, cx - w / 2 + 2.6, 1.6, 1.1, false);
  rivet(cr, cx + w / 2 - 2.6, 1.6, 1.1, false);
  // The eye the chain hangs from.
  cairo_new_path(cr);
  // The eye spans about 4.2 to 8.4 down the canvas, so it overlaps both the plate and the chains
  // that start at y = 7.
  cairo_arc(cr, cx, 6.3, 2.1, 0, 2 * M_PI);
  outline(cr, 2.6);
  cairo_new_path(cr);
  cairo_arc(cr, cx, 6.3, 2.1, 0, 2 * M_PI);
  outline(cr, 1.1, pal::stone_lt);
}

// The plate is drawn after the chain so that its eye lies over the first link; draw_chain2 keeps
// the same order.
void draw_chain1(cairo_t* cr) {
  draw_chain(cr, 8, 7, 8, 52, 0, 5.5);
  // A hook.
  auto hook = [](cairo_t* q) {
    cairo_move_to(q, 8, 51);
    cairo_line_to(q, 8, 56);
    cairo_arc_negative(q, 5, 56, 3, 0, M_PI * 0.9);
  };
  cairo_new_path(cr);
  hook(cr);
  outline(cr, 3.6);
  cairo_new_path(cr);
  hook(cr);
  set_linear(cr, 2, 50, 11, 60, {{0, pal::stone_hi}, {1, pal::stone_deep}});
  cairo_set_line_width(cr, 1.7);
  cairo_stroke(cr);
  ceiling_plate(cr, 8, 13);
}

// Same build as draw_chain1 with a longer chain, ending in a ring instead of a hook.
void draw_chain2(cairo_t* cr) {
  draw_chain(cr, 11, 7, 11, 80, 0, 6);
  // An open manacle at the end.
  cairo_new_path(cr);
  // The sweep from -0.35 to 1.35 of pi leaves a gap of 0.3 pi, 54 degrees, centred on the top of
  // the ring where the chain comes down. The hinge plate below covers the opposite point, at y =
  // 95.
  cairo_arc(cr, 11, 88.5, 6.5, -M_PI * 0.35, M_PI * 1.35);
  outline(cr, 5.2);
  cairo_new_path(cr);
  cairo_arc(cr, 11, 88.5, 6.5, -M_PI * 0.35, M_PI * 1.35);
  set_linear(cr, 4, 82, 18, 95, {{0, pal::stone_hi}, {0.5, pal::stone}, {1, pal::stone_deep}});
  cairo_set_line_width(cr, 2.8);
  cairo_stroke(cr);
  // Hinge.
  cairo_new_path(cr);
  rounded_rect(cr, 8.5, 93, 5, 3.5, 1.2);
  set(cr, pal::iron);
  cairo_fill_preserve(cr);
  outline(cr, 1);
  ceiling_plate(cr, 11, 15);
}

// The rings go on last so that they hide the bare ends of both chains. They need to stay near the
// chain end points at x = 8 and x = 76.
void draw_chain3(cairo_t* cr) {
  draw_chain(cr, 8, 9, 76, 9, 15, 5.5);
  // One end hangs loose from the right ring.
  draw_chain(cr, 74, 10, 70, 40, 1, 5);
  draw_wall_ring(cr, 8, 8, 7);
  draw_wall_ring(cr, 76, 8, 7);
}

// ---- cobwebs -------------------------------------------------------------------

// Threads from an anchor fanning over [a0, a1] with rings sagging towards
// it. A faint dark copy keeps the silk readable on pale stone.
void web(cairo_t* cr, Pt c, double a0, double a1, int spokes, double radius, int rings, uint32_t seed) {
  // Spokes, lengths and dew all draw from this one seeded generator in order, so a change in the
  // number of spokes also shifts the dew. At least three spokes are needed: the angle step divides
  // by spokes - 1 and the dew picks from the inner ones.
  Rng rng(seed);
  std::vector<double> ang, len;
  for (int i = 0; i < spokes; ++i) {
    // The two outer spokes keep their exact angles so the web lies flush with wall and ceiling.
    // Inner ones wander by up to 0.08 radians; six spokes over a quarter turn are 0.31 apart, so
    // neighbours can't cross.
    ang.push_back(a0 + (a1 - a0) * i / (spokes - 1) + (i > 0 && i < spokes - 1 ? rng.range(-0.08, 0.08) : 0));
    len.push_back(radius * (i == 0 || i == spokes - 1 ? 1.0 : rng.range(0.8, 1.0)));
  }
  // Takes its geometry from the finished lists and draws nothing random, because it runs twice and
  // the dark copy has to match the silk thread for thread.
  auto threads = [&](cairo_t* q) {
    for (int i = 0; i < spokes; ++i) {
      cairo_move_to(q, c.x, c.y);
      cairo_line_to(q, c.x + std::cos(ang[i]) * len[i], c.y + std::sin(ang[i]) * len[i]);
    }
    for (int r = 1; r <= rings; ++r) {
      // Rings are shifted inwards by 0.3 of a step: with five rings the fractions run from 0.14 to
      // 0.94 before each spoke's length is taken into account.
      const double f = (r - 0.3) / rings;
      for (int i = 0; i + 1 < spokes; ++i) {
        const double fa = f * std::min(1.0, len[i] / radius + 0.1), fb = f * std::min(1.0, len[i + 1] / radius + 0.1);
        const Pt p{c.x + std::cos(ang[i]) * radius * fa, c.y + std::sin(ang[i]) * radius * fa};
        const Pt p2{c.x + std::cos(ang[i + 1]) * radius * fb, c.y + std::sin(ang[i + 1]) * radius * fb};
        // The control point sits halfway between two spokes but at 0.8 of the mean distance, which
        // pulls each thread towards the anchor and makes it sag.
        const double am = (ang[i] + ang[i + 1]) / 2, rm = radius * (fa + fb) / 2 * 0.8;
        const Pt m{c.x + std::cos(am) * rm, c.y + std::sin(am) * rm};
        cairo_move_to(q, p.x, p.y);
        // The same quadratic-to-cubic conversion as in quad_to, with m as the control point,
        // written out here because both ends are known.
        cairo_curve_to(q, (p.x + 2 * m.x) / 3, (p.y + 2 * m.y) / 3, (p2.x + 2 * m.x) / 3, (p2.y + 2 * m.y) / 3, p2.x,
                       p2.y);
      }
    }
  };
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The shift must be in force while the path is built, since cairo converts points as they are
  // added. The restore then lets the silk be drawn unshifted, up and to the left of its shadow.
  cairo_translate(cr, 0.6, 0.9);
  cairo_new_path(cr);
  threads(cr);
  set(cr, pal::shadow_deep, 0.35);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  threads(cr);
  set(cr, hex(0xeef4ff), 0.8);
  cairo_set_line_width(cr, 0.75);
  cairo_stroke(cr);
  // Dew and dust caught on the silk.
  for (int i = 0; i < 5; ++i) {
    const int s = rng.irange(1, spokes - 2);
    const double d = radius * rng.range(0.3, 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, c.x + std::cos(ang[s]) * d, c.y + std::sin(ang[s]) * d, rng.range(0.5, 0.9), 0, 2 * M_PI);
    set(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
}

// A small, round, friendly spider.
void spider(cairo_t* cr, double cx, double cy, double s) {
  // Drawn at natural size under a scale of s, so outlines thicken and thin with the body.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  const Rgb body = hex(0x4a3a5e), body_hi = hex(0x8a78a8);
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < 4; ++i) {
      // Four legs per side, at -0.7, -0.25, 0.2 and 0.65 radians, each bent once at a knee. They
      // all start at the centre, and the body painted afterwards hides that meeting point.
      const double a = -0.7 + i * 0.45;
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, side * 6 * std::cos(a), -2 + 6 * std::sin(a) - 2.5);
      cairo_line_to(cr, side * 9 * std::cos(a * 0.8), 1 + 7 * std::sin(a));
      outline(cr, 1.3);
    }
  cairo_new_path(cr);
  ellipse(cr, 0, 0, 5.2, 4.6);
  set_radial2(cr, -2, -2, 0, 0, 0, 6, {{0, body_hi}, {1, body}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    ellipse(cr, side * 1.9, -0.6, 1.6, 1.9);
    set(cr, pal::eye_white);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Both pupils are shifted 0.3 to the right and slightly down, not mirrored, so the spider
    // looks one way instead of going cross-eyed.
    cairo_arc(cr, side * 1.9 + 0.3, -0.3, 0.9, 0, 2 * M_PI);
    set(cr, pal::eye_pupil);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, 1.6, 1.3, M_PI * 0.2, M_PI * 0.8);
  outline(cr, 0.7, pal::eye_white);
  cairo_restore(cr);
}

// Variants 1 and 2 fill the top left and top right corners, 3 hangs from the middle of the top
// edge, and any other number gives the small web with the spider. Anchors match the canvas sizes
// at registration: x = 46 is the right edge of a 46-wide sprite.
void draw_cobweb(cairo_t* cr, int n) {
  switch (n) {
    case 1: web(cr, {0, 0}, 0, M_PI / 2, 6, 44, 5, 3); break;
    case 2: web(cr, {46, 0}, M_PI / 2, M_PI, 6, 44, 5, 5); break;
    case 3: web(cr, {31, 0}, 0.05, M_PI - 0.05, 8, 30, 4, 7); break;
    default: {
      web(cr, {0, 0}, 0.1, M_PI / 2, 4, 20, 3, 9);
      cairo_new_path(cr);
      // The thread ends at y = 34, just inside the spider, whose body reaches up to 38 - 4.6 =
      // 33.4. Drawing the spider afterwards hides the loose end.
      cairo_move_to(cr, 9, 4);
      cairo_curve_to(cr, 12, 15, 16, 25, 17, 34);
      set(cr, hex(0xeef4ff), 0.85);
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      spider(cr, 17, 38, 1.0);
      break;
    }
  }
}

// ---- plants ---------------------------------------------------------------------

constexpr Rgb kLeafHi = hex(0xbfe86e), kLeaf = hex(0x6fb83a), kLeafDk = hex(0x3e7a26), kLeafDeep = hex(0x214616);
constexpr Rgb kClayHi = hex(0xf0a070), kClay = hex(0xc8683a), kClayDk = hex(0x94452a), kClayDeep = hex(0x5a2818);

// `top` is the rim's upper edge, w its full width and h the height of the whole pot. The rim takes
// 22 percent of h and is drawn over the body, which tapers from 0.88w to 0.66w. For the fern's 26
// by 18 pot that is about 22.9 down to 17.2.
void clay_pot(cairo_t* cr, double cx, double top, double w, double h) {
  const double rim = h * 0.22;
  auto body = [=](cairo_t* q) {
    cairo_move_to(q, cx - w * 0.44, top + rim);
    cairo_line_to(q, cx + w * 0.44, top + rim);
    cairo_line_to(q, cx + w * 0.33, top + h);
    cairo_line_to(q, cx - w * 0.33, top + h);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  body(cr);
  set_linear(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, kClayDk}, {0.25, kClayHi}, {0.55, kClay}, {1, kClayDeep}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  cairo_new_path(cr);
  rounded_rect(cr, cx - w / 2, top, w, rim, 1.5);
  set_linear(cr, 0, top, 0, top + rim, {{0, kClayHi}, {1, kClayDk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  // Shade under the rim.
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - w * 0.43, top + rim + 0.8, w * 0.86, 2);
  set(cr, kClayDeep, 0.45);
  cairo_fill(cr);
}

// A leafy frond along a curve: a stem and leaflets that shrink to the tip.
void frond(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double leaf, Rgb hi, Rgb body, Rgb dk) {
  // Nine leaflet pairs sit at t = 0.1 to 0.9, leaving the base bare and the tip to the stem. The
  // first pass outlines every leaflet and the second fills them, so no outline cuts across a
  // neighbour's fill. Counting down from the tip lets leaflets near the base lie on top.
  const int n = 9;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = n; i >= 1; --i) {
      const double t = double(i) / (n + 1);
      // The second sample, 0.02 further along, gives the direction of growth. The largest t is
      // 0.9, so it stays on the curve.
      const Pt p = cubic(a, b, c, d, t), q = cubic(a, b, c, d, t + 0.02);
      const double ang = std::atan2(q.y - p.y, q.x - p.x);
      // Leaflets shrink along the stem: with leaf = 4.2 the half-length goes from about 3.9 at t =
      // 0.1 to about 1.55 at t = 0.9.
      const double s = leaf * (1 - t * 0.7);
      for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, ang + side * 0.9);
        cairo_new_path(cr);
        // The centre is at 0.9s but the half-length is s, so each leaflet reaches slightly behind
        // the stem and no gap shows at the join.
        ellipse(cr, s * 0.9, 0, s, s * 0.38);
        if (pass == 0) {
          outline(cr, 1.8);
        } else {
          set_linear(cr, 0, -s * 0.4, 0, s * 0.4, {{0, hi}, {0.5, body}, {1, dk}});
          cairo_fill(cr);
        }
        cairo_restore(cr);
      }
    }
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
  outline(cr, 1.0, dk);
}

// Back fronds come first in a palette one step darker, then the front ones, which gives depth. The
// pot is last: its rim covers y = 38 to about 42 and so hides the shared base point at y = 40.
void draw_plant1(cairo_t* cr) {
  contact_shadow(cr, 22, 56, 17, 2.6);
  const Pt base{22, 40};
  struct F {
    Pt b, c, d;
    bool back;
  };
  const F fronds[] = {{{14, 26}, {6, 22}, {2, 30}, true},  {{30, 26}, {38, 22}, {42, 30}, true},
                      {{20, 20}, {14, 8}, {8, 5}, true},   {{24, 20}, {30, 8}, {37, 5}, true},
                      {{16, 30}, {8, 30}, {3, 40}, false}, {{28, 30}, {36, 30}, {41, 40}, false},
                      {{21, 22}, {20, 10}, {22, 1}, false}};
  for (const F& f : fronds)
    if (f.back) frond(cr, base, f.b, f.c, f.d, 4.2, kLeaf, kLeafDk, kLeafDeep);
  for (const F& f : fronds)
    if (!f.back) frond(cr, base, f.b, f.c, f.d, 4.4, kLeafHi, kLeaf, kLeafDk);
  clay_pot(cr, 22, 38, 26, 18);
}

// Paint order carries the depth here: back leaves, stems, front leaves, flowers, then the pot,
// whose rim spans y = 40.5 to 44.5 and hides the stem ends at y = 42.
void draw_plant2(cairo_t* cr) {
  contact_shadow(cr, 19, 60, 14, 2.4);
  const Rgb glaze_hi = hex(0x8fe0e8), glaze = pal::cloth_teal, glaze_dk = pal::cloth_teal_dk;
  // Broad leaves.
  auto leaf = [&](Pt root, double ang, double len, double wid, bool back) {
    cairo_save(cr);
    cairo_translate(cr, root.x, root.y);
    // The leaf is drawn pointing right and then turned. Negative angles point upwards because y
    // grows downwards, so -2.5 leans up and to the left and -0.6 up and to the right.
    cairo_rotate(cr, ang);
    auto shape = [=](cairo_t* q) {
      cairo_move_to(q, 0, 0);
      cairo_curve_to(q, len * 0.3, -wid, len * 0.8, -wid * 0.8, len, 0);
      cairo_curve_to(q, len * 0.8, wid * 0.7, len * 0.3, wid * 0.8, 0, 0);
      cairo_close_path(q);
    };
    cairo_new_path(cr);
    shape(cr);
    set_linear(cr, 0, -wid, 0, wid,
               {{0, back ? kLeaf : kLeafHi}, {0.5, back ? kLeafDk : kLeaf}, {1, back ? kLeafDeep : kLeafDk}});
    cairo_fill_preserve(cr);
    outline(cr, 1.3);
    cairo_move_to(cr, 1, 0);
    cairo_line_to(cr, len * 0.85, 0);
    outline(cr, 0.7, kLeafDeep, 0.7);
    cairo_restore(cr);
  };
  leaf({19, 42}, -2.5, 16, 5, true);
  leaf({19, 42}, -0.6, 16, 5, true);
  // Stems to the flowers.
  struct Fl {
    Pt at;
    double r;
  };
  const Fl flowers[] = {{{10, 16}, 5.2}, {{27, 12}, 5.8}, {{18, 5.5}, 5.0}};
  for (const Fl& f : flowers) {
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 42);
    cairo_curve_to(cr, 19, 30, f.at.x, f.at.y + 12, f.at.x, f.at.y);
    outline(cr, 2.6);
    cairo_move_to(cr, 19, 42);
    cairo_curve_to(cr, 19, 30, f.at.x, f.at.y + 12, f.at.x, f.at.y);
    outline(cr, 1.2, kLeafDk);
  }
  leaf({19, 40}, -3.0, 14, 4.5, false);
  leaf({19, 40}, -0.2, 15, 4.5, false);
  leaf({19, 36}, -1.9, 11, 3.8, false);
  const Rgb petal_hi = hex(0xffd6ee), petal = hex(0xf58ac8), petal_dk = hex(0xb84a8e);
  for (const Fl& f : flowers) {
    for (int i = 0; i < 5; ++i) {
      // Five petals, 72 degrees apart, starting straight up.
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      cairo_new_path(cr);
      ellipse(cr, f.at.x + std::cos(a) * f.r * 0.55, f.at.y + std::sin(a) * f.r * 0.55, f.r * 0.48, f.r * 0.48);
      // The gradient is centred on the flower and not on the petal, so all five share one shading:
      // pale in the middle and darker towards the tips.
      set_radial2(cr, f.at.x - 1, f.at.y - 1, 0, f.at.x, f.at.y, f.r * 1.1,
                  {{0, petal_hi}, {0.6, petal}, {1, petal_dk}});
      cairo_fill_preserve(cr);
      outline(cr, 1.0);
    }
    cairo_new_path(cr);
    cairo_arc(cr, f.at.x, f.at.y, f.r * 0.32, 0, 2 * M_PI);
    set_radial(cr, f.at.x - 0.5, f.at.y - 0.5, 0, f.r * 0.35, {{0, pal::gold_hi}, {1, pal::gold}});
    cairo_fill_preserve(cr);
    outline(cr, 0.8);
  }
  // A glazed pot, round-bellied.
  auto pot = [](cairo_t* q) {
    cairo_move_to(q, 9, 43);
    cairo_curve_to(q, 5, 50, 8, 58, 13, 59.5);
    cairo_line_to(q, 25, 59.5);
    cairo_curve_to(q, 30, 58, 33, 50, 29, 43);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  pot(cr);
  set_linear(cr, 6, 0, 32, 0, {{0, glaze_dk}, {0.3, glaze_hi}, {0.6, glaze}, {1, glaze_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  gold_band(
      cr,
      [](cairo_t* q) {
        cairo_move_to(q, 7.5, 51);
        cairo_curve_to(q, 14, 53, 24, 53, 30.5, 51);
      },
      1.4);
  cairo_new_path(cr);
  rounded_rect(cr, 7, 40.5, 24, 4, 1.5);
  set_linear(cr, 0, 40.5, 0, 44.5, {{0, glaze_hi}, {1, glaze_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.4);
  cairo_new_path(cr);
  ellipse(cr, 12.5, 48, 1.6, 3.2);
  set(cr, {1, 1, 1}, 0.6);
  cairo_fill(cr);
}

// Mushrooms are painted in list order, so later ones overlap earlier ones: the tall one at x = 21
// stands in front of its neighbours at 12 and 31. The grass comes last and covers the feet of the
// stems.
void draw_plant3(cairo_t* cr) {
  const Rgb cap_hi = hex(0xb8f6ff), cap = hex(0x3cc4e0), cap_dk = hex(0x1a6c8c), stem = hex(0xe8f0e0),
            stem_dk = hex(0xa0b4a0);
  light_pool(cr, 22, 22, 24, 16, hex(0x5fe0ff), 0.35, CAIRO_OPERATOR_OVER);
  contact_shadow(cr, 22, 34, 20, 2.4, 0.35);
  struct M {
    double x, h, r;
  };
  const M ms[] = {{12, 14, 6.5}, {31, 11, 5.5}, {21, 22, 9}, {37, 6, 3.6}, {6, 6, 3.4}};
  for (const M& m : ms) {
    // All stems stand on y = 34 and h is measured up to the underside of the cap, so h = 22 puts
    // the cap at y = 12. The stem and cap widths both follow r.
    const double base = 34, top = base - m.h;
    cairo_new_path(cr);
    cairo_move_to(cr, m.x - m.r * 0.25, base);
    cairo_curve_to(cr, m.x - m.r * 0.3, base - m.h * 0.5, m.x - m.r * 0.2, top + 2, m.x - m.r * 0.18, top);
    cairo_line_to(cr, m.x + m.r * 0.18, top);
    cairo_curve_to(cr, m.x + m.r * 0.2, top + 2, m.x + m.r * 0.35, base - m.h * 0.5, m.x + m.r * 0.3, base);
    cairo_close_path(cr);
    set_linear(cr, m.x - m.r * 0.3, 0, m.x + m.r * 0.3, 0, {{0, stem}, {1, stem_dk}});
    cairo_fill_preserve(cr);
    outline(cr, 1.1);
    auto capshape = [=](cairo_t* q) {
      cairo_move_to(q, m.x - m.r, top + m.r * 0.15);
      cairo_curve_to(q, m.x - m.r, top - m.r * 0.9, m.x + m.r, top - m.r * 0.9, m.x + m.r, top + m.r * 0.15);
      cairo_curve_to(q, m.x + m.r * 0.5, top + m.r * 0.35, m.x - m.r * 0.5, top + m.r * 0.35, m.x - m.r,
                     top + m.r * 0.15);
      cairo_close_path(q);
    };
    cairo_new_path(cr);
    capshape(cr);
    set_radial2(cr, m.x - m.r * 0.4, top - m.r * 0.5, 0, m.x, top, m.r * 1.2, {{0, cap_hi}, {0.5, cap}, {1, cap_dk}});
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
    // The seed comes from the position (x = 12 gives 120), so each mushroom has its own spots, and
    // moving one changes its pattern.
    Rng rng(uint32_t(m.x * 10));
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, m.x + rng.range(-0.6, 0.6) * m.r, top - rng.range(0.05, 0.45) * m.r, m.r * 0.13, 0, 2 * M_PI);
      set(cr, {1, 1, 1}, 0.85);
      cairo_fill(cr);
    }
  }
  // Grass at their feet.
  for (int i = 0; i < 9; ++i) {
    // Nine blades, 4.6 apart. Odd ones lean right and even ones left, and i % 3 varies the tip
    // height: blade 4 starts around x = 21.4 and its tip is at (19.9, 29.5).
    const double x = 3 + i * 4.6;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 1.2, 34.5);
    quad_to(cr, x, 30, x + 1.5 * (i % 2 ? 1 : -1), 28.5 + (i % 3));
    quad_to(cr, x + 0.3, 31, x + 1.2, 34.5);
    cairo_close_path(cr);
    set(cr, i % 2 ? kLeaf : kLeafDk);
    cairo_fill_preserve(cr);
    outline(cr, 0.6, kLeafDeep);
  }
}

// ---- statues and the amphora ------------------------------------------------------

constexpr Rgb kCarve = hex(0x8c9cb8);  // a pale, calm stone: not the hot red of danger

// A stepped plinth from top to bottom.
void plinth(cairo_t* cr, double x, double top, double w, double h) {
  // Draws one block in the order fill, bevel, outline, so the outline stays crisp on top. The
  // plinth stacks three of them.
  auto slab = [&](double sx, double sy, double sw, double sh) {
    const Shape s = rounded_rect_shape(sx, sy, sw, sh, 1.5);
    cairo_new_path(cr);
    s(cr);
    set_linear(cr, sx, sy, sx + sw * 0.4, sy + sh, {{0, pal::stone_hi}, {0.4, pal::stone_lt}, {1, pal::stone_dk}});
    cairo_fill(cr);
    bevel(cr, s, 1.2, 0.6, {1, 1, 1}, 0.5, pal::ink_cool, 0.45);
    cairo_new_path(cr);
    s(cr);
    outline(cr, 1.4, pal::ink_cool);
  };
  // Foot first, then the middle, then the top slab, which overlaps the middle by half a unit. The
  // middle is h - 10 tall: 14 for a plinth of 24, and nothing for the column's base in
  // draw_statue2, where foot and top slab meet directly. Keep h at 10 or more so the height
  // doesn't go negative.
  slab(x + 3, top + h - 5, w - 6, 5);
  slab(x + 6, top + 5, w - 12, h - 10);
  slab(x, top, w, 5.5);
  // A little moss where it meets the floor.
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    ellipse(cr, x + 6 + i * 2.6, top + h - 5, 2.2, 1.4);
    set(cr, i % 2 ? kLeaf : kLeafDk, 0.9);
    cairo_fill(cr);
  }
}

// The plinth is painted directly in stone colours; only the dragon needs carve, because its own
// colours have to be turned to stone. The dragon is placed at y = 63, just below the plinth's top
// edge at 62, so it sits on the slab.
void draw_statue1(cairo_t* cr) {
  contact_shadow(cr, 30, 85, 26, 2.5);
  plinth(cr, 6, 62, 48, 24);
  carve(cr, [](cairo_t* q) {
    DragonLook look;
    look.eyes_closed = true;
    draw_dragon(q, 35, 63, 50, look);
  });
}

// The shaft runs from y = 38 to 68 and is drawn before its base and capital, which cover its ends
// from y = 66 down and from y = 39 up.
void draw_statue2(cairo_t* cr) {
  contact_shadow(cr, 22, 75, 16, 2.4);
  // Column with capital and base.
  const Shape shaft = rounded_rect_shape(13, 38, 18, 30, 1);
  cairo_new_path(cr);
  shaft(cr);
  set_linear(cr, 13, 0, 31, 0, {{0, pal::stone_lt}, {0.3, pal::stone_hi}, {0.7, pal::stone}, {1, pal::stone_deep}});
  cairo_fill(cr);
  for (double fx : {17.5, 22.0, 26.5}) {
    cairo_move_to(cr, fx, 40);
    cairo_line_to(cr, fx, 66);
  }
  set(cr, pal::stone_deep, 0.6);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_new_path(cr);
  shaft(cr);
  outline(cr, 1.4, pal::ink_cool);
  plinth(cr, 7, 66, 30, 10);
  const Shape cap = rounded_rect_shape(8, 33, 28, 6, 1.5);
  cairo_new_path(cr);
  cap(cr);
  set_linear(cr, 0, 33, 0, 39, {{0, pal::stone_hi}, {1, pal::stone_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.4, pal::ink_cool);
  // The bust: a dragon's head and shoulders cut off at the neck.
  carve(cr, [](cairo_t* q) {
    // The whole dragon is drawn but clipped to an oval for the head and a box for the neck. The
    // clip has to be lifted before the cut face is drawn, as that oval reaches y = 34.7 and the
    // box stops at 33.
    cairo_save(q);
    cairo_new_path(q);
    ellipse(q, 22, 17, 21, 17);
    cairo_rectangle(q, 11, 17, 20, 16);
    cairo_clip(q);
    DragonLook look;
    look.eyes_closed = true;
    draw_dragon(q, 17, 56, 48, look);
    cairo_restore(q);
    // The cut face of the neck.
    cairo_new_path(q);
    ellipse(q, 21, 32.5, 10, 2.2);
    set(q, pal::belly_dk);
    cairo_fill_preserve(q);
    outline(q, 1.2);
  });
}

// Unlike the other two statues this one is drawn in stone colours from the start, so it doesn't go
// through carve. Most parts mirror around x = 21, using side or an offset of equal size.
void draw_statue3(cairo_t* cr) {
  contact_shadow(cr, 21, 69, 18, 2.4);
  plinth(cr, 4, 46, 34, 24);
  const Rgb hi = pal::stone_hi, body = mix(pal::stone_lt, kCarve, 0.5), dk = pal::stone_dk, deep = pal::stone_deep;
  // A round stone owl, sleeping.
  auto owl = [](cairo_t* q) {
    // One closed body and two separate triangles for the tufts. The outline is laid down before
    // the fill, so the edges where the tufts enter the body are painted over.
    cairo_move_to(q, 21, 10);
    cairo_curve_to(q, 34, 10, 35, 24, 34, 32);
    cairo_curve_to(q, 33, 42, 28, 47, 21, 47);
    cairo_curve_to(q, 14, 47, 9, 42, 8, 32);
    cairo_curve_to(q, 7, 24, 8, 10, 21, 10);
    cairo_close_path(q);
    // Ear tufts.
    cairo_move_to(q, 10, 15);
    cairo_line_to(q, 8, 5);
    cairo_line_to(q, 16, 11);
    cairo_close_path(q);
    cairo_move_to(q, 32, 15);
    cairo_line_to(q, 34, 5);
    cairo_line_to(q, 26, 11);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  owl(cr);
  outline(cr, 2.8, pal::ink_cool);
  cairo_new_path(cr);
  owl(cr);
  set_radial2(cr, 15, 16, 0, 21, 26, 24, {{0, hi}, {0.5, body}, {1, dk}});
  cairo_fill(cr);
  // Folded wings.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 21 + side * 11, 24);
    cairo_curve_to(cr, 21 + side * 15, 32, 21 + side * 13, 42, 21 + side * 6, 45);
    cairo_curve_to(cr, 21 + side * 9, 38, 21 + side * 9, 30, 21 + side * 11, 24);
    cairo_close_path(cr);
    set(cr, side < 0 ? body : dk);
    cairo_fill_preserve(cr);
    outline(cr, 1.1, pal::ink_cool);
  }
  // Chest feathers.
  set(cr, deep, 0.55);
  cairo_set_line_width(cr, 0.9);
  for (int row = 0; row < 3; ++row)
    for (int i = -1; i <= 1; ++i) {
      // Odd rows shift by 1.8, half the spacing of 3.6, so the feathers overlap like tiles.
      const double x = 21 + i * 3.6 + (row % 2) * 1.8, y = 31 + row * 4;
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 1.7, M_PI * 0.15, M_PI * 0.85);
      cairo_stroke(cr);
    }
  // Facial disc with sleeping eyes and a beak.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    // The two discs have radius 5.2 and centres 5.6 from the middle, which leaves a gap of 0.8
    // between them; the beak below partly bridges it.
    cairo_arc(cr, 21 + side * 5.6, 20, 5.2, 0, 2 * M_PI);
    set(cr, hi, 0.9);
    cairo_fill_preserve(cr);
    outline(cr, 1.1, pal::ink_cool);
    cairo_new_path(cr);
    cairo_arc(cr, 21 + side * 5.6, 19.5, 2.8, M_PI * 0.15, M_PI * 0.85);
    outline(cr, 1.3, pal::ink_cool);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 19.2, 22.5);
  cairo_line_to(cr, 22.8, 22.5);
  cairo_line_to(cr, 21, 27);
  cairo_close_path(cr);
  set(cr, dk);
  cairo_fill_preserve(cr);
  outline(cr, 1, pal::ink_cool);
  // Feet on the plinth.
  for (double fx : {16.0, 26.0}) {
    cairo_new_path(cr);
    ellipse(cr, fx, 47, 3.2, 1.6);
    set(cr, dk);
    cairo_fill_preserve(cr);
    outline(cr, 1, pal::ink_cool);
  }
  cairo_new_path(cr);
  ellipse(cr, 14, 15, 3, 1.6);
  set(cr, {1, 1, 1}, 0.4);
  cairo_fill(cr);
}

// The body outline is used three times: to fill the clay, to clip the painted decoration and to
// draw the final edge. That edge comes after the clip is lifted, so the painted band can't cover
// it and its outer half isn't cut off.
void draw_amphora(cairo_t* cr) {
  contact_shadow(cr, 18, 52, 13, 2.4);
  auto body = [](cairo_t* q) {
    cairo_move_to(q, 13, 5);
    cairo_line_to(q, 23, 5);
    cairo_curve_to(q, 22, 10, 22, 13, 24, 16);
    cairo_curve_to(q, 33, 20, 34, 34, 27, 43);
    cairo_curve_to(q, 24, 46, 22, 47, 22, 49);
    cairo_line_to(q, 14, 49);
    cairo_curve_to(q, 14, 47, 12, 46, 9, 43);
    cairo_curve_to(q, 2, 34, 3, 20, 12, 16);
    cairo_curve_to(q, 14, 13, 14, 10, 13, 5);
    cairo_close_path(q);
  };
  // Handles behind the body.
  for (double side : {-1.0, 1.0}) {
    auto handle = [side](cairo_t* q) {
      cairo_move_to(q, 18 + side * 4.5, 8);
      cairo_curve_to(q, 18 + side * 13, 6, 18 + side * 14, 13, 18 + side * 11, 19);
    };
    cairo_new_path(cr);
    handle(cr);
    outline(cr, 4.6);
    cairo_new_path(cr);
    handle(cr);
    outline(cr, 2.2, side < 0 ? kClay : kClayDk);
  }
  cairo_new_path(cr);
  body(cr);
  set_linear(cr, 3, 0, 33, 0, {{0, kClayDk}, {0.22, kClayHi}, {0.5, kClay}, {1, kClayDeep}});
  cairo_fill(cr);
  // A painted band of leaves, and a key pattern on the neck.
  cairo_save(cr);
  clip_shape(cr, body);
  // The band is as wide as the canvas; the clip trims it to the curve of the belly, so no edge
  // needs to be worked out.
  cairo_rectangle(cr, 0, 23, 36, 13);
  set(cr, hex(0x2a1810));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    const double lx = 6 + i * 6;
    cairo_new_path(cr);
    ellipse(cr, lx, 29.5, 1.7, 3.6);
    set(cr, kClayHi);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The second arc is joined to the first by a straight line, and closing the path runs back
    // along the same line. It encloses no area, so only the two dots are filled.
    cairo_arc(cr, lx + 3, 25.4, 0.8, 0, 2 * M_PI);
    cairo_arc(cr, lx + 3, 33.6, 0.8, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 23.8, 36, 0.7);
  cairo_rectangle(cr, 0, 34.5, 36, 0.7);
  set(cr, kClay);
  cairo_fill(cr);
  set(cr, hex(0x2a1810), 0.9);
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, 12, 12.5);
  // Each step climbs, runs across and drops partway before going on to the next, at x = 13, 16, 19
  // and 22. Whatever runs past the neck is clipped.
  for (int i = 0; i < 4; ++i) {
    const double x = 13 + i * 3;
    cairo_line_to(cr, x, 12.5);
    cairo_line_to(cr, x, 10);
    cairo_line_to(cr, x + 1.8, 10);
    cairo_line_to(cr, x + 1.8, 11.5);
  }
  cairo_stroke(cr);
  // Shine down the belly.
  cairo_new_path(cr);
  ellipse(cr, 10.5, 29, 1.8, 6);
  set(cr, {1, 0.95, 0.85}, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  body(cr);
  outline(cr, 1.6);
  // Lip.
  cairo_new_path(cr);
  rounded_rect(cr, 11, 3, 14, 3.5, 1.5);
  set_linear(cr, 0, 3, 0, 6.5, {{0, kClayHi}, {1, kClayDk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
}

// ---- paintings ---------------------------------------------------------------------

// A gilded frame around a canvas; `paint` fills the canvas (already clipped).
void framed(cairo_t* cr, double w, double h, bool oval, const std::function<void(cairo_t*, Area)>& paint) {
  const double m = 2, fw = 6;  // shadow margin and frame width
  // The frame is 1.5 smaller than the margins ask for, leaving 2 units free at left and top and
  // 3.5 at right and bottom for the shadow. A 58 by 72 picture gets a 52.5 by 66.5 frame and a
  // 40.5 by 54.5 canvas starting at (8, 8).
  const double x = m, y = m, fwid = w - 2 * m - 1.5, fhgt = h - 2 * m - 1.5;
  const Shape outer =
      oval ? ellipse_shape(x + fwid / 2, y + fhgt / 2, fwid / 2, fhgt / 2) : rounded_rect_shape(x, y, fwid, fhgt, 2);
  const Shape inner = oval ? ellipse_shape(x + fwid / 2, y + fhgt / 2, fwid / 2 - fw, fhgt / 2 - fw)
                           : rounded_rect_shape(x + fw, y + fw, fwid - 2 * fw, fhgt - 2 * fw, 0.5);
  soft_shadow(cr, outer, 2, 2.5, 1.6, pal::shadow_deep, 0.6);
  // The frame.
  cairo_new_path(cr);
  outer(cr);
  set_linear(cr, x, y, x + fwid, y + fhgt,
             {{0, pal::gold_hi}, {0.25, pal::gold_lt}, {0.55, pal::gold}, {0.8, pal::gold_dk}, {1, pal::gold_deep}});
  cairo_fill(cr);
  bevel(cr, outer, 1.4, 0.7, pal::gold_hi, 0.9, pal::gold_deep, 0.8);
  // A bead moulding halfway across the frame.
  cairo_save(cr);
  cairo_new_path(cr);
  if (oval)
    ellipse(cr, x + fwid / 2, y + fhgt / 2, fwid / 2 - fw / 2, fhgt / 2 - fw / 2);
  else
    rounded_rect(cr, x + fw / 2, y + fw / 2, fwid - fw, fhgt - fw, 1);
  set(cr, pal::gold_deep, 0.6);
  cairo_set_line_width(cr, 0.8);
  const double dash[] = {1.1, 1.1};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The canvas.
  cairo_save(cr);
  clip_shape(cr, inner);
  // The painter gets the bounding box of the canvas even for an oval frame, so anything placed in
  // its corners is cut away there. The clip also lets painters flood the canvas with cairo_paint
  // or run over its edges.
  paint(cr, Area{x + fw, y + fw, fwid - 2 * fw, fhgt - 2 * fw});
  // Old varnish darkens the corners.
  set_radial(cr, x + fwid / 2, y + fhgt / 2, std::min(fwid, fhgt) * 0.2, std::max(fwid, fhgt) * 0.62,
             {{0, pal::ink, 0}, {1, pal::ink, 0.45}});
  // Painted after the picture but under the same clip, so the varnish darkens the canvas and not
  // the gilding. For a 58 by 72 picture it goes from clear at 10.5 units from the centre to 45
  // percent at about 41.
  cairo_paint(cr);
  cairo_restore(cr);
  inner_glow(cr, inner, 1.2, 1.2, 0.8, pal::ink, 0.6);
  cairo_new_path(cr);
  inner(cr);
  outline(cr, 1.1);
  cairo_new_path(cr);
  outer(cr);
  outline(cr, 1.4);
  // An oval frame has no corners to pin, so rivets go on rectangular frames only, centred in the
  // width of the frame.
  if (!oval)
    for (double cx : {x + fw / 2, x + fwid - fw / 2})
      for (double cy : {y + fw / 2, y + fhgt - fw / 2}) rivet(cr, cx, cy, 1.6);
}

void draw_painting1(cairo_t* cr) {
  framed(cr, 58, 72, false, [](cairo_t* q, Area a) {
    set_radial(q, a.x + a.w * 0.4, a.y + a.h * 0.35, 2, a.h * 0.8,
               {{0, hex(0xa83a3a)}, {0.6, hex(0x6e1e26)}, {1, hex(0x3a0e14)}});
    cairo_paint(q);
    // A drape in one corner.
    cairo_move_to(q, a.x + a.w, a.y);
    cairo_curve_to(q, a.x + a.w * 0.7, a.y + a.h * 0.2, a.x + a.w * 0.85, a.y + a.h * 0.5, a.x + a.w, a.y + a.h * 0.7);
    cairo_close_path(q);
    set(q, pal::cloth_teal_dk);
    cairo_fill(q);
    DragonLook look;
    // The dragon is placed 12 units below the canvas edge, so the clip crops it like a portrait.
    draw_dragon(q, a.x + a.w * 0.42, a.y + a.h + 12, a.h * 1.05, look);
    // A small crown.
    const double cx = a.x + a.w * 0.47, cy = a.y + a.h * 0.13;
    // The crown has its own position as a fraction of the canvas and isn't tied to the dragon. If
    // the dragon's place or size changes, move the crown by hand.
    cairo_new_path(q);
    cairo_move_to(q, cx - 6, cy + 4);
    cairo_line_to(q, cx - 7, cy - 3);
    cairo_line_to(q, cx - 3, cy + 0.5);
    cairo_line_to(q, cx, cy - 5);
    cairo_line_to(q, cx + 3, cy + 0.5);
    cairo_line_to(q, cx + 7, cy - 3);
    cairo_line_to(q, cx + 6, cy + 4);
    cairo_close_path(q);
    set_linear(q, 0, cy - 5, 0, cy + 4, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
    cairo_fill_preserve(q);
    outline(q, 1.1);
    cairo_new_path(q);
    cairo_arc(q, cx, cy + 1.5, 1.1, 0, 2 * M_PI);
    set(q, pal::cloth_teal);
    cairo_fill(q);
  });
}

// The scene is built from far to near around the horizon hz, at 62 percent of the canvas height:
// sky, sun, mountains, hill, castle. Each layer hides the foot of the one behind it, so the order
// matters.
void draw_painting2(cairo_t* cr) {
  framed(cr, 88, 62, false, [](cairo_t* q, Area a) {
    const double hz = a.y + a.h * 0.62;
    set_linear(q, 0, a.y, 0, hz, {{0, hex(0x4a5aa8)}, {0.55, hex(0xd88a8a)}, {1, hex(0xffd08a)}});
    cairo_paint(q);
    cairo_new_path(q);
    // The centre is one radius above hz, so the sun just touches the horizon, and the mountains
    // drawn next cover its lower part.
    cairo_arc(q, a.x + a.w * 0.72, hz - 6, 6, 0, 2 * M_PI);
    set(q, hex(0xfff0c0));
    cairo_fill(q);
    // Far mountains, a warm volcano and near hills.
    cairo_new_path(q);
    cairo_move_to(q, a.x, hz);
    cairo_line_to(q, a.x + a.w * 0.12, hz - 12);
    cairo_line_to(q, a.x + a.w * 0.25, hz - 6);
    cairo_line_to(q, a.x + a.w * 0.4, hz - 20);
    cairo_line_to(q, a.x + a.w * 0.46, hz - 20);
    cairo_line_to(q, a.x + a.w * 0.62, hz - 4);
    cairo_line_to(q, a.x + a.w * 0.8, hz - 11);
    cairo_line_to(q, a.x + a.w, hz - 3);
    cairo_line_to(q, a.x + a.w, hz + 2);
    cairo_line_to(q, a.x, hz + 2);
    cairo_close_path(q);
    set(q, hex(0x6a5a8e));
    cairo_fill(q);
    cairo_new_path(q);
    // Uses the same two points as the volcano's flat top in the path above; change them together
    // or the glow leaves the crater.
    cairo_move_to(q, a.x + a.w * 0.4, hz - 20);
    cairo_line_to(q, a.x + a.w * 0.43, hz - 14);
    cairo_line_to(q, a.x + a.w * 0.46, hz - 20);
    cairo_close_path(q);
    set(q, pal::flame_yellow);
    cairo_fill(q);
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(q);
      // Each puff is 4 higher, 1.5 further right and 1 larger in radius than the last, so the
      // smoke drifts and spreads.
      cairo_arc(q, a.x + a.w * 0.43 + i * 1.5, hz - 24 - i * 4, 2 + i, 0, 2 * M_PI);
      set(q, hex(0x8a7a9a), 0.7);
      cairo_fill(q);
    }
    cairo_new_path(q);
    cairo_move_to(q, a.x, a.y + a.h);
    cairo_line_to(q, a.x, hz + 4);
    cairo_curve_to(q, a.x + a.w * 0.3, hz - 4, a.x + a.w * 0.6, hz + 8, a.x + a.w, hz);
    cairo_line_to(q, a.x + a.w, a.y + a.h);
    cairo_close_path(q);
    set_linear(q, 0, hz - 4, 0, a.y + a.h, {{0, hex(0x7ab84a)}, {1, hex(0x2e5a22)}});
    cairo_fill(q);
    // A castle on the hill.
    const double cx = a.x + a.w * 0.2, cy = hz + 1;
    cairo_new_path(q);
    // The keep and both towers stand on the shared base line cy. The towers overlap the keep's
    // sides by 1.5 and rise 4 above it.
    cairo_rectangle(q, cx - 5, cy - 7, 10, 7);
    cairo_rectangle(q, cx - 7, cy - 11, 3.5, 11);
    cairo_rectangle(q, cx + 3.5, cy - 11, 3.5, 11);
    set(q, hex(0x3a3050));
    cairo_fill(q);
    cairo_new_path(q);
    cairo_rectangle(q, cx - 0.8, cy - 5, 1.6, 2);
    set(q, pal::flame_yellow);
    cairo_fill(q);
    // A dragon flying home.
    draw_dragon_silhouette(q, a.x + a.w * 0.58, a.y + a.h * 0.35, 9, true, hex(0x3a3050), 0.9);
  });
}

// Coins and goblet both use a base line at 84 percent of the height, a little below the table's
// edge at 80 percent, so they stand on the table and not on its rim.
void draw_painting3(cairo_t* cr) {
  framed(cr, 62, 54, false, [](cairo_t* q, Area a) {
    set_radial(q, a.x + a.w * 0.45, a.y + a.h * 0.5, 2, a.w * 0.7,
               {{0, hex(0x3a4a6a)}, {0.7, hex(0x1e2640)}, {1, hex(0x10141e)}});
    cairo_paint(q);
    // A table edge.
    cairo_rectangle(q, a.x, a.y + a.h * 0.8, a.w, a.h * 0.2);
    set_linear(q, 0, a.y + a.h * 0.8, 0, a.y + a.h, {{0, pal::wood_lt}, {1, pal::wood_deep}});
    cairo_fill(q);
    draw_coin_pile(q, a.x + a.w * 0.38, a.y + a.h * 0.84, a.w * 0.42, a.h * 0.36, 5);
    // A goblet.
    const double gx = a.x + a.w * 0.76, gy = a.y + a.h * 0.84;
    auto goblet = [=](cairo_t* c) {
      cairo_move_to(c, gx - 5, gy);
      cairo_line_to(c, gx + 5, gy);
      cairo_line_to(c, gx + 1, gy - 2);
      cairo_line_to(c, gx + 1, gy - 9);
      cairo_curve_to(c, gx + 6, gy - 11, gx + 6.5, gy - 17, gx + 6, gy - 21);
      cairo_line_to(c, gx - 6, gy - 21);
      cairo_curve_to(c, gx - 6.5, gy - 17, gx - 6, gy - 11, gx - 1, gy - 9);
      cairo_line_to(c, gx - 1, gy - 2);
      cairo_close_path(c);
    };
    cairo_new_path(q);
    goblet(q);
    set_linear(q, gx - 6, 0, gx + 6, 0,
               {{0, pal::gold_dk}, {0.3, pal::gold_hi}, {0.7, pal::gold}, {1, pal::gold_deep}});
    cairo_fill_preserve(q);
    outline(q, 1.1);
    cairo_new_path(q);
    cairo_arc(q, gx, gy - 15, 1.8, 0, 2 * M_PI);
    set(q, hex(0x4ad0e0));
    cairo_fill_preserve(q);
    outline(q, 0.7);
    sparkle(q, gx - 3, gy - 19, 3, 0.9);
  });
}

// The only oval picture. Its stars stay within the upper 60 percent of the canvas, above the
// cushion, which starts at 74 percent.
void draw_painting4(cairo_t* cr) {
  framed(cr, 54, 66, true, [](cairo_t* q, Area a) {
    set_linear(q, 0, a.y, 0, a.y + a.h, {{0, hex(0x1c2650)}, {1, hex(0x3a4a8a)}});
    cairo_paint(q);
    Rng rng(41);
    for (int i = 0; i < 14; ++i) {
      cairo_new_path(q);
      cairo_arc(q, a.x + rng.range(0, a.w), a.y + rng.range(0, a.h * 0.6), rng.range(0.4, 0.9), 0, 2 * M_PI);
      set(q, hex(0xfff6d0), rng.range(0.5, 1));
      cairo_fill(q);
    }
    cairo_new_path(q);
    cairo_arc(q, a.x + a.w * 0.72, a.y + a.h * 0.2, 5, 0, 2 * M_PI);
    cairo_new_sub_path(q);
    cairo_arc_negative(q, a.x + a.w * 0.72 + 2.6, a.y + a.h * 0.2 - 1.4, 4.4, 2 * M_PI, 0);
    set(q, hex(0xfff0b0));
    cairo_set_fill_rule(q, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(q);
    // The fill rule stays on the context, so the usual winding rule is put back before the cushion
    // and dragon are filled.
    cairo_set_fill_rule(q, CAIRO_FILL_RULE_WINDING);
    // A little dragon asleep on a cushion.
    cairo_new_path(q);
    ellipse(q, a.x + a.w * 0.5, a.y + a.h * 0.86, a.w * 0.42, a.h * 0.12);
    set_linear(q, 0, a.y + a.h * 0.74, 0, a.y + a.h, {{0, hex(0xd84a5a)}, {1, hex(0x7a1a2a)}});
    cairo_fill_preserve(q);
    outline(q, 1.1);
    DragonLook look;
    look.eyes_closed = true;
    draw_dragon(q, a.x + a.w * 0.55, a.y + a.h * 0.84, a.h * 0.52, look);
  });
}

// ---- rails ----------------------------------------------------------------------------

// A track bolted to the wall, running edge to edge so pieces join seamlessly.
void rail(cairo_t* cr, bool vertical) {
  // The rail is written once, lying flat. For the upright version a point (x, y) lands at (14 - y,
  // x), so the 75 by 14 strip fills a 14 by 75 canvas exactly: its end (75, 13) goes to (1, 75).
  cairo_save(cr);
  if (vertical) {
    cairo_translate(cr, 14, 0);
    cairo_rotate(cr, M_PI / 2);
  }
  // Must equal the long side given at registration; a shorter rail would leave a gap wherever two
  // pieces meet.
  const double L = 75;
  cairo_rectangle(cr, 0, 1, L, 12);
  set_linear(cr, 0, 1, 0, 13, {{0, pal::iron_hi}, {0.35, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  // Dark edges are drawn as strips along the long sides only. An outline around the whole rail
  // would also mark its ends and show a line at each joint.
  cairo_rectangle(cr, 0, 0.5, L, 1.2);
  cairo_rectangle(cr, 0, 12.3, L, 1.2);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  // The groove and the bright running bar in it.
  cairo_rectangle(cr, 0, 5, L, 4);
  set(cr, pal::shadow_deep);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 5.6, L, 2.4);
  set_linear(cr, 0, 5.6, 0, 8, {{0, pal::stone_hi}, {0.5, pal::stone_lt}, {1, pal::stone_dk}});
  cairo_fill(cr);
  // Rivets sit at 18.75 and 56.25, which is 37.5 apart. Across a joint the distance is 18.75 +
  // 18.75, again 37.5, so the row stays even over many pieces.
  for (double bx : {L / 4, 3 * L / 4}) {
    rivet(cr, bx, 3, 1.3, false);
    rivet(cr, bx, 11, 1.3, false);
  }
  cairo_restore(cr);
}

// ---- registration -------------------------------------------------------------------

ArtDef prop(const char* name, int w, int h, std::function<void(cairo_t*)> fn) {
  // Wraps a plain drawing function in the form ArtDef takes, dropping the extra int since these
  // props look the same whatever it holds. fn is captured by copy, so it stays valid after this
  // call returns.
  return ArtDef{name, 1, w, h, 0, 0, [fn](cairo_t* cr, int) { fn(cr); }};
}

// These constants have static storage, so their constructors run during start-up without an
// explicit call. The width and height of each entry must match the fixed coordinates in its
// drawing function, as most of those don't adapt to the canvas.
const RegisterArt reg_skeleton{prop("spr_skeleton", 66, 58, draw_skeleton)};
const RegisterArt reg_skull{prop("spr_skull", 26, 22, draw_skull_prop)};
const RegisterArt reg_chain1{prop("spr_chain1", 16, 60, draw_chain1)};
const RegisterArt reg_chain2{prop("spr_chain2", 22, 98, draw_chain2)};
const RegisterArt reg_chain3{prop("spr_chain3", 84, 46, draw_chain3)};
// The cobwebs share one function, so a small lambda picks the variant; the rails below do the same
// with their direction.
const RegisterArt reg_cobweb1{prop("spr_cobweb1", 46, 46, [](cairo_t* cr) { draw_cobweb(cr, 1); })};
const RegisterArt reg_cobweb2{prop("spr_cobweb2", 46, 46, [](cairo_t* cr) { draw_cobweb(cr, 2); })};
const RegisterArt reg_cobweb3{prop("spr_cobweb3", 62, 32, [](cairo_t* cr) { draw_cobweb(cr, 3); })};
const RegisterArt reg_cobweb4{prop("spr_cobweb4", 30, 48, [](cairo_t* cr) { draw_cobweb(cr, 4); })};
const RegisterArt reg_plant1{prop("spr_plant1", 44, 58, draw_plant1)};
const RegisterArt reg_plant2{prop("spr_plant2", 38, 62, draw_plant2)};
const RegisterArt reg_plant3{prop("spr_plant3", 44, 36, draw_plant3)};
const RegisterArt reg_statue1{prop("spr_statue1", 60, 88, draw_statue1)};
const RegisterArt reg_statue2{prop("spr_statue2", 44, 78, draw_statue2)};
const RegisterArt reg_statue3{prop("spr_statue3", 42, 72, draw_statue3)};
const RegisterArt reg_amphora{prop("spr_amphora", 36, 54, draw_amphora)};
// A painting's size appears both here and in its framed call. Keep the two equal, or the frame no
// longer fits the canvas.
const RegisterArt reg_painting1{prop("spr_painting1", 58, 72, draw_painting1)};
const RegisterArt reg_painting2{prop("spr_painting2", 88, 62, draw_painting2)};
const RegisterArt reg_painting3{prop("spr_painting3", 62, 54, draw_painting3)};
const RegisterArt reg_painting4{prop("spr_painting4", 54, 66, draw_painting4)};
const RegisterArt reg_rail_h{prop("spr_rail_h", 75, 14, [](cairo_t* cr) { rail(cr, false); })};
const RegisterArt reg_rail_v{prop("spr_rail_v", 14, 75, [](cairo_t* cr) { rail(cr, true); })};

}  // namespace
}  // namespace artgen
