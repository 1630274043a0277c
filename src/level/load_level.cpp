/*
 * Both ways into a level fill the same globals; load_level then leaves the start to a dialog,
 * while start_level_text starts the attempt itself.
 */
#include "level/load_level.h"

#include "core/text_keys.h"
#include "level/level_clock.h"
#include "level/level_format.h"
#include "level/level_links.h"
#include "level/level_set.h"

namespace cm {

void load_level(rt::World& w, Globals& g, int n) {
  g.selected_lvl = n;
  const auto text = level_definition(g.levels, n);
  if (!text) {
    w.show_message({"Level noch nicht gebaut :)", g.text(txt::ok).empty() ? "OK" : g.text(txt::ok), nullptr});
    return;
  }
  g.selected_lvl_markup = std::string(*text);
  if (auto& open = level_links(w).open_start_dialog) open(w, g);
}

void start_level_text(rt::World& w, Globals& g, int n, const std::string& text) {
  g.selected_lvl = n;
  g.selected_lvl_markup = text;
  // start_lvl gets no level argument, so number, markup and settings are stored first.
  g.lvl_settings = level_settings(text, n, w.kinds());
  start_lvl(w, g);
}

}  // namespace cm
