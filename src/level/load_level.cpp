#include "level/load_level.h"

#include "level/level_clock.h"
#include "level/level_format.h"
#include "level/level_set.h"

namespace cm {

void load_level(rt::World& w, Globals& g, int n) {
  g.selected_lvl = n;
  const auto text = level_definition(g.levels, n);
  if (!text) {
    w.show_message({"Level noch nicht gebaut :)", g.text(24).empty() ? "OK" : g.text(24), nullptr});
    return;
  }
  g.selected_lvl_markup = std::string(*text);
  w.create("obj_lvlselect", 0, 0);
}

void start_level_text(rt::World& w, Globals& g, int n, const std::string& text) {
  g.selected_lvl = n;
  g.selected_lvl_markup = text;
  g.lvl_settings = level_settings(text, n);
  start_lvl(w, g);
}

}  // namespace cm
