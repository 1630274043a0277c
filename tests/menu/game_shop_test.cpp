// The game shop: lives for coins with the steppers, the coin offers while a
// purchase runs, and the ways back to the map.
#include "menu/game_shop.h"

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "menu/map_parts.h"
#include "menu/menu_harness.h"

namespace cm {
namespace {

using test::MenuRun;

// Plays the shop in-process: a run starts with chosen lives and coins, enters the shop room, and
// taps the same parts a player would. Results are read from the shared game state, the offer
// panel, the saved data, and the logs of sounds and store calls. Taps and clock changes may need a
// further frame before the parts show their effect, so the tests step frames between acting and
// checking. The last test uses the plain menu run instead, because it needs to choose the display.
struct Shop : MenuRun {
  // Lives and coins are set before the room is entered, because the panel's first offer is worked
  // out from the lives.
  Shop(int lives, int coins) {
    g.lives = lives;
    g.status_coins = coins;
    world.goto_screen(rm_igshop);
    frame();
  }
  // Looked up on each call rather than stored, so the fixture keeps no pointer to an entity that
  // may be gone once the room changes.
  obj_igshop_buylive* panel() { return world.first<obj_igshop_buylive>(); }
  obj_igshop_buylive_buybtn* buy_button() { return world.first<obj_igshop_buylive_buybtn>(); }
  void minus() { tap_on(world.first<obj_igshop_buylive_minusbtn>()); }
  void plus() { tap_on(world.first<obj_igshop_buylive_plusbtn>()); }
  void buy() { tap_on(buy_button()); }
  // Counts over the whole sound log, including plays from before the action under test, so callers
  // compare the count before and after.
  int plays(Snd s) {
    int n = 0;
    for (const rt::AudioOp& op : screen->audio().ops())
      if (op.kind == rt::AudioOp::Kind::play && screen->audio().sound_name(op.sound) == sound_role(s)->name) ++n;
    return n;
  }
};

TEST(GameShop, LivesForCoinsWithTheSteppers) {
  struct Case {
    int lives, coins;
    int minus, plus;  // stepper taps before buying
    // The offer after the stepper taps and before buying, at three coins a life.
    int amount, price;
    bool enabled;
    // For a disabled button these equal the starting values, since the tap must change nothing.
    int lives_after, coins_after;
  } cases[] = {
      {2, 20, 0, 0, 3, 9, true, 5, 11},   // the whole offer
      {2, 9, 0, 0, 3, 9, true, 5, 0},     // exactly enough coins
      {2, 8, 0, 0, 3, 9, false, 2, 8},    // one coin short: the button stays disabled
      {2, 5, 2, 0, 1, 3, true, 3, 2},     // two fewer: one life for three coins
      {2, 5, 5, 0, 0, 0, false, 2, 5},    // minus stops at 0
      {2, 20, 1, 3, 3, 9, true, 5, 11},   // plus stops at 5 - lives
      {5, 20, 0, 1, 0, 0, false, 5, 20},  // full: nothing to buy
      {0, 0, 0, 0, 5, 15, false, 0, 0},
  };
  // Traced for 2 lives, 20 coins, one minus and three plus: the offer starts at 3, drops to 2,
  // returns to 3 and stays there. Buying costs 9, which leaves 5 lives and 11 coins.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lives) + " lives, " + std::to_string(c.coins) + " coins, minus " +
                 std::to_string(c.minus) + ", plus " + std::to_string(c.plus));
    Shop run(c.lives, c.coins);
    ASSERT_NE(run.panel(), nullptr);
    EXPECT_EQ(run.panel()->var_amount, kMaxLives - c.lives) << "the offer starts at what is missing";
    for (int i = 0; i < c.minus; ++i) run.minus();
    for (int i = 0; i < c.plus; ++i) run.plus();
    EXPECT_EQ(run.panel()->var_amount, c.amount);
    EXPECT_EQ(run.panel()->var_price, c.price);
    // The button takes its state from the offer in a frame, so one must pass before the flag is
    // read.
    run.frame();
    EXPECT_EQ(run.buy_button()->var_disabled, c.enabled ? 0 : 1);
    const int purchases = run.plays(Snd::purchase);
    // Tapped in the disabled cases too, to show that neither lives, coins nor the purchase sound
    // react.
    run.buy();
    EXPECT_EQ(run.g.lives, c.lives_after);
    EXPECT_EQ(run.g.status_coins, c.coins_after);
    EXPECT_EQ(run.plays(Snd::purchase) - purchases, c.enabled ? 1 : 0);
    if (!c.enabled) continue;
    EXPECT_EQ(run.saved().lives, c.lives_after) << "saved at once";
    EXPECT_EQ(run.saved().coins, c.coins_after);
    EXPECT_EQ(run.panel()->var_amount, 0);
    EXPECT_EQ(run.panel()->var_price, 0);
    run.frame();
    EXPECT_EQ(run.buy_button()->var_disabled, 1) << "nothing left to buy";
    // The reminder follows the lives: none pending at five.
    const auto pending = run.notes().find_pending();
    // Buying up to five lives must leave no reminder, while the case that ends at 3 lives must
    // still have one.
    EXPECT_EQ(pending.has_value(), c.lives_after < kMaxLives);
  }
}

TEST(GameShop, ALifeComingBackWhileTheShopShowsShrinksTheOffer) {
  Shop run(3, 30);
  run.g.status_gotlastlive = run.now - 1000;
  ASSERT_EQ(run.panel()->var_amount, 2);
  // The stored time now lies 1000 + 800 = 1800 back, enough for exactly one life.
  run.now += 800;  // the next life is due
  run.frames(2);
  EXPECT_EQ(run.g.lives, 4) << "the lives counter credits it";
  EXPECT_EQ(run.panel()->var_amount, 1);
  EXPECT_EQ(run.panel()->var_price, 3);
  run.plus();
  EXPECT_EQ(run.panel()->var_amount, 1) << "never above five";
  run.buy();
  EXPECT_EQ(run.g.lives, kMaxLives);
  // Only the one life still missing was paid for: 30 - 3 = 27.
  EXPECT_EQ(run.g.status_coins, 27);
}

TEST(GameShop, WhileAPurchaseRunsTheOffersMakeWayForTheTurningClock) {
  Shop run(5, 10);
  run.screen->store().set_status(rt::StoreStatus::available);
  auto* clock = run.world.first<obj_igshop_clock>();
  ASSERT_NE(clock, nullptr);
  EXPECT_FALSE(clock->shown());
  run.frames(5);
  EXPECT_EQ(clock->var_long, 0) << "the hands wait while the clock is hidden";
  EXPECT_EQ(clock->var_short, -90);
  auto offers = run.world.all<obj_igshop_buycoins_offer>();
  ASSERT_EQ(offers.size(), 3u);
  // The test never completes this purchase, so the processing flag stays set through the remaining
  // checks.
  run.tap_on(offers[0]);
  ASSERT_EQ(run.g.iap_processing, 1);
  EXPECT_TRUE(clock->shown());
  // The angles are taken after the tap, so that any turning during the tap itself does not count
  // towards the three frames.
  const double long0 = clock->var_long, short0 = clock->var_short;
  run.frames(3);
  EXPECT_DOUBLE_EQ(clock->var_long, long0 - 60) << "20 degrees a frame, clockwise";
  EXPECT_NEAR(clock->var_short, short0 - 1, 1e-9) << "a third of a degree a frame";
  // A tap where an offer was starts nothing more.
  run.tap_on(offers[1]);
  size_t purchases = 0;
  // The log can hold other kinds of store calls as well, so only purchases are added up.
  for (const rt::StoreCall& c : run.screen->store().calls()) purchases += c.kind == rt::StoreCall::Kind::purchase;
  EXPECT_EQ(purchases, 1u);
  // The back button still leads to the map.
  run.tap_on(run.world.first<obj_igshop_backbtn>());
  EXPECT_EQ(run.world.screen(), rm_menu);
  EXPECT_EQ(run.g.iap_processing, 1) << "the purchase runs on";
}

TEST(GameShop, TheBackButtonAndTheBackKeyLeadToTheMapWithTheMenuMusic) {
  // Each way out gets a fresh shop, because the first one ends on the map.
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "back key" : "back button");
    Shop run(2, 10);
    EXPECT_EQ(run.g.current_music.track, Snd::menu_music);
    if (by_key)
      run.back();
    else
      run.tap_on(run.world.first<obj_igshop_backbtn>());
    run.frame();
    EXPECT_EQ(run.world.screen(), rm_menu);
  }
}

TEST(GameShop, EveryPartStandsOnTheScreenOnEveryDisplay) {
  struct Size {
    int w, h;
  };
  for (const Size s : {Size{1024, 768}, Size{2048, 1536}, Size{2436, 1125}}) {
    rt::DisplayInfo d;
    d.width = s.w;
    d.height = s.h;
    d.platform = s.w > 1024 ? rt::PlatformKind::ios : rt::PlatformKind::desktop;
    SCOPED_TRACE(std::to_string(d.width) + "x" + std::to_string(d.height));
    MenuRun run(d);
    run.world.goto_screen(rm_igshop);
    run.frame(true);
    // The left edge of the 1024 wide play field in its own units. On a wide display the parts must
    // stay within this field, not merely on the screen.
    const double left = run.g.room_xoffset / run.g.U;
    for (rt::Entity* e : run.world.all()) {
      // The background and the beam cover the whole screen.
      if (!e->art() || e->kind_name() == obj_menu_bg::kName || e->kind_name() == obj_menu_frame::kName) continue;
      const rt::Art* a = e->art();
      const double x0 = e->x() - a->ox, y0 = e->y() - a->oy;
      // One unit of slack on every side allows for rounding.
      EXPECT_GE(x0, left - 1) << run.world.kinds().name(e->kind());
      EXPECT_LE(x0 + a->w, left + 1024 + 1) << run.world.kinds().name(e->kind());
      EXPECT_GE(y0, -1);
      EXPECT_LE(y0 + a->h, 768 + 1);
    }
  }
}

}  // namespace
}  // namespace cm
