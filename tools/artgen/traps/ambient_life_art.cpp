// The dungeon's small inhabitants: a glowing firefly and a round, friendly
// rat. Both face right; the game mirrors them to face left.
#include <algorithm>
#include <cmath>

#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

// Appends an ellipse turned by `angle` about its own centre; positive angles turn clockwise on
// screen, since y grows downwards. Only the path is built in the turned frame. The restore comes
// before the caller fills, so gradients and pen widths set afterwards are not rotated. Callers
// start with cairo_new_path, or the shape would join whatever path is pending.
void rot_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  ellipse(cr, 0, 0, rx, ry);
  cairo_restore(cr);
}

// ---- firefly --------------------------------------------------------------

constexpr int kFlyFrames = 16;
constexpr Rgb kGlow = hex(0xeaff7a), kGlowCore = hex(0xfdffe0), kBug = hex(0x4a3a2e), kBugHi = hex(0x8a6e52);

void draw_firefly(cairo_t* cr, int f) {
  // Drawn at 1.3 times round the art's centre.
  cairo_translate(cr, 15, 15);
  // Art point (12, 12) lands on (15, 15), the same pair given in the registration below. The
  // head's centre at x 16, for instance, ends up at 15 + 1.3 * 4 = 20.2. Nothing undoes this
  // transform, so every coordinate that follows is in the enlarged frame.
  cairo_scale(cr, 1.3, 1.3);
  cairo_translate(cr, -12, -12);
  // One glow cycle per loop: 1 at frame 0 and 0 at frame 8. The wings beat four times in the same
  // loop, four frames a beat, so `flap` runs 0, 1, 0, -1. Both counts are whole, which lets frame
  // 15 lead back into frame 0.
  const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * f / kFlyFrames);
  const double flap = std::sin(2 * M_PI * 4 * f / kFlyFrames);
  light_pool(cr, 10, 13, 11, 11, kGlow, 0.4 + 0.35 * pulse, CAIRO_OPERATOR_OVER);
  light_pool(cr, 9, 13.5, 5, 5, kGlowCore, 0.3 + 0.4 * pulse, CAIRO_OPERATOR_OVER);
  // Far wing.
  cairo_new_path(cr);
  // Swings between -1.0 and 0 radians. The near wing follows the same `flap` but goes from -1.4 to
  // -0.2, so the two beat together with the nearer one sweeping wider.
  rot_ellipse(cr, 12, 8.5, 2.2, 4.6, -0.5 + flap * 0.5);
  set(cr, hex(0xdfeeff), 0.45);
  cairo_fill_preserve(cr);
  outline(cr, 0.5, kBug, 0.6);
  // Glowing tail.
  cairo_new_path(cr);
  rot_ellipse(cr, 9, 13.5, 3.9, 2.9, 0.35);
  // Only the middle stop follows the pulse; the centre and rim keep their colours, so the tail's
  // shape stays readable at its dimmest.
  set_radial(cr, 8.6, 13.6, 0, 4.2, {{0, kGlowCore}, {0.5, mix(kGlow, kGlowCore, pulse * 0.5)}, {1, kGlow}});
  cairo_fill_preserve(cr);
  outline(cr, 0.8, hex(0x6a7a20));
  // Body and head.
  cairo_new_path(cr);
  rot_ellipse(cr, 13, 12, 2.7, 2.1, 0.2);
  set_radial2(cr, 12, 11, 0, 13, 12, 3, {{0, kBugHi}, {1, kBug}});
  cairo_fill_preserve(cr);
  outline(cr, 0.7);
  cairo_new_path(cr);
  cairo_arc(cr, 16, 11, 1.9, 0, 2 * M_PI);
  set_radial2(cr, 15.5, 10.4, 0, 16, 11, 2, {{0, kBugHi}, {1, kBug}});
  cairo_fill_preserve(cr);
  outline(cr, 0.7);
  cairo_new_path(cr);
  cairo_arc(cr, 16.7, 10.6, 0.8, 0, 2 * M_PI);
  set(cr, pal::eye_white);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 17, 10.7, 0.4, 0, 2 * M_PI);
  set(cr, pal::eye_pupil);
  cairo_fill(cr);
  // Antennae.
  cairo_new_path(cr);
  cairo_move_to(cr, 16.5, 9.3);
  cairo_curve_to(cr, 17.5, 7, 19, 6.5, 20, 6.8);
  // A second move_to starts a new subpath, so both antennae share one stroke without a line
  // joining them.
  cairo_move_to(cr, 15.8, 9.3);
  cairo_curve_to(cr, 16.2, 7, 17, 5.6, 18, 5.2);
  outline(cr, 0.55);
  // Near wing, on top.
  cairo_new_path(cr);
  rot_ellipse(cr, 11.5, 9, 2.5, 5, -0.8 + flap * 0.6);
  set(cr, {1, 1, 1}, 0.55);
  cairo_fill_preserve(cr);
  outline(cr, 0.5, kBug, 0.7);
  cairo_new_path(cr);
  // The highlight on the tail waits until after the near wing, which could otherwise veil it.
  cairo_arc(cr, 7.6, 12.6, 0.9, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
}

// ---- rat ------------------------------------------------------------------

constexpr Rgb kFurHi = hex(0xcdc4d6), kFur = hex(0x9c91aa), kFurDk = hex(0x6c6080), kFurDeep = hex(0x463c56),
              kBellyFur = hex(0xe6dee4), kPink = hex(0xf6a6b6), kPinkDk = hex(0xc86a84);

// A pose of the rat; angles in radians, positive lifts the front.
struct RatPose {
  double body = 0;  // body pitch
  double head = 0;  // head pitch on top of that
  double bob = 0;   // up and down while walking
  double step = 0;  // walking cycle, 0..1
  bool walking = false;
  int paws = 0;     // 0 down, 1 tucked at the chest, 2 and 3 washing the face
  double tail = 0;  // sway of the tail
};

// Frames 0-3 walk; 4 stands alert; 5 sniffs the air; 6 looks up; 7 sniffs the
// ground; 8 and 9 rear up; 10 and 11 wash the face, upright.
RatPose rat_pose(int f) {
  RatPose p;
  // Walking frames return early with body and head level and the paws down. `step` takes the
  // values 0, 0.25, 0.5 and 0.75, so the tail sways 0, 0.3, 0, -0.3.
  if (f < 4) {
    p.walking = true;
    p.step = f / 4.0;
    p.bob = 0.6 * std::sin(2 * M_PI * 2 * p.step);
    p.tail = 0.3 * std::sin(2 * M_PI * p.step);
    return p;
  }
  // Head pitch adds to body pitch, so the upright poses use a negative head to keep the face
  // nearer level: frame 10 gives 1.2 - 0.85 = 0.35 radians. With twelve frames registered,
  // `default` is frame 11.
  switch (f) {
    case 4: p.head = 0.15; break;
    case 5: p.body = 0.12, p.head = 0.45; break;
    case 6: p.body = 0.22, p.head = 0.15, p.tail = 0.1; break;
    case 7: p.body = -0.06, p.head = -0.45; break;
    case 8: p.body = 0.6, p.head = -0.2, p.paws = 1, p.tail = 0.15; break;
    case 9: p.body = 1.15, p.head = -0.6, p.paws = 1, p.tail = 0.25; break;
    case 10: p.body = 1.2, p.head = -0.85, p.paws = 2, p.tail = 0.3; break;
    default: p.body = 1.2, p.head = -0.65, p.paws = 3, p.tail = 0.2; break;
  }
  return p;
}

constexpr double kRatFloor = 35, kRatHipX = 15;

void draw_rat(cairo_t* cr, int f) {
  const RatPose p = rat_pose(f);
  const double hipx = kRatHipX, hipy = kRatFloor - 6 + p.bob * 0.3;
  const double len = 16;
  const double ca = std::cos(p.body), sa = std::sin(p.body);
  auto along = [&](double d, double up) {  // from the hip along the body, `up` across it
    // Screen y grows downwards, so both terms are subtracted to raise a point. With the body
    // level, along(16, 0) is (31, 29); at a quarter turn it would be (15, 13), straight above the
    // hip.
    return Pt{hipx + ca * d - sa * up, hipy - sa * d - ca * up};
  };
  const Pt mid = along(len * 0.45, 0.5 + p.bob);
  const Pt neck = along(len * 0.95, 1.2 + p.bob);
  const double ha = p.body + p.head;
  const Pt head{neck.x + std::cos(ha) * 3.5, neck.y - std::sin(ha) * 3.5};
  const Pt nose{head.x + std::cos(ha) * 7.4 - std::sin(ha) * 0.4, head.y - std::sin(ha) * 7.4 - std::cos(ha) * 0.4};

  // Contact shadow.
  cairo_new_path(cr);
  // The shadow narrows as the rat rears: 14 wide of centre when level, 9.2 at a pitch of 1.2.
  ellipse(cr, 21, kRatFloor + 0.2, 14 - p.body * 4, 1.6);
  set(cr, pal::shadow_deep, 0.4);
  cairo_fill(cr);

  // Tail, curling behind.
  auto tail = [&](cairo_t* q) {
    const Pt root = along(-1, 1);
    cairo_move_to(q, root.x, root.y);
    // The tip stays at x 1.5 in every pose; sway only moves it vertically, from y 30 at rest to 27
    // at 0.3.
    cairo_curve_to(q, root.x - 7, root.y + 3 + p.tail * 6, root.x - 9, kRatFloor - 1 - p.tail * 4, 1.5,
                   kRatFloor - 5 - p.tail * 10);
  };
  cairo_new_path(cr);
  tail(cr);
  // A wide dark stroke with a narrower pink one over it leaves a rim of 0.85 on each side.
  outline(cr, 3.2);
  cairo_new_path(cr);
  tail(cr);
  outline(cr, 1.5, kPink);

  // Feet: far pair first, darker.
  auto foot = [&](double x, double y, bool far) {
    cairo_new_path(cr);
    ellipse(cr, x, y, 2.4, 1.3);
    set(cr, far ? kPinkDk : kPink);
    cairo_fill_preserve(cr);
    outline(cr, 0.9);
  };
  const double s = std::sin(2 * M_PI * p.step);
  // Reaches 1 at the full pitch of 1.2. The 0.4 limit used for the feet means a pitch of 0.48, so
  // frames 0 to 7 stand on four feet and 8 to 11 sit.
  const double upright = std::clamp(p.body / 1.2, 0.0, 1.0);
  const double front_x = along(len * 0.8, -3).x, back_x = hipx + 1;
  const double c = std::cos(2 * M_PI * p.step);
  // A foot swinging forward lifts off the floor.
  auto lift = [&](double phase) { return p.walking ? std::max(0.0, phase) * 1.6 : 0; };
  if (upright < 0.4) {
    // Feet move in diagonal pairs: far front with near back, far back with near front. At step 0
    // the near front foot is mid-swing and 1.6 off the floor; at 0.25 it is 3.2 forward and down
    // again.
    foot(front_x - (p.walking ? s * 3.2 : 0) - 1.5, kRatFloor - 0.6 - lift(-c), true);
    foot(back_x + (p.walking ? s * 3.2 : 0) + 2, kRatFloor - 0.6 - lift(c), true);
  }

  // Body: one round loaf, belly lighter.
  auto body = [&](cairo_t* q) {
    cairo_save(q);
    cairo_translate(q, mid.x, mid.y);
    // Negated because cairo turns clockwise for positive angles, while a positive pitch lifts the
    // front.
    cairo_rotate(q, -p.body);
    ellipse(q, 0, 0, 11.5, 7.2);
    cairo_restore(q);
    cairo_new_sub_path(q);
    cairo_arc(q, head.x, head.y, 6, 0, 2 * M_PI);
    // A pointed snout.
    cairo_save(q);
    cairo_translate(q, head.x, head.y);
    cairo_rotate(q, -ha);
    // The snout runs the same way round as the head's arc, so under cairo's default winding rule
    // their overlap fills instead of cancelling out.
    cairo_new_sub_path(q);
    cairo_move_to(q, 0, -4.6);
    cairo_curve_to(q, 4, -4.4, 7.5, -1.2, 8.2, 0.6);
    cairo_curve_to(q, 8, 2.4, 5, 4.6, 0, 5);
    cairo_close_path(q);
    cairo_restore(q);
  };
  // Far ear behind the head.
  const Pt ear_far{head.x - std::cos(ha) * 1.2 + std::sin(ha) * 4.6,
                   head.y + std::sin(ha) * 1.2 - std::cos(ha) * 4.6 - 0.5};
  cairo_new_path(cr);
  cairo_arc(cr, ear_far.x + 2.2, ear_far.y, 3.3, 0, 2 * M_PI);
  set(cr, kFurDk);
  cairo_fill_preserve(cr);
  outline(cr, 1.1);
  cairo_new_path(cr);
  body(cr);
  // Stroked before filling: the fill then covers the seams where loaf, head and snout overlap,
  // leaving one outer contour.
  outline(cr, 2.4);
  cairo_new_path(cr);
  body(cr);
  set_radial2(cr, mid.x - 5, mid.y - 6, 0, mid.x, mid.y, 16, {{0, kFurHi}, {0.5, kFur}, {1, kFurDk}});
  cairo_fill(cr);
  // Belly.
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  // Keeps the belly patch and fur strokes inside the silhouette. The restore after the strokes
  // lifts the clip, which would otherwise cut off the near feet and ears.
  cairo_clip(cr);
  cairo_new_path(cr);
  const Pt bel = along(len * 0.55, -5.5);
  cairo_save(cr);
  cairo_translate(cr, bel.x, bel.y);
  cairo_rotate(cr, -p.body);
  ellipse(cr, 0, 0, 9, 3.6);
  cairo_restore(cr);
  set(cr, kBellyFur, 0.85);
  cairo_fill(cr);
  // Fur strokes on the back.
  set(cr, kFurDeep, 0.35);
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < 3; ++i) {
    const Pt a = along(len * (0.15 + i * 0.2), 5), b = along(len * (0.1 + i * 0.2), 3.5);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  // All three strokes go down in one call, so their transparency is applied once.
  cairo_stroke(cr);
  cairo_restore(cr);

  // Near feet.
  if (upright < 0.4) {
    foot(front_x + (p.walking ? s * 3.2 : 0), kRatFloor - 0.2 - lift(c), false);
    foot(back_x - (p.walking ? s * 3.2 : 0) + 4, kRatFloor - 0.2 - lift(-c), false);
  } else {
    foot(hipx + 5, kRatFloor - 0.4, true);
    foot(hipx + 9, kRatFloor - 0.2, false);
    // Haunch.
    cairo_new_path(cr);
    // Placed from the hip and floor alone, so it stays put while the body pitches; it overlaps the
    // tops of both feet.
    ellipse(cr, hipx + 5, kRatFloor - 4.5, 5, 3.6);
    set_radial2(cr, hipx + 3, kRatFloor - 7, 0, hipx + 5, kRatFloor - 4.5, 6, {{0, kFurHi}, {1, kFur}});
    cairo_fill_preserve(cr);
    outline(cr, 1.1);
  }
  // Front paws held up.
  if (p.paws > 0) {
    // Inside this block the name hides the foot-lifting lambda. Between frames 10 and 11 the lift
    // goes from 3.0 to 4.4 and the paws shift 1 forward, which makes the rubbing motion.
    const double lift = p.paws == 1 ? 0 : p.paws == 2 ? 3.0 : 4.4;
    const Pt chest = along(len * 0.85, -3.2 - lift * 0.2);
    for (int k = 0; k < 2; ++k) {
      const Pt paw{chest.x + 2.5 + k * 1.6 + (p.paws == 3 ? 1 : 0), chest.y - lift + k * 1.2};
      cairo_new_path(cr);
      cairo_arc(cr, paw.x, paw.y, 1.6, 0, 2 * M_PI);
      set(cr, k ? kPink : kPinkDk);
      cairo_fill_preserve(cr);
      outline(cr, 0.8);
    }
  }

  // Near ear.
  const Pt ear{head.x - std::cos(ha) * 2.2 + std::sin(ha) * 4.8, head.y + std::sin(ha) * 2.2 - std::cos(ha) * 4.8};
  cairo_new_path(cr);
  cairo_arc(cr, ear.x, ear.y, 3.8, 0, 2 * M_PI);
  set_radial2(cr, ear.x - 1, ear.y - 1, 0, ear.x, ear.y, 4, {{0, kFurHi}, {1, kFur}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, ear.x + 0.3, ear.y + 0.4, 2.3, 0, 2 * M_PI);
  set(cr, kPink);
  cairo_fill(cr);
  // Eye, nose and whiskers.
  const Pt eye{head.x + std::cos(ha) * 2.8 + std::sin(ha) * 1.9, head.y - std::sin(ha) * 2.8 - std::cos(ha) * 1.9};
  cairo_new_path(cr);
  ellipse(cr, eye.x, eye.y, 1.9, 2.3);
  set(cr, pal::eye_pupil);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, eye.x - 0.5, eye.y - 0.8, 0.8, 0, 2 * M_PI);
  set(cr, pal::eye_white);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The second, smaller glint reuses the white source, which cairo keeps after a fill.
  cairo_arc(cr, eye.x + 0.6, eye.y + 0.8, 0.35, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, nose.x + std::cos(ha) * 0.8, nose.y - std::sin(ha) * 0.8, 1.5, 0, 2 * M_PI);
  set(cr, kPink);
  cairo_fill_preserve(cr);
  outline(cr, 0.8);
  cairo_new_path(cr);
  const Pt wr{nose.x - std::cos(ha) * 0.5, nose.y + std::sin(ha) * 0.5};
  // Three whiskers fan out from one point, 0.35 radians apart around the direction of the head.
  for (double w : {-0.35, 0.0, 0.35}) {
    cairo_move_to(cr, wr.x, wr.y);
    cairo_line_to(cr, wr.x + std::cos(ha + w) * 5 - 0.5, wr.y - std::sin(ha + w) * 5 + 1);
  }
  outline(cr, 0.45, kFurDeep, 0.8);
  // Cheek blush.
  cairo_new_path(cr);
  ellipse(cr, head.x + std::cos(ha) * 1.5 - std::sin(ha) * 1.5, head.y - std::sin(ha) * 1.5 + std::cos(ha) * 1.5, 1.6,
          1.0);
  set(cr, pal::cheek, 0.5);
  cairo_fill(cr);
}

const RegisterArt reg_firefly{ArtDef{"spr_firefly", kFlyFrames, 30, 30, 15, 15, draw_firefly}};
// The 12 has to agree with rat_pose, where any higher frame would repeat the pose of frame 11. The
// last 35 equals kRatFloor but is written separately, so a change to the floor needs both.
const RegisterArt reg_rat{ArtDef{"spr_rat", 12, 44, 36, 22, 35, draw_rat}};

}  // namespace
}  // namespace artgen
