// The black layer behind a modal piece: fades in by 0.05 a frame up to 0.75;
// once its owner lets go it fades out by 0.1 a frame and removes itself.
#pragma once

#include "shell/game_entity.h"

namespace cm {

class DimOverlay : public GameEntity {
 public:
  static constexpr double kFadeIn = 0.05, kMax = 0.75, kFadeOut = 0.1;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  // Starts the fade-out.
  void release() { releasing_ = true; }
  double opacity() const { return opacity_; }

 protected:
  // Runs once the fade-out has finished, just before removal.
  virtual void on_faded_out() {}

 private:
  double opacity_ = 0;
  bool releasing_ = false;
};

}  // namespace cm
