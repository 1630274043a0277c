/*
 * Runs trapdoors that swing open or shut and lifts that shuttle along one axis. Both create helper
 * entities in on_create, keep handles to them and destroy them with themselves. A trapdoor holds a
 * state and a swing counter, which apply resets and cycle plays out. A lift holds its progress as
 * a distance from a fixed origin: cycle advances it, place turns it into positions for the lift,
 * gear and tap area, and idle_step halts gear and motor sound.
 */
#include "traps/lift/lift.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "level/level_room.h"
#include "traps/families.h"
#include "widgets/clickarea.h"

namespace cm {

namespace {
constexpr double kAreaW = 75, kAreaH = 40;
constexpr double kDoorX = 68, kDoorY = 2;  // the door's hinge on its trapdoor
}  // namespace

// --- Trapdoor --------------------------------------------------------------------

void obj_trapdoor_base::on_create() {
  set_art("spr_trapdoor_base");
  depth = depth::terrain;
  // The two hold each other's handles: the base turns and destroys the door, and the door passes
  // presses back to the base.
  auto* door = world().create<obj_trapdoor>(x() + kDoorX, y() + kDoorY);
  door->var_baseobj = handle();
  var_doorobj = door->handle();
  const double w = art()->w, h = art()->h;
  var_clickarea = add_clickarea(*this, w / 2, h / 2 - 2, kAreaW, kAreaH)->handle();
}

void obj_trapdoor_base::on_destroy() {
  Trap::on_destroy();
  world().destroy(var_doorobj);
  world().destroy(var_clickarea);
}

void obj_trapdoor_base::cycle() {
  rt::Entity* door = world().get(var_doorobj);
  if (var_moved < kSwing) {
    // Solidity changes at the start of the swing: an opening door lets go at once, a closing one
    // holds at once.
    if (var_moved == 0 && door) door->set_collidable(!var_opened);
    ++var_moved;
    const double open = 90.0 * var_moved / kSwing;
    // 0 degrees is shut and 90 open, so halfway through a swing gives 45 either way.
    if (door) door->set_angle(var_opened ? open : 90 - open);
    // Gives a door placed open by the level its sound on the first call. The flag is then set even
    // if nothing played, as apply plays the sound for later swings.
    if (var_opened && !var_first_snd_played) play_sound(world(), Snd::trapdoor_open, 0);
  }
  var_first_snd_played = true;
}

void obj_trapdoor_base::apply(int) {
  play_sound(world(), Snd::wand, 0);
  var_opened = !var_opened;
  var_moved = 0;
  play_sound(world(), var_opened ? Snd::trapdoor_open : Snd::trapdoor_close, 0);
}

std::optional<rt::Vec2> obj_trapdoor_base::feedback_at() const {
  return rt::Vec2{x() + art()->w / 2.0, y() + art()->h / 2.0};
}

void obj_trapdoor_base::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_opened", var_opened);
  f.add("var_moved", var_moved);
  f.add("var_doorobj", var_doorobj);
  f.add("var_first_snd_played", var_first_snd_played);
}

void obj_trapdoor::on_create() {
  set_art("spr_trapdoor");
  depth = depth::terrain - 1;
}

void obj_trapdoor::on_press() {
  if (rt::Entity* base = world().get(var_baseobj)) base->on_press();
}

// --- Gearwheel -------------------------------------------------------------------

void obj_gearwheel::on_create() {
  set_art("spr_gearwheel");
  set_collidable(false);
  depth = depth::terrain - 2;
}

void obj_gearwheel::on_step() {
  if (g().pause) return;
  set_angle(angle() + (var_dir == 1 ? 5 : -5) * var_speed);
}

// --- Lifts -----------------------------------------------------------------------

void Lift::on_create() {
  // The art must be set before click_offset is called, which reads its size.
  set_art(vertical() ? "spr_elevator" : "spr_plattform");
  depth = depth::terrain;
  var_speed1 = 1.25, var_speed2 = 0.5, var_speed = var_speed1;
  var_screwdriver = 12;
  const rt::Vec2 gear = gear_offset(), area = click_offset();
  gw_obj = world().create<obj_gearwheel>(x() + gear.x, y() + gear.y)->handle();
  var_clickarea = add_clickarea(*this, area.x, area.y, kAreaW, kAreaH)->handle();
  org_ = vertical() ? y() : x();
}

// Takes the origin again after level placement; place would otherwise send the lift back to where
// it was created.
void Lift::on_level_placed() { org_ = vertical() ? y() : x(); }

void Lift::on_destroy() {
  Trap::on_destroy();
  world().destroy(gw_obj);
  world().destroy(var_clickarea);
  var_snd_loop = stop_sound(world(), var_snd_loop);
}

void Lift::place() {
  // Orientation 1 runs up or right, 2 down or left. With org_ at 300 and var_position at 45, an
  // elevator stands at y 255 or 345.
  const double off = var_orientation == 1 ? var_position : -var_position;
  if (vertical())
    set_pos(x(), org_ - off);
  else
    set_pos(org_ + off, y());
  const rt::Vec2 area = click_offset(), gear = gear_offset();
  if (rt::Entity* c = world().get(var_clickarea)) c->set_pos(x() + area.x, y() + area.y);
  if (rt::Entity* gw = world().get(gw_obj)) gw->set_pos(x() + gear.x, y() + gear.y);
}

void Lift::cycle() {
  var_position += var_dir == 1 ? var_speed : -var_speed;
  bool end = false;
  // The clamp keeps an overshoot from carrying into the way back. A run of 30 from end to end
  // takes 24 steps at speed 1.25 and 60 at 0.5. With a distance of 0 every call is an end and the
  // lift stays put.
  if (var_position >= var_distance) {
    var_position = var_distance;
    var_dir = 2;
    end = true;
  } else if (var_position <= 0) {
    var_position = 0;
    var_dir = 1;
    end = true;
  }
  if (end) rest_seconds(var_speed == var_speed1 ? var_sleeptime1 : var_sleeptime2);
  place();
  // var_dir is progress along the run, var_mdir the way the lift moves on screen; orientation 2
  // swaps the values so the gear turns to match.
  var_mdir = var_orientation == 1 ? var_dir : (var_dir == 1 ? 2 : 1);
  if (auto* gw = world().get<obj_gearwheel>(gw_obj)) {
    gw->var_speed = var_speed * g().U;
    gw->var_dir = var_mdir;
  }
  var_snd_wrench = stop_sound(world(), var_snd_wrench);
  if (var_snd_loop.none()) var_snd_loop = play_sound(world(), motor(), 1);
}

void Lift::idle_step() {
  if (auto* gw = world().get<obj_gearwheel>(gw_obj)) gw->var_speed = 0;
  var_snd_loop = stop_sound(world(), var_snd_loop);
}

void Lift::apply(int tool) {
  if (tool == tool_wand) {
    const rt::Vec2 icon = icon_offset();
    // The real orientation must be restored before the next place, which would otherwise put the
    // lift on the other side of its origin.
    const int keep = var_orientation;
    var_orientation = icon_orientation();  // the icon turns with the way it runs
    toggle_speed(icon);
    var_orientation = keep;
  } else {
    wrench_block(marker_offset());
  }
}

std::optional<rt::Vec2> Lift::feedback_at() const {
  const rt::Vec2 m = marker_offset();
  return rt::Vec2{x() + m.x, y() + m.y};
}

void Lift::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_distance", var_distance);
  f.add("var_sleeptime1", var_sleeptime1);
  f.add("var_sleeptime2", var_sleeptime2);
  f.add("var_dir", var_dir);
  f.add("var_position", var_position);
  f.add("var_mdir", var_mdir);
  f.add("gw_obj", gw_obj);
  f.add("var_clickarea", var_clickarea);
  f.add("var_snd_loop", var_snd_loop.index);
}

rt::Vec2 obj_elevator::click_offset() const { return {art()->w / 2.0, art()->h / 2.0}; }
rt::Vec2 obj_plattform::click_offset() const { return {art()->w / 2.0, art()->h * 0.75}; }

void obj_elevator::describe(FieldList& f) const {
  Lift::describe(f);
  f.add("var_y_org", org_);
}

void obj_plattform::describe(FieldList& f) const {
  Lift::describe(f);
  f.add("var_x_org", org_);
}

void register_lift_kinds(rt::Kinds& k) {
  // Fireballs look for this group when they test for a hit, so it is added to the trapdoor and
  // lift kinds but not to the gearwheel.
  const std::string X = kFireballObstacle;
  auto floor = [&](Floor f) {
    auto g = floor_groups(f);
    g.push_back(X);
    return g;
  };
  k.add<obj_trapdoor_base>("", floor(Floor::trapdoor_base));
  k.add<obj_trapdoor>("", floor(Floor::trapdoor));
  k.add<obj_gearwheel>();
  k.add<obj_elevator>("", floor(Floor::elevator));
  k.add<obj_plattform>("", floor(Floor::platform));
  add_level_token("obj_trapdoor_base_open", obj_trapdoor_base::kName, [](rt::Entity& e) {
    auto& t = static_cast<obj_trapdoor_base&>(e);
    // Open, but with the swing still at 0, so the first cycles play the opening.
    t.var_opened = true;
    t.var_moved = 0;
  });
  // The row's fourth field: the run in steps of 15 units, negative for the
  // other way first.
  for (const char* kind : {obj_elevator::kName, obj_plattform::kName})
    add_special_value(kind, [](rt::Entity& e, double v) {
      auto& l = static_cast<Lift&>(e);
      // A field of -4 gives a run of 60 units with orientation 2; 4 gives the same run and leaves
      // the orientation alone.
      l.var_distance = std::abs(v) * 15;
      if (v < 0) l.var_orientation = 2;
    });
}

}  // namespace cm
