// The base of every dialog: a panel with a dim overlay of its own and parts
// (buttons, pictures) placed by offset from the panel's top-left corner.
// The back key closes it. Closing runs the dialog's own closing steps, then
// removes the panel with its parts and lets the overlay fade out; removing
// the panel any other way takes its parts and overlay along, without those
// steps. A dialog is then a short declaration of its parts and texts.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/game_entity.h"
#include "widgets/dim_overlay.h"
#include "widgets/push_button.h"

namespace cm {

class DialogPanel : public GameEntity {
 public:
  void describe(FieldList& f) const override { f.add("var_blackbgobj", var_blackbgobj); }
  void on_destroy() override;
  void on_back() override;
  void on_draw(rt::Painter& p) override;
  // The closing steps, then removal.
  void close();
  // Top-left corner of the panel's art (its position without art).
  rt::Vec2 corner() const;

  rt::Handle var_blackbgobj;  // the overlay

 protected:
  // Takes the panel's art and depth and creates the overlay behind it.
  template <class Overlay>
  Overlay* open(const std::string& panel_art, double overlay_alpha = 0) {
    static_assert(std::is_base_of_v<DimOverlay, Overlay>);
    set_art(panel_art);
    depth = depth::dialog;
    set_collidable(false);
    auto* o = world().template create<Overlay>(0, 0);
    o->var_al = overlay_alpha;
    var_blackbgobj = o->handle();
    return o;
  }
  // A part at (dx, dy) from the panel's corner; it goes with the panel. A
  // dialog button learns its dialog.
  template <class T>
  T* add_part(double dx, double dy, double layer = depth::dialog_button) {
    const rt::Vec2 c = corner();
    T* part = world().template create<T>(c.x + dx, c.y + dy);
    part->depth = layer;
    if constexpr (requires { part->var_parent; }) part->var_parent = handle();
    parts_.push_back(part->handle());
    return part;
  }
  // An entity made elsewhere that goes with the panel all the same.
  void adopt_part(rt::Handle h) { parts_.push_back(h); }
  // Removes the parts now, the panel stays (a dialog that changes its face).
  void drop_parts();

  // Texts and pictures over the panel, from its corner.
  virtual void draw_content(rt::Painter&, rt::Vec2) {}
  // Outlined text in the painter's font, made smaller where it would be
  // wider than `max_w` (a long title, a longer language).
  static void draw_fitted(rt::Painter& p, double x, double y, const std::string& text, double max_w, double outline,
                          rt::Color color, rt::Color outline_color, double outline_alpha);
  // The dialog's own closing steps (music, sounds), before the parts go.
  virtual void on_closing() {}

  bool back_closes = true;    // the back key closes the dialog
  bool overlay_fades = true;  // false: the overlay goes at once with the panel

 private:
  std::vector<rt::Handle> parts_;
  bool closing_ = false;
};

// A push button on a dialog.
class DialogButton : public PushButton {
 public:
  void describe(FieldList& f) const override { f.add("var_parent", var_parent); }
  rt::Handle var_parent;

 protected:
  template <class D>
  D* dialog() const {
    return world().template get<D>(var_parent);
  }
  // Closes the dialog it belongs to, with its closing steps.
  void close_dialog() const;
};

}  // namespace cm
