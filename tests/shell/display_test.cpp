// Display sizing for every kind of device.
#include "shell/display.h"

#include <gtest/gtest.h>

namespace cm {
namespace {

TEST(DisplaySizing, DensityScreenSizeAndOffset) {
  using P = rt::PlatformKind;
  struct Case {
    int w, h;
    P platform;
    bool retina;
    int screen_w, screen_h, offset;
  };
  const Case cases[] = {
      {1024, 768, P::desktop, false, 1024, 768, 0},
      {1920, 1080, P::desktop, false, 1024, 768, 0},  // capped to the window
      {3840, 2160, P::desktop, false, 1024, 768, 0},
      {800, 600, P::desktop, false, 1024, 768, 0},      // smaller window, 4:3 screen
      {2048, 1536, P::ios, true, 2048, 1536, 0},        // twice 1024 x 768
      {1331, 998, P::android, false, 1024, 768, 0},     // just below high density
      {1332, 768, P::android, true, 2664, 1536, 308},   // wide enough for it
      {1000, 999, P::android, true, 1538, 1536, -255},  // tall enough for it; narrower than 4:3
      {2436, 1125, P::ios, true, 3326, 1536, 639},      // a wide phone
      {1280, 800, P::android, false, 1229, 768, 103},   // 16:10 rounded up
      {768, 1024, P::ios, true, 1152, 1536, -448},      // portrait: cut at both sides
  };
  for (const Case& c : cases) {
    const DisplaySetup s = size_display(rt::DisplayInfo{c.w, c.h, c.platform, "en", ""});
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(s.retina, c.retina);
    EXPECT_EQ(s.U, c.retina ? 2 : 1);
    EXPECT_EQ(s.suffix, c.retina ? "" : "_nR");
    EXPECT_EQ(s.screen_w, c.screen_w);
    EXPECT_EQ(s.screen_h, c.screen_h);
    EXPECT_EQ(s.room_xoffset, c.offset);
  }
}

}  // namespace
}  // namespace cm
