/*
 * Brings the world and the globals from bare start-up to a state in which the first screens can
 * run. Saved settings and progress come first, then store, analytics, texts and lives, which build
 * on them. The display size then fixes density, scale and room sizes, and only after that are
 * fonts and art loaded. The sound manager is set up last. Progress and settings travel in Globals,
 * while scale, art suffix and room sizes are set on the world.
 */
#include "shell/init_game.h"

#include "audio/sound_manager.h"
#include "core/game_entity.h"
#include "menu/lives.h"
#include "persistence/game_config.h"
#include "persistence/save_file.h"
#include "persistence/settings_file.h"
#include "persistence/texts.h"
#include "shell/display.h"
#include "store/iap.h"

namespace cm {

const std::vector<std::string>& get_registrated_sprite_names() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = {
      "spr_bg_gamestart",
      "spr_gamestart_flame",
      "spr_gamestart_glow",
      "spr_gamestart_ember",
      "spr_gamestart_glint",
      "spr_gamestart_z",
      "spr_gamestart_dragon",
      "spr_gamestart_hoard",
      "spr_logo",
      "spr_startgame",
      "spr_quit_confirm",
      "spr_quit_confirm_yes",
      "spr_quit_confirm_no",
      "spr_menu_bg1",
      "spr_menu_beam",
      "spr_menu_levelbtn",
      "spr_menu_lvlstars",
      "spr_menu_lock",
      "spr_menu_lives",
      "spr_menu_timer",
      "spr_menu_coins",
      "spr_menu_stars",
      "spr_menu_pagecount",
      "spr_menu_arrow",
      "spr_menu_back",
      "spr_lvlselect",
      "spr_startlvl",
      "spr_buypremium",
      "spr_lvlselect_cancel",
      "spr_notenoughstars",
      "spr_win",
      "spr_win_firework",
      "spr_win_star_gold",
      "spr_oldDragon_base",
      "spr_oldDragon_head1",
      "spr_oldDragon_eyes1",
  };
  return names;
}

static const char* store_name(rt::PlatformKind k) {
  switch (k) {
    case rt::PlatformKind::ios: return "App Store";
    case rt::PlatformKind::android: return "Play Store";
    // Leaves the switch so that desktop shares the fallback name below.
    case rt::PlatformKind::desktop: break;
  }
  return "Store";
}

static void load_fonts(rt::Painter& p, const std::string& dir) {
  const std::string fonts = dir + "/fonts/";
  p.load_font(font_body, fonts + "OpenSans-Bold.ttf", 22);
  p.load_font(font_medium, fonts + "Comfortaa-Bold.ttf", 30);
  p.load_font(font_large, fonts + "Comfortaa-Bold.ttf", 44);
  p.load_font(font_huge, fonts + "Comfortaa-Bold.ttf", 72);
  p.load_font(font_small, fonts + "Comfortaa-Bold.ttf", 24);
}

void init_game(rt::World& w, Globals& g, const GameData& data) {
  g.MAXLEVEL = 60;
  w.seed_random();
  // The runtime draws straight to the screen: there is no intermediate
  // full-screen surface to switch off.
  load_settings(w.storage, g);
  // Must come before lives_now, which works out returned lives from the loaded progress.
  load_gamestate(w, g);
  activate_iap(w, g);
  // After the store's activation, before the texts.
  w.analytics().start(analytics_key(read_game_config(w.storage), w.display.platform));

  g.lg = choose_text_table(w.display.language);
  // Lives that came back while the game was closed count from the start.
  lives_now(w, g);
  update_push_notification(w, g);
  g.lg_store = store_name(w.display.platform);

  const DisplaySetup s = size_display(w.display);
  // Only a desktop window is resized, to the capped size, and only when the world has a
  // resize_window to call.
  if (w.display.platform == rt::PlatformKind::desktop && w.resize_window) w.resize_window(s.display_w, s.display_h);
  g.RETINA = s.retina;
  g.U = s.U;
  g.RETINA_SUFFIX = s.suffix;
  g.screen_w = s.screen_w;
  g.screen_h = s.screen_h;
  g.room_xoffset = s.room_xoffset;
  for (const std::string& room : {rm_gamestart, rm_menu, rm_tutorial, rm_igshop, rm_lvl})
    w.set_screen_size(room, s.screen_w, s.screen_h);
  w.set_scale(s.U);
  // Set before the preload below, which asks for art by names without a suffix.
  w.set_art_suffix(s.suffix);

  // Without a painter there is nothing to load fonts or art into, so the whole block is skipped. A
  // name without art is passed over too.
  if (rt::Painter* p = w.painter) {
    load_fonts(*p, data.dir);
    w.message_font = font_body;
    for (const std::string& name : get_registrated_sprite_names())
      if (const rt::Art* a = w.art(name)) p->preload(a);
  }

  // Clears the level map's hand-over values, so nothing is carried into the first map.
  g.menu_autostart_lvl = 0;
  g.menu_animate_lvl = 0;
  g.menu_release_lock_lvl = 0;
  g.menu_change_page = 0;
  init_sound_manager(w, g, data.dir);
}

}  // namespace cm
