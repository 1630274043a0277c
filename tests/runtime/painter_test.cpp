// Golden pixels of the drawing primitives on the headless back end: where an
// art lands when mirrored, rotated, stretched or drawn as a flat shadow, and
// that the display scale multiplies every position.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/headless/headless.h"
#include "runtime/sdl/sdl_art.h"
#include "runtime/world.h"

namespace rt {
namespace {

// Draws through a test entity on a headless screen and reads single pixels back, with each test
// run at scale 1 and at scale 2. A test hands a paint function to draw_and_read, which installs it
// on the canvas, draws a frame and returns one pixel. Positions stay in units while painting and
// are multiplied by U only when reading, so a check passes only if the painter applied the same
// scale. The text tests go on reading pixels of the frame drawn last, so they need a draw_and_read
// call first.
struct Canvas : Entity {
  static constexpr const char* kName = "test_canvas";
  std::function<void(Painter&)> paint;
  void on_draw(Painter& p) override {
    if (paint) paint(p);
  }
};

class PainterTest : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    w.kinds().add<Canvas>();
    std::string error;
    ASSERT_TRUE(w.arts().load_manifest(std::string(CINDERMOOR_TEST_ASSETS) + "/art", sdl_alpha_reader(), &error))
        << error;
    U = GetParam();
    w.add_screen("s", nullptr);
    // The size is in pixels, 2048 x 1536 at scale 2, so 1024 x 768 units fill the screen at either
    // scale.
    w.set_screen_size("s", int(1024 * U), int(768 * U));
    w.goto_screen("s");
    screen = std::make_unique<HeadlessScreen>(w);
    ASSERT_TRUE(screen->ok());
    w.set_scale(U);
    // The art of the density the scale asks for, as the game looks it up.
    button = w.arts().find(U == 2 ? "spr_quit_confirm_yes" : "spr_quit_confirm_yes_nR");
    ASSERT_NE(button, nullptr);
    w.settle();
  }
  // Draws one frame with `paint` and returns the colour at unit (x, y).
  Color draw_and_read(const std::function<void(Painter&)>& paint, double x, double y) {
    // The canvas is created once and then reused, so a second call within a test replaces the
    // earlier paint function instead of adding another drawing on top.
    auto* c = w.first<Canvas>();
    if (!c) c = w.create<Canvas>(0, 0);
    c->paint = paint;
    screen->frame(true);
    return screen->pixel(int(x * U), int(y * U));
  }
  bool lit(double x, double y, const std::function<void(Painter&)>& paint) {
    const Color k = draw_and_read(paint, x, y);
    // Unpainted screen is black, so a channel sum above 60 means that something was drawn there;
    // very dark pixels count as unlit.
    return k.r + k.g + k.b > 60;
  }

  World w;
  std::unique_ptr<HeadlessScreen> screen;
  const Art* button = nullptr;
  double U = 1;
};

TEST_P(PainterTest, ArtLandsWhereItsTransformPutsIt) {
  // The Quit button: 240 x 86, origin at its top left.
  const auto at = [&](double xs, double angle) {
    // The two parameters are captured by value because they are gone once the outer lambda
    // returns, while the painter runs later.
    return [&, xs, angle](Painter& p) {
      ArtDraw d;
      d.xscale = xs;
      d.angle = angle;
      p.draw_art(button, 0, 300, 300, d);
    };
  };
  // From (300, 300) the art covers x 300 to 540 and y 300 to 386, so (420, 343) is its middle.
  // Mirrored about its origin it covers x 60 to 300, with its middle at 180.
  EXPECT_TRUE(lit(420, 343, at(1, 0)));
  EXPECT_FALSE(lit(180, 343, at(1, 0)));
  EXPECT_TRUE(lit(180, 343, at(-1, 0))) << "mirrored: extends left of the origin";
  EXPECT_FALSE(lit(420, 343, at(-1, 0)));
  // The turn carries the art's middle, 120 right and 43 down from the origin, to 43 right and 120
  // up, which is (343, 180).
  EXPECT_TRUE(lit(343, 180, at(1, 90))) << "turned counter-clockwise: stands up from the origin";
  EXPECT_FALSE(lit(420, 343, at(1, 90)));
}

TEST_P(PainterTest, FlatShadowTintAndStretch) {
  const Color flat = draw_and_read(
      [&](Painter& p) {
        ArtDraw d;
        d.flat = true;
        d.tint = Color{200, 30, 40};
        p.draw_art(button, 0, 300, 300, d);
      },
      420, 343);
  EXPECT_EQ(flat, (Color{200, 30, 40})) << "a silhouette is the flat colour, whatever the art's own";

  const Color stretched = draw_and_read(
      [&](Painter& p) {
        ArtDraw d;
        d.opaque = true;
        d.flat = true;
        d.tint = Color{10, 200, 90};
        // The art is 240 x 86 by nature, so only real stretching over the whole screen can colour
        // a point as far out as (1000, 20).
        p.draw_art_stretched(button, 0, 0, 0, 1024, 768, d);
      },
      1000, 20);
  EXPECT_EQ(stretched, (Color{10, 200, 90}));

  const Color half = draw_and_read([&](Painter& p) { p.fill_rect(Rect{10, 10, 50, 50}, kWhite, 0.5); }, 30, 30);
  EXPECT_NEAR(half.r, 128, 2) << "half-opaque white over black";
  // The right edge lies at 50 units, which is pixel 50 or 100. The sample at 51 units reads pixel
  // 51 or 102, just beyond it.
  EXPECT_EQ(draw_and_read(
                [&](Painter& p) {
                  p.fill_rect(Rect{10, 10, 50, 50}, kWhite, 1);
                },
                51, 30),
            kBlack)
      << "the rectangle ends where it says, at any scale";
}

TEST_P(PainterTest, OutlinedTextHasItsOutline) {
  const std::string fonts = std::string(CINDERMOOR_TEST_ASSETS) + "/fonts/";
  ASSERT_TRUE(w.painter->load_font(1, fonts + "Comfortaa-Bold.ttf", 120));
  const Vec2 size = w.painter->text_size("I", 1);
  ASSERT_GT(size.x, 10);
  auto paint = [&](Painter& p) {
    TextDraw d;
    d.font = 1;
    d.halign = HAlign::center;
    d.valign = VAlign::middle;
    d.color = kWhite;
    // The position is given in units, but the outline width is multiplied by the scale here: 6 at
    // scale 1 and 12 at scale 2.
    p.draw_text_outlined(500, 400, "I", d, int(6 * U), Color{255, 0, 0}, 1);
  };
  EXPECT_EQ(draw_and_read(paint, 500, 400), kWhite) << "the stroke of the I";
  // Walk right from the middle of the stroke: white, then red outline, then black.
  bool saw_red = false;
  // Half a unit is one pixel at scale 2, so no column is skipped; at scale 1 each column is read
  // twice.
  for (double x = 500; x < 560; x += 0.5) {
    const Color k = screen->pixel(int(x * U), int(400 * U));
    if (k.r > 200 && k.g < 40) saw_red = true;
    if (k == kBlack) break;
  }
  EXPECT_TRUE(saw_red);
}

TEST_P(PainterTest, LayeredTextStacksItsLayersAndFadesAsOne) {
  const std::string fonts = std::string(CINDERMOOR_TEST_ASSETS) + "/fonts/";
  ASSERT_TRUE(w.painter->load_font(1, fonts + "Comfortaa-Bold.ttf", 120));
  const Color red{255, 0, 0}, green{0, 255, 0};
  // The list runs from back to front: the face comes last and covers the middle of the rim.
  const std::vector<TextLayer> layers = {{40, 0, 0, 0, red, 1},     // a copy moved well clear to the right
                                         {0, 0, 0, 6, green, 1},    // a rim grown around the glyph
                                         {0, 0, 0, 0, kWhite, 1}};  // the face
  auto paint = [&](double alpha) {
    return [&, alpha](Painter& p) {
      TextDraw d;
      d.font = 1;
      d.halign = HAlign::center;
      d.valign = VAlign::middle;
      d.alpha = alpha;
      p.draw_text_layered(500, 400, "I", d, layers);
    };
  };
  EXPECT_EQ(draw_and_read(paint(1), 500, 400), kWhite) << "the face on top";
  EXPECT_EQ(screen->pixel(int(540 * U), int(400 * U)), red) << "the moved copy";
  bool saw_green = false;
  for (double x = 500; x < 540; x += 0.5) {
    const Color k = screen->pixel(int(x * U), int(400 * U));
    if (k.g > 200 && k.r < 40) saw_green = true;
    if (k == red) break;
  }
  EXPECT_TRUE(saw_green) << "the grown rim between face and copy";
  // White at half strength over black gives about 128 in each channel. Fading each layer
  // separately would first leave green at about 128 and then lift it to about 191 under the face,
  // with red still at 128, so equal red and green show that the layers were joined before fading.
  const Color half = draw_and_read(paint(0.5), 500, 400);
  EXPECT_NEAR(half.r, 128, 2) << "the picture fades as a whole";
  EXPECT_EQ(half.r, half.g) << "no rim shows through the faded face";
}

INSTANTIATE_TEST_SUITE_P(BothDensities, PainterTest, ::testing::Values(1.0, 2.0));

}  // namespace
}  // namespace rt
