// Which renderer the window takes: by what the OpenGL driver reports, unless
// the player or SDL's environment says otherwise; and the remembered report.
#include "runtime/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Checks the steps that settle on a renderer: gl_is_software judges a driver report, pick_renderer
// weighs a forced name, an environment value and that report, and format_gl_memo with
// parse_gl_memo carries a report through text under a key. The first two are driven by tables
// whose rows fix the order of precedence.
TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirNames) {
  struct Case {
    GlReport report;
    bool software;
  };
  // Neither LLVM in the renderer name nor Mesa as vendor is enough to mean software: the Radeon
  // row mentions LLVM, and virgl has the same vendor as llvmpipe.
  const Case cases[] = {
      {{"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa/X.org"}, true},
      {{"softpipe", "Mesa/X.org"}, true},
      {{"Software Rasterizer", "Mesa Project"}, true},
      {{"GDI Generic", "Microsoft Corporation"}, true},
      {{"Microsoft Basic Render Driver", "Microsoft"}, true},
      {{"Apple Software Renderer", "Apple Inc."}, true},
      {{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "AMD"}, false},
      {{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Intel"}, false},
      {{"NVIDIA GeForce GTX 1060/PCIe/SSE2", "NVIDIA Corporation"}, false},
      {{"virgl", "Mesa/X.org"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(gl_is_software(c.report), c.software) << c.report.renderer;
}

TEST(RendererChoice, TheFlagThenSdlsVariableThenTheDriversReport) {
  const GlReport soft{"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa/X.org"};
  const GlReport gpu{"AMD Radeon RX 6600", "AMD"};
  const GlReport none{};
  struct Case {
    const char* forced;
    const char* env;
    const GlReport* probe;
    const char* driver;  // "": SDL's own accelerated pick
  };
  // A forced name wins even against the opposite report, and an empty one counts as auto. A blank
  // report and a null probe both end in software.
  const Case cases[] = {
      {"opengl", "", &soft, "opengl"},
      {"software", "opengl", &gpu, "software"},
      {"auto", "opengles2", &soft, ""},  // SDL reads its variable itself
      {"auto", "", &soft, "software"},
      {"", "", &soft, "software"},
      {"auto", "", &gpu, ""},
      {"auto", "", &none, "software"},
      {"auto", "", nullptr, "software"},
  };
  for (const Case& c : cases) {
    const RendererPick p = pick_renderer(c.forced, c.env, c.probe);
    EXPECT_EQ(p.driver, c.driver) << c.forced << " / " << c.env;
    EXPECT_FALSE(p.why.empty());
  }
}

TEST(RendererChoice, TheRememberedReportCountsOnlyUnderItsOwnKey) {
  const GlReport r{"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa/X.org"};
  const std::string text = format_gl_memo("x11 A=", r);
  GlReport back;
  ASSERT_TRUE(parse_gl_memo(text, "x11 A=", back));
  EXPECT_EQ(back.renderer, r.renderer);
  EXPECT_EQ(back.vendor, r.vendor);
  // The whole key must match: the second one merely extends the stored key and is still refused.
  for (const char* key : {"wayland A=", "x11 A=1", ""}) EXPECT_FALSE(parse_gl_memo(text, key, back)) << key;
  // Refused are an empty text, a key without a report, a report cut short, and one with a line too
  // many.
  for (const char* broken : {"", "x11 A=\n", "x11 A=\nllvmpipe", "x11 A=\na\nb\nc\n"})
    EXPECT_FALSE(parse_gl_memo(broken, "x11 A=", back)) << broken;
}

}  // namespace
}  // namespace rt
