/*
 * Runs the eight tool buttons and the count badges on them. A press selects a tool, calls a dragon
 * or opens the shop, and each step sets face and badge again from the counts in the globals, so a
 * change made elsewhere shows without a call to the bar. set_tool must follow creation at once,
 * since counts are looked up by the tool number.
 */
#include "hud/tool_bar.h"

#include <string>

#include "audio/sound_manager.h"
#include "hud/hud_layout.h"
#include "widgets/dim_overlay.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// The values are frame numbers of the button art and go straight to set_frame.
enum Face { face_normal = 0, face_selected = 1, face_empty = 2 };

}  // namespace

void obj_tool::describe(FieldList& f) const {
  f.add("tool_id", tool_id);
  f.add("amount_box", amount_box);
  f.add("var_cd", var_cd);
  f.add("var_pressed", var_pressed);
  f.add("var_pressed_time", var_pressed_time);
}

void obj_tool::on_create() { depth = depth::hud; }

void obj_tool::set_tool(int id) {
  tool_id = id;
  set_art("spr_tool" + std::to_string(id));
  // The face's square, not the art's soft shadow, takes the presses.
  set_shape_rect(rt::Rect{-hud::kToolW / 2 + 2, 2, hud::kToolW / 2 - 2, hud::kToolH - 2});
  update_face();
  update_badge();
}

// The badge is an entity of its own, so the button has to take it along.
void obj_tool::on_destroy() { world().destroy(amount_box); }

void obj_tool::on_press() {
  // Behind a countdown, pause, shop or end dialog the bar does not react.
  if (level_overlay_open(world())) return;
  Globals& gl = g();
  var_pressed = true;
  var_pressed_time = 0;
  const int count = gl.tools[size_t(tool_id)];
  if (tool_id != tool_dragons) {
    if (count > 0) {
      gl.activetool = tool_id;
      play_sound(world(), Snd::tool_selected, 0);
    } else if (!tool_shop_open(world())) {
      open_tool_shop(world(), tool_id);
    }
    return;
  }
  // The next call must come after var_cd, not on it. At 60 steps a second the cooldown is 0.25 *
  // 60 = 15 steps: a press at step 100 sets 115, and the next one counts from 116. A press during
  // the cooldown does nothing here, as the shop opens only at a count of 0.
  if (count > 0 && gl.gamestep > var_cd) {
    set_frame(face_selected);
    gl.lastspawn = 0;  // the spawn check releases the next dragon at the next step
    var_cd = gl.gamestep + kCooldownSeconds * gl.stepspersec;
    play_sound(world(), Snd::tool_selected, 0);
  } else if (count == 0 && !tool_shop_open(world())) {
    open_tool_shop(world(), tool_dragons);
  }
}

// The press zeroes the counter, so the shop opens on the 18th step of holding. The test is for
// equality: if a shop is already open on that step, this press will not open another later.
void obj_tool::on_step() {
  // Held down, paused or not: a long press opens the shop on this tool.
  if (var_pressed && ++var_pressed_time == kLongPress && !tool_shop_open(world())) {
    open_tool_shop(world(), tool_id);
    var_pressed = false;
  }
  update_face();
  update_badge();
}

// Empty wins over selected, so an active tool that runs out shows the empty face. The Dragons
// button looks selected while it cools down, since it never becomes the active tool by a press.
void obj_tool::update_face() {
  const Globals& gl = g();
  const int count = gl.tools[size_t(tool_id)];
  int face = face_normal;
  if (count <= 0)
    face = face_empty;
  else if (tool_id == tool_dragons ? gl.gamestep < var_cd : gl.activetool == tool_id)
    face = face_selected;
  set_frame(face);
}

// The badge exists only while the count is above 0. Clearing the handle on removal lets a later
// step create a new one when pieces arrive.
void obj_tool::update_badge() {
  const int count = g().tools[size_t(tool_id)];
  rt::Entity* badge = world().get(amount_box);
  if (count <= 0 && badge) {
    world().destroy(badge);
    amount_box = {};
  } else if (count > 0 && !badge) {
    // Odd tools stand in the left column and even ones in the right, and each column has its own
    // badge offset.
    const double dx = tool_id % 2 == 1 ? hud::kBadgeDxOdd : hud::kBadgeDxEven;
    auto* b = world().create<obj_tools_amount>(x() + dx, y() + hud::kBadgeDy);
    b->tool_id = tool_id;
    amount_box = b->handle();
  }
}

void obj_tools_amount::on_create() {
  set_art("spr_tools_amount");
  set_collidable(false);
  set_scale(kScale, kScale);
  depth = depth::hud - 1;  // over its button
}

void obj_tools_amount::on_draw(rt::Painter& p) {
  draw_self(p);
  const TextStyle style(p, font_small);
  const int n = g().tools[size_t(tool_id)];
  // Three-digit counts (bought in the shop) are squeezed onto the disc.
  const double scale = n >= 100 ? 0.62 : n >= 10 ? 0.8 : 0.9;
  draw_text_outline_transformed(p, x(), y() + 1, std::to_string(n), 1.5, rt::kWhite, 1, rt::Color::rgb(0x3A0A06), 0.85,
                                scale, 0);
}

// Numbers run left to right, then down: tool 6 gets column 5 % 2 = 1 and row 5 / 2 = 2.
void create_tool_bar(rt::World& w, double origin_x, double origin_y) {
  for (int n = 1; n <= 8; ++n) {
    const int col = (n - 1) % 2, row = (n - 1) / 2;
    auto* t = w.create<obj_tool>(origin_x + hud::kToolX + col * hud::kToolPitchX,
                                 origin_y + hud::kToolY + row * hud::kToolPitchY);
    t->set_tool(n);
  }
}

// A button's x is already its middle and its y the top edge, so only y is moved by half the
// height.
std::optional<rt::Vec2> tool_button_centre(const rt::World& w, int n) {
  for (obj_tool* t : w.all<obj_tool>())
    if (t->tool_id == n) return rt::Vec2{t->x(), t->y() + hud::kToolH / 2};
  return std::nullopt;
}

void register_tool_bar_kinds(rt::Kinds& k) {
  k.add<obj_tool>();
  k.add<obj_tools_amount>();
}

}  // namespace cm
