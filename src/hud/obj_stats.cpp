/*
 * Runs the level's frame, builds the HUD column and handles the placing of boxes. The begin step
 * advances the clock and the dragon spawning; the end step checks for a win or a loss. A press
 * with the box tool ready starts a preview, aim() moves it to the cell under the pointer each
 * step, and the release tests the cell once more before a tool is spent and the box created.
 */
#include "hud/obj_stats.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/terrain.h"
#include "hud/countdown.h"
#include "hud/hud_clock.h"
#include "hud/hud_layout.h"
#include "hud/hud_status.h"
#include "hud/lost_life.h"
#include "hud/pause_menu.h"
#include "hud/tool_bar.h"
#include "hud/tool_shop.h"
#include "level/level_clock.h"
#include "store/iap.h"
#include "widgets/dim_overlay.h"
#include "widgets/tool_target.h"

namespace cm {

namespace {

constexpr double kHudColumnW = 250;   // no box in the HUD column
constexpr double kLeftWall = 26;      // nor on the frame's left wall
constexpr double kLessonBandY = 530;  // nor in the lesson band of a lesson level
constexpr double kSpawnClear = 24;    // half the square kept free round a spawn point
constexpr double kDrakeLine = 16;     // half the dragon test line

bool any_hit(rt::World& w, const char* kind, const rt::Rect& r) {
  return w.collide_rect(w.kinds().id(kind), r, true) != nullptr;
}

}  // namespace

// Snaps a point down to the raster after lifting it 24 units. Were the raster 50, (120, 130) would
// give (100, 100), since 130 - 24 = 106 rounds down to 100.
rt::Vec2 box_cell(double px, double py) {
  const double r = obj_stats::var_blockraster;
  return {std::floor(px / r) * r, std::floor((py - 24) / r) * r};
}

// Takes a cell already snapped by box_cell(). It fails on an existing box, a dragon touching the
// 32-unit upright line through the point, the walls, the lesson band, or a spawn point within the
// 48-unit square.
bool box_place_valid(rt::World& w, double bx, double by) {
  if (w.collide_point<obj_blocktool>(bx, by, true)) return false;
  if (w.collide_segment<obj_drake>({bx, by - kDrakeLine}, {bx, by + kDrakeLine}, true)) return false;
  // Both limits are excluded: in a room 1024 wide, bx must lie strictly between 26 and 774.
  if (bx <= kLeftWall || bx >= w.room_w() - kHudColumnW) return false;
  // w.user must point to the Globals. The band counts only when lvl_tutorial is not empty, and 530
  // itself is still allowed.
  if (Globals& g = *static_cast<Globals*>(w.user); !g.lvl_settings.lvl_tutorial.empty() && by > kLessonBandY)
    return false;
  const rt::Rect square{bx - kSpawnClear, by - kSpawnClear, bx + kSpawnClear, by + kSpawnClear};
  return !any_hit(w, "obj_spawn", square) && !any_hit(w, "obj_spawn2", square);
}

void obj_stats::describe(FieldList& f) const {
  f.add("var_blockraster", var_blockraster);
  f.add("var_blockpreview", var_blockpreview);
  f.add("var_showblock", var_showblock);
  f.add("var_showblock_x", var_showblock_x);
  f.add("var_showblock_y", var_showblock_y);
}

void obj_stats::on_create() {
  depth = depth::hud;
  set_collidable(false);
  rt::World& w = world();
  // The HUD column from top to bottom, then the countdown that starts the level.
  const double ox = x(), oy = y();
  create_tool_bar(w, ox, oy);
  w.create<obj_timer>(ox + hud::kColumnX, oy + hud::kClockY);
  w.create<obj_lvlstatus>(ox + hud::kColumnX, oy + hud::kBarY);
  w.create<obj_coinstatus>(ox + hud::kColumnX, oy + hud::kCoinsY);
  w.create<obj_hud_deco>(ox + hud::kColumnX, oy + hud::kDecoY);
  w.create<obj_startcountdown>(0, 0);
}

void obj_stats::on_begin_step() {
  // The clock goes first, so the spawn check works with this frame's gamestep.
  increase_gamestep(g());
  check4dragonspawn(world(), g());
}

// On a bad cell the old coordinates stay and only var_showblock turns false, so the coordinates
// may be used only after a true result.
bool obj_stats::aim(double px, double py) {
  const rt::Vec2 c = box_cell(px, py);
  var_showblock = box_place_valid(world(), c.x, c.y);
  if (var_showblock) {
    var_showblock_x = c.x;
    var_showblock_y = c.y;
  }
  return var_showblock;
}

void obj_stats::on_global_press() {
  const Globals& gl = g();
  if (!tool_ready(gl, tool_box)) return;
  var_blockpreview = true;
  aim(world().pointer().x, world().pointer().y);
}

// Aims again even when the pointer rests, because a dragon walking into the cell makes it invalid.
void obj_stats::on_step() {
  // The preview follows the pointer, paused or not.
  if (var_blockpreview) aim(world().pointer().x, world().pointer().y);
}

void obj_stats::on_global_release() {
  Globals& gl = g();
  // While pause or toolused is set the release is ignored, and the preview goes on following the
  // pointer until a later one.
  if (!var_blockpreview || gl.pause || gl.toolused) return;  // stays armed
  const rt::Vec2 at = world().pointer();
  // Judged where the pointer is let go, not where the last frame saw it.
  if (gl.activetool == tool_box && gl.tools[tool_box] > 0 && aim(at.x, at.y)) {
    // Reached only after aim() has accepted the cell and stored its coordinates, so letting go
    // over a bad spot costs no tool and just ends the preview.
    take_tool(gl, tool_box);
    world().create<obj_blocktool>(var_showblock_x, var_showblock_y);
    play_sound(world(), Snd::box_placed, 0);
  }
  var_blockpreview = false;
}

void obj_stats::on_store_event(const rt::StoreEvent& ev) {
  Globals& gl = g();
  // A running level is paused first; with an overlay open or the time used up that is skipped, but
  // the event is processed either way.
  if (!level_overlay_open(world()) && gl.maxstep > gl.gamestep) {
    open_pause_menu(world());
    gl.pause = true;
  }
  process_iap(world(), ev);
}

void obj_stats::on_end_step() { check_winloose(world(), g()); }

void obj_stats::on_draw(rt::Painter& p) {
  // A bad cell hides the picture without ending the preview, which shows again at the next valid
  // cell.
  if (!var_blockpreview || !var_showblock) return;
  const rt::Art* box = world().art("spr_blocktool");
  if (!box) return;
  rt::ArtDraw d;
  d.alpha = 0.5;
  p.draw_art(box, 0, var_showblock_x, var_showblock_y, d);
}

void register_hud_kinds(rt::Kinds& k) {
  k.add<obj_stats>();
  k.add<obj_pausemenu_black>();
  k.add<obj_timer>();
  k.add<obj_startcountdown>();
  k.add<obj_lost_life>();
  register_tool_bar_kinds(k);
  register_status_kinds(k);
  register_pause_kinds(k);
  register_shop_kinds(k);
}

}  // namespace cm
