/*
 * Runs the pause dialog: two buttons that leave the level, two setting switches and Continue.
 * Sounds and music are paused on creation and resumed on closing. The switches change the settings
 * in the globals directly, and the way out reads them from there. Once the level is being left,
 * Continue and the back key do nothing.
 */
#include "hud/pause_menu.h"

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "hud/fail_dialogs.h"
#include "persistence/settings_file.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// Places on the 310 x 530 panel, from its corner, top to bottom.
constexpr double kPanelW = 310, kTitleY = 56;
constexpr double kButtonX = 50, kRetryY = 100, kExitY = 194;
constexpr double kSoundX = 56, kMusicX = 160, kSwitchY = 290;
constexpr double kContinueY = 440;

double field_left(const Globals& g) { return g.room_xoffset / g.U; }

// Only the value 1 counts as on, the same test the switches use. Off is reached by playing
// Snd::none in place of the level's music.
void apply_music(rt::World& w, const Globals& g) {
  if (g.set_music == 1)
    play_music(w, get_level_music(w), 1);
  else
    play_music(w, Snd::none, 1);
}

}  // namespace

void obj_pausemenu::describe(FieldList& f) const {
  DialogPanel::describe(f);
  f.add("var_retrybtn", var_retrybtn);
  f.add("var_exitbtn", var_exitbtn);
  f.add("var_soundbtn", var_soundbtn);
  f.add("var_musicbtn", var_musicbtn);
  f.add("var_continuebtn", var_continuebtn);
}

void obj_pausemenu::on_create() {
  rt::World& w = world();
  set_pos(field_left(g()) + kX, kY);
  open<obj_pausemenu_black>("spr_pausemenu");
  var_retrybtn = add_part<obj_pausemenu_retry>(kButtonX, kRetryY)->handle();
  var_exitbtn = add_part<obj_pausemenu_exit>(kButtonX, kExitY)->handle();
  var_soundbtn = add_part<obj_pausemenu_sound>(kSoundX, kSwitchY)->handle();
  var_musicbtn = add_part<obj_pausemenu_music>(kMusicX, kSwitchY)->handle();
  var_continuebtn = add_part<obj_pausemenu_continue>(kPanelW / 2, kContinueY)->handle();
  pause_all_sounds(w);
  pause_music(w);
}

void obj_pausemenu::on_closing() {
  resume_all_sounds(world());
  resume_music(world());
}

// While the level is being left, the key must neither close the menu nor start the music again.
void obj_pausemenu::on_back() {
  rt::World& w = world();
  if (leaving_level(w)) return;
  close();
  apply_music(w, g());
}

// The settings are read at this point, after any switch was flipped, so one reading covers all
// changes made in the menu. The sound setting is applied before the click is played.
void obj_pausemenu::leave_with_continue() {
  rt::World& w = world();
  const Globals& gl = g();
  close();
  if (gl.set_sound == 1)
    unmute_all_sounds(w);
  else
    mute_all_sounds(w);
  play_sound(w, Snd::button_click, 0);
  apply_music(w, gl);
}

void obj_pausemenu::draw_content(rt::Painter& p, rt::Vec2 c) {
  const TextStyle style(p, font_huge);
  draw_fitted(p, c.x + kPanelW / 2, c.y + kTitleY, g().text(txt::pause), kPanelW - 110, 3, rt::Color::rgb(0x2A160C),
              rt::kWhite, 0.9);
}

void obj_pausemenu_continue::on_create() {
  set_art("spr_hud_continue");
  caption = g().text(txt::continue_text);
  caption_font = font_large;
}

// The check stands at the press as well as at the click, because leaving can begin between the
// two.
void obj_pausemenu_continue::on_press() {
  if (!leaving_level(world())) DialogButton::on_press();
}

void obj_pausemenu_continue::on_click() {
  if (leaving_level(world())) return;
  if (auto* menu = dialog<obj_pausemenu>()) menu->leave_with_continue();
}

// The switch keeps pointers to the setting and the key, so both must outlive it.
void SettingSwitch::take_setting(const char* art_name, int& setting, const char* key) {
  set_art(art_name);
  setting_ = &setting;
  key_ = key;
  var_showimg = setting == 1 ? 0 : 2;
  set_frame(var_showimg);
}

void SettingSwitch::on_release() {
  if (!setting_) return;
  // Anything but on becomes on.
  *setting_ = *setting_ == 1 ? 0 : 1;
  // The resting frame is updated along with the setting: 1 becomes 0 and the frame 2. If
  // on_global_release runs before this method, the new frame is set last here; if it runs after,
  // it reads the new value. Either order ends on the right frame.
  var_showimg = *setting_ == 1 ? 0 : 2;
  // A file that cannot be written leaves the game as it is; the switch
  // still holds for this session.
  write_setting(world().storage, key_, *setting_);
  set_frame(var_showimg);
}

void obj_pausemenu_sound::on_create() { take_setting("spr_pausemenu_sound", g().set_sound, key_sound); }
void obj_pausemenu_music::on_create() { take_setting("spr_pausemenu_music", g().set_music, key_music); }

void open_pause_menu(rt::World& w) { w.create<obj_pausemenu>(0, 0); }

void register_pause_kinds(rt::Kinds& k) {
  k.add<obj_pausemenu>();
  k.add<obj_pausemenu_continue>();
  k.add<obj_pausemenu_sound>();
  k.add<obj_pausemenu_music>();
}

}  // namespace cm
