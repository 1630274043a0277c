// The start countdown: "Ready ?", 3, 2, 1, "Go !" over four seconds, the
// level held behind the overlay until it is over.
#pragma once

#include <string>

#include "core/game_entity.h"

namespace cm {

// Frames a level is held at its start: the countdown, then the overlay's fade.
inline constexpr int kStartHoldFrames = 128;

class obj_startcountdown : public GameEntity {
 public:
  static constexpr const char* kName = "obj_startcountdown";
  static constexpr int kPerText = 24;  // frames each text shows
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_draw(rt::Painter& p) override;

  int var_startfrom = 3;
  int var_step = 0;
  int var_substep = 0;
  std::string var_lasttxt;
  double var_scale = 1;
  double var_alpha = 1;
  rt::Handle var_blackbgobj;

 private:
  // The text for var_step and whether it is the closing "Go !".
  std::string text_now(bool& go) const;
};

}  // namespace cm
