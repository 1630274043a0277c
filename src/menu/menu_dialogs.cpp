/*
 * Registers the kinds of the map's dialogs and of the shop with the runtime, and fills the two
 * links through which the level opens the start dialog and reports changed lives.
 */
#include "menu/menu_dialogs.h"

#include "menu/level_map.h"

#include "level/level_links.h"
#include "menu/game_shop.h"
#include "menu/level_start.h"
#include "menu/lives.h"
#include "menu/not_enough_stars.h"

namespace cm {

void register_dialog_kinds(rt::Kinds& k) {
  k.add<obj_lvlselect_blackbg>("", {kMapDialogGroup});  // the map holds still under it
  k.add<obj_lvlselect>();
  k.add<obj_startlvl>();
  k.add<obj_lvlselect_cancel>();
  k.add<obj_buypremium>();
  k.add<obj_coin>();
  k.add<obj_lvlselect_star>();
  k.add<obj_lvlselect_tools>();
  k.add<obj_lvlselect_freebox>();
  k.add<obj_lvlselect_prembox>();
  k.add<obj_lvlselect_arrow>();
  k.add<obj_notenoughstars>();
  k.add<obj_notenoughstars_close>();
  register_game_shop_kinds(k);
}

// Both links are plain assignments, so a second call for the same world leaves the same state.
void install_menu_links(rt::World& w) {
  LevelLinks& links = level_links(w);
  links.open_start_dialog = open_level_start;
  links.lives_changed = update_push_notification;
}

}  // namespace cm
