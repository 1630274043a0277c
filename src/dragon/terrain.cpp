/*
 * Gives the level's pieces their looks, their reactions to tools and blasts, and the groups by
 * which the dragon and fireballs know them. Plain pieces share one class and differ just in the
 * kind name, from which their art is found, and in their groups. Breakable walls and boxes replace
 * themselves with remains that play their frames and vanish. Exits are built in two parts, a
 * doorway and a front piece, which are mirrored together. register_terrain_kinds binds names,
 * classes and groups.
 */
#include "dragon/terrain.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "dragon/drake_ties.h"
#include "level/level_room.h"
#include "widgets/clickarea.h"
#include "widgets/highlight.h"

namespace cm {

namespace {

// spr_ plus the kind's name without its obj_ prefix.
std::string art_of(const std::string& kind) { return "spr_" + kind.substr(kind.rfind("obj_", 0) == 0 ? 4 : 0); }

}  // namespace

void TerrainPiece::on_create() {
  // The art follows from the registered name: obj_wall_brick shows spr_wall_brick. Renaming a kind
  // therefore means renaming its art.
  set_art(art_of(kind_name()));
  depth = depth::terrain;
  join_static_layer(*this);
}

void TerrainLook::on_create() {
  TerrainPiece::on_create();
  set_collidable(false);
}

// Pickaxe targets sparkle in lesson levels (upright walls in their first level).
static constexpr rt::Color kWallSparkle{90, 230, 110}, kBoxSparkle{150, 215, 255};

// --- Breakable walls ---------------------------------------------------------

void BreakableWall::on_create() {
  // The base call must come first, because it sets the art whose size is read below.
  TerrainPiece::on_create();
  const double w = art() ? art()->w : 0, h = art() ? art()->h : 0;
  const rt::Vec2 size = clickarea_size();
  // Centred on the art; the flat piece's a little higher, where fingers land.
  const double dy = size.x > size.y ? -2 : 0;
  // The height correction depends on the shape: a 75 by 40 area is wider than tall and moves up 2,
  // a 40 by 75 one stays centred.
  var_clickarea = add_clickarea(*this, w / 2, h / 2 + dy, size.x, size.y)->handle();
}

// The click area is an entity of its own and would outlive the wall if it were not destroyed here.
void BreakableWall::on_destroy() { world().destroy(var_clickarea); }

void BreakableWall::on_draw(rt::Painter& p) {
  if (g().activetool == tool_pickaxe && highlight_due(g()) && sparkles()) spawn_highlight(*this, kWallSparkle, 0, 5);
  draw_unless_layered(*this, p);
}

// Remains come from the tool's path, not from on_destroy, so a wall removed in another way leaves
// none. crumble() goes first, while the wall's position is still there to read.
void BreakableWall::apply(int) {
  crumble();
  destroy();
}

void obj_wall_breakable::crumble() {
  // The offset is taken back when the remains are created: for a wall at (100, 200) they start at
  // (92, 177) and move by (8, 23) onto the wall's own position.
  world().create<obj_wall_breakable_broken>(x() - obj_wall_breakable_broken::kFromWallX,
                                            y() - obj_wall_breakable_broken::kFromWallY);
  play_sound(world(), Snd::wall_break_h, 0);
}

bool obj_wall_breakable::sparkles() const { return !g().lvl_settings.lvl_tutorial.empty(); }

void obj_vwall_breakable::crumble() {
  world().create<obj_vwall_breakable_broken>(x(), y());
  play_sound(world(), Snd::wall_break_v, 0);
}

// Upright walls sparkle only in the level that introduces them.
bool obj_vwall_breakable::sparkles() const { return g().selected_lvl == 13; }

void Remains::on_step() {
  if (g().pause) return;
  // The counter rises before the test, so frames up to last_frame_ are shown and the next step
  // destroys. With last_frame_ at 11 and a start at 0, the twelfth step ends it. A subclass that
  // leaves last_frame_ at 0 vanishes on its first step.
  if (++var_step > last_frame_) return destroy();
  set_frame(var_step);
}

void obj_wall_breakable_broken::on_create() {
  set_art("spr_wall_breakable_broken");
  set_collidable(false);
  depth = depth::effects;
  last_frame_ = 11;
  // Its art's origin is the wall's top-left corner: it crumbles where the wall stood.
  move_by(kFromWallX, kFromWallY);
}

void obj_vwall_breakable_broken::on_create() {
  // Created at the piece's position: its origin centres it over the piece.
  set_art("spr_vwall_breakable_broken");
  set_collidable(false);
  depth = depth::effects;
  last_frame_ = 9;
}

// --- Box ---------------------------------------------------------------------

void obj_blocktool::on_create() {
  set_art("spr_blocktool");
  depth = depth::terrain;
  join_static_layer(*this);
}

void obj_blocktool::on_step() {
  // Runs while paused too: a doomed box falls apart on time either way.
  if (var_destroy) {
    // The ninth step after the final hit destroys the box; until then it still stands and takes no
    // more damage.
    if (++var_destroy_wait > 8) destroy();
    return;
  }
  const rt::KindId blast = world().kinds().id(kDrakeBlast);
  // Leaves early in the usual case of no blast in the world, before the rectangle test.
  if (world().count(blast) == 0) return;
  const rt::Rect area{x() - 30, y() - 13, x() + 30, y() + 13};
  if (!world().collide_rect(blast, area, true)) return;
  // A blast lasts several steps but must not count on each of them: after a hit at step 100 the
  // next can land at step 113.
  if (g().gamestep <= var_lastdamage + 12) return;
  ++var_damage;
  var_lastdamage = g().gamestep;
  static constexpr Snd kCrack[] = {Snd::box_crack1, Snd::box_crack2, Snd::box_crack3};
  // Hits 1 to 3 pick sounds 0 to 2; the clamp keeps the index inside the table.
  play_sound(world(), kCrack[std::min(var_damage, 3) - 1], 0);
  if (var_damage >= 3)
    var_destroy = true;
  else
    set_frame(var_damage);
}

void obj_blocktool::on_draw(rt::Painter& p) {
  if (g().activetool == tool_pickaxe && highlight_due(g()) && !g().lvl_settings.lvl_tutorial.empty())
    spawn_highlight(*this, kBoxSparkle, 0, 5);
  draw_unless_layered(*this, p);
}

void obj_blocktool::apply(int) {
  destroy();
  play_sound(world(), Snd::box_break, 0);
}

// The burst hangs on destruction itself, so the pickaxe and the third blast both leave it without
// creating it themselves.
void obj_blocktool::on_destroy() { world().create<obj_blocktool_crush>(x(), y()); }

void obj_blocktool_crush::on_create() {
  set_art("spr_blocktool_crush");
  set_collidable(false);
  depth = depth::effects;
  // Frame 0 is the whole crate: the burst starts at frame 1.
  var_step = 1;
  // Counting from 1, the steps show frames 2 to 11 and the eleventh step removes the burst.
  last_frame_ = 11;
  set_frame(1);
}

// --- Exits ---------------------------------------------------------------------

void ExitBase::on_create() {
  set_art(art_of(kind_name()));
  depth = depth::terrain;
  // The unmirrored left edge, kept because set_orientation moves x.
  x_org = x();
  glow_ = world().art(art_of(kind_name()) + "_glow");
  if (rt::Entity* f = make_front()) var_frontobj = f->handle();
  join_static_layer(*this);
}

// The glow takes the exit's xscale, so it turns with the doorway.
void ExitBase::draw_look(rt::Painter& p) {
  if (glow_) {
    rt::ArtDraw d;
    d.xscale = xscale();
    p.draw_art(glow_, 0, x(), y(), d);
  }
  draw_self(p);
}

// A negative scale draws leftwards from the position, so the piece is moved right by its art's
// width. With x_org 100 and a width of 80, the mirrored piece stands at 180 and still covers 100
// to 180. Positions are computed from x_org, not from the current x, so repeated calls do not
// drift.
void ExitBase::set_orientation(int o) {
  var_orientation = o;
  const bool mirrored = o != 1;
  // Mirrored about the art's middle: the same area, the doorway the other way.
  auto flip = [&](rt::Entity* e, double left) {
    if (!e || !e->art()) return;
    const double w = e->art()->w;
    e->set_scale(mirrored ? -1 : 1, 1);
    e->set_pos(mirrored ? left + w : left, e->y());
  };
  flip(this, x_org);
  // The front was created at the exit's x, so the same origin serves both; its own art gives the
  // width. A front that is gone is skipped.
  flip(world().get(var_frontobj), x_org);
}

rt::Entity* obj_exit::make_front() { return world().create<obj_exit_front>(x(), y() + 45); }
rt::Entity* obj_noble_exit::make_front() { return world().create<obj_noble_exit_front>(x(), y() + 45); }

void obj_exit_front::on_create() {
  TerrainLook::on_create();
  // Set after the base call, which would otherwise put the depth back to terrain.
  depth = depth::terrain_front;
}

void obj_noble_exit_front::on_create() {
  TerrainLook::on_create();
  depth = depth::terrain_front;
}

// --- Spawn points ------------------------------------------------------------

void obj_spawn::on_create() {
  TerrainPiece::on_create();
  depth = depth::terrain_back;
}

void obj_spawn2::on_create() {
  TerrainPiece::on_create();
  depth = depth::terrain_back;
}

// --- Registration ------------------------------------------------------------

void register_terrain_kinds(rt::Kinds& k) {
  const std::string W = kTerrainWall, C = kTerrainCeiling, X = kFireballObstacle;
  // A floor of its place in the floor order, plus other groups.
  auto floor = [](Floor f, std::vector<std::string> more) {
    // Brings both the general floor group and the place's own group, so callers pass just the
    // others.
    std::vector<std::string> g = floor_groups(f);
    g.insert(g.end(), more.begin(), more.end());
    return g;
  };
  auto piece = [&](const char* name, std::vector<std::string> groups) {
    k.add(
        name, [] { return std::make_unique<TerrainPiece>(); }, "", groups);
  };
  // These kinds join no groups, so they are neither floor, wall, ceiling nor fireball obstacle.
  auto look = [&](const char* name) { k.add(name, [] { return std::make_unique<TerrainLook>(); }); };
  piece("obj_wall", floor(Floor::wall, {W, C, X}));
  piece("obj_wall_slowdown", floor(Floor::wall_slowdown, {W, C, X}));
  piece("obj_wall_speedup", floor(Floor::wall_speedup, {W, C, X}));
  piece("obj_nwall", floor(Floor::nwall, {W, C, X}));
  piece("obj_nwall_slowdown", floor(Floor::nwall_slowdown, {W, C, X}));
  piece("obj_nwall_speedup", floor(Floor::nwall_speedup, {W, C, X}));
  look("obj_wall_nofloor");
  look("obj_nwall_nofloor");
  look("obj_wall_blackfillup");
  // A floor and a ceiling but no wall, while the v5 piece below is a wall and a ceiling but no
  // floor.
  piece("obj_wall_h5", floor(Floor::h5, {C, X}));
  piece("obj_wall_v5", {W, C, X});
  piece("obj_wall_brick", floor(Floor::brick, {W, C, X}));
  k.add<obj_wall_breakable>("", floor(Floor::wall_breakable, {X}));
  k.add<obj_vwall_breakable>("", floor(Floor::vwall_breakable, {W, X}));
  k.add<obj_wall_breakable_broken>();
  k.add<obj_vwall_breakable_broken>();
  k.add<obj_blocktool>("", floor(Floor::box, {W, X}));
  k.add<obj_blocktool_crush>();
  for (const char* tube : {"obj_tube_top", "obj_tube_mid", "obj_tube_bot"}) look(tube);
  // Exits leave out the fireball group, unlike the solid walls above.
  k.add<obj_exit>("", floor(Floor::exit, {W, C}));
  k.add<obj_noble_exit>("", floor(Floor::noble_exit, {W, C}));
  k.add<obj_exit_front>();
  k.add<obj_noble_exit_front>();
  k.add<obj_spawn>();
  k.add<obj_spawn2>();

  // The token creates the ordinary exit kind and then mirrors it. The callback relies on x_org, so
  // on_create must have run before it, and its cast requires a kind derived from ExitBase.
  add_level_token("obj_exit_right", obj_exit::kName,
                  [](rt::Entity& e) { static_cast<ExitBase&>(e).set_orientation(2); });
  add_level_token("obj_noble_exit_right", obj_noble_exit::kName,
                  [](rt::Entity& e) { static_cast<ExitBase&>(e).set_orientation(2); });
}

}  // namespace cm
