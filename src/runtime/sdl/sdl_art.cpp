#include "runtime/sdl/sdl_art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace rt {

bool sdl_media_init() {
  static bool done = false;
  if (done) return true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return false;
  if (!TTF_WasInit() && TTF_Init() != 0) return false;
  done = true;
  return true;
}

AlphaReader sdl_alpha_reader() {
  return [](const std::string& file, int w, int h, std::vector<uint8_t>& alpha) {
    sdl_media_init();
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    const bool ok = c->w == w && c->h == h;
    if (ok) {
      alpha.assign(size_t(w) * size_t(h), 0);
      SDL_LockSurface(c);
      for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < w; ++x) alpha[size_t(y) * size_t(w) + size_t(x)] = Uint8(row[x] >> 24);
      }
      SDL_UnlockSurface(c);
    }
    SDL_FreeSurface(c);
    return ok;
  };
}

}  // namespace rt
