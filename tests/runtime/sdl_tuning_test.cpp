// The window's tuned drawing (screen-format pictures, mirrored sheets,
// stretched copies kept, only changed rectangles redrawn) must look like the
// plain drawing the golden pixels check: the same frames are drawn both ways
// on software-renderer surfaces and compared pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sdl/sdl_art.h"
#include "runtime/sdl/sdl_painter.h"

namespace rt {
namespace {

// Draws the same frames through two painters, one plain and one tuned, each on its own software
// surface, and counts the pixels that differ. A Screen keeps its surface from frame to frame,
// which the retained tuning relies on: what it does not redraw must still be right from earlier
// frames. That is why the comparison runs after each frame of a moving scene and not just once. A
// second test looks at what finish_frame reports: its result tells whether the frame was drawn
// whole, and its list holds the changed rectangles.
constexpr int kW = 400, kH = 300;

// Holds the surface and renderer as raw pointers and frees them in its destructor. The unique_ptr
// member rules out copying, so neither can be freed twice.
struct Screen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  Screen(const ArtLibrary& arts, Uint32 format, const SdlPainter::Tuning& t) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    renderer = SDL_CreateSoftwareRenderer(surface);
    painter = std::make_unique<SdlPainter>(renderer, arts, 1.0);
    painter->set_tuning(t);
  }
  ~Screen() {
    // Teardown runs in reverse order of creation: the painter goes while its renderer still
    // exists, and the renderer before the surface it draws into.
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void frame(const std::function<void(Painter&)>& paint) {
    painter->begin_frame();
    paint(*painter);
    std::vector<SDL_Rect> changed;
    painter->finish_frame(changed);
    // SDL may queue drawing commands, so they have to be flushed before rgb reads the surface
    // memory directly.
    SDL_RenderFlush(renderer);
  }
  Uint32 rgb(int x, int y) const {
    // Rows are stepped by pitch in bytes, since a row may be longer than its width times four.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 px = 0;
    std::memcpy(&px, row + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(px, surface->format, &r, &g, &b);
    return Uint32(r) << 16 | Uint32(g) << 8 | b;
  }
};

// Pixels where a colour channel differs by more than `by`.
int pixels_apart(const Screen& a, const Screen& b, int by, int* where_x, int* where_y) {
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Uint32 p = a.rgb(x, y), q = b.rgb(x, y);
      for (int shift : {0, 8, 16})
        if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > by) {
          // Leaving the channel loop counts a pixel once even if several channels differ. The
          // position ends up at the last such pixel in row order, and is left untouched when there
          // is none.
          ++n, *where_x = x, *where_y = y;
          break;
        }
    }
  return n;
}

class SdlTuningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(arts.load_manifest(std::string(CINDERMOOR_TEST_ASSETS) + "/art", sdl_alpha_reader(), &error)) << error;
    walk = arts.find("spr_drake_walk_nR");
    backdrop = arts.find("spr_lvl_bg_nR");
    button = arts.find("spr_quit_confirm_yes_nR");
    ASSERT_TRUE(walk && backdrop && button);
  }
  ArtLibrary arts;
  const Art *walk = nullptr, *backdrop = nullptr, *button = nullptr;
};

TEST_F(SdlTuningTest, TunedDrawingLooksLikePlainDrawingFrameAfterFrame) {
  // Frame t of a small scene that moves, fades, mirrors, stretches and turns.
  auto scene = [&](int t) {
    return [this, t](Painter& p) {
      ArtDraw solid;
      solid.opaque = true;
      // The key t / 3 changes in step with the picture inside: the button stays at x 20 for frames
      // 0 to 2 and moves to 27 at frame 3.
      p.draw_static_layer(0, uint64_t(t / 3), [&](Painter& q) {
        q.draw_art_stretched(backdrop, 0, 0, 0, kW, kH, solid);
        ArtDraw faded;
        faded.alpha = 0.5;
        q.draw_art(button, 0, 20 + (t / 3) * 7, 200, faded);
      });
      for (int i = 0; i < 6; ++i) {
        // A missing figure forces its old place to be restored from the background. Frame 0 leaves
        // out figures 0 and 5, frame 1 leaves out figure 4.
        if ((t + i) % 5 == 0) continue;  // now and then one is missing
        ArtDraw d;
        d.xscale = i % 2 ? -1 : 1;
        // Odd figures are mirrored and move left, even ones move right: at t = 2, figure 1 is at
        // 95 - 6 = 89 and figure 2 at 150 + 6 = 156.
        const double x = 40 + i * 55 + t * 3 * d.xscale, y = 80 + (i % 3) * 60;
        ArtDraw shadow = d;
        // Multiplying keeps the sign, so a mirrored figure gets a mirrored shadow.
        shadow.xscale *= 0.75;
        shadow.yscale = 0.75;
        shadow.flat = true;
        shadow.tint = Color{40, 30, 60};
        shadow.alpha = 0.5;
        p.draw_art(walk, (t + i) % walk->frames, x - 13, y, shadow);
        // Only figure 3 fades, with alpha rising by 0.05 a frame from 0.25 and starting over at t
        // = 10.
        d.alpha = i == 3 ? 0.25 + 0.05 * (t % 10) : 1;
        p.draw_art(walk, (t + i) % walk->frames, x, y, d);
      }
      ArtDraw turned;
      turned.angle = t * 9;
      p.draw_art(walk, 0, 300, 240, turned);
      ArtDraw solid_faded;
      solid_faded.alpha = 0.6;
      p.draw_art(backdrop, 0, 330, 20 + t % 4, solid_faded);
      p.fill_rect(Rect{10.0 + t, 10, 60.0 + t, 30}, Color{200, 40, 40}, t % 2 ? 1 : 0.4);
    };
  };

  // Rounding may differ at a few edge pixels (SDL's flip and stretch paths
  // filter a little differently); a misplaced or missing piece differs at
  // hundreds.
  struct Case {
    const char* what;
    SdlPainter::Tuning tuning;
    int pixels;  // at most this many pixels differ by more than 3 in a channel
  };
  SdlPainter::Tuning format, mirrored, baked, retained, all;
  format.screen_format = SDL_PIXELFORMAT_RGB888;
  mirrored.mirrored_sheets = true;
  baked.baked_copies = true;
  retained.retained = true;
  // These values are set by position, so they depend on the order of the fields in Tuning.
  all = {SDL_PIXELFORMAT_RGB888, true, false, true, true};
  const Case cases[] = {
      {"pictures without transparency in the screen's format", format, 0},
      {"mirrored sheets", mirrored, 60},
      {"stretched copies kept", baked, 60},
      {"only changed rectangles redrawn", retained, 0},
      {"everything the software window uses", all, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both screens are new for each case, so nothing one tuning has kept can carry over into the
    // next.
    Screen plain(arts, SDL_PIXELFORMAT_RGB888, {});
    Screen tuned(arts, SDL_PIXELFORMAT_RGB888, c.tuning);
    for (int t = 0; t < 12; ++t) {
      plain.frame(scene(t));
      tuned.frame(scene(t));
      int x = 0, y = 0;
      const int apart = pixels_apart(plain, tuned, 3, &x, &y);
      ASSERT_LE(apart, c.pixels) << "frame " << t << ", the last at " << x << "," << y;
    }
  }
}

TEST_F(SdlTuningTest, AStillFrameRedrawsNothingAndAMoveOnlyItsRectangles) {
  SdlPainter::Tuning t;
  t.retained = true;
  Screen s(arts, SDL_PIXELFORMAT_RGB888, t);
  auto at = [&](double x) {
    return [this, x](Painter& p) {
      ArtDraw solid;
      solid.opaque = true;
      p.draw_art_stretched(backdrop, 0, 0, 0, kW, kH, solid);
      p.draw_art(walk, 0, x, 100, ArtDraw{});
    };
  };
  auto frame = [&](double x, std::vector<SDL_Rect>& changed) {
    s.painter->begin_frame();
    at(x)(*s.painter);
    return s.painter->finish_frame(changed);
  };
  std::vector<SDL_Rect> changed;
  EXPECT_TRUE(frame(100, changed)) << "the first frame is drawn whole";
  EXPECT_FALSE(frame(100, changed));
  EXPECT_TRUE(changed.empty()) << "nothing moved";
  // A partial redraw returns false just as an unchanged frame does; only the list of rectangles
  // tells them apart.
  EXPECT_FALSE(frame(110, changed));
  ASSERT_FALSE(changed.empty());
  long area = 0;
  for (const SDL_Rect& r : changed) area += long(r.w) * r.h;
  // The limit is 14400 pixels, against 120000 for the whole 400 x 300 frame.
  EXPECT_LT(area, 3 * 80 * 60) << "about the dragon's old and new places";
  // The next frame repeats the last one exactly, so without this call it would be reported as
  // unchanged.
  s.painter->redraw_all();
  EXPECT_TRUE(frame(110, changed)) << "after an expose everything";
}

}  // namespace
}  // namespace rt
