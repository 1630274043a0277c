// The tool shop in the level: prices as the buttons change them, a purchase
// with exactly enough coins and with one coin too few, the level held while
// the shop shows and let go after, and the ways back.
#include "hud/tool_shop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "audio/sound_manager.h"
#include "core/sounds.h"
#include "core/tools.h"
#include "hud/countdown.h"
#include "hud/pause_menu.h"
#include "hud/tool_bar.h"
#include "level/load_level.h"
#include "menu/menu_harness.h"
#include "runtime/headless/recording_audio.h"
#include "widgets/dim_overlay.h"

namespace cm {
namespace {

using test::MenuRun;

constexpr int kLevel = 12;

// Reads the whole fixture level into one string. A file that cannot be opened gives an empty text
// and no error here.
std::string fixture() {
  std::ifstream in(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/fail_dialogs.txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fixture level past its countdown, with `coins`.
void play(MenuRun& run, int coins) {
  // The coins go in before the level starts, so the tool bar and the shop see them from the first
  // frame.
  run.g.status_coins = coins;
  start_level_text(run.world, run.g, kLevel, fixture());
  run.world.settle();
  // The level stands still for kStartHoldFrames; the one frame more is its first running step,
  // hence gamestep 1 below.
  run.frames(kStartHoldFrames + 1);
  // A failed ASSERT returns from this helper only, so the calling test goes on after it.
  ASSERT_EQ(run.g.gamestep, 1);
  ASSERT_FALSE(run.g.pause);
}

// Finds the bar's button by its tool number. The pointer belongs to the world; a null result means
// no such button, which callers must check.
obj_tool* tool_button(MenuRun& run, int tool) {
  for (obj_tool* t : run.world.all<obj_tool>())
    if (t->tool_id == tool) return t;
  return nullptr;
}

// A press on the tool's empty button opens the shop on it; dragons, which
// the level cannot run out of without ending, through a long press.
obj_shop* open_on(MenuRun& run, int tool) {
  obj_tool* button = tool_button(run, tool);
  // EXPECT with an explicit return, because the ASSERT macros cannot be used in a function that
  // returns a value.
  EXPECT_NE(button, nullptr) << "tool " << tool;
  if (!button) return nullptr;
  if (tool == tool_dragons) {
    // The press point: x is shifted by the room offset divided by U, and half the art's height
    // moves y down from the button's top to its middle.
    const double bx = button->x() - run.g.room_xoffset / run.g.U, by = button->y() + button->art()->h / 2.0;
    run.input(rt::InputEvent::Type::press, bx, by);
    // One frame past the long-press limit, so the hold has already counted before the release
    // arrives.
    run.frames(obj_tool::kLongPress + 1);
    run.input(rt::InputEvent::Type::release, bx, by);
    run.frame();
  } else {
    // Emptied first, with a frame for the button to notice it: a tap on a tool that still has
    // pieces would select it instead of opening the shop.
    run.g.tools[size_t(tool)] = 0;
    run.frame();
    run.tap_on(button);
  }
  run.frames(20);  // the overlay fades in
  obj_shop* shop = run.world.first<obj_shop>();
  EXPECT_NE(shop, nullptr) << "tool " << tool;
  return shop;
}

// Looks up one of the shop's parts from the handle the shop keeps. Tests store the handle, not the
// entity.
rt::Entity* part(MenuRun& run, rt::Handle h) { return run.world.get(h); }

// Taps a part n times, looking the handle up anew for each tap since frames pass in between. Zero
// presses do nothing, which the case tables rely on.
void press_times(MenuRun& run, rt::Handle h, int n) {
  for (int i = 0; i < n; ++i) run.tap_on(part(run, h));
}

// Opens the shop on a tool, then applies plus, minus and arrow presses in that order. The amount
// survives a change of tool and is priced again: three jumps cost 3 * 2 = 6, and one step to
// dragons makes it 3 * 5 = 15.
TEST(ToolShop, PriceFollowsToolAndAmount) {
  struct Case {
    const char* what;
    int tool, plus, minus, steps;  // steps > 0 next, < 0 previous
    int want_tool, want_amount, want_price;
  };
  // The ends of both ranges are covered. Next from tool 8 wraps to tool 1 and previous from tool 1
  // to tool 8. The 100th plus leaves 99, so 99 * 2 = 198 or 99 * 5 = 495, and the minus case
  // presses twice more after reaching 0.
  const Case cases[] = {
      {"tool 3, plus twice", tool_shield, 2, 0, 0, tool_shield, 2, 4},
      {"tool 7 x3", tool_jump, 3, 0, 0, tool_jump, 3, 6},
      {"tool 7 x3, next: dragons", tool_jump, 3, 0, 1, tool_dragons, 3, 15},
      {"tool 7 x3, next twice: round to tool 1", tool_jump, 3, 0, 2, tool_wand, 3, 6},
      {"previous of tool 1 is dragons", tool_wand, 1, 0, -1, tool_dragons, 1, 5},
      {"plus stops at 99", tool_wrench, 100, 0, 0, tool_wrench, 99, 198},
      {"dragons at 99", tool_dragons, 100, 0, 0, tool_dragons, 99, 495},
      {"minus stops at 0", tool_ice, 1, 3, 0, tool_ice, 0, 0},
  };
  for (const Case& c : cases) {
    MenuRun run;
    // Ten coins do not limit the amount: the shop still counts up to 99 pieces, far beyond what
    // they pay for.
    play(run, 10);
    obj_shop* shop = open_on(run, c.tool);
    ASSERT_NE(shop, nullptr) << c.what;
    EXPECT_EQ(shop->tool_id, c.tool) << c.what;
    EXPECT_EQ(shop->amount, 0) << c.what;
    press_times(run, shop->var_plus, c.plus);
    press_times(run, shop->var_minus, c.minus);
    // With steps at 0 this picks the previous arrow but presses it zero times, so the tool stays.
    press_times(run, c.steps > 0 ? shop->var_next : shop->var_prev, std::abs(c.steps));
    EXPECT_EQ(shop->tool_id, c.want_tool) << c.what;
    EXPECT_EQ(shop->amount, c.want_amount) << c.what;
    EXPECT_EQ(shop->price, c.want_price) << c.what;
    // The shop's stored price must match the pricing function for its present tool and amount,
    // whatever presses led there.
    EXPECT_EQ(shop->price, update_toolshop_price(shop->tool_id, shop->amount)) << c.what;
  }
}

// Three pieces of each, so tool 4 gives 6 and dragons give 15. The numbers just outside the tools,
// 0 and 9, and -1 cost nothing.
TEST(ToolShop, UnitPrices) {
  const struct {
    int tool, unit;
  } cases[] = {{0, 0}, {1, 2}, {4, 2}, {7, 2}, {8, 5}, {9, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(update_toolshop_price(c.tool, 3), 3 * c.unit) << "tool " << c.tool;
}

TEST(ToolShop, BuysWithExactlyEnoughCoinsNotWithOneTooFew) {
  struct Case {
    const char* what;
    int tool, amount, coins;
    bool bought;
  };
  // Each price is tried at its exact sum and one coin below: two wrenches cost 4, two dragons 10.
  // Choosing nothing costs 0, which 0 coins would cover, so the amount itself has to block that
  // purchase.
  const Case cases[] = {
      {"2 wrenches for 4 coins", tool_wrench, 2, 4, true},
      {"2 wrenches, 3 coins", tool_wrench, 2, 3, false},
      {"2 dragons for 10 coins", tool_dragons, 2, 10, true},
      {"2 dragons, 9 coins", tool_dragons, 2, 9, false},
      {"nothing chosen, 0 coins", tool_box, 0, 0, false},
      {"one box, 0 coins", tool_box, 1, 0, false},
  };
  for (const Case& c : cases) {
    MenuRun run;
    play(run, c.coins);
    // No case buys the wand, so a changed selection can only come from the purchase.
    run.g.activetool = tool_wand;
    obj_shop* shop = open_on(run, c.tool);
    ASSERT_NE(shop, nullptr) << c.what;
    // open_on does not empty the dragons, so their purchase is measured as a difference from this
    // count.
    const int dragons_before = run.g.tools[tool_dragons];
    press_times(run, shop->var_plus, c.amount);
    rt::Entity* buy = part(run, shop->var_buybtn);
    // The button shows frame 0 when the purchase can go through and frame 2 when it cannot.
    EXPECT_EQ(buy->frame_index(), c.bought ? 0 : 2) << c.what << ": the buy button's face";
    const int step = run.g.gamestep;
    run.tap_on(buy);
    EXPECT_EQ(run.g.gamestep, step) << c.what << ": the level holds while the shop shows";
    // A refused purchase must change nothing: coins, pieces and selection stay, and the shop
    // remains open with the level paused.
    if (!c.bought) {
      EXPECT_EQ(run.g.status_coins, c.coins) << c.what;
      EXPECT_EQ(run.world.count<obj_shop>(), 1) << c.what << ": the shop stays";
      if (c.tool != tool_dragons) {
        EXPECT_EQ(run.g.tools[size_t(c.tool)], 0) << c.what;
      }
      EXPECT_EQ(run.g.tools[tool_dragons], dragons_before) << c.what;
      EXPECT_EQ(run.g.activetool, tool_wand) << c.what;
      EXPECT_TRUE(run.g.pause) << c.what;
      continue;
    }
    // Every successful case starts with exactly the price, so nothing is left over.
    EXPECT_EQ(run.g.status_coins, 0) << c.what;
    EXPECT_EQ(run.saved().coins, 0) << c.what << ": saved";
    if (c.tool != tool_dragons) {
      // The tool was emptied to open the shop, so its count is now just the amount bought.
      EXPECT_EQ(run.g.tools[size_t(c.tool)], c.amount) << c.what;
    }
    EXPECT_EQ(run.g.tools[tool_dragons], dragons_before + (c.tool == tool_dragons ? c.amount : 0)) << c.what;
    EXPECT_EQ(run.g.activetool, c.tool) << c.what << ": the bought tool is selected";
    EXPECT_EQ(run.world.count<obj_shop>(), 0) << c.what;
    EXPECT_EQ(run.world.count<obj_shop_buybtn>() + run.world.count<obj_shop_plus>(), 0) << c.what << ": parts gone";
    EXPECT_TRUE(run.g.pause) << c.what << ": until the overlay has faded";
    run.frames(10);
    EXPECT_FALSE(run.g.pause) << c.what;
    // The clock is read only after the pause has ended, then must advance by one step per frame.
    const int resumed = run.g.gamestep;
    run.frames(3);
    EXPECT_EQ(run.g.gamestep, resumed + 3) << c.what << ": the clock runs on";
  }
}

TEST(ToolShop, ClosesWithoutCostByButtonOrBackKey) {
  for (const bool by_key : {false, true}) {
    const char* what = by_key ? "back key" : "close button";
    MenuRun run;
    play(run, 10);
    run.g.activetool = tool_wand;
    obj_shop* shop = open_on(run, tool_pickaxe);
    ASSERT_NE(shop, nullptr) << what;
    // Two pickaxes cost 4 of the 10 coins, so a purchase would be possible. Coins still at 10
    // after closing show that nothing was bought by the way.
    press_times(run, shop->var_plus, 2);
    const int step = run.g.gamestep;
    if (by_key)
      run.back();
    else
      run.tap_on(part(run, shop->var_close));
    EXPECT_EQ(run.world.count<obj_shop>(), 0) << what;
    EXPECT_EQ(run.world.count<obj_pausemenu>(), 0) << what << ": the key does not open the pause menu too";
    EXPECT_EQ(run.g.status_coins, 10) << what;
    EXPECT_EQ(run.g.tools[tool_pickaxe], 0) << what;
    EXPECT_EQ(run.g.activetool, tool_wand) << what << ": the old selection stays";
    EXPECT_EQ(run.g.gamestep, step) << what;
    run.frames(10);
    EXPECT_FALSE(run.g.pause) << what;
    EXPECT_FALSE(level_overlay_open(run.world)) << what;
    // The bar opens it again, afresh.
    run.tap_on(tool_button(run, tool_pickaxe));
    ASSERT_EQ(run.world.count<obj_shop>(), 1) << what;
    // Two pieces were chosen before closing; the new shop starts at 0 again.
    EXPECT_EQ(run.world.first<obj_shop>()->amount, 0) << what;
  }
}


// What each press sounds like, and a sound of the level held while the shop
// shows and going on after.
TEST(ToolShop, SoundsByRoleAndTheLevelsSoundsHeld) {
  enum class Act { plus, minus, next, prev, buy, close, back_key };
  struct Case {
    const char* what;
    Act act;
    Snd sound;  // none: no sound of its own
  };
  const Case cases[] = {
      {"plus", Act::plus, Snd::stepper},          {"minus", Act::minus, Snd::stepper},
      {"next", Act::next, Snd::arrow_click},      {"previous", Act::prev, Snd::arrow_click},
      {"buy", Act::buy, Snd::purchase},           {"close button", Act::close, Snd::button_click},
      {"back key", Act::back_key, Snd::none},
  };
  for (const Case& c : cases) {
    MenuRun run;
    play(run, 10);
    // A looping level sound, started before the shop opens, gives the pause something to hold.
    SoundHandle loop = play_sound(run.world, Snd::floor_slow_loop, 1);
    auto& audio = run.screen->audio();
    audio.take_ops();
    obj_shop* shop = open_on(run, tool_wand);
    ASSERT_NE(shop, nullptr) << c.what;
    // Counts the recorded operations of one kind; Snd::none matches any sound. Each call takes the
    // operations out of the recorder, so a second call sees only what came later.
    auto count = [&](rt::AudioOp::Kind kind, Snd role) {
      int n = 0;
      for (const rt::AudioOp& op : audio.take_ops())
        if (op.kind == kind && (role == Snd::none || audio.sound_name(op.sound) == sound_role(role)->name)) ++n;
      return n;
    };
    // Counted right after opening, this is the number of sounds the shop put on hold, to be
    // compared with those resumed at the end.
    const int held = count(rt::AudioOp::Kind::pause, Snd::none);
    EXPECT_GE(held, 1) << c.what << ": the level's loop holds";
    // Minus needs an amount above 0 to lower and buy needs a piece to pay for. The operations of
    // this extra plus are then dropped, or its stepper sound would be counted for the minus case.
    if (c.act == Act::minus || c.act == Act::buy) press_times(run, shop->var_plus, 1);
    audio.take_ops();
    switch (c.act) {
      case Act::plus: run.tap_on(part(run, shop->var_plus)); break;
      case Act::minus: run.tap_on(part(run, shop->var_minus)); break;
      case Act::next: run.tap_on(part(run, shop->var_next)); break;
      case Act::prev: run.tap_on(part(run, shop->var_prev)); break;
      case Act::buy: run.tap_on(part(run, shop->var_buybtn)); break;
      case Act::close: run.tap_on(part(run, shop->var_close)); break;
      case Act::back_key: run.back(); break;
    }
    // Taken once into a vector, since both the plays and the resumes have to be counted from the
    // same batch.
    const std::vector<rt::AudioOp> ops = audio.take_ops();
    int played = 0, any_played = 0, resumed = 0;
    for (const rt::AudioOp& op : ops) {
      if (op.kind == rt::AudioOp::Kind::play) {
        ++any_played;
        if (c.sound != Snd::none && audio.sound_name(op.sound) == sound_role(c.sound)->name) ++played;
      }
      if (op.kind == rt::AudioOp::Kind::resume) ++resumed;
    }
    if (c.sound == Snd::none)
      EXPECT_EQ(any_played, 0) << c.what;
    else
      EXPECT_EQ(played, 1) << c.what;
    const bool closes = c.act == Act::buy || c.act == Act::close || c.act == Act::back_key;
    // Plus, minus and the arrows leave the shop open and resume nothing; the three ways out resume
    // as many sounds as were held.
    EXPECT_EQ(resumed, closes ? held : 0) << c.what << ": what was held goes on when the shop closes";
    loop = stop_sound(run.world, loop);
  }
}

}  // namespace
}  // namespace cm
