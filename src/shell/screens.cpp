#include "shell/screens.h"

#include "shell/init_game.h"
#include "shell/quit_dialog.h"
#include "shell/start_screen.h"

namespace cm {

void register_kinds() {
  auto& k = rt::kinds();
  k.add<obj_bg_gamestart>();
  k.add<obj_logo>();
  k.add<obj_startgame>();
  k.add<obj_quit_black>();
  k.add<obj_quit_confirm>();
  k.add<obj_quit_confirm_yes>();
  k.add<obj_quit_confirm_no>();
}

void install_game(rt::World& w, Globals& g, const GameData& data) {
  register_kinds();
  w.user = &g;
  w.add_screen(rm_entry, [&g, data](rt::World& world) {
    init_game(world, g, data);
    world.goto_screen(rm_gamestart);
  });
  w.add_screen(rm_gamestart, enter_gamestart);
  // The level map's content arrives with the map itself.
  w.add_screen(rm_menu, nullptr);
  w.goto_screen(rm_entry);
}

}  // namespace cm
