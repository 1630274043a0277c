#include "runtime/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runtime/sdl/desktop_notify.h"
#include "runtime/sdl/openal_audio.h"
#include "runtime/sdl/renderer_choice.h"
#include "runtime/sdl/sdl_art.h"
#include "runtime/sdl/sdl_painter.h"
#include "runtime/window_fit.h"

namespace rt {

static bool init_video() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

bool desktop_display_size(int& w, int& h) {
  if (!init_video()) return false;
  SDL_DisplayMode m;
  if (SDL_GetDesktopDisplayMode(0, &m) != 0) return false;
  w = m.w;
  h = m.h;
  return true;
}

std::string user_data_folder() {
  std::string out;
  if (char* pref = SDL_GetPrefPath("Cindermoor", "cindermoor")) {
    out = pref;
    SDL_free(pref);
  }
  if (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

std::string system_language() {
  std::string lang = "en";
  if (SDL_Locale* l = SDL_GetPreferredLocales()) {
    if (l[0].language) lang = l[0].language;
    SDL_free(l);
  }
  return lang;
}

// The window manager's frame: none until it tells (on X11 some time after
// the window is mapped); where SDL cannot tell at all, allow for a title bar.
static WindowFrame frame_of(SDL_Window* win) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(win, &top, &left, &bottom, &right) != 0) return {32, 0, 0, 0};
  return {top, left, bottom, right};
}

static bool no_frame(const WindowFrame& f) { return f.top == 0 && f.left == 0 && f.bottom == 0 && f.right == 0; }

// The window's inner size for `want` on the monitor it opens on.
static PixelSize fit_to_monitor(SDL_Window* win, PixelSize want) {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(win));
  SDL_Rect bounds{}, usable{};
  PixelSize monitor, area;
  if (SDL_GetDisplayBounds(display, &bounds) == 0) monitor = {bounds.w, bounds.h};
  if (SDL_GetDisplayUsableBounds(display, &usable) == 0) area = {usable.w, usable.h};
  return fit_window(want, monitor, area, frame_of(win));
}

std::vector<std::string> render_driver_names() {
  std::vector<std::string> out;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name) out.push_back(info.name);
  }
  return out;
}

static int render_driver_index(const std::string& name) {
  const std::vector<std::string> names = render_driver_names();
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -2 : int(it - names.begin());
}

// Steps of the start-up, in milliseconds since the process started.
class StartupLog {
 public:
  StartupLog(bool on, std::chrono::steady_clock::time_point t0) : on_(on), t0_(t0) {}
  void step(const char* what) {
    if (!on_) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count();
    line_ += (line_.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(int(ms + 0.5)) + " ms";
  }
  void print() {
    if (on_ && !line_.empty()) std::fprintf(stderr, "cindermoor: start-up: %s\n", line_.c_str());
    line_.clear();
  }

 private:
  bool on_;
  std::chrono::steady_clock::time_point t0_;
  std::string line_;
};

constexpr const char* kGlMemo = kGlMemoFile;

// The OpenGL report for this start: the one remembered from an earlier run
// when there is one (the probe then only checks it for the next start), else
// the probe's, waited for.
struct GlChoice {
  GlReport report;
  std::string key;
  bool remembered = false;
  bool checked = false;  // the probe's answer is in and remembered
};

static void remember(const Storage& storage, GlChoice& c, const GlReport& fresh, bool verbose) {
  c.checked = true;
  if (c.remembered && fresh.renderer == c.report.renderer && fresh.vendor == c.report.vendor) return;
  if (fresh.renderer.empty() && !c.remembered) return;
  const std::string text = format_gl_memo(c.key, fresh);
  if (!storage.folder().empty()) storage.write(kGlMemo, std::vector<uint8_t>(text.begin(), text.end()));
  if (verbose && c.remembered)
    std::fprintf(stderr, "cindermoor: OpenGL now reports %s; the next start chooses by that\n",
                 fresh.renderer.empty() ? "nothing" : fresh.renderer.c_str());
}

static SDL_Renderer* create_renderer(SDL_Window* win, const WindowOptions& o, const Storage& storage, GlChoice& gl,
                                     StartupLog& log) {
  const char* env = std::getenv("SDL_RENDER_DRIVER");
  const bool ours = (o.renderer.empty() || o.renderer == "auto") && !(env && *env);
  if (ours) {
    const char* video = SDL_GetCurrentVideoDriver();
    gl.key = gl_report_key(video ? video : "");
    std::vector<uint8_t> bytes;
    if (!storage.folder().empty() && storage.read(kGlMemo, bytes))
      gl.remembered = parse_gl_memo(std::string(bytes.begin(), bytes.end()), gl.key, gl.report);
    if (!gl.remembered && o.probe) {
      GlReport fresh;
      o.probe->result(3000, fresh);
      gl.report = fresh;
      remember(storage, gl, fresh, o.verbose);
    }
    log.step(gl.remembered ? "OpenGL report (remembered)" : "OpenGL report");
  }
  const RendererPick pick = pick_renderer(o.renderer, env ? env : "", ours ? &gl.report : nullptr);
  // SDL's software renderer then draws into the window's own framebuffer
  // (shared memory on X11) rather than one more OpenGL texture.
  if (pick.driver == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = nullptr;
  if (pick.driver.empty()) {
    r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  } else {
    const int index = render_driver_index(pick.driver);
    if (index < 0) {
      std::string known;
      for (const std::string& n : render_driver_names()) known += " " + n;
      std::fprintf(stderr, "cindermoor: no renderer named '%s'; this build has:%s\n", pick.driver.c_str(),
                   known.c_str());
      SDL_ClearError();
      return nullptr;
    }
    r = SDL_CreateRenderer(win, index, SDL_RENDERER_TARGETTEXTURE);
  }
  if (!r && pick.driver != "software") r = SDL_CreateRenderer(win, render_driver_index("software"), 0);
  if (r && o.verbose) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    std::fprintf(stderr, "cindermoor: renderer %s (%s)\n", info.name, pick.why.c_str());
  }
  log.step("renderer");
  return r;
}

int run_window(World& world, const std::string& title, const WindowOptions& options) {
  StartupLog log(options.verbose, options.started);
  if (!init_video() || !sdl_media_init()) {
    std::fprintf(stderr, "cindermoor: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  log.step("video");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    std::fprintf(stderr, "cindermoor: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  log.step("window");
  GlChoice gl;
  SDL_Renderer* r = create_renderer(win, options, world.storage, gl, log);
  if (!r) {
    if (*SDL_GetError()) std::fprintf(stderr, "cindermoor: no renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(win);
    return 1;
  }
  int status = 0;
  {
    SdlPainter painter(r, world.arts(), world.scale());
    {
      SDL_RendererInfo info;
      SDL_GetRendererInfo(r, &info);
      SdlPainter::Tuning t;
      if (std::string(info.name) == "software") {
        t.screen_format = SDL_GetWindowPixelFormat(win);
        t.mirrored_sheets = true;
        t.baked_copies = true;
        // The software renderer draws into the window's own surface, which
        // keeps its picture: a frame redraws and shows only what changed.
        t.retained = SDL_GetWindowSurface(win) != nullptr;
      } else {
        t.nearest_at_unit_scale = true;
      }
      painter.set_tuning(t);
    }
    world.painter = &painter;
    // Without a sound device this stays silent and the game runs on.
    OpenAlAudio audio;
    world.audio = &audio;
    DesktopNotifications notifications(world.storage, title);
    world.notifications = &notifications;
    log.step("audio");
    std::string error;
    if (options.before_first_screen && !options.before_first_screen(error)) {
      std::fprintf(stderr, "cindermoor: %s\n", error.c_str());
      status = 1;
    }
    log.step("arts");
    bool sized_by_game = false;
    PixelSize wanted;
    bool frame_seen = false;
    auto place = [&](PixelSize want) {
      wanted = want;
      frame_seen = !no_frame(frame_of(win));
      const PixelSize s = fit_to_monitor(win, want);
      SDL_SetWindowSize(win, s.w, s.h);
      SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    };
    world.resize_window = [&](int w, int h) {
      place({w, h});
      sized_by_game = true;
    };
    if (status == 0) world.settle();
    log.step("first screen");
    int logical_w = 0, logical_h = 0;
    auto follow_screen = [&] {
      const int w = world.screen_w_px(), h = world.screen_h_px();
      if (w == logical_w && h == logical_h) return;
      logical_w = w;
      logical_h = h;
      SDL_RenderSetLogicalSize(r, w, h);
      painter.redraw_all();
      // An emulated device: its screen, scaled down to fit the monitor.
      if (!sized_by_game) place({w, h});
    };
    if (status == 0) {
      follow_screen();
      SDL_ShowWindow(win);
    }
    // Once the frame is known, fit again if it changes the size.
    auto refit_for_frame = [&] {
      if (frame_seen || wanted.w <= 0 || no_frame(frame_of(win))) return;
      int cw = 0, ch = 0;
      SDL_GetWindowSize(win, &cw, &ch);
      if (fit_to_monitor(win, wanted) != PixelSize{cw, ch})
        place(wanted);
      else
        frame_seen = true;
    };

    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double step = 1.0 / kFramesPerSecond;
    Uint64 last = SDL_GetPerformanceCounter();
    double lag = step;
    bool running = status == 0;
    bool first = true;
    std::string trimmed_for;
    std::vector<SDL_Rect> changed, shown;
    // The whole picture, or only the rectangles drawn again (in window pixels).
    auto present = [&](bool whole) {
      if (whole) {
        SDL_RenderPresent(r);
        return;
      }
      if (changed.empty()) return;
      SDL_RenderFlush(r);
      shown.clear();
      int sw = 0, sh = 0;
      SDL_GetWindowSizeInPixels(win, &sw, &sh);
      for (const SDL_Rect& c : changed) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        SDL_RenderLogicalToWindow(r, float(c.x), float(c.y), &x0, &y0);
        SDL_RenderLogicalToWindow(r, float(c.x + c.w), float(c.y + c.h), &x1, &y1);
        x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1), x1 = std::min(sw, x1 + 1), y1 = std::min(sh, y1 + 1);
        if (x1 > x0 && y1 > y0) shown.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
      }
      if (!shown.empty()) SDL_UpdateWindowSurfaceRects(win, shown.data(), int(shown.size()));
    };
    // What the next frame takes in, written down for --record by the frame
    // number sim counts, so that a replay sees it in the same frame.
    auto push = [&](InputEvent e) {
      if (options.recorder) options.recorder->record(world.frame_count() + 1, e);
      world.push_input(std::move(e));
    };
    while (running && !world.quit_requested()) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        const double s = world.scale();
        switch (ev.type) {
          case SDL_QUIT: running = false; break;
          case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT)
              push({InputEvent::Type::press, ev.button.x / s, ev.button.y / s, {}});
            break;
          case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT)
              push({InputEvent::Type::release, ev.button.x / s, ev.button.y / s, {}});
            break;
          case SDL_MOUSEMOTION: push({InputEvent::Type::move, ev.motion.x / s, ev.motion.y / s, {}}); break;
          case SDL_WINDOWEVENT: painter.redraw_all(); break;
          case SDL_RENDER_TARGETS_RESET:
          case SDL_RENDER_DEVICE_RESET: painter.forget_layers(); break;
          case SDL_KEYDOWN:
            // Touch arrives as mouse events (SDL's default), so one path serves both.
            if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
              push({InputEvent::Type::back, 0, 0, {}});
            break;
          default: break;
        }
      }
      refit_for_frame();
      const Uint64 now = SDL_GetPerformanceCounter();
      lag += double(now - last) / double(freq);
      last = now;
      if (lag < step) {
        // Whole milliseconds, rounded up: a zero delay would spin through
        // the event queue until the frame is due.
        SDL_Delay(Uint32(std::ceil((step - lag) * 1000)));
        continue;
      }
      // Fixed step: a slow frame is caught up by the frames that follow; only
      // a stall of over a second (a suspended process) is let go.
      lag = std::min(lag - step, 1.0);
      painter.begin_frame();
      world.frame(painter);
      if (options.after_frame) options.after_frame();
      audio.tick();
      notifications.pump(world.clock());
      world.payment_notice().poll();
      follow_screen();
      present(painter.finish_frame(changed));
      if (first) {
        first = false;
        log.step("first frame");
        log.print();
        drop_decoded_pictures();
      }
      if (world.screen() != trimmed_for) {
        // The loading of a screen leaves freed memory behind in the
        // allocator (the decoding threads' arenas most): give it back.
        trimmed_for = world.screen();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
      }
      GlReport fresh;
      if (!gl.checked && options.probe && options.probe->result(0, fresh))
        remember(world.storage, gl, fresh, options.verbose);
    }
    world.painter = nullptr;
    world.audio = nullptr;
    world.notifications = nullptr;
    world.resize_window = nullptr;
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return status;
}

}  // namespace rt
