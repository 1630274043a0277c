// The walking dragon and everything that happens to it: walking, running,
// falling, jumping, frozen in ice, its four deaths, and the effects it meets
// (shield, splinters, dust, smoke, the explosion).
//
// The dragon is drawn from a pose in its own units: feet on y = 0, facing
// right, about 50 wide and 45 high. Every dragon sheet shares one frame
// (64 x 48, origin in the middle of the feet) so the art can switch states
// without a jump.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figures.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

// The origin leaves 32 units on either side of the feet, 46 above them and 2 below. At the default
// scale one pose unit is one frame unit, so these numbers are also the limits a pose has to fit
// into.
constexpr int kW = 64, kH = 48, kOx = 32, kOy = 46;
constexpr double kLw = 1.5;  // outline width, units

double ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
// Unlike ease, this does not clamp; a t outside 0..1 extrapolates beyond a or b.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// ---------------------------------------------------------------------------
// Colours of the dragon, swapped for the charred and the ghostly one.
// ---------------------------------------------------------------------------

struct DragonColors {
  // The palettes below fill these fields by position, so a colour that is inserted or moved here
  // has to move in all three lists as well.
  Rgb hi, body, dk, belly_hi, belly, belly_dk, wing, wing_dk, horn_hi, horn_dk, ink, eye_white, pupil, cheek;
  // Opacity of the cheek; head() skips the blush altogether at 0, which is how the charred palette
  // goes without one.
  double cheek_a;
};

const DragonColors kGreen{pal::dragon_hi, pal::dragon,    pal::dragon_dk, pal::belly_hi, pal::belly,
                          pal::belly_dk,  pal::wing,      hex(0xd8643c),  pal::belly_hi, pal::belly_dk,
                          pal::ink,       pal::eye_white, pal::eye_pupil, pal::cheek,    0.85};
// The cheek opacity at the end is 0, so the ember colour before it is not painted.
const DragonColors kCharred{hex(0x6a5c58), hex(0x3e3432),  hex(0x221c1c),  hex(0x7a6458), hex(0x54443c),
                            hex(0x34282a), hex(0x5a3424),  hex(0x3a2018),  hex(0x5a4a40), hex(0x2a2020),
                            hex(0x0c0808), pal::eye_white, pal::eye_pupil, pal::ember,    0.0};
const DragonColors kGhost{hex(0xffffff), hex(0xdce8ff), hex(0xa4b6ea), hex(0xffffff), hex(0xf0f4ff),
                          hex(0xc4d0f2), hex(0xe0e8ff), hex(0xb0bce8), hex(0xffffff), hex(0xc0cce8),
                          hex(0x4a5894), hex(0xffffff), hex(0x2a3466), hex(0xb8c4ff), 0.5};

// ---------------------------------------------------------------------------
// Pose
// ---------------------------------------------------------------------------

enum class Eyes { open, closed, happy, wide, x, squint, hollow };
enum class Mouth { smile, grin, open, o, wavy, flat };

// The defaults are a complete standing dragon. Pose functions start from them, or from a walking
// frame, and set only what differs, so a changed default shows up in every pose that leaves the
// field alone.
struct Pose {
  double bob = 0;                                                // body and head up (-) or down (+)
  // With y pointing down, a positive rotation turns clockwise, which is forward for a dragon
  // facing right. The mirrored drawing flips it along with everything else.
  double lean = 0;                                               // forward lean about the hips, radians
  // Only what is drawn in the body frame is flattened or stretched; legs and feet keep their size,
  // and the legs just reach to wherever the hips end up.
  double squash = 1;                                             // body height about the hips
  double head_dy = 0;                                            // head against the body
  double head_rot = 0;                                           // nod, radians
  // Foot positions are measured on the ground, not on the body, so bob, lean and squash do not
  // move a planted foot. Lift raises the foot and the lower end of its leg together.
  double near_fx = 3, near_lift = 0, far_fx = -4, far_lift = 0;  // feet
  // The hand sits at shoulder + arm_len * (sin, cos) with y down: 0 hangs straight down, about
  // 1.57 points level ahead and about 3.14 straight up. Negative values swing the arm behind the
  // body.
  double near_arm = 0.35, far_arm = 0.2;                         // 0 hanging, positive forward and up
  // One length serves both arms, so stretching it for the near arm also stretches the far one.
  double arm_len = 4.5;
  double wing = 0;  // 0 folded .. 1 raised high
  double tail = 0;  // positive up
  Eyes eyes = Eyes::open;
  Mouth mouth = Mouth::smile;
  // Multiplied by the eye's radii 3.5 and 4.4, so the default moves the pupil 1.2 units ahead and
  // 0.4 down.
  double look_x = 0.35, look_y = 0.1;  // pupil offset in eye radii
  bool ghost_tail = false;             // legs and tail become a wisp
  double shiver = 0;                   // horizontal offset of the whole figure
};

// The fixed point of lean and squash. Squash 0.86 brings the top of the body from y = -28 to -9 -
// 19 * 0.86 = -25.3, while the hip height stays where it was.
constexpr Pt kHip{-1, -9};

// Strokes and thereby uses up the current path. The round cap and join stay set on the context
// until the caller restores it or sets others.
void ink_stroke(cairo_t* cr, const DragonColors& c, double w) {
  set(cr, c.ink);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The caller must have set the fill source already, since only the ink colour is chosen here.
// Filling comes first so that the inner half of the outline lies on top of the colour's edge.
void fill_and_ink(cairo_t* cr, const DragonColors& c, double w = kLw) {
  cairo_fill_preserve(cr);
  ink_stroke(cr, c, w);
}

// Only sets the source; the caller still has to fill. (hx, hy) is the bright spot, and the
// gradient's outer circle of radius r is shifted right and down from it, so the dark side lies
// away from the light. A shade of 0 keeps the palette and higher values pull all three stops
// towards ink, which sets the far limbs back.
void body_fill(cairo_t* cr, const DragonColors& c, double hx, double hy, double r, double shade = 0) {
  set_radial2(cr, hx, hy, 0, hx + r * 0.3, hy + r * 0.35, r,
              {{0, mix(c.hi, c.ink, shade)}, {0.45, mix(c.body, c.ink, shade)}, {1, mix(c.dk, c.ink, shade)}});
}

// A thick rounded limb from a to b: ink rim, then the colour.
void limb(cairo_t* cr, const DragonColors& c, Pt a, Pt b, double w, Rgb col) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  set(cr, c.ink);
  // The rim is the same line drawn wider underneath. For w = 3.6 the ink is 6.6 wide and the
  // colour then covers the middle, leaving 1.5 of ink on each side and around the round ends.
  cairo_set_line_width(cr, w + 2 * kLw);
  cairo_stroke_preserve(cr);
  set(cr, col);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void foot(cairo_t* cr, const DragonColors& c, double fx, double lift, double shade) {
  // The sole is 2.7 below the centre, so with no lift the foot ends at y = 0.1 and stands on the
  // ground line.
  const double fy = -2.6 - lift;
  cairo_new_path(cr);
  ellipse(cr, fx + 0.8, fy, 4.6, 2.7);
  body_fill(cr, c, fx - 1.5, fy - 2, 6, shade);
  fill_and_ink(cr, c, kLw * 0.9);
  // Two toes, at 3.2 and 5.1 ahead of the foot's x, just inside its front edge at 5.4.
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, fx + 3.2 + i * 1.9, fy + 1.2, 0.85, 0, 2 * M_PI);
    set(cr, mix(c.belly_hi, c.ink, shade));
    cairo_fill(cr);
  }
}

// Wing membrane with its root at the origin, folded back and up.
void wing_path(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 1, 1);
  cairo_curve_to(cr, -2, -5, -7, -10, -13, -11);
  cairo_curve_to(cr, -12, -7, -13, -4, -15, -1);
  cairo_curve_to(cr, -11, -2, -9, -1, -8, 2);
  cairo_curve_to(cr, -5, 0, -2, 1, 1, 1);
  cairo_close_path(cr);
}

void wing(cairo_t* cr, const DragonColors& c, Pt root, double raise, double scale, double shade) {
  cairo_save(cr);
  cairo_translate(cr, root.x, root.y);
  cairo_rotate(cr, 0.15 + raise * 1.05);
  cairo_scale(cr, scale, scale);
  cairo_new_path(cr);
  wing_path(cr);
  set_linear(cr, 0, 0, -13, -11, {{0, mix(c.wing_dk, c.ink, shade)}, {1, mix(c.wing, c.ink, shade)}});
  cairo_fill_preserve(cr);
  // Dividing by scale cancels the enlargement or reduction of the pen, so the smaller far wing
  // keeps an outline as heavy as the near one.
  ink_stroke(cr, c, kLw * 0.85 / scale);
  // Bones.
  cairo_new_path(cr);
  cairo_move_to(cr, -4, -5.5);
  cairo_curve_to(cr, -7, -4, -10, -2, -12.5, -0.5);
  set(cr, mix(c.dk, c.ink, 0.2 + shade));
  cairo_set_line_width(cr, 0.8 / scale);
  cairo_stroke(cr);
  // Leading edge in body colour.
  cairo_new_path(cr);
  // This repeats the first curve of wing_path and must be changed together with it, or the edge
  // will part from the membrane.
  cairo_move_to(cr, 1, 1);
  cairo_curve_to(cr, -2, -5, -7, -10, -13, -11);
  set(cr, c.ink);
  cairo_set_line_width(cr, 2.6 / scale);
  cairo_stroke_preserve(cr);
  set(cr, mix(c.body, c.ink, shade));
  cairo_set_line_width(cr, 1.2 / scale);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Drawn with its base on y = 0 and its tip up, then turned by angle about the middle of the base.
// The flat base shows unless something is painted over it afterwards, as the head and body are.
void spike(cairo_t* cr, const DragonColors& c, double cx, double cy, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, -size * 0.6, 0);
  cairo_curve_to(cr, -size * 0.4, -size * 0.5, -size * 0.1, -size * 0.9, size * 0.1, -size);
  cairo_curve_to(cr, size * 0.25, -size * 0.7, size * 0.45, -size * 0.4, size * 0.6, 0);
  cairo_close_path(cr);
  set_linear(cr, 0, -size, 0, 0, {{0, c.belly}, {1, c.belly_dk}});
  fill_and_ink(cr, c, kLw * 0.75);
  cairo_restore(cr);
}

// The tip ends at (bx + lean, by - len), so a negative lean rakes the horn backwards. The 3.6 wide
// root reaches 1 unit below by, where the head painted later covers it.
void horn(cairo_t* cr, const DragonColors& c, double bx, double by, double lean, double len) {
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 1.8, by + 1);
  cairo_curve_to(cr, bx - 1.8, by - len * 0.5, bx + lean * 0.6, by - len * 0.8, bx + lean, by - len);
  cairo_curve_to(cr, bx + lean * 0.3, by - len * 0.6, bx + 1.8, by - len * 0.3, bx + 1.8, by + 1);
  cairo_close_path(cr);
  set_linear(cr, bx, by - len, bx, by, {{0, c.horn_hi}, {1, c.horn_dk}});
  fill_and_ink(cr, c, kLw * 0.8);
}

// Closed, happy, x and hollow eyes are complete drawings and return from the switch. Open, wide
// and squint fall out of it into the common eyeball below, where wide changes the sizes and squint
// adds a lid.
void eye(cairo_t* cr, const DragonColors& c, const Pose& p, double ex, double ey) {
  const double rx = 3.5, ry = 4.4;
  switch (p.eyes) {
    case Eyes::closed:
    case Eyes::happy: {
      cairo_new_path(cr);
      // The same arc serves both: a positive s lets it sag into a closed lid, a negative one bends
      // it upwards into a smile.
      const double s = p.eyes == Eyes::happy ? -1 : 1;
      cairo_move_to(cr, ex - rx, ey + 0.5);
      cairo_curve_to(cr, ex - rx * 0.5, ey + 0.5 + s * ry * 0.7, ex + rx * 0.5, ey + 0.5 + s * ry * 0.7, ex + rx,
                     ey + 0.5);
      ink_stroke(cr, c, kLw);
      return;
    }
    case Eyes::x: {
      cairo_new_path(cr);
      const double r = 2.8;
      cairo_move_to(cr, ex - r, ey - r);
      cairo_line_to(cr, ex + r, ey + r);
      cairo_move_to(cr, ex + r, ey - r);
      cairo_line_to(cr, ex - r, ey + r);
      ink_stroke(cr, c, kLw * 1.1);
      return;
    }
    case Eyes::hollow: {
      cairo_new_path(cr);
      ellipse(cr, ex, ey, rx * 0.85, ry * 0.95);
      set(cr, c.pupil);
      cairo_fill(cr);
      return;
    }
    default: break;
  }
  // Surprise works from both sides: the white grows by 18 percent while the pupil's half-width
  // drops from 2.31 to 1.58.
  const double k = p.eyes == Eyes::wide ? 1.18 : 1;
  cairo_new_path(cr);
  ellipse(cr, ex, ey, rx * k, ry * k);
  set(cr, c.eye_white);
  cairo_fill_preserve(cr);
  ink_stroke(cr, c, kLw * 0.8);
  const double pk = p.eyes == Eyes::wide ? 0.45 : 0.66;
  cairo_save(cr);
  cairo_new_path(cr);
  // The clip lets the pupil, its glint and the lid be drawn larger than the eye or far off its
  // centre without spilling onto the face. It is lifted by the restore further down.
  ellipse(cr, ex, ey, rx * k - 0.3, ry * k - 0.3);
  cairo_clip(cr);
  cairo_new_path(cr);
  ellipse(cr, ex + rx * p.look_x, ey + ry * p.look_y, rx * pk, ry * pk);
  set(cr, c.pupil);
  cairo_fill(cr);
  set(cr, c.eye_white);
  cairo_new_path(cr);
  // Placed relative to the pupil's centre, up and to the back of it, so the glint travels with the
  // gaze.
  cairo_arc(cr, ex + rx * (p.look_x - 0.25), ey + ry * (p.look_y - 0.3), rx * 0.3, 0, 2 * M_PI);
  cairo_fill(cr);
  if (p.eyes == Eyes::squint) {
    // Heavy lid: a determined look.
    cairo_new_path(cr);
    // The lid starts well above the eye and ends 0.45 radii above its centre; the clip trims it to
    // the eyeball.
    cairo_rectangle(cr, ex - rx * 2, ey - ry * 2, rx * 4, ry * 1.55);
    body_fill(cr, c, ex - 2, ey - 5, 8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The lid's edge is stroked after the restore because it runs slightly wider than the eye and
  // would otherwise be cut off by the clip. It slopes down towards the snout, which gives the
  // frown.
  if (p.eyes == Eyes::squint) {
    cairo_new_path(cr);
    cairo_move_to(cr, ex - rx * 1.05, ey - ry * 0.55);
    cairo_line_to(cr, ex + rx * 1.05, ey - ry * 0.25);
    ink_stroke(cr, c, kLw);
  }
}

// The coordinates are fixed to the snout in the dragon's units, so this has to be called under the
// head's transform, as head() does.
void mouth(cairo_t* cr, const DragonColors& c, Mouth m) {
  cairo_new_path(cr);
  switch (m) {
    case Mouth::smile:
      cairo_move_to(cr, 14.8, -24.6);
      cairo_curve_to(cr, 16.5, -22.8, 19, -22.8, 20.8, -24.8);
      ink_stroke(cr, c, kLw * 0.85);
      break;
    case Mouth::flat:
      cairo_move_to(cr, 15, -24);
      cairo_line_to(cr, 20.5, -24.4);
      ink_stroke(cr, c, kLw * 0.85);
      break;
    case Mouth::wavy:
      cairo_move_to(cr, 14.5, -24);
      // Four short steps zigzag between y = -24.9 and y = -23.7, beginning with the upward one.
      for (int i = 1; i <= 4; ++i) cairo_line_to(cr, 14.5 + i * 1.5, -24 + (i % 2 ? -0.9 : 0.3));
      ink_stroke(cr, c, kLw * 0.8);
      break;
    case Mouth::grin:
    case Mouth::open:
    case Mouth::o: {
      if (m == Mouth::o) {
        ellipse(cr, 18.2, -23.8, 1.7, 2.1);
      } else if (m == Mouth::grin) {
        cairo_move_to(cr, 14.2, -25);
        cairo_curve_to(cr, 15.5, -20.2, 20, -20.5, 21.3, -25.4);
        cairo_close_path(cr);
      } else {
        ellipse(cr, 18, -23.4, 2.8, 2.7);
      }
      set(cr, hex(0x6a1a1e));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      // The tongue hangs over the mouth's lower edge and the clip cuts it to the opening. The
      // round o is shorter than the other two, so its tongue sits 0.9 higher to remain visible.
      ellipse(cr, 18.2, m == Mouth::o ? -22.2 : -21.3, 2.4, 1.4);
      set(cr, hex(0xff7a86));
      cairo_fill(cr);
      cairo_restore(cr);
      ink_stroke(cr, c, kLw * 0.85);
      break;
    }
  }
}

void head(cairo_t* cr, const DragonColors& c, const Pose& p) {
  // Horns and neck spike go first so that the head covers their roots.
  horn(cr, c, -1.5, -38.6, -5.2, 6.2);
  horn(cr, c, 4, -40, -4.2, 5.6);
  spike(cr, c, -6.5, -36, -1.3, 3.6);
  // Skull and snout in one path. Stroking both at double width and then filling both hides the
  // inner half of the ink and the arcs where the ellipses cross, leaving a single 1.5 wide outline
  // around their union.
  auto shape = [](cairo_t* cc) {
    ellipse(cc, 5, -30.5, 11.5, 10);
    ellipse(cc, 14.5, -27.3, 7, 5.6);
  };
  cairo_new_path(cr);
  shape(cr);
  set(cr, c.ink);
  cairo_set_line_width(cr, kLw * 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  shape(cr);
  body_fill(cr, c, 0, -37, 17);
  cairo_fill(cr);
  // Soft light on the snout.
  cairo_new_path(cr);
  ellipse(cr, 15, -28.5, 5.5, 3.5);
  set_radial(cr, 14, -30, 0, 6, {{0, c.hi, 0.7}, {1, c.hi, 0}});
  cairo_fill(cr);
  if (c.cheek_a > 0) {
    cairo_new_path(cr);
    ellipse(cr, 13.2, -25.3, 2.6, 1.5);
    set(cr, mix(c.cheek, {1, 1, 1}, 0.25), c.cheek_a);
    cairo_fill(cr);
  }
  eye(cr, c, p, 8.8, -32.3);
  set(cr, c.ink);
  cairo_new_path(cr);
  ellipse(cr, 19.6, -29.3, 0.75, 0.6);
  cairo_fill(cr);
  mouth(cr, c, p.mouth);
}

// The whole dragon at (x, y), `k` times its size, facing right or left.
void draw_drake(cairo_t* cr, double x, double y, const Pose& p, const DragonColors& c, bool right = true,
                double k = 1) {
  cairo_save(cr);
  // The shiver is applied before the scale, so it is a distance on the canvas that neither grows
  // with k nor reverses when the dragon faces left.
  cairo_translate(cr, x + p.shiver, y);
  cairo_scale(cr, right ? k : -k, k);

  // The body frame: bob, then lean and squash about the hips.
  cairo_matrix_t world, body;
  // The world frame is taken here, before bob, lean and squash, and is where the feet live.
  // Shiver, size and facing are already in it, so they move the feet too.
  cairo_get_matrix(cr, &world);
  cairo_translate(cr, 0, p.bob);
  // Transforms issued last act first on a point: the hip is moved to the origin, squashed, leaned,
  // put back, and only then does the bob shift it.
  cairo_translate(cr, kHip.x, kHip.y);
  cairo_rotate(cr, p.lean);
  cairo_scale(cr, 1, p.squash);
  cairo_translate(cr, -kHip.x, -kHip.y);
  cairo_get_matrix(cr, &body);
  // Maps through the body matrix and then back out of the world matrix, which leaves just bob,
  // lean and squash. With only a bob of -1.5, hip (-3.5, -9) comes out as (-3.5, -10.5).
  auto to_world = [&](Pt q) {
    // A body point in dragon units (for limbs drawn unbent by the body).
    double wx = q.x, wy = q.y;
    cairo_matrix_t m = body, inv = world;
    cairo_matrix_invert(&inv);
    cairo_matrix_multiply(&m, &m, &inv);
    cairo_matrix_transform_point(&m, &wx, &wy);
    return Pt{wx, wy};
  };

  // Both helpers replace the whole matrix, so any transform added in between is lost at the next
  // call unless it is part of the saved frames. Parts are painted from back to front, and these
  // switch between body and ground on the way.
  auto in_world = [&] { cairo_set_matrix(cr, &world); };
  auto in_body = [&] { cairo_set_matrix(cr, &body); };

  // Far wing, far leg and far arm, in shade.
  in_body();
  wing(cr, c, {-3.5, -24}, p.wing, 0.85, 0.3);
  in_world();
  if (!p.ghost_tail) {
    // The leg's upper end follows the body while its lower end stays with the foot, so the leg
    // stretches or shortens by itself when the body bobs or leans.
    const Pt hip = to_world({-3.5, -9});
    // The leg ends near the foot's centre, and the foot drawn next hides its round end.
    limb(cr, c, hip, {p.far_fx, -3.2 - p.far_lift}, 3.6, mix(c.dk, c.ink, 0.25));
    foot(cr, c, p.far_fx, p.far_lift, 0.3);
  }
  in_body();
  {
    const Pt s{0.5, -20.5};
    limb(cr, c, s, {s.x + p.arm_len * std::sin(p.far_arm), s.y + p.arm_len * std::cos(p.far_arm)}, 2.6,
         mix(c.dk, c.ink, 0.25));
  }

  // Tail, or the ghost's wisp.
  if (p.ghost_tail) {
    cairo_new_path(cr);
    // A wide root of 20 hidden behind the body narrows to 2 at the tip. The tail value moves the
    // third point and the tip in opposite directions, so the wisp curls rather than swinging
    // stiffly.
    tapered(cr, {-1, -12}, {-2, -2}, {-12, -2 + p.tail * 4}, {-18, -8 - p.tail * 6}, 20, 2, 24);
    set_linear(cr, 0, -16, -16, 0, {{0, c.body}, {1, c.dk}});
    fill_and_ink(cr, c);
  } else {
    // The root points stay put and only the last two move, the tip more than its neighbour: a tail
    // of 0.8 lifts them by 7.2 and 4.8, so the tail bends upwards along its length.
    const Pt a{-8, -11}, b{-15, -8}, cc{-21, -10 - 6 * p.tail}, d{-24.5, -15 - 9 * p.tail};
    cairo_new_path(cr);
    tapered(cr, a, b, cc, d, 7.5, 2.5, 24);
    set_linear(cr, -24, -16, -8, -8, {{0, c.body}, {1, c.dk}});
    fill_and_ink(cr, c);
    // Spade tip along the last tangent.
    cairo_save(cr);
    cairo_translate(cr, d.x, d.y);
    // A cubic ends in the direction from its third point to its last. The spade is drawn pointing
    // up, hence the extra quarter turn: at tail 0 the direction is (-3.5, -5) and the spade leans
    // back by 0.61 radians, about 35 degrees.
    cairo_rotate(cr, std::atan2(d.y - cc.y, d.x - cc.x) + M_PI / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 1);
    cairo_curve_to(cr, -3.6, 1, -4, -2.4, -2.8, -3.6);
    cairo_curve_to(cr, -2, -4.4, -0.8, -5.2, 0, -6.8);
    cairo_curve_to(cr, 0.8, -5.2, 2, -4.4, 2.8, -3.6);
    cairo_curve_to(cr, 4, -2.4, 3.6, 1, 0, 1);
    cairo_close_path(cr);
    set_linear(cr, 0, -6.8, 0, 1, {{0, c.belly}, {1, c.belly_dk}});
    fill_and_ink(cr, c, kLw * 0.85);
    cairo_restore(cr);
  }

  // Back spikes, then the body over their roots.
  for (int i = 0; i < 3; ++i) {
    // The angles 194, 223 and 252 degrees run from low on the back up towards the neck along the
    // body's own ellipse. Adding a quarter turn makes each tip point outwards; sizes go 3.6, 3.2,
    // 2.8.
    const double a = M_PI * (1.08 + 0.16 * i);
    spike(cr, c, -1 + 11.5 * std::cos(a), -17 + 11 * std::sin(a), a + M_PI / 2, 3.6 - i * 0.4);
  }
  cairo_new_path(cr);
  ellipse(cr, -1, -17, 11.5, 11);
  body_fill(cr, c, -6, -24, 17);
  fill_and_ink(cr, c);
  // Belly plates.
  cairo_save(cr);
  cairo_new_path(cr);
  // The belly reaches x = 11 while the body ends at 10.5, so it must be clipped. Pulling the clip
  // in by half a line width keeps the belly from painting over the inner half of the body's
  // outline.
  ellipse(cr, -1, -17, 11.5 - kLw / 2, 11 - kLw / 2);
  cairo_clip(cr);
  cairo_new_path(cr);
  ellipse(cr, 4, -15.5, 7, 8.6);
  set_radial2(cr, 2, -20, 0, 4, -15.5, 10, {{0, c.belly_hi}, {0.55, c.belly}, {1, c.belly_dk}});
  cairo_fill_preserve(cr);
  set(cr, c.ink, 0.7);
  cairo_set_line_width(cr, kLw * 0.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, 4, -15.5, 7, 8.6);
  // This clip narrows the one already in force, so the plate lines stay inside both belly and
  // body.
  cairo_clip(cr);
  set(cr, c.belly_dk);
  cairo_set_line_width(cr, 0.7);
  for (double yy : {-19.0, -15.0, -11.0}) {
    cairo_move_to(cr, -3, yy - 1);
    cairo_curve_to(cr, 1, yy + 0.8, 7, yy + 0.8, 11, yy - 1);
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  // Near leg.
  in_world();
  if (!p.ghost_tail) {
    // The near leg is painted after the body and so covers its lower edge, while the far leg went
    // underneath.
    const Pt hip = to_world({1.5, -9.5});
    body_fill(cr, c, 0, -10, 8);
    limb(cr, c, hip, {p.near_fx, -3.2 - p.near_lift}, 4.2, c.body);
    foot(cr, c, p.near_fx, p.near_lift, 0);
  }

  // Head, with its own nod about the neck.
  in_body();
  cairo_save(cr);
  // The head turns about the neck at (2, -24). head_dy shifts it before that turn is placed, so it
  // moves along the leaned and squashed body axis rather than straight down the canvas.
  cairo_translate(cr, 2, -24 + p.head_dy);
  cairo_rotate(cr, p.head_rot);
  cairo_translate(cr, -2, 24);
  head(cr, c, p);
  cairo_restore(cr);

  // Near wing on the back, near arm in front.
  wing(cr, c, {-6, -22.5}, p.wing, 1.0, 0);
  {
    const Pt s{4.5, -19.5};
    // Only this arm gets a round hand. It is painted after the head, so an arm raised high passes
    // in front of the face.
    const Pt h{s.x + p.arm_len * std::sin(p.near_arm), s.y + p.arm_len * std::cos(p.near_arm)};
    limb(cr, c, s, h, 3, c.body);
    cairo_new_path(cr);
    cairo_arc(cr, h.x, h.y, 2.1, 0, 2 * M_PI);
    body_fill(cr, c, h.x - 1, h.y - 1, 3);
    fill_and_ink(cr, c, kLw * 0.8);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Poses of the movement sheets
// ---------------------------------------------------------------------------

Pose walk_pose(int f, int frames) {
  // A full turn is divided by the frame count, so frame `frames` would equal frame 0 and the loop
  // closes without a doubled picture. Frames 0 and 1 of eight are also the starting point of the
  // falling, frozen and dying poses, so changes here reach those sheets.
  const double ph = 2 * M_PI * f / frames;
  Pose p;
  // The foot swings with the sine and is lifted with the cosine, so it is off the ground exactly
  // while it moves forward and slides back while planted. Of eight frames, frame 0 has it at x = 1
  // and 2.6 up, frame 2 at x = 5.8 and down. The far foot does the same half a cycle later.
  p.near_fx = 1 + 4.8 * std::sin(ph);
  p.far_fx = -3 - 4.8 * std::sin(ph);
  p.near_lift = std::max(0.0, std::cos(ph)) * 2.6;
  p.far_lift = std::max(0.0, -std::cos(ph)) * 2.6;
  // There are two steps in a cycle, so the body, tail, wing and head move at twice the rate of the
  // feet. The bob goes from 0.4 at frame 0 to -1.0 at frame 2.
  p.bob = 0.7 * std::cos(2 * ph) - 0.3;
  p.lean = 0.03;
  // The arm swings against the foot on its own side.
  p.near_arm = 0.35 - 0.45 * std::sin(ph);
  p.far_arm = 0.2 + 0.45 * std::sin(ph);
  p.tail = 0.1 + 0.12 * std::sin(2 * ph);
  p.wing = 0.05 + 0.06 * std::sin(2 * ph + 1);
  p.head_rot = 0.03 * std::sin(2 * ph + 0.6);
  return p;
}

Pose run_pose(int f, int frames) {
  // Built like the walk, with a longer stride and higher lift. The constant 0.6 in both lifts
  // keeps even the lower foot a little off the ground throughout.
  const double ph = 2 * M_PI * f / frames;
  Pose p;
  p.near_fx = 3 + 7 * std::sin(ph);
  p.far_fx = -1 - 7 * std::sin(ph);
  p.near_lift = std::max(0.0, std::cos(ph)) * 4.5 + 0.6;
  p.far_lift = std::max(0.0, -std::cos(ph)) * 4.5 + 0.6;
  p.bob = 1.3 * std::cos(2 * ph) - 1.4;
  p.lean = 0.2;
  // Takes back part of the 0.2 lean, so the head is tilted forward by only 0.08 and looks ahead.
  p.head_rot = -0.12;
  p.near_arm = 0.9 - 1.0 * std::sin(ph);
  p.far_arm = 0.9 + 1.0 * std::sin(ph);
  p.tail = 0.35 + 0.15 * std::sin(2 * ph);
  p.wing = 0.45 + 0.25 * std::sin(2 * ph);
  p.look_x = 0.5;
  p.mouth = Mouth::grin;
  return p;
}

// Frames 0-4 lead from walking into the flail; 4-10 loop.
Pose fall_pose(int f) {
  const Pose calm = walk_pose(0, 8);
  Pose flail;
  flail.lean = -0.22;
  flail.head_rot = -0.05;
  flail.near_arm = 1.9;
  flail.far_arm = 2.3;
  flail.arm_len = 7;
  flail.wing = 1.0;
  flail.tail = 0.8;
  flail.near_fx = 7;
  flail.far_fx = 1;
  flail.near_lift = 1.5;
  flail.far_lift = 2.5;
  flail.bob = -1.5;
  flail.eyes = Eyes::wide;
  flail.mouth = Mouth::open;
  flail.look_y = 0.45;
  flail.look_x = 0.1;
  // Takes the first pose by value and mixes only the numbers listed. Eyes, mouth, squash and any
  // other field come from a, which is why the callers set eyes and mouth again; a new numeric
  // field has to be added here to take part.
  auto blend = [](Pose a, const Pose& b, double t) {
    a.lean = lerp(a.lean, b.lean, t);
    a.head_rot = lerp(a.head_rot, b.head_rot, t);
    a.near_arm = lerp(a.near_arm, b.near_arm, t);
    a.far_arm = lerp(a.far_arm, b.far_arm, t);
    a.arm_len = lerp(a.arm_len, b.arm_len, t);
    a.wing = lerp(a.wing, b.wing, t);
    a.tail = lerp(a.tail, b.tail, t);
    a.near_fx = lerp(a.near_fx, b.near_fx, t);
    a.far_fx = lerp(a.far_fx, b.far_fx, t);
    a.near_lift = lerp(a.near_lift, b.near_lift, t);
    a.far_lift = lerp(a.far_lift, b.far_lift, t);
    a.bob = lerp(a.bob, b.bob, t);
    a.look_x = lerp(a.look_x, b.look_x, t);
    a.look_y = lerp(a.look_y, b.look_y, t);
    return a;
  };
  if (f < 4) {
    // Frames 0 to 3 use the times 0.2 to 0.8, giving about 10, 35, 65 and 90 percent of the flail.
    // The full pose is left for frame 4, so no picture is repeated where the loop begins.
    Pose p = blend(calm, flail, ease((f + 1) / 5.0));
    p.eyes = f == 0 ? Eyes::open : Eyes::wide;
    p.mouth = f < 2 ? Mouth::o : Mouth::open;
    return p;
  }
  // The loop starts where the lead-in ends (frame 4).
  const double q = 2 * M_PI * (f - 4) / 7.0;
  Pose p = blend(calm, flail, 1);
  p.eyes = Eyes::wide;
  p.mouth = Mouth::open;
  p.wing = 0.55 + 0.45 * std::cos(q);
  p.near_arm = 1.9 + 0.45 * std::sin(q);
  p.far_arm = 2.3 - 0.45 * std::sin(q);
  // Each foot kicks during its own half of the turn, while the other stays at its resting lift.
  p.near_lift = 1.5 + 1.8 * std::max(0.0, std::sin(q));
  p.far_lift = 2.5 + 1.8 * std::max(0.0, -std::sin(q));
  p.near_fx = 7 + 1.2 * std::sin(q);
  p.far_fx = 1 - 1.2 * std::sin(q);
  p.bob = -1.5 + 0.7 * std::sin(q);
  p.tail = 0.75 + 0.2 * std::sin(q + 1);
  return p;
}

Pose jump_pose(int f) {
  Pose p;
  // Each case is a separate key pose set from the standing defaults, with no mixing between them.
  // A frame above 3 takes the last one.
  switch (f) {
    case 0:  // crouch
      // The body sinks and flattens while both feet stay on the ground and spread apart, so the
      // legs shorten on their own; the negative arm angles swing the arms back.
      p.squash = 0.86;
      p.bob = 1.5;
      p.lean = 0.12;
      p.near_fx = 5;
      p.far_fx = -6;
      p.near_arm = -0.5;
      p.far_arm = -0.6;
      p.wing = 0.0;
      p.eyes = Eyes::squint;
      p.mouth = Mouth::flat;
      break;
    case 1:  // push off
      // The stretch together with the raised bob pulls the legs long. The near foot is still on
      // the ground while the far one has already left it.
      p.squash = 1.08;
      p.bob = -2;
      p.lean = -0.08;
      p.near_fx = -1;
      p.far_fx = -5;
      p.far_lift = 1;
      p.near_arm = 2.4;
      p.far_arm = 2.2;
      p.wing = 0.7;
      p.tail = -0.2;
      p.mouth = Mouth::grin;
      break;
    case 2:  // rising
      p.squash = 1.05;
      p.bob = -2.5;
      p.near_fx = -2;
      p.near_lift = 2.5;
      p.far_fx = -6;
      p.far_lift = 1.5;
      p.near_arm = 2.0;
      p.far_arm = 1.8;
      p.wing = 1.0;
      p.tail = 0.1;
      p.mouth = Mouth::grin;
      p.look_y = -0.2;
      break;
    case 3:  // in the air
      p.bob = -3;
      p.near_fx = 4;
      p.near_lift = 4.5;
      p.far_fx = -3;
      p.far_lift = 4;
      p.near_arm = 1.5;
      p.far_arm = 1.3;
      p.wing = 0.85;
      p.tail = 0.4;
      p.eyes = Eyes::happy;
      p.mouth = Mouth::grin;
      break;
    default:  // reaching for the ground
      p.bob = -1;
      p.near_fx = 5;
      p.far_fx = -5;
      p.near_arm = 1.9;
      p.far_arm = 1.7;
      p.wing = 0.6;
      p.tail = 0.3;
      p.mouth = Mouth::o;
      break;
  }
  return p;
}

// ---------------------------------------------------------------------------
// Ice
// ---------------------------------------------------------------------------

const Rgb kIce = hex(0x9fe3ff), kIceHi = hex(0xeafaff), kIceDk = hex(0x3d8fc4), kIceInk = hex(0x163a5c);

// The offset is captured by value, so the returned shape can be used after this call ends. It only
// adds to the path; the caller begins a new one. The block covers y from -45 to 1 in a frame that
// reaches from -46 to 2, so there is only about a unit of room for shaking up or down.
Shape ice_block_shape(double dx, double dy) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, -28 + dx, -39 + dy);
    cairo_line_to(cr, -21 + dx, -45 + dy);
    cairo_line_to(cr, 20 + dx, -44.5 + dy);
    cairo_line_to(cr, 26.5 + dx, -38 + dy);
    cairo_line_to(cr, 27 + dx, -2 + dy);
    cairo_line_to(cr, 21 + dx, 1 + dy);
    cairo_line_to(cr, -23 + dx, 1 + dy);
    cairo_line_to(cr, -28.5 + dx, -4 + dy);
    cairo_close_path(cr);
  };
}

// A crack running from (x, y) in a direction, branching.
void crack(cairo_t* cr, double x, double y, double a, double len, uint32_t seed) {
  // A fixed seed gives the same bends on every call, so a larger len makes the same crack grow
  // instead of drawing another one. The lines are only added to the path, letting several cracks
  // share one stroke.
  Rng rng(seed);
  cairo_move_to(cr, x, y);
  double cx = x, cy = y;
  const int n = 4;
  for (int i = 0; i < n; ++i) {
    // The direction wanders by up to 0.6 radians from the previous piece, not from the starting
    // direction.
    a += rng.range(-0.6, 0.6);
    cx += std::cos(a) * len / n;
    cy += std::sin(a) * len / n;
    cairo_line_to(cr, cx, cy);
    // One side branch starts halfway, turned 0.6 to 1.1 radians to a random side. The second
    // move_to returns to the fork so that the trunk continues from there.
    if (i == 1) {
      const double b = a + rng.range(0.6, 1.1) * (rng.uniform() < 0.5 ? -1 : 1);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + std::cos(b) * len * 0.35, cy + std::sin(b) * len * 0.35);
      cairo_move_to(cr, cx, cy);
    }
  }
}

// The dragon in its block; `cracks` 0..1 grows the cracks, (dx, dy) shakes it.
void draw_frozen(cairo_t* cr, bool blink, double cracks, double dx, double dy, int drip) {
  cairo_save(cr);
  cairo_translate(cr, kOx, kOy);
  const Shape block = ice_block_shape(dx, dy);
  Pose p = walk_pose(1, 8);
  // The eyes are wide in the whole block and open once the cracks pass 0.3; from then on the gaze
  // also goes up and to the side the block is pushed.
  p.eyes = blink ? Eyes::closed : (cracks > 0.3 ? Eyes::open : Eyes::wide);
  p.look_x = cracks > 0.3 ? (dx > 0 ? 0.4 : -0.2) : 0.1;
  p.look_y = cracks > 0.3 ? -0.3 : 0;
  p.mouth = Mouth::wavy;
  p.near_arm = 1.2;
  // The dragon gets half of the block's offset, so it seems to lag behind inside the ice when the
  // block shakes.
  draw_drake(cr, dx * 0.5, dy * 0.5, p, kGreen);
  // The ice over it: cold tint, then the glassy block.
  cairo_new_path(cr);
  block(cr);
  // All stops are partly transparent, between 0.45 and 0.6, so the dragon painted before remains
  // visible through the ice.
  set_linear(cr, -28, -45, 27, 1, {{0, kIceHi, 0.55}, {0.45, kIce, 0.45}, {1, kIceDk, 0.6}});
  cairo_fill(cr);
  cairo_save(cr);
  // Glow, glints and cracks are held inside the block by this clip. The outline is stroked after
  // the restore, or its outer half would be missing.
  clip_shape(cr, block);
  // Frosty rim and two long glints.
  inner_glow(cr, block, 1.5, 1.5, 2.5, kIceHi, 0.9);
  inner_glow(cr, block, -1.5, -1.5, 2.5, kIceDk, 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, -22 + dx, -38 + dy);
  cairo_line_to(cr, -15 + dx, -42 + dy);
  cairo_line_to(cr, -23 + dx, -14 + dy);
  cairo_line_to(cr, -26 + dx, -16 + dy);
  cairo_close_path(cr);
  set(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 17 + dx, -41 + dy);
  cairo_line_to(cr, 21 + dx, -40 + dy);
  cairo_line_to(cr, 14 + dx, -22 + dy);
  cairo_line_to(cr, 12 + dx, -24 + dy);
  cairo_close_path(cr);
  set(cr, {1, 1, 1}, 0.4);
  cairo_fill(cr);
  if (cracks > 0) {
    cairo_new_path(cr);
    // Length and number grow together: 0.15 gives one crack of 14.7, 0.4 adds the second, 0.65 the
    // third, and 1 shows all four with the first at 30.
    const double l = 12 + 18 * cracks;
    crack(cr, 22 + dx, -36 + dy, M_PI * 0.85, l, 3);
    if (cracks > 0.35) crack(cr, -25 + dx, -8 + dy, -M_PI * 0.15, l * 0.9, 5);
    if (cracks > 0.6) crack(cr, 4 + dx, -44 + dy, M_PI * 0.5, l * 0.8, 8);
    if (cracks > 0.8) crack(cr, 18 + dx, 0 + dy, -M_PI * 0.6, l * 0.7, 13);
    set(cr, kIceInk, 0.9);
    cairo_set_line_width(cr, 1.7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The dark line stays under the narrower white one and shows 0.45 on either side of it.
    cairo_stroke_preserve(cr);
    set(cr, {1, 1, 1}, 1);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  block(cr);
  set(cr, kIceInk);
  cairo_set_line_width(cr, kLw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Meltwater running down the front.
  for (int i = 0; i < drip; ++i) {
    // Drops stand 13 apart from x = -12, so three of them reach x = 14. They take the block's
    // offset and shake with it.
    const double x = -12 + i * 13 + dx, y = -1 + dy;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 3);
    cairo_curve_to(cr, x + 1.3, y - 1, x + 1.3, y + 0.3, x, y + 0.6);
    cairo_curve_to(cr, x - 1.3, y + 0.3, x - 1.3, y - 1, x, y - 3);
    set(cr, kIceHi, 0.95);
    cairo_fill_preserve(cr);
    set(cr, kIceInk, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Smoke and fire pieces shared by the effects
// ---------------------------------------------------------------------------

// A cartoon smoke ball: lit from the top left, dark rim.
void smoke_ball(cairo_t* cr, double cx, double cy, double r, double a, Rgb light, Rgb dark) {
  // Callers let radius and opacity run down to nothing over an animation and leave it to this test
  // to drop the spent puffs.
  if (r <= 0.2 || a <= 0.01) return;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set_radial2(cr, cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r * 1.05,
              {{0, light, a}, {0.6, mix(light, dark, 0.4), a}, {1, dark, a}});
  cairo_fill(cr);
}

// A ragged star-like blob: flames and blasts.
void ragged_blob(cairo_t* cr, double cx, double cy, double r, int lobes, double depth, uint32_t seed) {
  // Points alternate between outer and inner radius, so the blob has `lobes` tips. With r = 10 and
  // depth 0.3 the tips lie between 9.4 and 10.9 and the dents between 7 and 8.2. The same seed and
  // lobe count repeat the same turn and proportions at another size.
  Rng rng(seed);
  const int n = lobes * 2;
  std::vector<Pt> pts;
  const double rot = rng.range(0, 2 * M_PI);
  for (int i = 0; i < n; ++i) {
    const double a = rot + 2 * M_PI * i / n;
    const double rr = r * (i % 2 ? 1 - depth * rng.range(0.6, 1.0) : 1 + depth * rng.range(-0.2, 0.3));
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    const Pt& a = pts[size_t(i)];
    const Pt& b = pts[size_t((i + 1) % n)];
    if (i == 0) cairo_move_to(cr, (a.x + b.x) / 2, (a.y + b.y) / 2);
    const Pt& c = pts[size_t((i + 2) % n)];
    // Each curve runs from the middle of one side to the middle of the next with both control
    // points on the corner between, which rounds the corner but keeps it pointed. The indices
    // wrap, so the last curve ends on the midpoint where the first began.
    cairo_curve_to(cr, b.x, b.y, b.x, b.y, (b.x + c.x) / 2, (b.y + c.y) / 2);
  }
  cairo_close_path(cr);
}

void star5(cairo_t* cr, double cx, double cy, double r, double rot) {
  // Ten points alternate between r and 0.45 r; the quarter turn taken off puts the first tip
  // straight up when rot is 0.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = rot - M_PI / 2 + M_PI * i / 5;
    const double rr = i % 2 ? r * 0.45 : r;
    if (i == 0)
      cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else
      cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
}

void gold_star(cairo_t* cr, double cx, double cy, double r, double rot, double a) {
  cairo_new_path(cr);
  star5(cr, cx, cy, r, rot);
  set_radial(cr, cx - r * 0.2, cy - r * 0.3, 0, r, {{0, pal::gold_hi, a}, {0.6, pal::gold_lt, a}, {1, pal::gold, a}});
  cairo_fill_preserve(cr);
  set(cr, pal::gold_deep, a);
  // The floor keeps small stars outlined: at r = 3 the proportional width would be 0.54, so 0.6 is
  // used.
  cairo_set_line_width(cr, std::max(0.6, r * 0.18));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Draws `paint` at opacity a.
template <class F>
void with_alpha(cairo_t* cr, double a, F paint) {
  // Between 0 and 1 everything is painted into a group first and blended once; fading each part by
  // itself would let the hidden limbs and outlines show through. At full opacity the group is not
  // needed and paint draws directly.
  if (a <= 0) return;
  if (a >= 1) return paint();
  cairo_push_group(cr);
  paint();
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, a);
}

// ---------------------------------------------------------------------------
// The four deaths
// ---------------------------------------------------------------------------

// Sliced (kind 1): a flash of steel, the dragon parts along the cut, the top
// half slides off and lands in front, dizzy stars, then both fade.
// 33 frames, 96 x 56.
constexpr int kSliceW = 96, kSliceH = 56, kSliceOx = 44, kSliceOy = 50;
// The phases overlap: the dragon is whole for frames 0 to 2, slides along the cut from 3 to 9,
// tips over from 8 to 16, and the lower half sags from 10 to 20. Fading starts after frame 24.
void draw_sliced(cairo_t* cr, int f) {
  cairo_save(cr);
  cairo_translate(cr, kSliceOx, kSliceOy);
  Pose p = walk_pose(0, 8);
  p.eyes = f < 3 ? Eyes::wide : Eyes::x;
  p.mouth = f < 3 ? Mouth::o : Mouth::open;
  p.near_arm = 2.2;
  p.far_arm = 2.0;
  p.arm_len = 6;
  // The cut runs up to the front through the middle of the body.
  const Pt c0{-34, -12}, c1{34, -27}, mid{0, -19.5};
  // The cut rises by 15 over 68 units, an angle of about -0.22 radians; (tx, ty) is the unit
  // vector along it. `mid` lies on this line, which the tipping below depends on.
  const double cut = std::atan2(c1.y - c0.y, c1.x - c0.x);
  const double tx = std::cos(cut), ty = std::sin(cut);
  const double slide = f < 3 ? 0 : ease((f - 3) / 6.0) * 5;
  const double drop = f < 8 ? 0 : ease((f - 8) / 8.0);
  const double sag = f < 10 ? 0 : ease((f - 10) / 10.0);
  // Reaches 0 one frame past the end of the 33, so the last picture still shows about a ninth of
  // the opacity.
  const double fade = f < 24 ? 1 : 1 - (f - 24) / 9.0;
  auto half = [&](bool top) {
    cairo_save(cr);
    if (top) {
      cairo_translate(cr, tx * slide, ty * slide);
      // Tips off and lies on its cut face in front.
      cairo_translate(cr, mid.x + 14 * drop, mid.y + 19.5 * drop);
      // The turn takes back the cut's own angle, so at the end the cut face is level. The shift of
      // 19.5 brings mid down to y = 0 and 14 ahead, and the finished slide leaves it about a unit
      // above the ground.
      cairo_rotate(cr, -cut * drop);
      cairo_translate(cr, -mid.x, -mid.y);
    } else {
      // The lower half tilts back slightly about (-8, 0), a point on the ground under the rear
      // foot.
      cairo_translate(cr, -8, 0);
      cairo_rotate(cr, -0.12 * sag);
      cairo_translate(cr, 8, 0);
    }
    cairo_new_path(cr);
    const double far = 90;
    // One side of the cut is turned into a quadrilateral reaching 90 units past the line in each
    // direction, enough to hold the whole dragon. The normal points up for the top half and down
    // for the other.
    const double nx = top ? ty : -ty, ny = top ? -tx : tx;  // away from the cut
    cairo_move_to(cr, c0.x - tx * far, c0.y - ty * far);
    cairo_line_to(cr, c1.x + tx * far, c1.y + ty * far);
    cairo_line_to(cr, c1.x + tx * far + nx * far, c1.y + ty * far + ny * far);
    cairo_line_to(cr, c0.x - tx * far + nx * far, c0.y - ty * far + ny * far);
    cairo_close_path(cr);
    // The clip is set after the half's own transform, so the cut edge moves and turns with the
    // piece.
    cairo_clip(cr);
    cairo_push_group(cr);
    draw_drake(cr, 0, 0, p, kGreen);
    // Kept as a pattern because it is used twice: painted as the picture, then used as the mask
    // that confines the cut face to where the dragon has paint. The reference belongs to this
    // function and is released below.
    cairo_pattern_t* body = cairo_pop_group(cr);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    if (f >= 3) {
      // The cut face: a pale edge inside the dragon's own outline.
      cairo_push_group(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, c0.x, c0.y);
      cairo_line_to(cr, c1.x, c1.y);
      set(cr, pal::ink);
      // The line lies on the clip's edge, so each half keeps only its own side: 1.7 of ink with
      // 0.6 of pale flesh in it.
      cairo_set_line_width(cr, 3.4);
      cairo_stroke_preserve(cr);
      set(cr, pal::belly_hi);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      cairo_pop_group_to_source(cr);
      cairo_mask(cr, body);
    }
    cairo_pattern_destroy(body);
    cairo_restore(cr);
  };
  with_alpha(cr, fade, [&] {
    // The lower half goes first so that the top one falls in front of it.
    half(false);
    half(true);
  });
  // The flash of the blade.
  if (f < 4) {
    // The blade has crossed less than half the way at frame 0 and all of it from frame 1; it then
    // dims to 0.7 and 0.3.
    const double len = f == 0 ? 0.45 : 1.0, a = f < 2 ? 1.0 : (f == 2 ? 0.7 : 0.3);
    const Pt st{c0.x - 6, c0.y + 1.5}, e{st.x + (c1.x - c0.x + 12) * len, st.y + (c1.y - c0.y - 3) * len};
    cairo_new_path(cr);
    cairo_move_to(cr, st.x, st.y);
    cairo_line_to(cr, e.x, e.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set(cr, pal::flame_yellow, 0.6 * a);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    set(cr, {1, 1, 1}, a);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    sparkle(cr, e.x, e.y, 5 * a + 2, a);
  }
  // A puff as the top half lands.
  if (f >= 14 && f < 28) {
    const double k = (f - 14) / 14.0;
    for (int i = 0; i < 4; ++i) {
      const double x = 6 + i * 9 + (i - 1.5) * 6 * k, y = -3 - 4 * k;
      smoke_ball(cr, x, y, 3 + 3 * k, 0.8 * (1 - k), hex(0xe8e2d8), hex(0x8a8078));
    }
  }
  // Stars of dizziness over the fallen head.
  if (f >= 12 && f < 31) {
    // The stars make one and a half turns in 19 frames on a flattened ring, and begin to fade
    // after frame 25.
    const double k = (f - 12) / 19.0, a = std::min(1.0, (31 - f) / 6.0);
    for (int i = 0; i < 3; ++i) {
      const double ang = 2 * M_PI * (k * 1.5 + i / 3.0);
      gold_star(cr, 21 + 9 * std::cos(ang), -23 + 3 * std::sin(ang), 2.6, ang, a);
    }
  }
  cairo_restore(cr);
}

// Burnt (kind 2): a flash, then a charred dragon blinking, coughing smoke,
// that crumbles into a heap of ash. 37 frames, 64 x 72.
constexpr int kBurntW = 64, kBurntH = 72, kBurntOx = 32, kBurntOy = 66;
void ash_heap(cairo_t* cr, double w, double h, double a) {
  // Too low a heap is skipped.
  if (h <= 0.3) return;
  cairo_new_path(cr);
  cairo_move_to(cr, -w, 1);
  cairo_curve_to(cr, -w * 0.7, -h * 0.7, -w * 0.3, -h, 0, -h);
  cairo_curve_to(cr, w * 0.35, -h, w * 0.7, -h * 0.6, w, 1);
  cairo_close_path(cr);
  set_linear(cr, 0, -h, 0, 1, {{0, hex(0x5c5452), a}, {1, hex(0x26201e), a}});
  cairo_fill_preserve(cr);
  set(cr, hex(0x0c0808), a);
  cairo_set_line_width(cr, kLw);
  cairo_stroke(cr);
  // Embers in the heap.
  Rng rng(21);
  for (int i = 0; i < 5; ++i) {
    // The ranges follow the heap's width and height, and the seed is the same on every call, so
    // the embers spread as the heap grows instead of jumping about.
    const double x = rng.range(-w * 0.6, w * 0.6), y = -rng.range(0.5, h * 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
    set(cr, pal::flame_orange, a * 0.9);
    cairo_fill(cr);
  }
}

void draw_burnt(cairo_t* cr, int f) {
  cairo_save(cr);
  cairo_translate(cr, kBurntOx, kBurntOy);
  Pose p = walk_pose(0, 8);
  p.near_arm = 0.1;
  p.far_arm = 0.05;
  p.wing = 0.25;
  // A short blink at frames 12 and 13, then shut for good from 27, while the body is already
  // crumbling.
  p.eyes = (f >= 12 && f <= 13) || f >= 27 ? Eyes::closed : Eyes::wide;
  p.look_x = 0;
  p.mouth = f >= 15 && f <= 19 ? Mouth::o : Mouth::flat;
  // Crumbling runs from frame 21 to 32 and fading starts after 31, so the heap is practically
  // complete before it vanishes.
  const double crumble = f < 21 ? 0 : ease((f - 21) / 11.0);
  const double fade = f < 31 ? 1 : 1 - (f - 31) / 6.0;
  if (f < 3) {
    // The blast's flash: a glowing silhouette.
    cairo_push_group(cr);
    draw_drake(cr, 0, 0, p, kCharred);
    cairo_pattern_t* g = cairo_pop_group(cr);
    draw_drake(cr, 0, 0, p, kCharred);
    set(cr, f == 0 ? pal::flame_core : pal::flame_yellow, f == 0 ? 0.95 : 0.6 - f * 0.15);
    cairo_mask(cr, g);
    cairo_pattern_destroy(g);
  } else {
    with_alpha(cr, fade, [&] {
      // The charred body sinks into its heap.
      cairo_save(cr);
      cairo_new_path(cr);
      // Set before the scaling, so the cut stays just above the ground line however flat the body
      // gets.
      cairo_rectangle(cr, -40, -80, 80, 80 - 0.5);
      cairo_clip(cr);
      cairo_translate(cr, 0, 0);
      // Scaling about the feet sinks the body to a twentieth of its height while it spreads by a
      // quarter. At frame 32 it is no longer drawn and only the heap remains.
      cairo_scale(cr, 1 + 0.25 * crumble, 1 - 0.95 * crumble);
      if (crumble < 0.98) draw_drake(cr, 0, 0, p, kCharred);
      cairo_restore(cr);
      ash_heap(cr, 6 + 12 * crumble, 1.5 + 7 * crumble, 1);
    });
  }
  // Smoke curling up from the head, and the cough.
  if (f >= 2) {
    for (int i = 0; i < 4; ++i) {
      // Four puffs share a cycle of 14 frames, a quarter apart, so one is always young while
      // another thins out. An age that wraps to 0 starts again at the head.
      const double age = std::fmod((f - 2) / 14.0 + i * 0.25, 1.0);
      const double y = -44 - 4 * crumble * 0 - age * 20 + 30 * crumble;
      const double x = -2 + 4 * std::sin(age * 6 + i) + i - 2;
      const double a = (1 - age) * 0.85 * (f > 30 ? fade : 1);
      smoke_ball(cr, x, y, 2 + age * 3.5, a, hex(0xa09890), hex(0x3e3634));
    }
  }
  if (f >= 15 && f <= 22) {
    const double k = (f - 15) / 7.0;
    smoke_ball(cr, 23 + 6 * k, -24 - 3 * k, 1.5 + 2.5 * k, 0.9 * (1 - k * 0.8), hex(0xb0a8a0), hex(0x4a4240));
  }
  // Sparks thrown off at first.
  if (f < 10) {
    // Reseeding every frame yields the same eight sparks, so only f moves them. Angles between -pi
    // and 0 all point upwards, and the squared term pulls the sparks down again.
    Rng rng(77);
    for (int i = 0; i < 8; ++i) {
      const double a = rng.range(-M_PI, 0), v = rng.range(1.5, 3);
      const double x = std::cos(a) * v * (f + 2), y = -20 + std::sin(a) * v * (f + 2) + 0.25 * f * f;
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 1.1 - f * 0.08, 0, 2 * M_PI);
      set(cr, i % 2 ? pal::flame_yellow : pal::flame_orange, 1 - f / 10.0);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// Taken by a ghost (kind 3): the dragon shivers and turns pale, then its
// ghostly self is drawn up, swaying, into a cold swirl. 40 frames, 64 x 112.
constexpr int kGhostW = 64, kGhostH = 112, kGhostOx = 32, kGhostOy = 108;
void draw_ghost_taken(cairo_t* cr, int f) {
  cairo_save(cr);
  cairo_translate(cr, kGhostOx, kGhostOy);
  Pose p = walk_pose(0, 8);
  p.near_arm = 2.6;
  p.far_arm = 2.4;
  p.arm_len = 6;
  p.eyes = Eyes::wide;
  p.mouth = Mouth::o;
  p.look_y = -0.4;
  p.look_x = 0;
  // Paleness is 0.5 at frame 4 and 0.96 at frame 7, so the change to the ghost drawing at frame 8
  // hardly shows.
  const double pale = ease(f / 8.0);
  // The test also keeps a negative base away from pow, which would give NaN for this exponent. The
  // ghost starts slowly and has risen the full 60 at frame 39.
  const double rise = f < 8 ? 0 : std::pow((f - 8) / 31.0, 1.3) * 60;
  const double fade = f < 26 ? 1 : 1 - (f - 26) / 14.0;
  const Rgb swirl = hex(0xb898ff), swirl_dk = hex(0x4a2a7a);
  if (f < 8) p.shiver = (f % 2 ? 1 : -1) * 0.9;
  if (f >= 8) {
    // From here the legs and solid tail are gone and the swaying comes from sines of f at
    // different rates, so wing, wisp and body do not move in step.
    p.ghost_tail = true;
    p.eyes = Eyes::hollow;
    p.mouth = Mouth::o;
    p.wing = 0.5 + 0.3 * std::sin(f * 0.8);
    p.tail = 0.5 * std::sin(f * 0.6);
    p.shiver = 3 * std::sin(f * 0.45);
  }
  // The cold swirl it is drawn into.
  if (f >= 3) {
    // The swirl fades in over frames 3 to 9 and out after 30, so it outlasts the start of the
    // ghost's own fading at 26.
    const double a = std::min(1.0, (f - 3) / 6.0) * (f > 30 ? (40 - f) / 10.0 : 1);
    const double cy = -82;
    cairo_new_path(cr);
    ellipse(cr, 0, cy, 26, 18);
    set_radial(cr, 0, cy, 0, 26, {{0, hex(0xf0e8ff), 0.7 * a}, {0.5, swirl, 0.35 * a}, {1, swirl, 0}});
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      const double a0 = f * 0.35 + i * 2.1;
      cairo_save(cr);
      cairo_translate(cr, 0, cy);
      cairo_scale(cr, 1, 0.55);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 14 + i * 5, a0, a0 + 2.2);
      // Restoring before the stroke matters: the path keeps its flattened shape, but the pen is
      // round again and the line has an even width.
      cairo_restore(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      set(cr, swirl_dk, 0.5 * a);
      cairo_set_line_width(cr, 3);
      cairo_stroke_preserve(cr);
      set(cr, hex(0xe8e0ff), 0.9 * a);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
  with_alpha(cr, fade * (f >= 8 ? 0.9 : 1), [&] {
    if (f >= 8) {
      draw_drake(cr, 0, -rise, p, kGhost);
      return;
    }
    draw_drake(cr, 0, 0, p, kGreen);
    // The ghost palette is laid over the green dragon as one picture, so rising opacity turns the
    // colours pale without the ghost's hidden parts showing through.
    cairo_push_group(cr);
    draw_drake(cr, 0, 0, p, kGhost);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, pale);
  });
  // Wisps streaming up with it, and a trail of cold sparkles.
  if (f >= 8) {
    const double a = fade;
    for (int i = 0; i < 2; ++i) {
      const double s = i ? 1 : -1, y = -rise - 20;
      cairo_new_path(cr);
      tapered(cr, {s * 13, y + 14}, {s * 16, y}, {s * 10, y - 14}, {s * 4, y - 26}, 3.5, 0.8, 24);
      set(cr, hex(0xe8e0ff), 0.75 * a);
      cairo_fill_preserve(cr);
      set(cr, swirl_dk, 0.5 * a);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
    Rng rng(5);
    for (int i = 0; i < 6; ++i) {
      // Heights are fractions of the current rise, so the same six sparkles stretch out into a
      // trail as the ghost climbs.
      const double y = -rise * rng.range(0.2, 0.9) - 6, x = rng.range(-10, 10);
      sparkle(cr, x, y, rng.range(1.5, 2.8), a * rng.range(0.5, 1));
    }
  }
  cairo_restore(cr);
}

// Crushed (kind 4): squashed flat with stars going round. 14 frames, 80 x 56.
constexpr int kFlatW = 80, kFlatH = 56, kFlatOx = 40, kFlatOy = 50;
void draw_crushed(cairo_t* cr, int f) {
  cairo_save(cr);
  cairo_translate(cr, kFlatOx, kFlatOy);
  Pose p = walk_pose(0, 8);
  p.near_fx = 7;
  p.far_fx = -8;
  p.near_arm = 1.6;
  p.far_arm = 1.5;
  p.wing = 0.3;
  p.eyes = f < 1 ? Eyes::wide : Eyes::x;
  p.mouth = f < 1 ? Mouth::o : Mouth::wavy;
  // Two quick steps down to 0.3, then a slight wobble around 0.24; the width goes the other way,
  // up to 1.5.
  const double sy = f == 0 ? 0.55 : (f == 1 ? 0.3 : 0.24 + 0.02 * std::sin(f));
  const double sx = f == 0 ? 1.2 : (f == 1 ? 1.45 : 1.5);
  const double fade = f < 10 ? 1 : 1 - (f - 9) / 5.0;
  with_alpha(cr, fade, [&] {
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    draw_drake(cr, 0, 0, p, kGreen);
    cairo_restore(cr);
    // Eyes stay readable on the pancake.
    Pose face = p;
    cairo_save(cr);
    // Places an unscaled eye where the squashed one lies. With sx = 1.5 and sy = 0.24 the eye's
    // centre goes from (8.8, -32.3) to (13.2, -8.8), the last unit being a small lift.
    cairo_translate(cr, 8.8 * sx - 8.8, -32.3 * sy + 32.3 - 1);
    cairo_new_path(cr);
    eye(cr, kGreen, face, 8.8, -32.3);
    cairo_restore(cr);
  });
  if (f >= 1) {
    const double a = f < 10 ? 1 : fade;
    for (int i = 0; i < 3; ++i) {
      const double ang = 2 * M_PI * (f / 9.0 + i / 3.0);
      gold_star(cr, 10 * std::cos(ang), -16 + 3.5 * std::sin(ang), 3, ang, a);
    }
  }
  // A burst of dust at the impact.
  if (f < 7) {
    // Reaches 1 at frame 6, where the opacity is 0 and the puffs are dropped.
    const double k = f / 6.0;
    for (int s = -1; s <= 1; s += 2)
      for (int i = 0; i < 2; ++i)
        smoke_ball(cr, s * (22 + 10 * k + i * 6), -3 - 2 * k - i, 3 + 2 * k, 0.9 * (1 - k), hex(0xe8e2d8),
                   hex(0x8a8078));
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Effects
// ---------------------------------------------------------------------------

// Shield bubble, 8 shimmer frames; its top left sits 53 left of and 60 above
// the dragon's feet.
constexpr int kShieldW = 106, kShieldH = 72;
void draw_shield(cairo_t* cr, int f) {
  // The coordinates here count from the frame's top left corner, unlike the other sheets, which is
  // why nothing is translated first.
  const double cx = 53, cy = 35, rx = 38, ry = 33;
  const Rgb rim = hex(0x6ad8ff), deep = hex(0x2a7ad8);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx, ry);
  set_radial(cr, cx, cy + 4, rx * 0.3, rx * 1.05, {{0, rim, 0.05}, {0.75, rim, 0.18}, {1, hex(0xbaf0ff), 0.55}});
  cairo_fill(cr);
  // Hexagon weave, faint.
  cairo_save(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx - 1, ry - 1);
  cairo_clip(cr);
  cairo_new_path(cr);
  const double hs = 7;
  for (int row = -6; row <= 6; ++row)
    for (int col = -6; col <= 6; ++col) {
      // Columns stand 1.5 sides apart and rows 1.732; every odd column is shifted by half a row so
      // the hexagons interlock. For negative odd columns col % 2 is -1, which still counts as
      // true.
      const double hx = cx + col * hs * 1.5, hy = cy + row * hs * 1.732 + (col % 2 ? hs * 0.866 : 0);
      for (int k = 0; k <= 6; ++k) {
        const double a = M_PI / 3 * k;
        if (k == 0)
          cairo_move_to(cr, hx + hs * std::cos(a), hy + hs * std::sin(a));
        else
          cairo_line_to(cr, hx + hs * std::cos(a), hy + hs * std::sin(a));
      }
    }
  set(cr, hex(0xd8f6ff), 0.16);
  cairo_set_line_width(cr, 0.6);
  // All hexagons go into one stroke, so edges shared by neighbours are not painted twice and the
  // faint weave stays even.
  cairo_stroke(cr);
  cairo_restore(cr);
  // Rim and a glint that travels round.
  cairo_new_path(cr);
  ellipse(cr, cx, cy, rx, ry);
  set(cr, deep, 0.85);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  set(cr, rim, 0.95);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // One eighth of a turn a frame, so the glint closes its round with the 8-frame loop.
  const double a0 = 2 * M_PI * f / 8.0 - 2.4;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx - 4, ry - 4);
  cairo_new_path(cr);
  // A unit circle under the ellipse's scale gives an arc parallel to the rim; the scale is undone
  // before stroking to keep the pen from being enlarged.
  cairo_arc(cr, 0, 0, 1, a0, a0 + 0.9);
  cairo_restore(cr);
  set(cr, {1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Fixed highlight at the top left.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx - 6, ry - 6);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, M_PI * 1.1, M_PI * 1.4);
  cairo_restore(cr);
  set(cr, {1, 1, 1}, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Here the seed changes with the frame, so the sparkles jump to new places each time, yet a
  // given frame is always drawn the same.
  Rng rng(uint64_t(f) + 40);
  for (int i = 0; i < 3; ++i) {
    const double a = rng.range(0, 2 * M_PI);
    sparkle(cr, cx + std::cos(a) * rx * 0.95, cy + std::sin(a) * ry * 0.95, rng.range(2, 3.5), 0.9);
  }
}

// Ice splinters flying from where the block stood, 12 frames.
constexpr int kCrushW = 96, kCrushH = 72, kCrushOx = 48, kCrushOy = 62;
void draw_icecrush(cairo_t* cr, int f) {
  cairo_save(cr);
  cairo_translate(cr, kCrushOx, kCrushOy);
  const double t = f;
  const double a = f < 7 ? 1 : 1 - (f - 6) / 6.0;
  // Cold mist where the block was.
  for (int i = 0; i < 5; ++i) {
    const double ang = 2 * M_PI * i / 5;
    smoke_ball(cr, std::cos(ang) * (8 + t), -20 + std::sin(ang) * (7 + t * 0.6) - t * 0.6, 6 + t * 0.5,
               0.6 * (1 - f / 12.0), hex(0xf4fcff), hex(0xa8dcf2));
  }
  // The same 14 splinters are drawn from the seed in every frame, and t alone carries them along
  // their paths. Adding or removing a random draw changes all the values after it.
  Rng rng(9);
  for (int i = 0; i < 14; ++i) {
    const double x0 = rng.range(-20, 20), y0 = rng.range(-40, -4);
    const double vx = x0 * rng.range(0.08, 0.16) + rng.range(-0.6, 0.9);
    const double vy = -rng.range(1.2, 2.8);
    // Thrown up, then pulled back by the squared term. From y0 = -20 with vy = -2 a splinter is at
    // -29 at frame 5 and back at -21 at frame 11. The limit of 1 stops splinters at the ground
    // while they go on sliding and turning.
    const double x = x0 + vx * t * 2.2, y = std::min(1.0, y0 + vy * t * 1.6 + 0.28 * t * t);
    const double s = rng.range(3, 5.5), rot = rng.range(0, 6) + t * rng.range(-0.4, 0.4);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    cairo_new_path(cr);
    cairo_move_to(cr, -s, -s * 0.3);
    cairo_line_to(cr, -s * 0.2, -s);
    cairo_line_to(cr, s, -s * 0.1);
    cairo_line_to(cr, s * 0.1, s * 0.8);
    cairo_close_path(cr);
    set_linear(cr, -s, -s, s, s, {{0, kIceHi, a}, {0.5, kIce, a}, {1, kIceDk, a}});
    cairo_fill_preserve(cr);
    set(cr, kIceInk, a);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  if (f < 4) sparkle(cr, 8, -30, 6 - f, 1);
  cairo_restore(cr);
}

// Dust of a hard landing, 12 frames: soft round puffs of many sizes that
// billow out along the ground on both sides, swell and thin away.
constexpr int kLandW = 132, kLandH = 54, kLandOx = 66, kLandOy = 44;

// One soft puff lit from above and a little from the left; its rim fades
// to nothing.
void dust_ball(cairo_t* cr, double cx, double cy, double r, double a, Rgb light, Rgb mid, Rgb dark) {
  // Also catches puffs whose radius was cut to nothing, or below it, by the frame's edge.
  if (r <= 0.5 || a <= 0.01) return;
  set_linear(cr, cx - r * 0.4, cy - r, cx + r * 0.3, cy + r, {{0, light}, {0.55, mid}, {1, dark}});
  // Only the opacity of this gradient matters: the colour comes from the source set above, while
  // the mask holds it solid to 0.55 of the radius and lets it run out to the rim.
  cairo_pattern_t* edge = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, a);
  cairo_pattern_add_color_stop_rgba(edge, 0.55, 0, 0, 0, a);
  cairo_pattern_add_color_stop_rgba(edge, 0.8, 0, 0, 0, a * 0.55);
  cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 0);
  cairo_mask(cr, edge);
  cairo_pattern_destroy(edge);
}

void draw_landing(cairo_t* cr, int f) {
  const double k = f / 11.0;
  // Past half of the spread by frame 3 (0.53), with the rest spread over the remaining eight
  // frames.
  const double out = 1 - std::pow(1 - k, 2.4);  // bursts out, then drifts
  const double fade = f < 2 ? 0.85 + 0.075 * f : std::pow(1 - (f - 2) / 10.0, 1.3);
  const Rgb light = hex(0xf6eedf), mid = hex(0xdccbb0), dark = hex(0xa8927a);
  // Distance to the frame's nearest edge, in origin coordinates: no puff
  // touches it, so the cloud never shows a straight side.
  auto room = [](double x, double y) {
    // For a puff at (0, -5) the bottom edge is nearest, giving 15. The result goes negative for a
    // centre outside the frame.
    return std::min(std::min(x + kLandOx, kLandW - kLandOx - x), std::min(y + kLandOy, kLandH - kLandOy - y));
  };
  cairo_save(cr);
  cairo_translate(cr, kLandOx, kLandOy);
  // The puffs go on as one cloud: overlaps do not darken.
  cairo_push_group(cr);
  // The whole set of puffs is rebuilt from the same seed in each frame, so a puff keeps its
  // character and only `out` and `fade` change.
  Rng rng(77);
  struct Puff {
    double x0, dx, r0, grow, rise, a;
  };
  std::vector<Puff> puffs;
  for (int i = 0; i < 10; ++i) {
    // A pair a side each, nearly mirrored; big puffs near the feet, small
    // ones further out.
    const double m = std::pow(rng.range(0.04, 1.0), 0.8);
    // m is the distance from the feet, from about 0.08 to 1, and the radius shrinks with it.
    const double r0 = lerp(8.5, 3.6, m) * rng.range(0.85, 1.15);
    const double grow = rng.range(0.55, 1.0), rise = (1.2 - m) * rng.range(1.5, 6), a = rng.range(0.55, 0.9);
    for (int side : {-1, 1}) {
      const double u = side * m * rng.range(0.9, 1.1);
      // A puff starts at 11 u and ends near 53 u, where the frame's side is at 66. Growth, rise
      // and opacity are shared by the pair; position and size vary a little between its sides.
      puffs.push_back({u * 11, u * 42 * rng.range(0.9, 1.1), r0 * rng.range(0.9, 1.1), grow, rise, a});
    }
  }
  // Big puffs behind, small ones in front.
  std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.r0 > b.r0; });
  for (const Puff& p : puffs) {
    const double x = p.x0 + p.dx * out;
    double r = p.r0 * (0.75 + p.grow * out);
    const double y = -r * 0.7 - p.rise * out;
    // Leaves at least one unit to the edge: a puff centred at (53, -5) has 13 of room and may not
    // exceed 12. The height was worked out from the uncut radius, so cutting does not shift the
    // puff.
    r = std::min(r, room(x, y) - 1);
    dust_ball(cr, x, y, r, p.a * fade, light, mid, dark);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.92);
  cairo_restore(cr);
}

// Smoke puff, 13 frames; the head bump shows it upside down.
constexpr int kSmokeW = 56, kSmokeH = 56, kSmokeO = 28;
void draw_smoke(cairo_t* cr, int f) {
  cairo_save(cr);
  cairo_translate(cr, kSmokeO, kSmokeO);
  // Full strength up to frame 3, then down to 0 at frame 12, so the last frame of the sheet is
  // empty.
  const double k = f / 12.0, a = f < 4 ? 1 : 1 - ease((f - 3) / 9.0);
  const Rgb light = hex(0xf2f0ec), dark = hex(0x8a8684);
  Rng rng(31);
  for (int i = 0; i < 7; ++i) {
    const double ang = 2 * M_PI * i / 7 + rng.range(-0.3, 0.3);
    // The ring opens from 3 to 17 and is fully open from frame 9 on, while the balls go on
    // swelling and drifting up.
    const double d = 3 + 14 * ease(std::min(1.0, k * 1.4));
    const double r = rng.range(4, 6.5) * (0.6 + 0.7 * k);
    smoke_ball(cr, std::cos(ang) * d, std::sin(ang) * d * 0.8 - 5 * k, r, a, light, dark);
  }
  // The middle ball comes last and fills the hole that the opening ring leaves.
  smoke_ball(cr, 0, -4 * k, 7 * (0.6 + 0.6 * k), a, light, dark);
  if (f < 3) {
    for (int i = 0; i < 5; ++i) {
      const double ang = 2 * M_PI * i / 5 + 0.3;
      gold_star(cr, std::cos(ang) * (10 + f * 4), std::sin(ang) * (8 + f * 3), 2.4, ang, 1 - f * 0.3);
    }
  }
  cairo_restore(cr);
}

// The explosion, 11 frames: a white flash, a fireball with a hot core and
// spikes, a dark shell of smoke, a shock ring and flying debris.
constexpr int kBlastW = 128, kBlastH = 128, kBlastO = 64;
void draw_explosion(cairo_t* cr, int f) {
  cairo_save(cr);
  cairo_translate(cr, kBlastO, kBlastO);
  const double k = f / 10.0;
  // The fireball reaches its full size at frame 3.
  const double grow = ease(std::min(1.0, (f + 1) / 4.0));
  // Smoke shell, growing late.
  const double smoke_a = f < 2 ? 0 : std::min(1.0, (f - 1) / 3.0) * (f > 8 ? 1 - (f - 8) / 3.0 : 1);
  Rng rs(3);
  for (int i = 0; i < 10; ++i) {
    const double ang = 2 * M_PI * i / 10 + rs.range(-0.2, 0.2);
    const double d = 22 + 20 * k;
    smoke_ball(cr, std::cos(ang) * d, std::sin(ang) * d - 8 * k, rs.range(10, 14) * (0.7 + 0.5 * k), smoke_a,
               hex(0x7a6a66), hex(0x2a2022));
  }
  // Fireball.
  const double fire = f < 8 ? 1 : 1 - (f - 7) / 4.0;
  // Starts near 23, stays at 48 from frame 3 to 6, then loses 5 a frame down to 28, while the fire
  // fades from frame 8 on.
  const double r = 18 + 30 * grow - (f > 6 ? (f - 6) * 5 : 0);
  if (fire > 0 && r > 2) {
    cairo_new_path(cr);
    // The dark rim and the fireball use the same seed and lobe count so their tips line up, the
    // rim being 12 percent larger. The seed depends on f, so the flames change shape from frame to
    // frame.
    ragged_blob(cr, 0, -3 * k, r * 1.12, 9, 0.3, uint32_t(f * 7 + 1));
    set(cr, pal::ember_dk, fire);
    cairo_fill(cr);
    cairo_new_path(cr);
    ragged_blob(cr, 0, -3 * k, r, 9, 0.28, uint32_t(f * 7 + 1));
    set_radial(cr, 0, -3 * k, 0, r * 1.1,
               {{0, pal::flame_core, fire},
                {0.3, pal::flame_yellow, fire},
                {0.65, pal::flame_orange, fire},
                {1, pal::flame_red, fire}});
    cairo_fill(cr);
    cairo_new_path(cr);
    ragged_blob(cr, 2, -3 * k - 2, r * 0.55, 7, 0.25, uint32_t(f * 5 + 3));
    set_radial(cr, 0, -3 * k, 0, r * 0.6, {{0, {1, 1, 1}, fire}, {1, pal::flame_yellow, fire * 0.9}});
    cairo_fill(cr);
  }
  // Shock ring.
  if (f >= 1 && f <= 6) {
    const double rr = 24 + f * 7;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, rr, 0, 2 * M_PI);
    set(cr, pal::flame_core, 0.7 * (1 - (f - 1) / 6.0));
    // The ring thins from 2.65 to 0.9 as it widens and fades.
    cairo_set_line_width(cr, 3 - f * 0.35);
    cairo_stroke(cr);
  }
  // The first flash.
  if (f < 2) {
    cairo_new_path(cr);
    star5(cr, 0, 0, 40 + f * 12, 0.2);
    set(cr, {1, 1, 1}, 0.85 - f * 0.35);
    cairo_fill(cr);
  }
  // Debris and sparks.
  Rng rd(11);
  for (int i = 0; i < 12; ++i) {
    const double ang = rd.range(0, 2 * M_PI), v = rd.range(4, 6.5);
    const double d = 10 + v * (f + 1);
    const double x = std::cos(ang) * d, y = std::sin(ang) * d + 0.5 * f * f * 0.3;
    // Pieces near the edge of the 128 frame are left out rather than cut. Their random values have
    // been drawn by then, so skipping one does not change the pieces after it.
    if (std::abs(x) > 60 || std::abs(y) > 60) continue;
    const double a = 1 - k * 0.8;
    if (i % 3 == 0) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, ang + f * 0.5);
      cairo_new_path(cr);
      cairo_rectangle(cr, -2, -1.5, 4, 3);
      set(cr, hex(0x3a302c), a);
      cairo_fill(cr);
      cairo_restore(cr);
    } else {
      cairo_new_path(cr);
      cairo_move_to(cr, x, y);
      // The streak trails back towards the centre of the blast.
      cairo_line_to(cr, x - std::cos(ang) * 5, y - std::sin(ang) * 5);
      set(cr, i % 2 ? pal::flame_yellow : pal::flame_orange, a);
      cairo_set_line_width(cr, 1.6);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------

void at_feet(cairo_t* cr, const Pose& p) { draw_drake(cr, kOx, kOy, p, kGreen); }

// The frame count is given twice, to the sheet and to walk_pose; both must agree or the stride
// will not close.
const RegisterArt reg_walk{
    ArtDef{"spr_drake_walk", 8, kW, kH, kOx, kOy, [](cairo_t* cr, int f) { at_feet(cr, walk_pose(f, 8)); }}};
const RegisterArt reg_run{
    ArtDef{"spr_drake_run", 6, kW, kH, kOx, kOy, [](cairo_t* cr, int f) { at_feet(cr, run_pose(f, 6)); }}};
// Four lead-in frames and a loop of seven; fall_pose has both numbers built in.
const RegisterArt reg_fall{
    ArtDef{"spr_drake_fall", 11, kW, kH, kOx, kOy, [](cairo_t* cr, int f) { at_feet(cr, fall_pose(f)); }}};
const RegisterArt reg_jump{
    ArtDef{"spr_drake_jump", 5, kW, kH, kOx, kOy, [](cairo_t* cr, int f) { at_feet(cr, jump_pose(f)); }}};
const RegisterArt reg_frozen{
    ArtDef{"spr_drake_frozen", 2, kW, kH, kOx, kOy, [](cairo_t* cr, int f) { draw_frozen(cr, f == 1, 0, 0, 0, 0); }}};
// Frame numbers are the thawing script's digits: 0 whole, 1-2 cracking,
// 3-6 cracked and shaking.
const RegisterArt reg_partfrozen{
    ArtDef{"spr_drake_partfrozen", 7, kW, kH, kOx, kOy, [](cairo_t* cr, int f) {
             // One row a frame, indexed by f without a check, so a longer sheet needs more rows.
             static constexpr double kShake[7][2] = {{0, 0}, {0, 0}, {0.5, 0}, {-1, 0}, {0, -0.8}, {1, 0}, {0, 0.4}};
             const double cracks = f == 0 ? 0.15 : f == 1 ? 0.4 : f == 2 ? 0.65 : 1;
             draw_frozen(cr, false, cracks, kShake[f][0], kShake[f][1], f < 3 ? 1 : 3);
           }}};
// The lessons' puppet dragon: standing, its eyes open, half shut and shut
// for a blink; and scratching its head, puzzled.
const RegisterArt reg_puppet{ArtDef{"spr_tutorial_idiotdragon", 3, kW, kH, kOx, kOy, [](cairo_t* cr, int f) {
                                      Pose p;
                                      p.eyes = f == 0 ? Eyes::open : f == 1 ? Eyes::squint : Eyes::closed;
                                      at_feet(cr, p);
                                    }}};
const RegisterArt reg_scratching{
    ArtDef{"spr_tutorial_idiotdragon_scratching", 6, kW, kH, kOx, kOy, [](cairo_t* cr, int f) {
             // Arm angle and length change together to bring the hand onto the head: 3.1 and 15
             // put it at about (5, -34.5), on the skull. The later frames vary both slightly for
             // the scratching.
             static constexpr double kArm[6] = {0.35, 1.5, 2.5, 2.85, 3.1, 2.9};
             static constexpr double kLen[6] = {4.5, 8, 12, 14.5, 15, 14};
             Pose p;
             p.near_arm = kArm[f];
             p.arm_len = kLen[f];
             if (f >= 2) {
               p.head_rot = -0.1 - 0.03 * (f % 2);
               p.eyes = Eyes::squint;
               p.mouth = Mouth::wavy;
               p.look_x = -0.1;
               p.look_y = -0.4;
             }
             at_feet(cr, p);
           }}};
// The sheet numbers differ from the kinds named above the drawing functions: kind 3 is drawn into
// dying1 and kind 1 into dying3.
const RegisterArt reg_dying1{ArtDef{"spr_drake_dying1", 40, kGhostW, kGhostH, kGhostOx, kGhostOy, draw_ghost_taken}};
// For the four deaths the frame count and the fade formula belong together; this one divides so
// that it would reach 0 at frame 37, just after the last.
const RegisterArt reg_dying2{ArtDef{"spr_drake_dying2", 37, kBurntW, kBurntH, kBurntOx, kBurntOy, draw_burnt}};
const RegisterArt reg_dying3{ArtDef{"spr_drake_dying3", 33, kSliceW, kSliceH, kSliceOx, kSliceOy, draw_sliced}};
const RegisterArt reg_dying4{ArtDef{"spr_drake_dying4", 14, kFlatW, kFlatH, kFlatOx, kFlatOy, draw_crushed}};
// The origin is the top left corner, matching the frame coordinates draw_shield uses.
const RegisterArt reg_shield{ArtDef{"spr_shield", 8, kShieldW, kShieldH, 0, 0, draw_shield}};
const RegisterArt reg_icecrush{ArtDef{"spr_icecrush", 12, kCrushW, kCrushH, kCrushOx, kCrushOy, draw_icecrush}};
// draw_landing, draw_smoke and draw_explosion divide f by one less than their counts, 11, 12 and
// 10, so that the last frame is time 1; a changed count needs a changed divisor.
const RegisterArt reg_landing{ArtDef{"spr_landing", 12, kLandW, kLandH, kLandOx, kLandOy, draw_landing}};
const RegisterArt reg_smoke{ArtDef{"spr_effects_smoke1", 13, kSmokeW, kSmokeH, kSmokeO, kSmokeO, draw_smoke}};
const RegisterArt reg_blast{ArtDef{"spr_effects_xplosion1", 11, kBlastW, kBlastH, kBlastO, kBlastO, draw_explosion}};

}  // namespace
}  // namespace artgen
