// Coin packs: a tapped offer by the store's status, every answer of the
// store, the coins credited with their payment notice, and a purchase begun
// in the shop that ends on another screen.
#include "store/iap.h"

#include <gtest/gtest.h>

#include "core/text_keys.h"
#include "menu/game_shop.h"
#include "menu/menu_harness.h"

namespace cm {
namespace {

using rt::PurchaseStatus;
using rt::StoreStatus;
using test::MenuRun;

// The game on the shop's screen, the store scripted.
struct ShopRun : MenuRun {
  // The store's status is scripted before the shop opens, because opening is when the shop meets
  // it: a store found unavailable there gets activated and the price table rebuilt. The frame
  // afterwards runs the shop once, so a test may look up and tap offers straight after
  // construction.
  explicit ShopRun(rt::PlatformKind platform = rt::PlatformKind::desktop, StoreStatus s = StoreStatus::available)
      : MenuRun(display(platform)) {
    store().set_status(s);
    world.goto_screen(rm_igshop);
    frame();
  }
  // It is static because it runs inside the base class's initialiser, before this object exists.
  // The region set here comes back as the "land" field of the payment notice, so changing it
  // breaks the notice's expected fields.
  static rt::DisplayInfo display(rt::PlatformKind k) {
    rt::DisplayInfo d;
    d.platform = k;
    d.region = "DE";
    return d;
  }
  rt::ScriptedStore& store() { return screen->store(); }
  // Offers are found by var_index, which counts from 1: row 1 sells 55 coins, row 2 sells 100 and
  // row 3 sells 220. A row without an offer gives nullptr, and the callers use the result
  // unchecked, so they must be on the shop's screen and name a row that exists.
  obj_igshop_buycoins_offer* offer(int row) {
    for (auto* o : world.all<obj_igshop_buycoins_offer>())
      if (o->var_index == row) return o;
    return nullptr;
  }
  void tap_offer(int row) { tap_on(offer(row)); }
  // The calls are copied in the order they were made and reach back to the start of the run.
  // Counts therefore add up: a second activation shows as a size of 2, with the new one at index
  // 1.
  std::vector<rt::StoreCall> calls(rt::StoreCall::Kind k) {
    std::vector<rt::StoreCall> out;
    for (const rt::StoreCall& c : store().calls())
      if (c.kind == k) out.push_back(c);
    return out;
  }
  // The null message is handled here, so a test can compare the text without first asking whether
  // a message shows.
  std::string message() const { return world.message() ? world.message()->text : ""; }
  const std::vector<rt::PaymentNoticeCall>& notices() { return world.recording_payment_notice().calls(); }
};

std::string en(const MenuRun& run, int key) { return run.g.text(key); }

// The darkest grey in the middle of an offer's price text, as drawn.
int darkest_price_pixel(ShopRun& run, int row) {
  run.frame(true);
  const obj_igshop_buycoins_offer* o = run.offer(row);
  // The search starts at white and keeps the lowest mean of red, green and blue over 61 by 15
  // pixels, both ends included. Dark text on a lighter ground decides the result, however few
  // pixels its strokes cover. A default price must stay above 90 and a price from the store below
  // 30.
  int darkest = 255;
  for (int y = int(o->y()) + 17; y <= int(o->y()) + 31; ++y)
    for (int x = int(o->x()) + 10; x <= int(o->x()) + 70; ++x) {
      const rt::Color c = run.screen->pixel(x, y);
      darkest = std::min(darkest, (int(c.r) + int(c.g) + int(c.b)) / 3);
    }
  return darkest;
}

TEST(CoinPacks, ATappedOfferAsksTheStoreOrSaysWhyNot) {
  struct Case {
    StoreStatus status;
    int before, after;  // the message's keys around the store's name; -1 none
  } cases[] = {
      {StoreStatus::available, -1, -1},
      {StoreStatus::not_initialised, txt::store_error_connection_to, txt::store_not_initialized},
      {StoreStatus::unavailable, txt::store_error, txt::store_not_available},
      {StoreStatus::loading, txt::store_error_connection_to, txt::store_is_being_activated_at},
      {StoreStatus::processing, txt::store_error_connection_to, txt::store_is_busy_at_the},
      {StoreStatus::restoring, txt::store_unknown_error_with_connection, -1},
  };
  // Six statuses on three platforms make 18 runs. Each builds its own ShopRun, so no message or
  // processing flag carries over from one case to the next.
  for (const Case& c : cases)
    for (rt::PlatformKind platform : {rt::PlatformKind::ios, rt::PlatformKind::android, rt::PlatformKind::desktop}) {
      SCOPED_TRACE(std::string(rt::store_status_name(c.status)) + " on " + rt::platform_name(platform));
      ShopRun run(platform, c.status);
      run.tap_offer(2);
      const auto purchases = run.calls(rt::StoreCall::Kind::purchase);
      // This is the one status that starts a purchase. The case ends here with continue, since the
      // checks below are all about refusals and would fail for it.
      if (c.status == StoreStatus::available) {
        ASSERT_EQ(purchases.size(), 1u);
        EXPECT_EQ(purchases[0].product, "cindermoor100");
        EXPECT_EQ(purchases[0].extra, "");
        EXPECT_EQ(run.g.iap_processing, 1);
        EXPECT_EQ(run.message(), "");
        continue;
      }
      EXPECT_TRUE(purchases.empty()) << "no purchase starts";
      EXPECT_EQ(run.g.iap_processing, 0) << "and processing is not entered";
      // The store's name stands between the two texts and depends on the platform. For an
      // unavailable store on the desktop the message is store_error, then "Store", then
      // store_not_available; iOS has "App Store" in the middle. An after of -1, as for restoring,
      // leaves the last part out.
      const std::string store = platform == rt::PlatformKind::ios ? "App Store" : "Store";
      const std::string want = en(run, c.before) + store + (c.after < 0 ? "" : en(run, c.after));
      if (platform == rt::PlatformKind::android)
        EXPECT_FALSE(run.world.message_showing()) << "Android shows no store message";
      else
        EXPECT_EQ(run.message(), want);
    }
}

TEST(CoinPacks, ThePurchaseEventEndsByItsStatus) {
  struct Case {
    PurchaseStatus status;
    bool consumes, failure_message;
  } cases[] = {
      {PurchaseStatus::purchased, true, false},  {PurchaseStatus::failed, false, true},
      {PurchaseStatus::cancelled, false, false}, {PurchaseStatus::refunded, false, false},
      {PurchaseStatus::available, false, false},
  };
  for (const Case& c : cases)
    for (rt::PlatformKind platform : {rt::PlatformKind::ios, rt::PlatformKind::android}) {
      SCOPED_TRACE(std::string(rt::purchase_status_name(c.status)) + " on " + rt::platform_name(platform));
      ShopRun run(platform);
      const int coins = run.g.status_coins;
      run.tap_offer(3);
      ASSERT_EQ(run.g.iap_processing, 1);
      // The store's answer is scripted after the tap and handled in the next frame, so the checks
      // before that frame still see the purchase pending.
      run.store().script_purchase(0, c.status, "cindermoor220");
      run.frame();
      const auto consumed = run.calls(rt::StoreCall::Kind::consume);
      ASSERT_EQ(consumed.size(), c.consumes ? 1u : 0u);
      if (c.consumes) {
        EXPECT_EQ(consumed[0].product, "cindermoor220");
      }
      // A bought pack must still be consumed, so processing stays at 1 after this event and the
      // consumption's answer clears it. The other four statuses ask for no consumption and have to
      // clear it here, or the purchase would stay pending for good.
      EXPECT_EQ(run.g.iap_processing, c.consumes ? 1 : 0) << "processing lasts until the consumption answers";
      EXPECT_EQ(run.g.status_coins, coins) << "no coins before the consumption";
      // Only a failed purchase on iOS gives a message here. Cancelled, refunded and available end
      // silently on both platforms, and Android stays silent even on failure.
      const bool shown = c.failure_message && platform != rt::PlatformKind::android;
      EXPECT_EQ(run.message(),
                shown ? en(run, txt::store_error) + "App Store" + en(run, txt::store_not_available) : "");
      EXPECT_TRUE(run.notices().empty());
    }
}

TEST(CoinPacks, AConsumedPackIsCreditedSavedAndNoticedOnce) {
  struct Case {
    std::string product;
    bool consumed;
    int coins_added;
  } cases[] = {
      {"cindermoor55", true, 55},   {"cindermoor100", true, 100},
      {"cindermoor220", true, 220}, {"cindermoor220", false, 0},  // not consumed: nothing
      {"cindermoor999", true, 0},                                 // not one of ours
  };
  for (const Case& c : cases)
    for (rt::PlatformKind platform : {rt::PlatformKind::ios, rt::PlatformKind::desktop}) {
      SCOPED_TRACE(c.product + (c.consumed ? " consumed" : " not consumed"));
      ShopRun run(platform);
      // A known balance makes the sums exact: the 220 pack has to end at 227, and a pack that was
      // not consumed has to leave 7.
      run.g.status_coins = 7;
      run.tap_offer(1);
      // The consumption is scripted without a purchase answer before it. Row 1 is tapped in each
      // case while the event names its own product, so the credit has to follow the event and not
      // the tapped offer.
      run.store().script_consumption(c.product, c.consumed);
      run.frame();
      EXPECT_EQ(run.g.iap_processing, 0) << "in every case";
      EXPECT_EQ(run.g.status_coins, 7 + c.coins_added);
      // An unknown product and a failed consumption both end the processing, but neither may add
      // coins or send a notice.
      if (c.coins_added == 0) {
        EXPECT_TRUE(run.notices().empty());
        continue;
      }
      EXPECT_EQ(run.saved().coins, 7 + c.coins_added) << "saved at once";
      ASSERT_EQ(run.notices().size(), 1u);
      // The fields are compared in order as well as by value. Only "payart" changes with the
      // platform and "packid" with the product; "land" is the region given to the display.
      const rt::QueryFields want = {{"user", "1"},
                                    {"game", "71"},
                                    {"land", "DE"},
                                    {"server", "1"},
                                    {"payart", platform == rt::PlatformKind::ios ? "64" : "71"},
                                    {"packid", c.product}};
      EXPECT_EQ(run.notices()[0].fields, want);
      // Each run sends a single notice from a fresh start, so its identifier is 1.
      EXPECT_EQ(run.g.payment_tracking_request, 1u) << "the notice's identifier is kept";
    }
}

TEST(CoinPacks, ProductDetailsChangeTheirOwnPackOnly) {
  ShopRun run;
  EXPECT_GT(darkest_price_pixel(run, 1), 90) << "the default price is grey";
  // This copy of the whole table is what rows 2 and 3 are compared with after the event, so a
  // change to any compared field of theirs is caught.
  const auto before = run.g.iap_config;
  // The store counts products from 0 and the table counts packs from 1, so index 0 changes
  // iap_config[1]. Index 7 would be pack 8, which the table lacks.
  run.store().script_product(0, "4,99 €");
  run.store().script_product(7, "1,00 €");  // no such pack: ignored
  run.frame();
  EXPECT_EQ(run.g.iap_config[1].price, "4,99 €");
  EXPECT_EQ(run.g.iap_config[1].price_from_store, 1);
  for (int row = 2; row <= 3; ++row) EXPECT_EQ(run.g.iap_config[size_t(row)], before[size_t(row)]) << row;
  EXPECT_TRUE(run.offer(1)->price_from_store()) << "shown in black";
  EXPECT_FALSE(run.offer(2)->price_from_store()) << "still the grey default";
  EXPECT_EQ(run.offer(1)->price_text(), "4,99 €");
  EXPECT_LT(darkest_price_pixel(run, 1), 30) << "the store's price is black";
  EXPECT_GT(darkest_price_pixel(run, 2), 90);

  // Reopening the shop with the store available keeps the store's price;
  // a store that became unavailable builds the table anew.
  run.world.goto_screen(rm_igshop);
  run.frame();
  EXPECT_EQ(run.g.iap_config[1].price, "4,99 €");
  EXPECT_EQ(run.calls(rt::StoreCall::Kind::activate).size(), 1u) << "only the start-up's activation";
  // The status has to change before the screen is entered again, because the shop decides on
  // opening whether to keep the table or rebuild it. The rebuild restores the default 5,49 € and
  // clears price_from_store, and a second activation goes out.
  run.store().set_status(StoreStatus::unavailable);
  run.world.goto_screen(rm_igshop);
  run.frame();
  EXPECT_EQ(run.g.iap_config[1].price, "5,49 €");
  EXPECT_EQ(run.g.iap_config[1].price_from_store, 0);
  const auto activations = run.calls(rt::StoreCall::Kind::activate);
  ASSERT_EQ(activations.size(), 2u);
  // The order matters: the position in this list is the index by which the store later answers
  // with product details.
  EXPECT_EQ(activations[1].products, (std::vector<std::string>{"cindermoor55", "cindermoor100", "cindermoor220"}));
}

TEST(CoinPacks, APurchaseBegunInTheShopEndsOnTheScreenShownThen) {
  for (const std::string& screen : {rm_menu, rm_gamestart, rm_tutorial}) {
    SCOPED_TRACE(screen);
    ShopRun run;
    const int coins = run.g.status_coins;
    run.tap_offer(3);
    ASSERT_EQ(run.g.iap_processing, 1);
    // The menu is reached with the back action, as a player would leave the shop, and the other
    // two screens by a direct jump. In each case the shop is gone before the purchase is answered.
    if (screen == rm_menu)
      run.back();
    else
      run.world.goto_screen(screen);
    run.frame();
    ASSERT_EQ(run.world.screen(), screen);
    // Both answers arrive on the new screen, each with a frame of its own. The consumption is
    // asked for while the purchase is handled, so its answer comes second.
    run.store().script_purchase(0, PurchaseStatus::purchased, "cindermoor220");
    run.frame();
    run.store().script_consumption("cindermoor220", true);
    run.frame();
    EXPECT_EQ(run.g.status_coins, coins + 220);
    EXPECT_EQ(run.g.iap_processing, 0);
    ASSERT_EQ(run.notices().size(), 1u);
    // The product is the last field of the notice, so back() depends on the field order staying as
    // it is.
    EXPECT_EQ(run.notices()[0].fields.back().second, "cindermoor220");
  }
}

TEST(CoinPacks, TheSandboxStoreSellsAPackThroughItsDialog) {
  test::MenuRun run;
  rt::TestStore sandbox(run.world);
  // The sandbox has to be in place before the shop opens, because opening the shop activates it.
  run.world.set_store(&sandbox);
  run.world.goto_screen(rm_igshop);
  run.frame();
  EXPECT_EQ(sandbox.status(), rt::StoreStatus::loading) << "the shop activated it";
  run.frames(rt::TestStore::kLoadingFrames + 1);
  // price_of counts from 0, so the third pack, iap_config[3], has the price at index 2.
  EXPECT_EQ(run.g.iap_config[3].price, rt::TestStore::price_of(2));
  EXPECT_EQ(run.g.iap_config[3].price_from_store, 1);
  const int coins = run.g.status_coins;
  obj_igshop_buycoins_offer* third = nullptr;
  for (auto* o : run.world.all<obj_igshop_buycoins_offer>())
    if (o->var_index == 3) third = o;
  run.tap_on(third);
  ASSERT_TRUE(run.world.message_showing());
  EXPECT_EQ(run.world.message()->second_button, "Buy");
  // The Buy button is aimed at 120 units right of and 70 below the room's middle. The room's
  // horizontal offset is divided by U to bring it to the same units before it is taken off.
  const double bx = run.world.room_w() / 2 + 120 - run.g.room_xoffset / run.g.U, by = run.world.room_h() / 2 + 70;
  run.tap(bx, by);
  // The wait covers two answers in a row, the purchase's and then the consumption's, with two
  // frames to spare.
  run.frames(2 * rt::TestStore::kAnswerFrames + 2);
  EXPECT_EQ(run.g.status_coins, coins + 220);
  EXPECT_EQ(run.g.iap_processing, 0);
  // The sandbox was declared after the run and is destroyed first, so the world has to let go of
  // it here or it would be left with a dangling pointer.
  run.world.set_store(nullptr);
}

}  // namespace
}  // namespace cm
