// Blade traps: an iron mount that hangs under the ceiling with a red winch
// box, and a long pendulum blade with a half-moon edge. The blade's alpha is
// its kill shape, so nothing soft reaches outside its outline. The winch
// shows the trap's state: its brass cog turns with the blade (and stands
// still while the wrench holds it) and its dial glows hot when fast, cold
// blue when the wand has slowed it. The blade's edge glows red-hot from the
// wind-up to the end of the strike; a smear follows the swing back.
#include <cmath>

#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

// ---------------------------------------------------------------------------
// The mount: 67 x 34, origin at its top left; the pivot at (14, 6) on the left
// kind, (53, 6) on its mirror image. Lit from the top left either way.
// ---------------------------------------------------------------------------

constexpr int kMountW = 67, kMountH = 34, kCogFrames = 8;
constexpr double kPivotX = 14, kPivotY = 6;

const Rgb kSteelHi = hex(0xf4f8ff), kSteel = hex(0xc9d3e4), kSteelDk = hex(0x8391aa), kSteelDeep = hex(0x4b5670);
const Rgb kBrassHi = pal::gold_hi, kBrass = pal::gold, kBrassDk = pal::gold_dk;
const Rgb kDialFast = pal::flame_orange, kDialSlow = hex(0x5cc8ff);

struct Mount {
  bool mirror;
  double X(double x) const { return mirror ? kMountW - x : x; }
  // A box given by its left kind's x range, mirrored as a whole.
  double L(double x0, double w) const { return mirror ? kMountW - x0 - w : x0; }
};

void cog(cairo_t* cr, double cx, double cy, double r_out, double r_in, int teeth, double turn) {
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = turn + M_PI * i / teeth, a1 = turn + M_PI * (i + 1) / teeth;
    cairo_arc(cr, cx, cy, i % 2 == 0 ? r_out : r_in, a0, a1);
  }
  cairo_close_path(cr);
}

void ceiling_plate(cairo_t* cr, const Mount& m) {
  const Shape plate = rounded_rect_shape(0.6, -3, kMountW - 1.2, 10, 2.2);
  set(cr, pal::ink_cool);
  fill_shape(cr, rounded_rect_shape(0, -3, kMountW, 11, 2.6));
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, 0, 0, 0, 7, {{0, pal::iron_hi}, {0.55, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  cairo_rectangle(cr, 1.5, 0.6, kMountW - 3, 0.9);
  set(cr, pal::stone_hi, 0.45);
  cairo_fill(cr);
  for (double x : {31.0, 47.0, 62.0}) rivet(cr, m.X(x), 3.4, 1.5, false);
}

// The cheeks around the pivot, painted danger red.
void hub(cairo_t* cr, const Mount& m) {
  const double cx = m.X(kPivotX);
  const Shape cheek = [=](cairo_t* q) {
    cairo_move_to(q, cx - 8, 0);
    cairo_line_to(q, cx + 8, 0);
    cairo_line_to(q, cx + 8, kPivotY + 2);
    cairo_arc(q, cx, kPivotY + 2, 8, 0, M_PI);
    cairo_close_path(q);
  };
  set(cr, pal::ink);
  cairo_new_path(cr);
  cheek(cr);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke_preserve(cr);
  set_linear(cr, cx - 8, 0, cx + 8, 16, {{0, pal::stop_hi}, {0.45, pal::stop}, {1, pal::stop_deep}});
  cairo_fill(cr);
  bevel(cr, cheek, 1.0, 0.8, {1, 1, 1}, 0.35, pal::stop_deep, 0.5);
  // The axle's cap: the blade hangs behind the mount.
  cairo_new_path(cr);
  cairo_arc(cr, cx, kPivotY, 4.6, 0, 2 * M_PI);
  set_radial2(cr, cx - 1.5, kPivotY - 1.5, 0.5, cx, kPivotY, 4.6,
              {{0, pal::iron_hi}, {0.6, pal::iron}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  rivet(cr, cx, kPivotY, 2.4, true);
}

// The winch box: red paint over iron, a hazard band, a window on the brass
// cog and the speed dial.
void winch(cairo_t* cr, const Mount& m, int cog_frame, bool slow) {
  const double x0 = m.L(24.5, 41.5), y0 = 4, w = 41.5, h = 27.5;
  const Shape box = rounded_rect_shape(x0, y0, w, h, 4.5);
  soft_shadow(cr, box, 1.2, 1.6, 1.2, pal::shadow_deep, 0.45);
  set(cr, pal::ink);
  stroke_shape(cr, box, 2.4);
  cairo_new_path(cr);
  box(cr);
  set_linear(cr, x0, y0, x0 + w, y0 + h, {{0, pal::stop_hi}, {0.35, pal::stop}, {1, pal::stop_dk}});
  cairo_fill(cr);
  // Hazard band along the bottom.
  cairo_save(cr);
  clip_shape(cr, box);
  const double by = y0 + h - 6.5;
  cairo_rectangle(cr, x0, by, w, 7);
  set(cr, pal::flame_yellow);
  cairo_fill(cr);
  for (double s = x0 - 8; s < x0 + w + 8; s += 7) {
    cairo_new_path(cr);
    cairo_move_to(cr, s, by + 7);
    cairo_line_to(cr, s + 3.5, by + 7);
    cairo_line_to(cr, s + 7.5, by);
    cairo_line_to(cr, s + 4, by);
    cairo_close_path(cr);
    set(cr, pal::ink_cool, 0.92);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x0, by - 0.8, w, 0.9);
  set(cr, pal::ink, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
  bevel(cr, box, 1.2, 1.0, {1, 1, 1}, 0.4, pal::stop_deep, 0.55);

  // The cog behind its window, a tooth per eight frames.
  const double cx = m.X(36.5), cy = 14.5;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 8.2, 0, 2 * M_PI);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 7.2, 0, 2 * M_PI);
  set_radial(cr, cx, cy, 1, 7.2, {{0, pal::iron}, {1, pal::shadow_deep}});
  cairo_fill(cr);
  const double dir = m.mirror ? -1 : 1;
  const double turn = dir * 2 * M_PI / 10 * cog_frame / kCogFrames;
  cog(cr, cx, cy, 6.6, 4.9, 10, turn);
  set_linear(cr, cx - 6, cy - 6, cx + 6, cy + 6, {{0, kBrassHi}, {0.45, kBrass}, {1, kBrassDk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  rivet(cr, cx, cy, 1.7, false);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 7.6, M_PI * 1.05, M_PI * 1.5);
  set(cr, {1, 1, 1}, 0.4);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);

  // The dial: needle and glow in the hot zone when fast, the cold one when slow.
  const double dx = m.X(56.5), dy = 14;
  const Rgb face = slow ? kDialSlow : kDialFast;
  cairo_new_path(cr);
  cairo_arc(cr, dx, dy, 6.6, 0, 2 * M_PI);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, dx, dy, 5.6, 0, 2 * M_PI);
  set_radial2(cr, dx - 1.6, dy - 1.8, 0.3, dx, dy, 5.6,
              {{0, {1, 1, 1}}, {0.35, mix(face, {1, 1, 1}, 0.45)}, {1, face}});
  cairo_fill(cr);
  // Hot (right) and cold (left) halves of the scale.
  for (int side = 0; side < 2; ++side) {
    const bool hot = side == 1;
    const double a0 = hot ? -M_PI * 0.5 : -M_PI * 0.95, a1 = hot ? -M_PI * 0.05 : -M_PI * 0.5;
    cairo_new_path(cr);
    cairo_arc(cr, dx, dy, 4.3, a0, a1);
    set(cr, hot ? pal::stop_dk : hex(0x1f5f9a), 0.95);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  const double na = slow ? -M_PI * 0.8 : -M_PI * 0.2;
  cairo_new_path(cr);
  cairo_move_to(cr, dx, dy);
  cairo_line_to(cr, dx + std::cos(na) * 4.6, dy + std::sin(na) * 4.6);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, dx, dy, 1.1, 0, 2 * M_PI);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, dx - 1.8, dy - 2.2, 1.1, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
  // Bolts at the box's corners.
  for (double x : {27.5, 63.0}) rivet(cr, m.X(x), 24.3, 1.2, true);
}

void draw_mount(cairo_t* cr, int frame, bool mirror) {
  const Mount m{mirror};
  const bool slow = frame >= kCogFrames;
  ceiling_plate(cr, m);
  winch(cr, m, frame % kCogFrames, slow);
  hub(cr, m);
}

// ---------------------------------------------------------------------------
// The blade: 56 x 100, origin (the pivot) at (28, 8), hanging straight down
// at rotation 0. A half-moon edge from horn (4, 66) to horn (52, 66), lowest
// at y 96; its back curves through y 76.
// ---------------------------------------------------------------------------

constexpr int kBladeW = 56, kBladeH = 100, kBladeOX = 28, kBladeOY = 8;
constexpr double kC = 28;
constexpr double kEdgeCY = 71.4, kEdgeR = 24.6;  // the cutting edge
constexpr double kBackCY = 42.2, kBackR = 33.8;  // the back of the blade

double deg(double d) { return d * M_PI / 180; }
double horn_edge_angle() { return std::atan2(66 - kEdgeCY, 24.0); }  // right horn, seen from the edge's centre
double horn_back_angle() { return std::atan2(66 - kBackCY, 24.0); }

void crescent(cairo_t* cr) {
  const double e = horn_edge_angle(), b = horn_back_angle();
  cairo_arc_negative(cr, kC, kEdgeCY, kEdgeR, M_PI - e, e);  // left horn, under the bottom, right horn
  cairo_arc(cr, kC, kBackCY, kBackR, b, M_PI - b);           // back to the left horn
  cairo_close_path(cr);
}

void shaft(cairo_t* cr) { rounded_rect(cr, kC - 3.2, kBladeOY, 6.4, 68, 2); }

void socket(cairo_t* cr) {
  cairo_move_to(cr, kC - 5.5, 58);
  cairo_line_to(cr, kC + 5.5, 58);
  cairo_line_to(cr, kC + 7.5, 78.5);
  cairo_line_to(cr, kC - 7.5, 78.5);
  cairo_close_path(cr);
}

void draw_blade(cairo_t* cr, bool hot) {
  // One dark outline around the whole silhouette first.
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (auto part : {shaft, socket, crescent}) {
    cairo_new_path(cr);
    part(cr);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, kC, kBladeOY, 6.6, 0, 2 * M_PI);
  cairo_stroke(cr);

  // Shaft: dark iron, lit on its left.
  cairo_new_path(cr);
  shaft(cr);
  set_linear(cr, kC - 3.2, 0, kC + 3.2, 0, {{0, pal::iron_hi}, {0.4, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  cairo_rectangle(cr, kC - 2.2, kBladeOY + 6, 1.1, 50);
  set(cr, pal::stone_hi, 0.5);
  cairo_fill(cr);

  // The half moon: polished steel, a danger-red back, a bright edge.
  const Shape moon = [](cairo_t* q) { crescent(q); };
  cairo_new_path(cr);
  crescent(cr);
  if (hot)
    set_linear(cr, 4, 60, 52, 96, {{0, hex(0xfff0d8)}, {0.45, hex(0xf0b48a)}, {1, hex(0xb0553a)}});
  else
    set_linear(cr, 4, 60, 52, 96, {{0, kSteelHi}, {0.4, kSteel}, {1, kSteelDk}});
  cairo_fill(cr);
  cairo_save(cr);
  clip_shape(cr, moon);
  // The back, painted red.
  cairo_new_path(cr);
  cairo_arc(cr, kC, kBackCY, kBackR + 4.2, 0, M_PI);
  cairo_arc_negative(cr, kC, kBackCY, kBackR, M_PI, 0);
  cairo_close_path(cr);
  set_linear(cr, 4, 66, 52, 80, {{0, pal::stop_hi}, {0.5, pal::stop}, {1, pal::stop_dk}});
  cairo_fill(cr);
  // The ground edge: a pale band along the cutting arc, or red-hot.
  cairo_new_path(cr);
  cairo_arc(cr, kC, kEdgeCY, kEdgeR, 0, 2 * M_PI);
  cairo_arc_negative(cr, kC, kEdgeCY, kEdgeR - 5, 2 * M_PI, 0);
  cairo_close_path(cr);
  if (hot)
    set_linear(cr, 0, 70, 0, 96, {{0, pal::flame_orange}, {0.5, pal::flame_yellow}, {1, pal::flame_core}});
  else
    set_linear(cr, 0, 70, 0, 96, {{0, kSteel}, {0.6, kSteelHi}, {1, {1, 1, 1}}});
  cairo_fill(cr);
  if (hot) {
    // Heat creeping up from the edge.
    cairo_new_path(cr);
    cairo_arc(cr, kC, kEdgeCY, kEdgeR - 4.5, 0, 2 * M_PI);
    cairo_arc_negative(cr, kC, kEdgeCY, kEdgeR - 12, 2 * M_PI, 0);
    cairo_close_path(cr);
    set_radial(cr, kC, kEdgeCY, kEdgeR - 12, kEdgeR - 4.5, {{0, pal::flame_red, 0}, {1, pal::flame_red, 0.75}});
    cairo_fill(cr);
  }
  // The line where the bevel of the edge begins.
  cairo_new_path(cr);
  cairo_arc(cr, kC, kEdgeCY, kEdgeR - 5, M_PI - horn_edge_angle() - 0.25, horn_edge_angle() + 0.25);
  set(cr, hot ? pal::ember : kSteelDeep, 0.55);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Glint on the upper left.
  cairo_new_path(cr);
  cairo_arc(cr, kC, kEdgeCY, kEdgeR - 2.2, deg(150), deg(175));
  set(cr, {1, 1, 1}, 0.9);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  bevel(cr, moon, 1.0, 0.9, {1, 1, 1}, 0.45, kSteelDeep, 0.45);

  // The socket where shaft meets blade: iron with two gold rivets.
  cairo_new_path(cr);
  socket(cr);
  set_linear(cr, kC - 7, 58, kC + 7, 78, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  rivet(cr, kC, 63.5, 1.5, true);
  rivet(cr, kC, 72.5, 1.5, true);

  // The ring on the axle, with a brass cap.
  cairo_new_path(cr);
  cairo_arc(cr, kC, kBladeOY, 5.8, 0, 2 * M_PI);
  set_radial2(cr, kC - 2, kBladeOY - 2, 0.5, kC, kBladeOY, 5.8,
              {{0, pal::iron_hi}, {0.6, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  rivet(cr, kC, kBladeOY, 3.2, true);
}

// ---------------------------------------------------------------------------
// The smear behind a blade swinging back: a fan on the side it came from (the
// right of the blade at rotation 0; the mirror kind draws it mirrored), bright
// along the edge's path and fading towards the fan's far side.
// ---------------------------------------------------------------------------

constexpr int kSmearW = 60, kSmearH = 100, kSmearOX = 3, kSmearOY = 8;

void draw_smear(cairo_t* cr) {
  const double px = kSmearOX, py = kSmearOY;
  const int n = 24;
  const double span = deg(44), kLead = deg(9);  // it starts behind the blade's trailing half
  for (int i = 0; i < n; ++i) {
    // Angles from straight down, towards +x.
    const double p0 = kLead + (span - kLead) * i / n, p1 = kLead + (span - kLead) * (i + 1) / n;
    const double fade = std::pow(1 - double(i) / n, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, px, py, 92, M_PI / 2 - p1, M_PI / 2 - p0);
    cairo_arc_negative(cr, px, py, 30, M_PI / 2 - p0, M_PI / 2 - p1);
    cairo_close_path(cr);
    set_radial(cr, px, py, 30, 92,
               {{0, kSteelHi, 0},
                {0.55, kSteelHi, 0.25 * fade},
                {0.86, hex(0xfff3e0), 0.75 * fade},
                {0.93, pal::flame_yellow, 0.6 * fade},
                {1, pal::flame_orange, 0}});
    cairo_fill(cr);
  }
  // Two speed lines along the paths of the horns.
  for (double r : {62.0, 80.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, px, py, r, M_PI / 2 - span * 0.85, M_PI / 2 - deg(4));
    set(cr, {1, 1, 1}, 0.55);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

const RegisterArt reg_left{ArtDef{"spr_trap1_left", kCogFrames * 2, kMountW, kMountH, 0, 0,
                                  [](cairo_t* cr, int f) { draw_mount(cr, f, false); }}};
const RegisterArt reg_right{ArtDef{"spr_trap1_right", kCogFrames * 2, kMountW, kMountH, 0, 0,
                                   [](cairo_t* cr, int f) { draw_mount(cr, f, true); }}};
const RegisterArt reg_blade{ArtDef{"spr_trap1_blade", 2, kBladeW, kBladeH, kBladeOX, kBladeOY,
                                   [](cairo_t* cr, int f) { draw_blade(cr, f == 1); }}};
const RegisterArt reg_smear{
    ArtDef{"spr_trap1_swoosh", 1, kSmearW, kSmearH, kSmearOX, kSmearOY, [](cairo_t* cr, int) { draw_smear(cr); }}};

}  // namespace
}  // namespace artgen
