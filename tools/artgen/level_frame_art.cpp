// The level's surroundings: the back wall behind the terrain, the side walls,
// top and bottom borders, the corner ornament and the HUD column panel.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "figures.h"
#include "masonry.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr double kBgW = 748, kBgH = 768;

// Far wall stone: the terrain's own stone sunk into shadow, so blocks and
// dragons in front stand out clearly.
const StoneLook kFarStone{
    hex(0x56647e), hex(0x3c485e), hex(0x2f394c), hex(0x252d3d), hex(0x1a2030),
    hex(0x0e121b), hex(0x0a0d14), 4.0,           6.0,           0.5,
};

// Builds the picture back to front: opaque mortar, stones, then translucent layers that tint what
// lies below. The vignette and side shadows come after the torch pools because they must dim those
// too.
void draw_lvl_bg(cairo_t* cr, int) {
  const StoneLook& k = kFarStone;
  set(cr, k.mortar);
  cairo_paint(cr);
  // Large ashlar courses.
  Rng rng(4401);
  const double row_h = 64;
  int row = 0;
  // Rows are laid from the bottom up, so whole courses sit on the lower edge. With 768 and 64 the
  // loop runs from y = 704 down to 0, twelve rows, and stops at -64, which would lie fully above
  // the picture.
  for (double y = kBgH - row_h; y > -row_h; y -= row_h, ++row) {
    // Starting 20 to 120 units outside the left edge staggers the joints. A stone is at least 120
    // wide, so even a start at -120 reaches the picture's edge.
    double x = -rng.range(20, 120);
    int i = 0;
    while (x < kBgW) {
      const double w = rng.range(120, 190);
      // Half a joint comes off each end, so two neighbours leave one full k.joint of mortar
      // showing. The last seed steps by 31 per row while a row holds at most eight stones, so no
      // two stones share it.
      dressed_stone(cr, x + k.joint / 2, y + k.joint / 2, w - k.joint, row_h - k.joint,
                    course_tone(k, 4402 + row, i, -0.05), k, 4500 + row * 31 + i);
      if (rng.uniform() < 0.12) {
        // The crack gets its own generator, seeded by a single value from rng. However many
        // numbers the crack uses, the widths of the stones after it stay the same.
        Rng c(rng.next());
        hairline_crack(cr, c, x + rng.range(20, w - 40), y + 10, rng.range(18, 36), rng.range(0.4, 1.2), k.ink, k.hi,
                       1.3);
      }
      x += w;
      ++i;
    }
  }
  // Damp and soot in big soft patches.
  paint_pixels(
      cr, 0, 0, kBgW, kBgH,
      [](double x, double y) {
        const double n = fbm(x * 0.006, y * 0.006, 4410, 3);
        // Noise up to 0.45 leaves the wall untouched; above that the tint grows, so n = 0.7 gives
        // alpha 0.3. The cap is reached at n = 0.825 and keeps the stones visible through the
        // thickest soot.
        const double a = std::clamp((n - 0.45) * 1.2, 0.0, 0.45);
        return Rgba{0.02, 0.03, 0.05, a};
      },
      0.25);
  // Torchlight from sconces just out of view, warm against the cool stone.
  struct Glow {
    double x, y, r;
  };
  for (const Glow& g : {Glow{80, 180, 230}, Glow{375, 120, 260}, Glow{680, 300, 220}, Glow{300, 560, 240}}) {
    // The additive operator brightens the stone instead of covering it, and where pools overlap
    // their light sums.
    light_pool(cr, g.x, g.y, g.r, g.r * 0.9, pal::torch_light, 0.22, CAIRO_OPERATOR_ADD);
    light_pool(cr, g.x, g.y, g.r * 0.45, g.r * 0.4, pal::flame_yellow, 0.07, CAIRO_OPERATOR_ADD);
  }
  // Deep vignette: the level's edges fall away into darkness.
  set_radial(cr, kBgW / 2, kBgH * 0.5, kBgH * 0.28, kBgH * 0.78,
             {{0, pal::shadow_deep, 0}, {0.6, pal::shadow_deep, 0.35}, {1, pal::shadow_deep, 0.85}});
  // The gradient runs from radius 215 to 599 around the centre. A corner is 536 away, 0.84 of the
  // way along, and gets an alpha of about 0.64, while the middle 215 units stay unshaded.
  cairo_paint(cr);
  // Beyond its last stop a cairo gradient keeps the end colour, here with alpha 0, so painting the
  // whole surface darkens just the top 160 units. The two side shadows below rely on the same
  // rule.
  set_linear(cr, 0, 0, 0, 160, {{0, pal::shadow_deep, 0.6}, {1, pal::shadow_deep, 0}});
  cairo_paint(cr);
  // Shadow cast by the side walls.
  set_linear(cr, 0, 0, 30, 0, {{0, pal::shadow_deep, 0.7}, {1, pal::shadow_deep, 0}});
  cairo_paint(cr);
  set_linear(cr, kBgW, 0, kBgW - 30, 0, {{0, pal::shadow_deep, 0.7}, {1, pal::shadow_deep, 0}});
  cairo_paint(cr);
  grain(cr, 0, 0, kBgW, kBgH, 4420, 0.05, 0.8);
}

// ---------------------------------------------------------------------------
// Frame pieces
// ---------------------------------------------------------------------------

constexpr double kSideW = 26, kSideH = 768;

// A thin gold bead: a vertical or horizontal rod of gold, lit from the top left.
void gold_bead_v(cairo_t* cr, double x, double w, double y0, double y1) {
  cairo_rectangle(cr, x, y0, w, y1 - y0);
  // The gradient spans the bead's width, not its length. Its highlight at 0.2 of the width, left
  // of the middle, makes the flat strip look round.
  set_linear(cr, x, 0, x + w, 0, {{0, pal::gold_deep}, {0.2, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
}

void draw_lvl_side(cairo_t* cr, int) {
  const StoneLook& k = kDungeonStone;
  set(cr, k.mortar);
  cairo_paint(cr);
  // Stacked quoins of the side wall, long and short in turn.
  Rng rng(4600);
  int i = 0;
  for (double y = 0; y < kSideH; ++i) {
    // A pair of stones takes 56 + 40 = 96 units and 768 / 96 = 8, so sixteen stones end flush with
    // the lower edge. Another height here or in kSideH can leave the last one cut off.
    const double h = i % 2 ? 40 : 56;
    dressed_stone(cr, 1, y + 1.2, kSideW - 6, h - 2.4, course_tone(k, 4601, i, -0.05), k, 4610 + i);
    y += h;
  }
  // Light falls from the left; the face turns toward the level on the right.
  set_linear(cr, 0, 0, kSideW, 0, {{0, {1, 1, 1}, 0.06}, {0.6, k.ink, 0}, {1, k.ink, 0.3}});
  cairo_paint(cr);
  set_linear(cr, 0, 0, 0, kSideH,
             {{0, pal::shadow_deep, 0.5},
              {0.25, pal::shadow_deep, 0.1},
              {0.75, pal::shadow_deep, 0.1},
              {1, pal::shadow_deep, 0.5}});
  cairo_paint(cr);
  // Gold bead along the level's edge.
  cairo_rectangle(cr, kSideW - 5, 0, 5, kSideH);
  set(cr, pal::ink);
  cairo_fill(cr);
  // The bead covers x = 22 to 24.6 of the ink strip from 21 to 26, so a dark line remains on both
  // sides. The strip has to be filled first.
  gold_bead_v(cr, kSideW - 4, 2.6, 0, kSideH);
  cairo_rectangle(cr, 0, 0, 1, kSideH);
  set(cr, pal::ink, 0.8);
  cairo_fill(cr);
}

// Horizontal borders are stretched across the screen: pure vertical profiles.
void draw_lvl_top(cairo_t* cr, int) {
  const double w = 64;
  cairo_rectangle(cr, 0, 0, w, 14);
  // The stone turns to ink at 0.67 of 14 units, about 9.4, where the gold bead starts. The bead
  // ends at 12.4 and ink fills the rest down to 14, so resizing one band means moving the others.
  set_linear(cr, 0, 0, 0, 14,
             {{0, pal::stone_deep},
              {0.1, pal::stone_lt},
              {0.2, pal::stone_hi},
              {0.32, pal::stone_lt},
              {0.6, pal::stone},
              {0.66, pal::stone_dk},
              {0.67, pal::ink}});
  cairo_fill(cr);
  // Gold bead under the stone moulding.
  cairo_rectangle(cr, 0, 9.4, w, 3.0);
  set_linear(cr, 0, 9.4, 0, 12.4, {{0, pal::gold_hi}, {0.35, pal::gold_lt}, {0.7, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 12.4, w, 1.6);
  set(cr, pal::ink);
  cairo_fill(cr);
}

void draw_lvl_bottom(cairo_t* cr, int) {
  const double w = 64;
  // This ink stays visible wherever no band is laid over it: from 0 to 1.2 above the gold and from
  // 4 to 4.6 between gold and stone.
  cairo_rectangle(cr, 0, 0, w, 14);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 1.2, w, 2.8);
  set_linear(cr, 0, 1.2, 0, 4, {{0, pal::gold_hi}, {0.35, pal::gold_lt}, {0.7, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 4.6, w, 9.4);
  set_linear(
      cr, 0, 4.6, 0, 14,
      {{0, pal::stone_hi}, {0.2, pal::stone_lt}, {0.55, pal::stone}, {0.85, pal::stone_dk}, {1, pal::stone_deep}});
  cairo_fill(cr);
}

void draw_lvl_corner(cairo_t* cr, int) {
  // Gold angle bracket hugging the corner, with a ruby boss.
  const double s = 58, t = 16;
  // The outline is a lambda because the shadow, the fill and the bevel need the same path. The
  // horizontal arm is t * 0.9 = 14.4 deep and the vertical one t * 1.6 = 25.6 wide, close to the
  // 14 unit borders and the 26 unit side wall.
  auto plate = [=](cairo_t* q) {
    cairo_move_to(q, 0, 0);
    cairo_line_to(q, s - 6, 0);
    cairo_curve_to(q, s, 0, s, t * 0.9, s - 8, t * 0.9);
    cairo_line_to(q, t + 14, t * 0.9);
    cairo_curve_to(q, t + 4, t * 0.9, t * 1.6, t * 1.6, t * 1.6, t + 4);
    cairo_line_to(q, t * 1.6, s - 8);
    cairo_curve_to(q, t * 1.6, s, 0, s, 0, s - 6);
    cairo_close_path(q);
  };
  soft_shadow(cr, plate, 2, 3, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, 0, 0, s, s, {{0, pal::gold_hi}, {0.25, pal::gold_lt}, {0.55, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  bevel(cr, plate, 1.6, 1.0, pal::gold_hi, 0.8, pal::gold_deep, 0.6);
  // Engraved scroll lines along both arms.
  cairo_new_path(cr);
  // The lines follow the middle of the arms: 7.2 is half of 14.4 and 12.8 is half of 25.6. The
  // rivets sit on the same axes, one unit past the line ends.
  cairo_move_to(cr, t + 12, t * 0.45);
  cairo_line_to(cr, s - 8, t * 0.45);
  cairo_move_to(cr, t * 0.8, t + 12);
  cairo_line_to(cr, t * 0.8, s - 8);
  set(cr, pal::gold_deep, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  rivet(cr, s - 7, t * 0.45, 2.2);
  rivet(cr, t * 0.8, s - 7, 2.2);
  // Ruby boss.
  const double cx = 17, cy = 17, r = 11;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r + 3, 0, 2 * M_PI);
  set_linear(cr, cx - r, cy - r, cx + r, cy + r, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_deep}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
  // The gradient starts up and left of the centre, so the bright spot faces the light. That point
  // is 5.7 units out; it must stay inside the radius of 11 for the gradient to cover the whole
  // disc.
  set_radial2(cr, cx - 4, cy - 4, 0, cx, cy, r, {{0, hex(0xffb0a8)}, {0.35, hex(0xe8303a)}, {1, hex(0x5a0810)}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * M_PI);
  set(cr, hex(0xff7a80), 0.35);
  cairo_fill(cr);
  sparkle(cr, cx - 4, cy - 4.5, 5, 0.95);
}

// ---------------------------------------------------------------------------
// HUD column
// ---------------------------------------------------------------------------

constexpr double kPanelW = 250, kPanelH = 768;
constexpr double kPanelL = 26;  // the mirrored side wall covers x 0..26

void draw_lvl_panel(cairo_t* cr, int) {
  const StoneLook& k = kDungeonStone;
  set(cr, k.mortar);
  cairo_paint(cr);
  // Stone surround.
  Rng rng(4700);
  int row = 0;
  for (double y = 0; y < kPanelH; y += 48, ++row) {
    // Odd rows start 40 units outside the picture to stagger the joints. The narrowest stone is 70
    // wide, so the first one still shows.
    double x = -(row % 2) * 40.0;
    int i = 0;
    while (x < kPanelW) {
      const double w = rng.range(70, 110);
      dressed_stone(cr, x + 1.2, y + 1.2, w - 2.4, 45.6, course_tone(k, 4701 + row, i, -0.1), k, 4710 + row * 17 + i);
      x += w;
      ++i;
    }
  }
  set(cr, pal::shadow_deep, 0.35);
  cairo_paint(cr);

  // The wooden board: a mitred, carved moulding round a calm recessed field.
  const double bx = kPanelL + 8, by = 22, bw = kPanelW - bx - 8, bh = kPanelH - 44;
  const double m = 18;
  // The board runs from x = 34 to 242 and y = 22 to 746, which puts the field inside the moulding
  // at x = 52 to 224 and y = 40 to 728.
  const double fx = bx + m, fy = by + m, fw = bw - 2 * m, fh = bh - 2 * m;
  const Shape board = rounded_rect_shape(bx, by, bw, bh, 12);
  soft_shadow(cr, board, 3, 6, 6, pal::shadow_deep, 0.8);
  cairo_save(cr);
  clip_shape(cr, board);
  for (int side = 0; side < 4; ++side) {
    cairo_save(cr);
    cairo_new_path(cr);
    const double l = bx - 1, r = bx + bw + 1, t = by - 1, b = by + bh + 1;
    const double il = fx, ir = fx + fw, it = fy, ib = fy + fh;
    if (side == 0) {
      cairo_move_to(cr, l, t), cairo_line_to(cr, r, t), cairo_line_to(cr, ir, it), cairo_line_to(cr, il, it);
    } else if (side == 1) {
      cairo_move_to(cr, r, t), cairo_line_to(cr, r, b), cairo_line_to(cr, ir, ib), cairo_line_to(cr, ir, it);
    } else if (side == 2) {
      cairo_move_to(cr, l, b), cairo_line_to(cr, r, b), cairo_line_to(cr, ir, ib), cairo_line_to(cr, il, ib);
    } else {
      cairo_move_to(cr, l, t), cairo_line_to(cr, l, b), cairo_line_to(cr, il, ib), cairo_line_to(cr, il, it);
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    // Grain is painted over the whole board in all four passes, and the trapezoid clip keeps one
    // side of it. The flag is true for the right and left sides, as for the tall planks of the
    // field, and the seed differs per side so the pieces look separate.
    wood_grain(cr, bx, by, bw, bh, 4720 + side * 13, side % 2 == 1, pal::wood_hi, pal::wood_dk);
    cairo_restore(cr);
  }
  // Mitre joints and a carved groove running round the moulding.
  cairo_new_path(cr);
  // Each pair joins an outer corner to its inner one. The move_to starts a new subpath, so one
  // stroke draws four separate diagonals.
  for (auto [ox, oy, ix, iy] : {std::tuple{bx, by, fx, fy}, std::tuple{bx + bw, by, fx + fw, fy},
                                std::tuple{bx, by + bh, fx, fy + fh}, std::tuple{bx + bw, by + bh, fx + fw, fy + fh}}) {
    cairo_move_to(cr, ox, oy);
    cairo_line_to(cr, ix, iy);
  }
  set(cr, pal::wood_deep, 0.9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  const Shape groove = rounded_rect_shape(bx + m / 2, by + m / 2, bw - m, bh - m, 8);
  cairo_save(cr);
  // The light copy is shifted down and right and drawn before the dark groove. What the dark line
  // leaves uncovered reads as a lit lower edge, so the line looks cut into the wood.
  cairo_translate(cr, 0.8, 0.8);
  cairo_new_path(cr);
  groove(cr);
  set(cr, pal::wood_hi, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  groove(cr);
  set(cr, pal::wood_deep, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Ends the board clip. The outline below is centred on the board's edge and would lose its outer
  // half with the clip still set.
  cairo_restore(cr);
  bevel(cr, board, 3, 2.5, pal::wood_hi, 0.8, pal::ink, 0.6);
  cairo_new_path(cr);
  board(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  // The field: three dark, quiet planks so buttons and the clock stand out.
  const Shape field = rounded_rect_shape(fx, fy, fw, fh, 6);
  cairo_save(cr);
  clip_shape(cr, field);
  for (int i = 0; i < 3; ++i) {
    const double px = fx + fw * i / 3;
    cairo_save(cr);
    cairo_rectangle(cr, px, fy, fw / 3, fh);
    cairo_clip(cr);
    wood_grain(cr, px, fy, fw / 3, fh, 4730 + i, true, mix(pal::wood, pal::wood_lt, 0.25 + 0.1 * (i % 2)),
               mix(pal::wood_dk, pal::wood, 0.3));
    cairo_restore(cr);
    if (i > 0) {
      cairo_rectangle(cr, px - 0.8, fy, 1.6, fh);
      set(cr, pal::wood_deep);
      cairo_fill(cr);
      cairo_rectangle(cr, px + 0.8, fy, 0.8, fh);
      set(cr, pal::wood_hi, 0.35);
      cairo_fill(cr);
    }
  }
  set(cr, pal::wood_deep, 0.45);
  // This paint and the gradient after it flood the current clip, so they must come before the
  // restore to darken the field without touching the moulding.
  cairo_paint(cr);
  set_linear(cr, 0, fy, 0, fy + fh,
             {{0, pal::ink, 0.25}, {0.12, pal::ink, 0.05}, {0.88, pal::ink, 0.05}, {1, pal::ink, 0.3}});
  cairo_paint(cr);
  cairo_restore(cr);
  inner_glow(cr, field, 3, 4, 4, pal::ink, 0.8);
  gold_band(
      cr, [=](cairo_t* q) { rounded_rect(q, fx - 1.5, fy - 1.5, fw + 3, fh + 3, 7); }, 2.6);
  // Gold corner plates on the moulding.
  const double c = 2;
  gold_corner(cr, bx + c, by + c, 1, 1, 30);
  gold_corner(cr, bx + bw - c, by + c, -1, 1, 30);
  gold_corner(cr, bx + c, by + bh - c, 1, -1, 30);
  gold_corner(cr, bx + bw - c, by + bh - c, -1, -1, 30);
  // Crest at the top of the board: ruby in a gold rosette.
  {
    const double cx = bx + bw / 2, cy = by + 2;
    auto rosette = [=](cairo_t* q) {
      cairo_new_sub_path(q);
      for (int i = 0; i < 16; ++i) {
        // Sixteen points 22.5 degrees apart alternate between radius 15.5 and 12, which gives
        // eight tips. The height is squeezed to 0.8, so the rosette reaches 12.4 above cy = 24 and
        // stays inside the picture.
        const double a = i * M_PI / 8, r = i % 2 ? 12.0 : 15.5;
        cairo_line_to(q, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.8);
      }
      cairo_close_path(q);
    };
    soft_shadow(cr, rosette, 1.5, 3, 2, pal::shadow_deep, 0.6);
    cairo_new_path(cr);
    rosette(cr);
    set_linear(cr, cx - 15, cy - 12, cx + 15, cy + 12, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, 7.5, 6.5);
    set_radial2(cr, cx - 2.5, cy - 2.5, 0, cx, cy, 8, {{0, hex(0xffb0a8)}, {0.4, hex(0xe8303a)}, {1, hex(0x5a0810)}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    sparkle(cr, cx - 2.5, cy - 2.5, 3.5, 0.95);
  }
  // Rivets along the moulding.
  for (double y = by + 80; y < by + bh - 60; y += 114) {
    rivet(cr, bx + m / 2, y, 2.2);
    rivet(cr, bx + bw - m / 2, y, 2.2);
  }
}

// The size given here becomes the frame that render allocates and clips to, so it must agree with
// the extents used in the draw function. A larger frame would leave transparent pixels.
const RegisterArt reg_bg{ArtDef{"spr_lvl_bg", 1, int(kBgW), int(kBgH), 0, 0, draw_lvl_bg}};
const RegisterArt reg_side{ArtDef{"spr_lvl_side", 1, int(kSideW), int(kSideH), 0, 0, draw_lvl_side}};
const RegisterArt reg_top{ArtDef{"spr_lvl_top", 1, 64, 14, 0, 0, draw_lvl_top}};
const RegisterArt reg_bottom{ArtDef{"spr_lvl_bottom", 1, 64, 14, 0, 0, draw_lvl_bottom}};
const RegisterArt reg_corner{ArtDef{"spr_lvl_corner", 1, 60, 60, 0, 0, draw_lvl_corner}};
const RegisterArt reg_panel{ArtDef{"spr_lvl_panel", 1, int(kPanelW), int(kPanelH), 0, 0, draw_lvl_panel}};

}  // namespace
}  // namespace artgen
