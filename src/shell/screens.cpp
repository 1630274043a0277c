/*
 * Turns an empty runtime world into the game: the entity kinds go in first, then the globals and
 * the dialog, menu and save links, then the screens by name. Nothing starts while this is wired
 * up; asking for the entry screen only queues it. When that screen is entered it runs the start-up
 * and then either the caller's after_start or the jump to the start screen, so a caller can open a
 * level directly.
 */
#include "shell/screens.h"

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "dragon/drake.h"
#include "dragon/terrain.h"
#include "hud/obj_stats.h"
#include "hud/win_dialog.h"
#include "level/level_room.h"
#include "menu/game_shop.h"
#include "menu/level_map.h"
#include "menu/menu_dialogs.h"
#include "persistence/save_file.h"
#include "shell/init_game.h"
#include "shell/quit_dialog.h"
#include "shell/start_screen.h"
#include "store/iap.h"
#include "traps/trap.h"
#include "tutorial/tutorial_screen.h"
#include "widgets/clickarea.h"
#include "widgets/highlight.h"

namespace cm {

void register_kinds(rt::Kinds& k) {
  k.add<obj_bg_gamestart>();
  k.add<obj_logo>();
  k.add<obj_startgame>();
  k.add<obj_quit_black>();
  k.add<obj_quit_confirm>();
  k.add<obj_quit_confirm_yes>();
  k.add<obj_quit_confirm_no>();
  k.add<obj_clickarea>();
  register_level_kinds(k);
  register_terrain_kinds(k);
  register_drake_kinds(k);
  register_highlight_kinds(k);
  register_trap_kinds(k);
  register_hud_kinds(k);
  register_tutorial_kinds(k);
  register_menu_kinds(k);
  register_win_kinds(k);
  register_dialog_kinds(k);
}

// Every screen but the entry screen first stops the managed sounds of the
// one before; music runs on.
static rt::World::ScreenEnter with_sounds_stopped(rt::World::ScreenEnter enter) {
  // The handler is copied into the new one, and an empty handler still gets its sounds stopped.
  return [enter](rt::World& w) {
    stop_all_sounds(w);
    if (enter) enter(w);
  };
}

void install_game(rt::World& w, Globals& g, const GameData& data) {
  register_kinds(w.kinds());
  // The world keeps a bare pointer, so the globals must stay alive as long as the world uses them.
  w.user = &g;
  install_end_dialogs(w);
  install_menu_links(w);
  store_links(w).save = [](rt::World& world, Globals& gl) { save_gamestate(world, gl); };
  // GameData is captured by value because this runs after install_game has returned; the globals
  // are captured by reference.
  w.add_screen(rm_entry, [&g, data](rt::World& world) {
    init_game(world, g, data);
    if (data.after_start)
      data.after_start(world, g);
    else
      world.goto_screen(rm_gamestart);
  });
  w.add_screen(rm_gamestart, with_sounds_stopped(enter_gamestart));
  w.add_screen(rm_menu, with_sounds_stopped(enter_menu));
  w.add_screen(rm_tutorial, with_sounds_stopped(enter_tutorial));
  w.add_screen(rm_igshop, with_sounds_stopped(enter_igshop));
  w.add_screen(rm_lvl, with_sounds_stopped(enter_lvl));
  w.goto_screen(rm_entry);
}

}  // namespace cm
