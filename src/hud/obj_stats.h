// The level's HUD controller. It builds the HUD column, drives the level (the
// clock and spawning at the start of every frame, the outcome at its end,
// paused or not), places boxes, and pauses the level for a store event.
#pragma once

#include "core/game_entity.h"

namespace cm {

class obj_stats : public GameEntity {
 public:
  static constexpr const char* kName = "obj_stats";
  static constexpr double var_blockraster = 8;  // pitch of the box grid
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_begin_step() override;
  void on_global_press() override;
  void on_step() override;
  void on_global_release() override;
  void on_store_event(const rt::StoreEvent& ev) override;
  void on_end_step() override;
  void on_draw(rt::Painter& p) override;

  // Box placement: armed by a press with the Box tool, placed on release.
  bool var_blockpreview = false;
  bool var_showblock = false;
  double var_showblock_x = 0, var_showblock_y = 0;  // last valid cell

 private:
  // Tests the cell for the pointer at (px, py); a valid one becomes the
  // preview cell. Returns whether it is valid.
  bool aim(double px, double py);
};

// The grid cell of a pointer: 24 units above it, on the 8-unit grid.
rt::Vec2 box_cell(double px, double py);
// Whether a box may stand at the cell (bx, by).
bool box_place_valid(rt::World& w, double bx, double by);

// Every kind of the HUD, the tool bar and the pause.
void register_hud_kinds(rt::Kinds& k);

}  // namespace cm
