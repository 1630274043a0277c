/*
 * Decodes PNGs for their alpha values and can hold on to the decoded surface for a second user.
 * Files are first named in `wanted`; the alpha reader moves a matching surface into `kept`, and
 * take_decoded_picture() hands it on. One mutex guards both, as readers may run on other threads.
 */
#include "runtime/sdl/sdl_art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <map>
#include <mutex>
#include <set>

namespace rt {

namespace {

struct Shared {
  std::mutex lock;
  std::set<std::string> wanted;
  std::map<std::string, SDL_Surface*> kept;
};
Shared& shared() {
  static Shared s;
  return s;
}

}  // namespace

void share_decoded_pictures(const std::vector<std::string>& files) {
  std::lock_guard<std::mutex> g(shared().lock);
  shared().wanted.insert(files.begin(), files.end());
}

void* take_decoded_picture(const std::string& file) {
  Shared& s = shared();
  std::lock_guard<std::mutex> g(s.lock);
  auto it = s.kept.find(file);
  if (it == s.kept.end()) return nullptr;
  SDL_Surface* out = it->second;
  // Forgotten here, so the caller now owns the surface and must free it; a second call finds
  // nothing.
  s.kept.erase(it);
  return out;
}

void drop_decoded_pictures() {
  Shared& s = shared();
  std::lock_guard<std::mutex> g(s.lock);
  for (auto& [f, surface] : s.kept) SDL_FreeSurface(surface);
  s.kept.clear();
  s.wanted.clear();
}

bool sdl_media_init() {
  // Once, whichever thread comes first (the arts load beside the window).
  static const bool ok = [] {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return false;
    return TTF_WasInit() || TTF_Init() == 0;
  }();
  return ok;
}

AlphaReader sdl_alpha_reader() {
  sdl_media_init();
  return [](const std::string& file, int w, int h, std::vector<uint8_t>& alpha) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    // A picture of another size than expected is refused and `alpha` is left untouched.
    const bool ok = c->w == w && c->h == h;
    if (ok) {
      alpha.assign(size_t(w) * size_t(h), 0);
      SDL_LockSurface(c);
      for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, which may be more than 4 * w bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < w; ++x) alpha[size_t(y) * size_t(w) + size_t(x)] = Uint8(row[x] >> 24);
      }
      SDL_UnlockSurface(c);
    }
    if (ok) {
      Shared& sh = shared();
      std::lock_guard<std::mutex> g(sh.lock);
      // A listed name is used up by its first match, while "*" stays and goes on matching.
      if (sh.wanted.erase(file) || sh.wanted.count("*")) {
        sh.kept[file] = c;
        return true;
      }
    }
    SDL_FreeSurface(c);
    return ok;
  };
}

}  // namespace rt
