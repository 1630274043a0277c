// Push button: frame 0 normal, 1 pressed, 2 disabled. Pressing shows the
// pressed frame, the pointer leaving restores the normal one, and the action
// runs on release over the button after a press that began on it.
#pragma once

#include <string>

#include "core/game_entity.h"

namespace cm {

class PushButton : public GameEntity {
 public:
  void on_press() override;
  void on_release() override;
  void on_leave() override;
  void on_global_release() override;
  void on_draw(rt::Painter& p) override;

 protected:
  virtual void on_click() = 0;
  // False while something covers the button: it neither reacts nor shows.
  virtual bool active() const { return true; }
  virtual bool enabled() const { return true; }
  // Draws the caption centred on the button, shifted while pressed.
  void draw_caption(rt::Painter& p, const std::string& text, rt::FontId font, double dy = 0) const;

  std::string caption;
  rt::FontId caption_font = font_large;
  double caption_dy = 0;  // caption offset from the art's centre
  double pressed_shift = 4;

 private:
  bool armed_ = false;
};

}  // namespace cm
