// Effects that fade away do so inside their frames: no frame's edge cuts a
// cloud or a chip off with a straight line.
#include <gtest/gtest.h>

#include <string>

#include "runtime/art.h"
#include "runtime/sdl/sdl_art.h"

namespace cm {
namespace {

TEST(EffectArt, EveryFrameEndsBeforeTheFrameEdge) {
  rt::ArtLibrary arts;
  std::string error;
  ASSERT_TRUE(arts.load_manifest(std::string(CINDERMOOR_TEST_ASSETS) + "/art", rt::sdl_alpha_reader(), &error))
      << error;
  for (const char* name : {"spr_landing", "spr_wall_breakable_broken", "spr_vwall_breakable_broken",
                           "spr_effects_smoke1", "spr_drake_dying1", "spr_drake_dying3"}) {
    SCOPED_TRACE(name);
    // Masks are what the normal-density picture covers.
    const rt::Art* art = arts.find(std::string(name) + "_nR");
    ASSERT_NE(art, nullptr);
    for (int f = 0; f < art->frames; ++f) {
      const rt::Rect& b = art->mask(f).bbox();
      if (b.empty()) continue;
      EXPECT_TRUE(b.x0 > 0 && b.y0 > 0 && b.x1 < art->w && b.y1 < art->h)
          << "frame " << f << " reaches its edge: " << b.x0 << "," << b.y0 << " - " << b.x1 << "," << b.y1 << " in "
          << art->w << " x " << art->h;
    }
  }
}

}  // namespace
}  // namespace cm
