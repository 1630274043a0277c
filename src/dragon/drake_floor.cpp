// The dragon in the air and on the ground: jumping, the floor under its
// feet, standing on it, falling, and the sounds of fast and slow floors.
#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_effects.h"
#include "dragon/drake_kinds.h"

namespace cm {

// Step 14.
void obj_drake::jump_step(double& speed) {
  set_art(arts_.jump);
  const int v = --var_jump;
  speed += std::ceil(v / 30.0) - 0.75;
  if (v < 46) py_ -= std::ceil(v / 7.0);
  set_frame(v == 47 ? 0 : v == 46 ? 1 : (v == 45 || v == 1) ? 2 : v == 0 ? 4 : 3);
  if (var_jump > 0 && world().collide_segment(kinds_->floor, {px_, py_ + kHeadBottom}, {px_, py_ + kHeadTop}, true)) {
    var_jump = 0;
    const double sx = var_dir == 1 ? px_ : px_ - 10 * speed;
    auto* smoke = world().create<obj_effects_smoke1>(sx, py_ - 3);
    smoke->set_scale(1, -1);
    smoke->depth = 19;
    play_sound(world(), Snd::head_bump, 0);
    var_snd_jump = stop_sound(world(), var_snd_jump);
  }
}

// The floor pieces near the feet, gathered with one query for the probes of
// steps 15 and 16: a window above the feet for the push up, the box probe's
// width to the sides. The probes are then tested against these alone.
namespace {
constexpr double kLiftWindow = 24;

void gather_floor(rt::World& w, DrakeKinds& s, double x, double y) {
  s.lift_top = y - 3 - kLiftWindow;
  w.collide_rect_all(s.floor, rt::Rect{x - 17, s.lift_top, x + 17, y + 2}, false, s.near_floor);
}

// A piece whose shape is its whole unturned box: touching it is a matter of
// comparing boxes, which the push up does many times a step.
bool box_shaped(const rt::Entity* e) {
  if (e->angle() != 0) return false;
  if (e->shape_rect()) return true;
  return e->art() && e->art()->mask(e->frame_index()).full();
}

// The floor probe (a vertical segment from y - 3 to y + 1) or the box probe
// against such a piece; the same test as the precise one, far edges open.
bool probe_meets_box(const rt::Rect& b, double x, double y, bool box) {
  if (box) return x - 16 < b.x1 && b.x0 < x + 16 && y - 3 < b.y1 && b.y0 < y + 1;
  return b.x0 <= x && x < b.x1 && y - 3 < b.y1 && b.y0 <= y + 1;
}
}  // namespace

// Steps 15 to 17. False when the floor killed the dragon.
bool obj_drake::floor_step(double& speed, bool& standing) {
  DrakeKinds& s = *kinds_;
  gather_floor(world(), s, px_, py_);
  const rt::Vec2 a{px_, py_ - 3}, b{px_, py_ + 1};
  const rt::Rect box_probe = floor_box_probe(px_, py_);
  int best = kFloorPlaces + 1;
  rt::Entity* first = nullptr;  // the earliest-created piece of the first kind touched
  for (rt::Entity* e : s.near_floor) {
    const int r = s.floor_rank[size_t(e->kind())];
    if (r < 0 || r > best || (r == best && e->serial() > first->serial())) continue;
    // Most gathered pieces are beside the feet: their box alone rules them out.
    const rt::Rect bb = e->bounds();
    if (bb.x1 < px_ - 16 || bb.x0 > px_ + 16 || bb.y0 > py_ + 1 || bb.y1 < py_ - 3) continue;
    // A box is also found by the wider box probe.
    if (e->hits_segment(a, b, true) || (r == 0 && e->hits_rect(box_probe, true))) {
      best = r;
      first = e;
    }
  }
  if (!first) {
    fall(speed);
    return true;
  }

  const bool frozen = var_frozen != 0;
  const FloorType type = best < kFloorPlaces ? floor_type(Floor(best)) : FloorType::normal;
  switch (type) {
    case FloorType::normal: break;
    case FloorType::fast:
      if (!frozen) speed += 2;
      break;
    case FloorType::slow:
      if (!frozen) speed -= 1;
      break;
    case FloorType::platform:
      // A moving platform carries the dragon; a frozen one at its exact speed.
      if (auto* m = dynamic_cast<const MovingFloor*>(first); m && m->carrying()) {
        speed += m->carry_dir() == var_dir ? m->carry_speed() : -m->carry_speed();
        if (!frozen) speed -= 0.5;
      }
      break;
    case FloorType::deadly:
      if (var_shielded == 0) {
        die_here(death_cut);
        return false;
      }
      break;
  }
  var_stayonobj = first->kind();
  standing = true;
  // Pushed up out of every piece of the same place in the order.
  stand(best < kFloorPlaces ? s.place_group[best] : first->kind(), best == int(Floor::box));
  return true;
}

// Step 16: up out of the floor, half a unit at a time.
void obj_drake::stand(rt::KindId kind, bool box) {
  DrakeKinds& s = *kinds_;
  auto& mine = s.mine;  // the gathered pieces of that kind
  auto pick = [&] {
    mine.clear();
    for (rt::Entity* e : s.near_floor)
      if (e->alive() && world().is_kind(e, kind)) mine.push_back({e, box_shaped(e)});
  };
  auto touching = [&] {
    if (py_ - 3 < s.lift_top) {  // lifted past the window: look further up
      gather_floor(world(), s, px_, py_);
      pick();
    }
    for (const DrakeKinds::Piece& p : mine) {
      if (p.box_shaped ? probe_meets_box(p.e->bounds(), px_, py_, box)
          : box        ? p.e->hits_rect(floor_box_probe(px_, py_), true)
                       : p.e->hits_segment({px_, py_ - 3}, {px_, py_ + 1}, true))
        return true;
    }
    return false;
  };
  pick();
  py_ -= 0.5;
  while (touching()) py_ -= 0.5;

  if (var_falling >= 10) {
    auto* cloud = world().create<obj_landing>(px_ + (var_dir == 1 ? 8 : -8), py_);
    cloud->set_scale(var_dir == 2 ? -1 : 1, 1);
    static constexpr Snd kLand[] = {Snd::land1, Snd::land2, Snd::land3};
    play_sound(world(), kLand[world().random.integer(0, 2)], 0);
  }
  var_falling = 0;
  if (var_frozen == 0) {
    show_moving_art();
    frame_speed = var_imagespeed;
  }
}

// Step 17.
void obj_drake::fall(double& speed) {
  ++var_falling;
  // Slower in the air, though never below a crawl; a standing-still dragon
  // (frozen) is not pushed forward by it.
  if (speed > 0.1) speed = std::max(0.1, speed - var_falling * 0.04);
  if (var_frozen != 0) return;
  set_art(arts_.fall);
  const int f = var_falling;
  set_frame(f <= 5 ? f - 1 : int(std::ceil((f - 5) / 2.0)) % 7 + 4);
}

// Step 26.
void obj_drake::floor_sounds(bool standing) {
  const DrakeKinds& s = *kinds_;
  const rt::KindId on = standing ? var_stayonobj : -1;
  const bool slow = on >= 0 && (on == s.slow[0] || on == s.slow[1]);
  const bool fast = on >= 0 && (on == s.fast[0] || on == s.fast[1]);
  if (slow && var_snd_loop_slow.none()) var_snd_loop_slow = play_sound(world(), Snd::floor_slow_loop, 1);
  if (!slow && !var_snd_loop_slow.none()) var_snd_loop_slow = stop_sound(world(), var_snd_loop_slow);
  if (fast && var_snd_loop_fast.none()) var_snd_loop_fast = play_sound(world(), Snd::floor_fast_loop, 1);
  if (!fast && !var_snd_loop_fast.none()) var_snd_loop_fast = stop_sound(world(), var_snd_loop_fast);
}

}  // namespace cm
