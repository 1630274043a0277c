#include "runtime/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "runtime/sdl/openal_audio.h"
#include "runtime/sdl/sdl_art.h"
#include "runtime/sdl/sdl_painter.h"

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

// Shrinks a size to fit the monitor's usable area, keeping its shape.
static void fit_to_monitor(int& w, int& h) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  const double room = 0.92;  // leave space for window borders
  const double k = std::min({1.0, usable.w * room / w, usable.h * room / h});
  w = std::max(1, int(w * k));
  h = std::max(1, int(h * k));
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
    bool sized_by_game = false;
    world.resize_window = [&](int w, int h) {
      fit_to_monitor(w, h);
      SDL_SetWindowSize(win, w, h);
      SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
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
      if (!sized_by_game) {
        // An emulated device: its screen, scaled down to fit the monitor.
        int ww = w, wh = h;
        fit_to_monitor(ww, wh);
        SDL_SetWindowSize(win, ww, wh);
        SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
    };
    follow_screen();
    SDL_ShowWindow(win);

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
      follow_screen();
      SDL_RenderPresent(r);
    }
    world.painter = nullptr;
    world.audio = nullptr;
    world.resize_window = nullptr;
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace rt
