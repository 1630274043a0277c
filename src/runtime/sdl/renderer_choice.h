// Which SDL renderer the window draws with. OpenGL through a software
// rasteriser (llvmpipe on a machine without a GPU) costs many times the CPU
// and memory of SDL's own software renderer, so the choice follows what the
// OpenGL driver reports about itself.
#pragma once

#include <string>

namespace rt {

// What the OpenGL driver says it is; empty when there is no OpenGL.
struct GlReport {
  std::string renderer, vendor;
};

// True when the driver is a software rasteriser (llvmpipe, softpipe,
// swrast, Microsoft's or Apple's software renderers, ...).
bool gl_is_software(const GlReport& r);

// Asks the OpenGL driver in a child process, so that loading it costs this
// process neither memory nor start-up time; collect the answer with
// GlProbe::result(). Start it before SDL starts threads.
class GlProbe {
 public:
  GlProbe() = default;
  ~GlProbe();
  GlProbe(const GlProbe&) = delete;
  GlProbe& operator=(const GlProbe&) = delete;
  // `delay_ms`: the probe waits that long first (a remembered report is
  // only being checked), unless hurried.
  void start(int delay_ms = 0);
  bool started() const { return pid_ > 0 || done_; }
  // The answer is needed now: the probe stops waiting.
  void hurry();
  // Waits up to `timeout_ms` (0: not at all) for the report. True once the
  // probe has finished, `out` then holds its answer (empty: no OpenGL).
  bool result(int timeout_ms, GlReport& out);

 private:
  void finish();
  int pid_ = -1;
  int fd_ = -1;
  int go_fd_ = -1;
  bool done_ = false;
  std::string text_;
  GlReport report_;
};

// The last report, remembered in a small file between runs so that a start
// need not wait for the probe; it is keyed by what decides which driver
// OpenGL loads (the video driver and Mesa's and GLVND's choosing variables).
inline constexpr const char* kGlMemoFile = "opengl.txt";  // in the game's private storage
std::string gl_report_key(const std::string& video_driver);
std::string format_gl_memo(const std::string& key, const GlReport& r);
bool parse_gl_memo(const std::string& text, const std::string& key, GlReport& out);

// The renderer to use. `forced` is --renderer (empty or "auto": choose);
// `env_driver` is SDL_RENDER_DRIVER, which SDL itself honours.
struct RendererPick {
  std::string driver;  // an SDL render driver name; empty: SDL's own pick
  std::string why;
};
RendererPick pick_renderer(const std::string& forced, const std::string& env_driver, const GlReport* probe);

}  // namespace rt
