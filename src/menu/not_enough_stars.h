// The dialog that tells a player how many stars a gate level still needs.
#pragma once

#include "widgets/dialog.h"

namespace cm {

class obj_notenoughstars : public DialogPanel {
 public:
  static constexpr const char* kName = "obj_notenoughstars";
  static constexpr double kTop = 200;  // the panel's top edge
  void describe(FieldList& f) const override;
  void on_create() override;

  int var_lvl = 0;
  int var_missing = 0;

 protected:
  void draw_content(rt::Painter& p, rt::Vec2 corner) override;
};

class obj_notenoughstars_close : public DialogButton {
 public:
  static constexpr const char* kName = "obj_notenoughstars_close";
  void on_create() override;

 protected:
  void on_click() override;
};

// "1 star", "4 stars": the number with key 26 or 27.
std::string missing_stars_text(const Globals& g, int missing);

}  // namespace cm
