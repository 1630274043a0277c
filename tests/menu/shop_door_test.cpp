// The shop's place: reached from the map's dialogs, always with a way back.
#include "menu/shop_door.h"

#include <gtest/gtest.h>

#include "menu/menu_harness.h"

namespace cm {
namespace {

using test::MenuRun;

TEST(ShopDoor, BackButtonAndBackKeyReturnToTheMapAndLivesKeepComingBack) {
  for (bool by_key : {false, true}) {
    MenuRun run;
    run.g.lives = 0;
    run.g.status_gotlastlive = run.now - 1000;
    run.open(1);
    ASSERT_EQ(run.world.screen(), rm_igshop);
    run.now += 800;
    run.frame();
    EXPECT_EQ(run.g.lives, 1) << "the lives counter runs here too";
    if (by_key)
      run.back();
    else
      run.tap_on(run.world.first<obj_igshop_back>());
    EXPECT_EQ(run.world.screen(), rm_menu) << (by_key ? "back key" : "back button");
  }
}

}  // namespace
}  // namespace cm
