/*
 * Holds an entity's placement and art, and tests it against points, rectangles and segments.
 * Setters that alter the collision area go through changed(), which drops the cached bounds and
 * queues the entity with its world. Hit tests start with the world-space bounds and, when precise,
 * map positions back into frame cells with to_local and read the art's mask. A shape rectangle
 * replaces the mask, so its box is the whole answer.
 */
#include "runtime/entity.h"

#include <algorithm>
#include <cmath>

#include "runtime/world.h"

namespace rt {

const std::string& Entity::kind_name() const { return world_->kinds().name(kind_); }

void Entity::destroy() {
  if (world_) world_->destroy(this);
}

void Entity::on_draw(Painter& p) { draw_self(p); }

void Entity::draw_self(Painter& p) const {
  if (!art_) return;
  ArtDraw d;
  d.xscale = xscale_;
  d.yscale = yscale_;
  d.angle = angle_;
  d.tint = tint;
  d.alpha = alpha;
  p.draw_art(art_, frame_index(), x_, y_, d);
}

void Entity::changed() {
  // The bounds are dropped even when nothing is queued, as for an entity already waiting or
  // without a world. dirty_ keeps the same index from entering pending_ twice.
  bounds_valid_ = false;
  if (dirty_ || !world_ || !alive_) return;
  dirty_ = true;
  world_->pending_.push_back(handle_.index);
}

void Entity::set_pos(double x, double y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  changed();
}

void Entity::set_scale(double xs, double ys) {
  if (xs == xscale_ && ys == yscale_) return;
  xscale_ = xs;
  yscale_ = ys;
  changed();
}

void Entity::set_angle(double a) {
  if (a == angle_) return;
  angle_ = a;
  changed();
}

void Entity::set_art(const Art* a) {
  if (a == art_) return;
  art_ = a;
  changed();
}

// Without a world there is nowhere to look the name up, and the art is cleared.
void Entity::set_art(const std::string& base_name) { set_art(world_ ? world_->art(base_name) : nullptr); }

int Entity::frame_index() const {
  if (!art_ || art_->frames <= 1) return 0;
  const int n = art_->frames;
  const int f = int(std::floor(frame_));
  // Wraps negative frames too: with 4 frames, -0.5 floors to -1 and gives 3.
  return ((f % n) + n) % n;
}

void Entity::set_frame(double f) {
  const int before = frame_index();
  frame_ = f;
  // A new frame moves the bounds only if the boxes differ between frames; otherwise the cached
  // bounds still hold and the entity need not be queued.
  if (art_ && !art_->same_bbox && frame_index() != before) changed();
}

void Entity::set_shape_rect(std::optional<Rect> r) {
  shape_rect_ = r;
  changed();
}

void Entity::set_collidable(bool c) {
  if (c == collidable_) return;
  collidable_ = c;
  changed();
}

bool Entity::axis_aligned() const { return std::fmod(angle_, 360.0) == 0.0; }

// Undoes compute_bounds' transform in reverse order: position, rotation, scale, origin. At 90
// degrees a point 10 above the entity, dy = -10, comes out at local x = 10 before scaling. Needs
// art_ and non-zero scales, which is why the hit tests check the bounds first.
Vec2 Entity::to_local(double px, double py) const {
  double dx = px - x_, dy = py - y_;
  if (!axis_aligned()) {
    const double t = deg2rad(angle_), c = std::cos(t), s = std::sin(t);
    const double lx = dx * c - dy * s;
    const double ly = dx * s + dy * c;
    dx = lx;
    dy = ly;
  }
  return Vec2{dx / xscale_ + art_->ox, dy / yscale_ + art_->oy};
}

Rect Entity::compute_bounds() const {
  if (!collidable_) return Rect{};
  // The shape rectangle only follows the position; scale and angle don't affect it.
  if (shape_rect_) {
    const Rect& r = *shape_rect_;
    return Rect{x_ + r.x0, y_ + r.y0, x_ + r.x1, y_ + r.y1};
  }
  if (!art_ || xscale_ == 0 || yscale_ == 0) return Rect{};
  const Rect& b = art_->mask(frame_index()).bbox();
  if (b.empty()) return Rect{};
  // A negative scale mirrors the box and swaps its edges: x 2 to 10 with origin 4 and scale -1
  // gives 2 and -6, hence the min and max below.
  const double xs[2] = {(b.x0 - art_->ox) * xscale_, (b.x1 - art_->ox) * xscale_};
  const double ys[2] = {(b.y0 - art_->oy) * yscale_, (b.y1 - art_->oy) * yscale_};
  if (axis_aligned()) {
    return Rect{x_ + std::min(xs[0], xs[1]), y_ + std::min(ys[0], ys[1]), x_ + std::max(xs[0], xs[1]),
                y_ + std::max(ys[0], ys[1])};
  }
  const double t = deg2rad(angle_), c = std::cos(t), s = std::sin(t);
  // Starts inside out so that the first corner sets all four edges; the result is the upright box
  // around the four turned corners.
  Rect out{1e300, 1e300, -1e300, -1e300};
  for (double lx : xs)
    for (double ly : ys) {
      const double wx = x_ + lx * c + ly * s;
      const double wy = y_ - lx * s + ly * c;
      out.x0 = std::min(out.x0, wx);
      out.y0 = std::min(out.y0, wy);
      out.x1 = std::max(out.x1, wx);
      out.y1 = std::max(out.y1, wy);
    }
  return out;
}

bool Entity::hits_point(double px, double py, bool precise) const {
  const Rect b = bounds();
  if (!b.contains(px, py)) return false;
  if (!precise || shape_rect_) return true;
  const Vec2 l = to_local(px, py);
  return art_->mask(frame_index()).test(int(std::floor(l.x)), int(std::floor(l.y)));
}

bool Entity::hits_rect(const Rect& r, bool precise) const {
  const Rect b = bounds();
  if (r.empty() || !b.overlaps(r)) return false;
  if (!precise || shape_rect_) return true;
  const Mask& m = art_->mask(frame_index());
  if (axis_aligned()) {
    // With every cell of the box solid, overlapping the bounds already proves a hit.
    if (m.full()) return true;
    // Mirroring can swap the corners, so they are sorted again. Rounding outwards includes partly
    // covered cells: 2.3 to 4.1 tests cells 2, 3 and 4.
    const Vec2 a = to_local(r.x0, r.y0), c = to_local(r.x1, r.y1);
    const double lx0 = std::min(a.x, c.x), lx1 = std::max(a.x, c.x);
    const double ly0 = std::min(a.y, c.y), ly1 = std::max(a.y, c.y);
    return m.any(int(std::floor(lx0)), int(std::floor(ly0)), int(std::ceil(lx1)), int(std::ceil(ly1)));
  }
  // Rotated: sample the shared area at unit spacing.
  const Rect i{std::max(b.x0, r.x0), std::max(b.y0, r.y0), std::min(b.x1, r.x1), std::min(b.y1, r.y1)};
  // Samples sit at the centres of equal steps no longer than one unit: a width of 3.2 gives 4
  // samples 0.8 apart. At least one is taken, however thin the overlap.
  const int nx = std::max(1, int(std::ceil(i.x1 - i.x0))), ny = std::max(1, int(std::ceil(i.y1 - i.y0)));
  const double sx = (i.x1 - i.x0) / nx, sy = (i.y1 - i.y0) / ny;
  for (int yy = 0; yy < ny; ++yy)
    for (int xx = 0; xx < nx; ++xx) {
      const Vec2 l = to_local(i.x0 + (xx + 0.5) * sx, i.y0 + (yy + 0.5) * sy);
      if (m.test(int(std::floor(l.x)), int(std::floor(l.y)))) return true;
    }
  return false;
}

// Clips the segment to the box (Liang-Barsky); false when it misses.
static bool clip_segment(const Rect& b, Vec2& a, Vec2& c) {
  // t0 and t1 bound the part of the segment inside the box, as fractions of its length. For x from
  // -10 to 10 against a box from 0 to 10, the left edge gives t = -10 / -20 = 0.5, so the clipped
  // part starts halfway.
  double t0 = 0, t1 = 1;
  const double dx = c.x - a.x, dy = c.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - b.x0, b.x1 - a.x, a.y - b.y0, b.y1 - a.y};
  for (int k = 0; k < 4; ++k) {
    // The segment runs parallel to this edge: it is either outside for its whole length or not
    // limited by it, and dividing by zero is avoided.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The start is copied because a is overwritten before c is worked out from it.
  const Vec2 s = a;
  a = Vec2{s.x + t0 * dx, s.y + t0 * dy};
  c = Vec2{s.x + t1 * dx, s.y + t1 * dy};
  return true;
}

bool Entity::hits_segment(Vec2 a, Vec2 b, bool precise) const {
  const Rect box = bounds();
  if (box.empty() || !clip_segment(box, a, b)) return false;
  // The far edges are open: a segment that only touches them misses.
  if ((a.x == box.x1 && b.x == box.x1) || (a.y == box.y1 && b.y == box.y1)) return false;
  if (!precise || shape_rect_) return true;
  const Mask& m = art_->mask(frame_index());
  if (axis_aligned() && m.full()) return true;
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // Samples the clipped part at most half a unit apart, both ends included: length 3 gives n = 6
  // and 7 samples. The minimum of 1 keeps a zero-length segment from dividing by zero.
  const int n = std::max(1, int(std::ceil(len * 2)));
  for (int k = 0; k <= n; ++k) {
    const double t = double(k) / n;
    const Vec2 l = to_local(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    if (m.test(int(std::floor(l.x)), int(std::floor(l.y)))) return true;
  }
  return false;
}

}  // namespace rt
