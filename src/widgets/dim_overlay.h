// The black layer behind a modal piece: fades in by 0.05 a frame up to 0.75;
// once its owner lets go it fades out by 0.1 a frame and removes itself. It
// advances while it is drawn, after every entity has had its step, so what it
// releases at the end of its fade takes effect from the next frame on.
#pragma once

#include "core/game_entity.h"

namespace cm {

class DimOverlay : public GameEntity {
 public:
  static constexpr double kFadeIn = 0.05, kMax = 0.75, kFadeOut = 0.1;
  void describe(FieldList& f) const override { f.add("var_al", var_al), f.add("var_destroy", var_destroy); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  // Starts the fade-out; owners never remove the overlay themselves.
  void release() { var_destroy = true; }
  double opacity() const { return var_al; }

  double var_al = 0;  // an owner may start it higher (no fade-in)
  bool var_destroy = false;

 protected:
  // Runs once the fade-out has finished, just before removal.
  virtual void on_faded_out() {}
};

// The level screen's overlay. Its mere existence marks a modal piece as open:
// countdown, pause, tool shop or an end dialog. Fading out it clears `pause`.
class obj_pausemenu_black : public DimOverlay {
 public:
  static constexpr const char* kName = "obj_pausemenu_black";

 protected:
  void on_faded_out() override { g().pause = false; }
};

// True while any level overlay exists, fading out included.
bool level_overlay_open(const rt::World& w);

}  // namespace cm
