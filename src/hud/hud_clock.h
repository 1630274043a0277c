// The clock at the top of the HUD column: the time left, the tick of the last
// ten seconds, and the pause button it also is.
#pragma once

#include <string>

#include "core/game_entity.h"

namespace cm {

class obj_timer : public GameEntity {
 public:
  static constexpr const char* kName = "obj_timer";
  void describe(FieldList& f) const override { f.add("var_last_sec", var_last_sec); }
  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_leave() override;
  void on_global_release() override;
  void on_back() override;
  void on_draw(rt::Painter& p) override;

  int var_last_sec = -1;  // whole seconds shown in the previous frame

 private:
  bool armed_ = false;
};

// "M : SS" for whole seconds.
std::string clock_text(int seconds);
// Whole seconds left on the level clock.
int seconds_left(const Globals& g);

}  // namespace cm
