#include "runtime/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "runtime/sdl/desktop_notify.h"
#include "runtime/sdl/openal_audio.h"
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

int run_window(World& world, const std::string& title) {
  if (!init_video() || !sdl_media_init()) {
    std::fprintf(stderr, "cindermoor: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    std::fprintf(stderr, "cindermoor: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::fprintf(stderr, "cindermoor: no renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(win);
    return 1;
  }
  {
    SdlPainter painter(r, world.arts(), world.scale());
    world.painter = &painter;
    // Without a sound device this stays silent and the game runs on.
    OpenAlAudio audio;
    world.audio = &audio;
    DesktopNotifications notifications(world.storage, title);
    world.notifications = &notifications;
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
    world.settle();
    int logical_w = 0, logical_h = 0;
    auto follow_screen = [&] {
      const int w = world.screen_w_px(), h = world.screen_h_px();
      if (w == logical_w && h == logical_h) return;
      logical_w = w;
      logical_h = h;
      SDL_RenderSetLogicalSize(r, w, h);
      // An emulated device: its screen, scaled down to fit the monitor.
      if (!sized_by_game) place({w, h});
    };
    follow_screen();
    SDL_ShowWindow(win);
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
    bool running = true;
    while (running && !world.quit_requested()) {
      SDL_Event ev;
      while (SDL_PollEvent(&ev)) {
        const double s = world.scale();
        switch (ev.type) {
          case SDL_QUIT: running = false; break;
          case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT)
              world.push_input({InputEvent::Type::press, ev.button.x / s, ev.button.y / s, {}});
            break;
          case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT)
              world.push_input({InputEvent::Type::release, ev.button.x / s, ev.button.y / s, {}});
            break;
          case SDL_MOUSEMOTION: world.push_input({InputEvent::Type::move, ev.motion.x / s, ev.motion.y / s, {}}); break;
          case SDL_KEYDOWN:
            // Touch arrives as mouse events (SDL's default), so one path serves both.
            if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
              world.push_input({InputEvent::Type::back, 0, 0, {}});
            break;
          default: break;
        }
      }
      refit_for_frame();
      const Uint64 now = SDL_GetPerformanceCounter();
      lag += double(now - last) / double(freq);
      last = now;
      if (lag < step) {
        SDL_Delay(Uint32((step - lag) * 1000));
        continue;
      }
      // Fixed step: after a stall run at most a few frames to catch up.
      lag = std::min(lag - step, step * 3);
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      world.frame(painter);
      audio.tick();
      notifications.pump(world.clock());
      follow_screen();
      SDL_RenderPresent(r);
    }
    world.painter = nullptr;
    world.audio = nullptr;
    world.notifications = nullptr;
    world.resize_window = nullptr;
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace rt
