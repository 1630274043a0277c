#include "dragon/drake.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/sound_manager.h"
#include "dragon/drake_effects.h"
#include "dragon/terrain.h"
#include "hud/clickarea.h"
#include "hud/feedback.h"
#include "tutorial/highlight.h"

namespace cm {

namespace {

enum FloorType { floor_normal = 0, floor_fast = 1, floor_slow = 2, floor_platform = 3, floor_deadly = 4 };

struct FloorKind {
  const char* name;
  FloorType type;
};

// The first kind in this order that the floor probe touches decides the floor.
constexpr FloorKind kFloorOrder[] = {
    {"obj_blocktool", floor_normal},       {"obj_elevator", floor_slow},        {"obj_plattform", floor_platform},
    {"obj_wall_brick", floor_normal},      {"obj_wall_h5", floor_normal},       {"obj_wall_speedup", floor_fast},
    {"obj_wall_slowdown", floor_slow},     {"obj_spike", floor_deadly},         {"obj_wall", floor_normal},
    {"obj_nwall_speedup", floor_fast},     {"obj_nwall_slowdown", floor_slow},  {"obj_nwall", floor_normal},
    {"obj_wall_breakable", floor_normal},  {"obj_trapdoor_base", floor_normal}, {"obj_trapdoor", floor_normal},
    {"obj_vwall_breakable", floor_normal}, {"obj_exit", floor_normal},          {"obj_noble_exit", floor_normal},
};
constexpr int kFloorKinds = int(std::size(kFloorOrder));

constexpr const char* kWallKinds[] = {
    "obj_wall_v5",        "obj_blocktool",    "obj_dropweight_weight", "obj_vwall_breakable", "obj_wall_brick",
    "obj_wall",           "obj_wall_speedup", "obj_wall_slowdown",     "obj_nwall",           "obj_nwall_speedup",
    "obj_nwall_slowdown", "obj_exit",         "obj_noble_exit"};
constexpr const char* kCeilingKinds[] = {
    "obj_wall_v5", "obj_wall_h5",       "obj_wall_brick",     "obj_wall", "obj_wall_speedup", "obj_wall_slowdown",
    "obj_nwall",   "obj_nwall_speedup", "obj_nwall_slowdown", "obj_exit", "obj_noble_exit",   "obj_spike"};

bool in_lineage(rt::KindId kind, rt::KindId k) {
  const auto& line = rt::kinds().lineage(kind);
  return std::find(line.begin(), line.end(), k) != line.end();
}

// A set of kinds tested as one: the terrain group in a single query, plus the
// kinds of the set that have not joined it (those of later mechanisms).
struct KindSet {
  rt::KindId group = -1;
  std::vector<rt::KindId> extra;

  template <class Names>
  void resolve(const char* group_name, const Names& names) {
    group = rt::kinds().id(group_name);
    extra.clear();
    for (const char* n : names) {
      const rt::KindId k = rt::kinds().id(n);
      if (k >= 0 && (group < 0 || !in_lineage(k, group))) extra.push_back(k);
    }
  }
  bool rect(rt::World& w, const rt::Rect& r) const {
    if (group >= 0 && w.collide_rect(group, r, true)) return true;
    for (rt::KindId k : extra)
      if (w.collide_rect(k, r, true)) return true;
    return false;
  }
  bool segment(rt::World& w, rt::Vec2 a, rt::Vec2 b) const {
    if (group >= 0 && w.collide_segment(group, a, b, true)) return true;
    for (rt::KindId k : extra)
      if (w.collide_segment(k, a, b, true)) return true;
    return false;
  }
  // Every piece of the set whose bounding box meets the area.
  void near(rt::World& w, const rt::Rect& area, std::vector<rt::Entity*>& out,
            std::vector<rt::Entity*>& scratch) const {
    out.clear();
    if (group >= 0) w.collide_rect_all(group, area, false, out);
    for (rt::KindId k : extra) {
      w.collide_rect_all(k, area, false, scratch);
      out.insert(out.end(), scratch.begin(), scratch.end());
    }
  }
};

// Everything the dragon looks up by name, resolved once the kinds are known
// (again if more kinds are registered later).
struct Sets {
  int resolved_for = -1;
  KindSet floor, wall, ceiling;
  // By kind id: place in the floor order (kFloorKinds for a floor piece the
  // order does not name, which counts as normal), or -1.
  std::vector<int> floor_rank;
  rt::KindId floor_kind[kFloorKinds + 1] = {};
  rt::KindId box = -1, exit = -1, noble_exit = -1, blade = -1, sword = -1, blast = -1;
  rt::KindId portal_in = -1, portal_out = -1, slow[2] = {-1, -1}, fast[2] = {-1, -1};

  bool count(const rt::World& w, rt::KindId k) const { return k >= 0 && w.count(k) > 0; }

  void resolve() {
    auto& k = rt::kinds();
    resolved_for = k.size();
    std::vector<const char*> floor_names;
    for (const FloorKind& f : kFloorOrder) floor_names.push_back(f.name);
    floor.resolve(kTerrainFloor, floor_names);
    wall.resolve(kTerrainWall, kWallKinds);
    ceiling.resolve(kTerrainCeiling, kCeilingKinds);
    for (int i = 0; i < kFloorKinds; ++i) floor_kind[i] = k.id(kFloorOrder[i].name);
    floor_kind[kFloorKinds] = -1;
    floor_rank.assign(size_t(k.size()), -1);
    for (rt::KindId id = 0; id < k.size(); ++id) {
      int rank = -1;
      for (int i = 0; i < kFloorKinds && rank < 0; ++i)
        if (floor_kind[i] >= 0 && in_lineage(id, floor_kind[i])) rank = i;
      if (rank < 0 && floor.group >= 0 && in_lineage(id, floor.group)) rank = kFloorKinds;
      floor_rank[size_t(id)] = rank;
    }
    box = k.id("obj_blocktool");
    exit = k.id("obj_exit");
    noble_exit = k.id("obj_noble_exit");
    blade = k.id("obj_trap1_blade");
    sword = k.id("obj_evilstatue_sword");
    blast = k.id("obj_effects_xplosion1");
    portal_in = k.id("obj_portal_entrance");
    portal_out = k.id("obj_portal_exit");
    slow[0] = k.id("obj_wall_slowdown");
    slow[1] = k.id("obj_nwall_slowdown");
    fast[0] = k.id("obj_wall_speedup");
    fast[1] = k.id("obj_nwall_speedup");
  }
};

const Sets& sets() {
  static Sets s;
  if (s.resolved_for != rt::kinds().size()) s.resolve();
  return s;
}

// The sets for the step being run, looked up once at its start.
const Sets* step_sets = nullptr;

bool touches(rt::World& w, rt::KindId k, const rt::Rect& r) {
  return k >= 0 && w.count(k) > 0 && w.collide_rect(k, r, true);
}

// A number field of a kind built elsewhere (platforms, portals), by its name.
double field(const rt::Entity* e, const char* name) {
  auto* ge = dynamic_cast<const GameEntity*>(e);
  if (!ge) return 0;
  FieldList f;
  ge->describe(f);
  for (const auto& [n, v] : f.numbers)
    if (n == name) return v;
  return 0;
}

// Probes, relative to the feet.
rt::Rect floor_box_probe(double x, double y) { return {x - 16, y - 3, x + 16, y + 1}; }
rt::Rect body_rect(double x, double y) { return {x - 25, y - 25, x + 25, y + 2}; }
rt::Rect exit_probe(double x, double y) { return {x - 5, y - 10, x + 5, y + 20}; }
rt::Rect wall_probe(double x, double y, int dir) {
  return dir == 1 ? rt::Rect{x + 10, y - 34, x + 23, y - 15} : rt::Rect{x - 23, y - 34, x - 10, y - 15};
}
constexpr double kHeadTop = -43, kHeadBottom = -20;

constexpr const char* kArtWalk = "spr_drake_walk";
constexpr const char* kArtRun = "spr_drake_run";
constexpr const char* kArtFall = "spr_drake_fall";
constexpr const char* kArtJump = "spr_drake_jump";
constexpr const char* kArtFrozen = "spr_drake_frozen";
constexpr const char* kArtPartFrozen = "spr_drake_partfrozen";

constexpr rt::Color kSparkle{237, 200, 73};

}  // namespace

void obj_drake::on_create() {
  arts_ = {world().art(kArtWalk), world().art(kArtRun),    world().art(kArtFall),
           world().art(kArtJump), world().art(kArtFrozen), world().art(kArtPartFrozen)};
  set_art(arts_.walk);
  depth = depth::normal;
  frame_speed = var_imagespeed;
  room_h_ = world().room_h();
  auto* shadow = world().create<obj_drake_shadow>(x(), y());
  shadow->drakeobj = handle();
  var_shadowobj = shadow->handle();
  var_clickarea = add_clickarea(*this, 0, -kClickH / 2, var_clickarea_w, var_clickarea_h)->handle();
}

void obj_drake::on_destroy() {
  world().destroy(var_shieldobj);
  world().destroy(var_shadowobj);
  world().destroy(var_clickarea);
  if (var_dieani != 0) spawn_dying_animation(world(), var_dieani, x(), y(), var_dir);
  var_snd_loop_slow = stop_sound(world(), var_snd_loop_slow);
  var_snd_loop_fast = stop_sound(world(), var_snd_loop_fast);
  // However it goes (a trap, spikes, the bottom of the screen), its ice
  // stops cracking with it.
  stop_thaw_sound();
}

void obj_drake::die(int kind) {
  var_dieani = kind;
  destroy();
}

void obj_drake::die_here(int kind) {
  commit();
  die(kind);
}

double obj_drake::opacity() const {
  if (var_escaped > 80) return 1 - (var_escaped - 70) * 0.015;
  if (var_spawned < 20) return var_spawned * 0.05;
  return 1;
}

void obj_drake::stop_thaw_sound() { var_snd_frozen_free = stop_sound(world(), var_snd_frozen_free); }

void obj_drake::show_moving_art() { set_art(var_running ? arts_.run : arts_.walk); }

void obj_drake::on_step() {
  if (g().pause) return;  // the animation stands still through frozen()
  frame_speed = var_imagespeed;
  if (y() > room_h_) return destroy();  // out of the screen: neither rescued nor dead
  // The step works on its own copy of the position and hands it to the world
  // once, so the overlap grid is updated once a frame, not at every move.
  px_ = x();
  py_ = y();
  step_sets = &sets();
  if (!exit_and_traps()) return;
  if (portal()) return commit();

  py_ += var_vspeed + var_falling * 0.2;
  double speed = var_running ? var_hspeed_run : var_hspeed_walk;
  frozen_step(speed);
  var_stayonobj = -1;
  bool standing = false;
  if (var_jump > 0)
    jump_step(speed);
  else if (!floor_step(speed, standing))
    return;

  const double step = var_dir == 1 ? speed : -speed;
  px_ += step;
  if (var_escaped != 0) var_escaped += 2 * speed;

  const Sets& s = *step_sets;
  bool wall = s.wall.rect(world(), wall_probe(px_, py_, var_dir));
  if (wall) px_ -= step;
  if (!wall && standing) {
    if (s.ceiling.segment(world(), {px_, py_ + kHeadBottom}, {px_, py_ + kHeadTop})) {
      if (++var_hitceilingcount > 6) {
        px_ += var_dir == 1 ? -12 * speed : 12 * speed;
        wall = true;
        var_hitceilingcount = 0;
      }
    } else {
      var_hitceilingcount = 0;
    }
  }
  if (!wall) {
    var_dchangecount = 0;
  } else if (var_escaped == 0) {  // an escaping dragon walks on into the exit
    var_dir = var_dir == 1 ? 2 : 1;
    ++var_dchangecount;
  }
  if (var_dchangecount > 12 && standing) return die_here(1);

  commit();
  if (rt::Entity* c = world().get(var_clickarea)) c->set_pos(px_, py_ - var_clickarea_h / 2);
  set_scale(var_dir == 2 ? -1 : 1, 1);
  floor_sounds(standing);
}

// Steps 4 to 6: the exit, the shield's end or trap parts, explosions.
bool obj_drake::exit_and_traps() {
  const Sets& s = *step_sets;
  Globals& gl = g();
  if (var_escaped == 0 && (s.count(world(), s.exit) || s.count(world(), s.noble_exit))) {
    const rt::Rect probe = exit_probe(px_, py_);
    if (touches(world(), s.exit, probe) || touches(world(), s.noble_exit, probe)) {
      ++gl.rescued;
      var_escaped = 1;
      var_shielded = gl.gamestep + 5 * gl.stepspersec;
    }
  }
  if (var_escaped >= kEscapedGone) {
    destroy();
    return false;
  }

  const rt::Rect body = body_rect(px_, py_);
  if (var_shielded != 0) {
    if (gl.gamestep > var_shielded) {
      var_shielded = 0;
      world().destroy(var_shieldobj);
      var_shieldobj = {};
    }
  } else if (touches(world(), s.blade, body) || touches(world(), s.sword, body)) {
    stop_thaw_sound();
    die_here(1);
    return false;
  }

  if (var_shielded == 0 && touches(world(), s.blast, body)) {
    if (var_frozen == 0) {
      die_here(2);
      return false;
    }
    // The ice takes the blast: it breaks below, and a moment of protection
    // keeps the same explosion from finishing the job.
    stop_thaw_sound();
    var_frozen = 1;
    var_shielded = gl.gamestep + gl.stepspersec / 2;
  }
  return true;
}

void obj_drake::set_portal_transform(int step) {
  const double k = 1 - 0.02 * step;
  set_scale(k, k);
  set_angle(-15.0 * step);
}

// Steps 7 to 9. True when the portal journey took this step.
bool obj_drake::portal() {
  const Sets& s = *step_sets;
  if (var_portalobj.none() && var_portalexitobj.none() && s.count(world(), s.portal_in)) {
    if (rt::Entity* in = world().collide_segment(s.portal_in, {px_, py_}, {px_, py_ - 25}, true)) {
      var_portalobj = in->handle();
      var_portal_snd_delay = 4;
    }
  }
  if (!var_portalobj.none()) {
    rt::Entity* in = world().get(var_portalobj);
    if (!in) {
      // The entrance vanished under the dragon: it walks on as it was.
      var_portalobj = {};
      var_portalstep = 0;
      set_angle(0);
      set_scale(var_dir == 2 ? -1 : 1, 1);
      return false;
    }
    if (var_portal_snd_delay > 0 && --var_portal_snd_delay == 1) play_sound(world(), Snd::portal, 0);
    if (px_ != in->x() || py_ != in->y()) {
      // Whole units first; the last move lands exactly on the entrance.
      auto toward = [](double from, double to) { return from + std::clamp(to - from, -3.0, 3.0); };
      px_ = toward(std::floor(px_), in->x());
      py_ = toward(std::floor(py_), in->y());
    } else if (var_portalstep < 24) {
      set_portal_transform(var_portalstep);
      ++var_portalstep;
    } else {
      const double id = field(in, "portal_id");
      rt::Entity* out = nullptr;
      if (s.portal_out >= 0)
        for (rt::Entity* e : world().all(s.portal_out))
          if (field(e, "portal_id") == id) out = e;  // the last one of that pair
      // Without an exit the dragon comes back out where it went in.
      if (!out) out = in;
      var_portalexitobj = out->handle();
      var_portalobj = {};
      px_ = out->x();
      py_ = out->y();
    }
    return true;
  }
  if (!var_portalexitobj.none()) {
    if (rt::Entity* out = world().get(var_portalexitobj)) {
      const int force = int(field(out, "var_force_dir"));
      if (force != 0) var_dir = force;
    }
    if (var_portalstep > 0) {
      set_portal_transform(var_portalstep);
      --var_portalstep;
    } else {
      set_scale(1, 1);
      set_angle(0);
      var_portalexitobj = {};
    }
    return true;
  }
  return false;
}

// Step 12.
void obj_drake::frozen_step(double& speed) {
  if (var_frozen == 0) return;
  Globals& gl = g();
  if (var_frozen > gl.gamestep) {
    speed = 0;
    frame_speed = 0;
    if (gl.gamestep + 3 * gl.stepspersec == var_frozen) {
      var_ani1 = 1;
      var_ani2 = 1;
      set_art(arts_.partfrozen);
      var_snd_frozen_free = play_sound(world(), Snd::thaw, 0);
    }
    if (var_ani1 == 0) {
      // Blinks for 3 steps every 1 to 3 seconds.
      if (var_ani2 <= 0) {
        var_ani2 = 30 + int(std::ceil(world().random.real(2) * 30));
        set_frame(0);  // eyes open again: the blink is exactly three steps
      } else {
        set_frame(var_ani2 <= 3 ? 1 : 0);
        --var_ani2;
      }
    } else {
      const size_t i = size_t(std::clamp(var_ani2, 1, int(var_pfani_str.size())) - 1);
      set_frame(var_pfani_str[i] - '0');
      if (++var_ani2 > int(var_pfani_str.size())) var_ani2 = 1;
    }
    return;
  }
  // The ice melts (or breaks): it moves again in this same step.
  var_frozen = 0;
  show_moving_art();
  var_ani1 = 0;
  var_ani2 = 0;
  auto* splinters = world().create<obj_icecrush>(px_, py_ - 1);
  splinters->set_scale(var_dir == 2 ? -1 : 1, 1);
}

// Step 14.
void obj_drake::jump_step(double& speed) {
  set_art(arts_.jump);
  const int v = --var_jump;
  speed += std::ceil(v / 30.0) - 0.75;
  if (v < 46) py_ -= std::ceil(v / 7.0);
  set_frame(v == 47 ? 0 : v == 46 ? 1 : (v == 45 || v == 1) ? 2 : v == 0 ? 4 : 3);
  if (var_jump > 0 && step_sets->floor.segment(world(), {px_, py_ + kHeadBottom}, {px_, py_ + kHeadTop})) {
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
std::vector<rt::Entity*> near_floor, scratch;
double lift_top = 0;

void gather_floor(rt::World& w, const Sets& s, double x, double y) {
  lift_top = y - 3 - kLiftWindow;
  s.floor.near(w, rt::Rect{x - 17, lift_top, x + 17, y + 2}, near_floor, scratch);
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
  const Sets& s = *step_sets;
  gather_floor(world(), s, px_, py_);
  const rt::Vec2 a{px_, py_ - 3}, b{px_, py_ + 1};
  const rt::Rect box_probe = floor_box_probe(px_, py_);
  int best = kFloorKinds + 1;
  rt::Entity* first = nullptr;  // the earliest-created piece of the first kind touched
  for (rt::Entity* e : near_floor) {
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
  const FloorType type = best < kFloorKinds ? kFloorOrder[best].type : floor_normal;
  switch (type) {
    case floor_normal: break;
    case floor_fast:
      if (!frozen) speed += 2;
      break;
    case floor_slow:
      if (!frozen) speed -= 1;
      break;
    case floor_platform:
      // A moving platform carries the dragon; a frozen one at its exact speed.
      if (field(first, "var_blocked") == 0 && field(first, "var_cd") == 0) {
        const double carry = field(first, "var_speed");
        speed += int(field(first, "var_mdir")) == var_dir ? carry : -carry;
        if (!frozen) speed -= 0.5;
      }
      break;
    case floor_deadly:
      if (var_shielded == 0) {
        die_here(1);
        return false;
      }
      break;
  }
  const rt::KindId kind = best < kFloorKinds ? s.floor_kind[best] : first->kind();
  var_stayonobj = kind;
  standing = true;
  stand(kind, best == 0);
  return true;
}

// Step 16: up out of the floor, half a unit at a time.
void obj_drake::stand(rt::KindId kind, bool box) {
  struct Piece {
    rt::Entity* e;
    bool box_shaped;
  };
  static std::vector<Piece> mine;  // the gathered pieces of that kind
  auto pick = [&] {
    mine.clear();
    for (rt::Entity* e : near_floor)
      if (e->alive() && world().is_kind(e, kind)) mine.push_back({e, box_shaped(e)});
  };
  auto touching = [&] {
    if (py_ - 3 < lift_top) {  // lifted past the window: look further up
      gather_floor(world(), *step_sets, px_, py_);
      pick();
    }
    for (const Piece& p : mine) {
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
  const Sets& s = *step_sets;
  const rt::KindId on = standing ? var_stayonobj : -1;
  const bool slow = on >= 0 && (on == s.slow[0] || on == s.slow[1]);
  const bool fast = on >= 0 && (on == s.fast[0] || on == s.fast[1]);
  if (slow && var_snd_loop_slow.none()) var_snd_loop_slow = play_sound(world(), Snd::floor_slow_loop, 1);
  if (!slow && !var_snd_loop_slow.none()) var_snd_loop_slow = stop_sound(world(), var_snd_loop_slow);
  if (fast && var_snd_loop_fast.none()) var_snd_loop_fast = play_sound(world(), Snd::floor_fast_loop, 1);
  if (!fast && !var_snd_loop_fast.none()) var_snd_loop_fast = stop_sound(world(), var_snd_loop_fast);
}

void obj_drake::on_press() {
  Globals& gl = g();
  if (gl.pause || gl.toolused) return;
  const int t = gl.activetool;
  if (t < 1 || t > 7 || gl.tools[size_t(t)] <= 0) return;
  const bool ice_showing = art() && (art() == arts_.frozen || art() == arts_.partfrozen);
  switch (t) {
    case tool_wand: break;
    case tool_shield:
      if (var_shielded != 0) return;
      break;
    case tool_ice:
      if (var_frozen != 0 || var_jump > 0) return;
      break;
    case tool_pickaxe:
      if (var_frozen <= gl.gamestep) return;
      break;
    case tool_jump:
      if (var_jump > 0 || var_falling != 0 || var_frozen != 0) return;
      break;
    default: return;  // the wrench and the box do nothing to a dragon
  }
  gl.tools[size_t(t)] -= 1;
  gl.toolused = true;

  switch (t) {
    case tool_wand:
      play_sound(world(), Snd::wand, 0);
      if (var_running) {
        var_running = false;
        if (!ice_showing) set_art(arts_.walk);
        spawn_speedicon(*this, var_dir == 1 ? 5 : -5, var_dir == 1 ? -48 : -50, var_dir, 1);
        play_sound(world(), Snd::slow_down, 0);
      } else {
        var_running = true;
        if (!ice_showing) set_art(arts_.run);
        spawn_speedicon(*this, 0, -50, var_dir, 2);
        play_sound(world(), Snd::speed_up, 0);
      }
      break;
    case tool_shield:
      var_shielded = gl.gamestep + 8 * gl.stepspersec;
      if (!world().get(var_shieldobj)) {
        auto* shield = world().create<obj_shield>(x() + obj_shield::kDx, y() + obj_shield::kDy);
        shield->drakeobj = handle();
        var_shieldobj = shield->handle();
        play_sound(world(), Snd::shield, 0);
      }
      break;
    case tool_ice:
      var_frozen = gl.gamestep + 10 * gl.stepspersec;
      set_art(arts_.frozen);
      set_frame(0);
      frame_speed = 0;
      play_sound(world(), Snd::freeze, 0);
      stop_thaw_sound();
      break;
    case tool_pickaxe:
      var_frozen = 1;
      play_sound(world(), Snd::ice_break, 0);
      stop_thaw_sound();
      break;
    case tool_jump: {
      var_jump = 48;
      static constexpr Snd kJump[] = {Snd::jump1, Snd::jump2, Snd::jump3};
      var_snd_jump = play_sound(world(), kJump[world().random.integer(0, 2)], 0);
      break;
    }
    default: break;
  }
  spawn_clickfeedback(world(), x() + (var_dir == 1 ? 15 : -15), y() - 20);
}

void obj_drake::on_draw(rt::Painter& p) {
  alpha = opacity();
  if (var_escaped <= 80 && var_spawned < 20) ++var_spawned;  // fades in, paused or not
  const Globals& gl = g();
  if (!gl.lvl_settings.lvl_tutorial.empty() && highlight_due(gl)) {
    const int t = gl.activetool;
    if (t == tool_wand || t == tool_shield || t == tool_ice || t == tool_jump || (t == tool_pickaxe && var_frozen > 0))
      spawn_highlight(*this, kSparkle, 0, 0);
  }
  draw_self(p);
}

void obj_drake::describe(FieldList& f) const {
  f.add("var_dir", var_dir);
  f.add("var_hspeed_walk", var_hspeed_walk);
  f.add("var_hspeed_run", var_hspeed_run);
  f.add("var_vspeed", var_vspeed);
  f.add("var_imagespeed", var_imagespeed);
  f.add("var_running", var_running);
  f.add("var_jump", var_jump);
  f.add("var_falling", var_falling);
  f.add("var_stayonobj", var_stayonobj);
  f.add("var_dchangecount", var_dchangecount);
  f.add("var_hitceilingcount", var_hitceilingcount);
  f.add("var_portalobj", var_portalobj);
  f.add("var_portalexitobj", var_portalexitobj);
  f.add("var_portalstep", var_portalstep);
  f.add("var_portal_snd_delay", var_portal_snd_delay);
  f.add("var_frozen", var_frozen);
  f.add("var_shielded", var_shielded);
  f.add("var_shieldobj", var_shieldobj);
  f.add("var_dieani", var_dieani);
  f.add("var_escaped", var_escaped);
  f.add("var_spawned", var_spawned);
  f.add("var_ani1", var_ani1);
  f.add("var_ani2", var_ani2);
  f.add("var_shadowobj", var_shadowobj);
  f.add("var_clickarea", var_clickarea);
  f.add("var_clickarea_w", var_clickarea_w);
  f.add("var_clickarea_h", var_clickarea_h);
  f.add("var_snd_jump", var_snd_jump.index);
  f.add("var_snd_frozen_free", var_snd_frozen_free.index);
  f.add("var_snd_loop_slow", var_snd_loop_slow.index);
  f.add("var_snd_loop_fast", var_snd_loop_fast.index);
}

void register_drake_kinds() {
  rt::kinds().add<obj_drake>();
  register_drake_effect_kinds();
  register_feedback_kinds();
}

}  // namespace cm
