// The tool bar: eight buttons in the HUD column. Tools 1 to 7 are selected
// with a press; the Dragons button (8) calls the next dragon at once. A tool
// without pieces, or a long press, opens the tool shop on it.
#pragma once

#include <optional>

#include "core/game_entity.h"

namespace cm {

class obj_tool : public GameEntity {
 public:
  static constexpr const char* kName = "obj_tool";
  static constexpr int kLongPress = 18;             // frames held before the shop opens
  static constexpr double kCooldownSeconds = 0.25;  // Dragons button
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_release() override { var_pressed = false; }
  void on_leave() override { var_pressed = false; }
  void on_step() override;
  // Right after creation: its number, art and shape.
  void set_tool(int id);

  int tool_id = 0;
  rt::Handle amount_box;
  double var_cd = 0;  // game step up to which the Dragons button cools down
  bool var_pressed = false;
  int var_pressed_time = 0;

 private:
  void update_face();
  void update_badge();
};

// Count badge: the tool's pieces left, on a small disc.
class obj_tools_amount : public GameEntity {
 public:
  static constexpr const char* kName = "obj_tools_amount";
  static constexpr double kScale = 0.6;
  void describe(FieldList& f) const override { f.add("tool_id", tool_id); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  int tool_id = 0;
};

// Creates the eight buttons in tool order from the HUD origin.
void create_tool_bar(rt::World& w, double origin_x, double origin_y);

// The centre of tool button n in world units, if it exists.
std::optional<rt::Vec2> tool_button_centre(const rt::World& w, int n);

// The one place the tool bar opens the tool shop from, on `tool`. The shop
// is a later part of the game: until it exists this opens nothing.
void open_tool_shop(rt::World& w, int tool);
bool tool_shop_open(const rt::World& w);

void register_tool_bar_kinds(rt::Kinds& k);

}  // namespace cm
