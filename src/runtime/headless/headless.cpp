/*
 * Runs a world without a window by installing a software-rendered painter and recording back ends
 * in it, and takes them out again on destruction. Each frame lets the world run, then ticks the
 * audio and pumps the notifications. Drawn frames land in one target texture, which is read back
 * for PNG files and single pixels. The world must outlive the screen, since the destructor and the
 * frame counters reach into it.
 */
#include "runtime/headless/headless.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/sdl/sdl_art.h"
#include "runtime/sdl/sdl_painter.h"

namespace rt {

struct HeadlessScreen::Impl {
  SDL_Surface* base = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  int tw = 0, th = 0;
  std::unique_ptr<SdlPainter> painter;
  NullPainter null;
  RecordingAudio audio;
  std::unique_ptr<RecordingNotifications> notify;
  ScriptedStore store;
};

HeadlessScreen::HeadlessScreen(World& w) : w_(w), impl_(std::make_unique<Impl>()) {
  sdl_media_init();
  impl_->audio.frame_source = [&w] { return w.frame_count(); };
  w.audio = &impl_->audio;
  impl_->notify = std::make_unique<RecordingNotifications>(w.storage);
  impl_->notify->frame_source = [&w] { return w.frame_count(); };
  w.notifications = impl_->notify.get();
  impl_->store.frame_source = [&w] { return w.frame_count(); };
  w.set_store(&impl_->store);
  // The renderer's own surface is a stub; everything goes into a target
  // texture that follows the screen's size.
  impl_->base = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  // Without a renderer the world gets the null painter and ok_ stays false: frames still run, but
  // no picture can be read.
  if (impl_->base) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->base);
  if (impl_->renderer) {
    impl_->painter = std::make_unique<SdlPainter>(impl_->renderer, w.arts(), w.scale());
    w.painter = impl_->painter.get();
    ok_ = true;
  } else {
    w.painter = &impl_->null;
  }
}

HeadlessScreen::~HeadlessScreen() {
  // A slot is cleared only while it still points at this screen's object; a replacement installed
  // meanwhile is kept.
  if (w_.painter == impl_->painter.get() || w_.painter == &impl_->null) w_.painter = nullptr;
  if (w_.audio == &impl_->audio) w_.audio = nullptr;
  if (w_.notifications == impl_->notify.get()) w_.notifications = nullptr;
  if (&w_.store() == &impl_->store) w_.set_store(nullptr);
  // The painter was given the renderer, the target belongs to the renderer, and the renderer draws
  // on the base surface, so they go in that order.
  impl_->painter.reset();
  if (impl_->target) SDL_DestroyTexture(impl_->target);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->base) SDL_FreeSurface(impl_->base);
}

RecordingAudio& HeadlessScreen::audio() { return impl_->audio; }
RecordingNotifications& HeadlessScreen::notifications() { return *impl_->notify; }
ScriptedStore& HeadlessScreen::store() { return impl_->store; }

Painter& HeadlessScreen::painter() {
  if (impl_->painter) return *impl_->painter;
  return impl_->null;
}

void HeadlessScreen::fit_target() {
  const int w = w_.screen_w_px(), h = w_.screen_h_px();
  // A change from 320x480 to 480x320 builds a new texture and drops the last picture. A missing
  // texture is tried again even at an unchanged size.
  if (impl_->target && impl_->tw == w && impl_->th == h) return;
  if (impl_->target) SDL_DestroyTexture(impl_->target);
  impl_->target = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  impl_->tw = w;
  impl_->th = h;
}

void HeadlessScreen::frame(bool draw) {
  w_.settle();
  if (!ok_) {
    w_.frame(impl_->null);
    impl_->audio.tick();
    impl_->notify->pump(w_.clock());
    return;
  }
  // With draw false the world still runs its whole frame, but the painter is off and the previous
  // picture stays readable. It is switched on again afterwards for direct callers of painter().
  impl_->painter->enabled = draw;
  if (draw) {
    fit_target();
    SDL_SetRenderTarget(impl_->renderer, impl_->target);
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
  }
  w_.frame(*impl_->painter);
  impl_->painter->enabled = true;
  impl_->audio.tick();
  impl_->notify->pump(w_.clock());
}

// The caller frees the returned surface. Null means that nothing was drawn yet or that the read
// failed.
static SDL_Surface* read_target(SDL_Renderer* r, SDL_Texture* t, int w, int h) {
  if (!t) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_SetRenderTarget(r, t);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool HeadlessScreen::save_png(const std::string& file) {
  if (!ok_) return false;
  SDL_Surface* s = read_target(impl_->renderer, impl_->target, impl_->tw, impl_->th);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

Color HeadlessScreen::pixel(int x, int y, uint8_t* alpha) {
  // Pixels out of range, and calls before the first drawn frame, give black and leave *alpha
  // untouched.
  if (!ok_ || !impl_->target || x < 0 || y < 0 || x >= impl_->tw || y >= impl_->th) return kBlack;
  SDL_SetRenderTarget(impl_->renderer, impl_->target);
  Uint32 px = 0;
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  // In ARGB order 0xFF204060 gives alpha 255, red 32, green 64 and blue 96.
  if (alpha) *alpha = Uint8(px >> 24);
  return Color{Uint8(px >> 16), Uint8(px >> 8), Uint8(px)};
}

}  // namespace rt
