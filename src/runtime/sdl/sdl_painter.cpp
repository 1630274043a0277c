/*
 * Draws sprites, fills, cached layers and text through an SDL renderer. Draw calls find or build a
 * texture, set its tint, opacity and blending, and end in emit_copy() or emit_fill(). Between
 * begin_frame() and finish_frame(), with retained tuning on, those two only record an Op when the
 * target is the screen; finish_frame() compares the list with the last frame's and repaints what
 * differs. Drawing into a texture takes effect at once. Recorded ops hold raw texture pointers, so
 * a texture dropped during a frame goes through retire(), which puts off its destruction until the
 * ops are replayed.
 */
#include "runtime/sdl/sdl_painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/sdl/sdl_art.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sstream>
#include <vector>

namespace rt {

namespace {

// Clamped before the cast so that nothing wraps, then rounded: 0.5 gives 127.5 + 0.5 = 128.
Uint8 to_byte(double a) { return Uint8(std::clamp(a, 0.0, 1.0) * 255.0 + 0.5); }

// '#' is the line break. There is at least one line even for empty text, and "A##B" gives three
// with an empty one in the middle, which keeps its height when drawn.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '#')
      lines.emplace_back();
    else
      lines.back() += ch;
  }
  return lines;
}

// Art files carry the density in the name: NAME_nR is one pixel per unit.
double art_density(const Art* a) {
  const auto& n = a->name;
  // "hero_nR" gives 1 and "hero" gives 2, so a frame 16 units wide takes 32 pixels of the second
  // sheet.
  return n.size() > 3 && n.compare(n.size() - 3, 3, "_nR") == 0 ? 1.0 : 2.0;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* r, const ArtLibrary& arts, double scale) : r_(r), arts_(arts) {
  scale_ = scale;
  if (!TTF_WasInit()) TTF_Init();
}

// Must run while the renderer is still alive, because SDL frees a renderer's textures along with
// it. The renderer itself is not destroyed here, and SDL_ttf is left running.
SdlPainter::~SdlPainter() {
  for (auto& [k, t] : art_tex_) SDL_DestroyTexture(t.tex);
  for (auto* m : {&text_tex_, &outlined_tex_})
    for (auto& [k, t] : *m) SDL_DestroyTexture(t.tex);
  for (auto& [id, l] : layers_) SDL_DestroyTexture(l.tex);
  for (auto& [k, t] : baked_tex_) SDL_DestroyTexture(t.tex);
  for (SDL_Texture* t : graveyard_) SDL_DestroyTexture(t);
  for (auto& [id, f] : fonts_) TTF_CloseFont(f);
}

// Art textures are built to suit the tuning (the screen format decides how solid ones are stored),
// so they are all dropped and load again when drawn. The next retained frame is painted whole,
// since the old ops no longer describe what would be drawn.
void SdlPainter::set_tuning(const Tuning& t) {
  forget_layers();
  tuning_ = t;
  for (auto& [k, tex] : art_tex_) retire(tex.tex);
  art_tex_.clear();
  full_next_ = true;
}

// The byte count has to go to zero together with the baked pictures, or baked_copy() would believe
// its budget spent and flush too early.
void SdlPainter::forget_layers() {
  for (auto& [id, l] : layers_) retire(l.tex);
  layers_.clear();
  for (auto& [k, t] : baked_tex_) retire(t.tex);
  baked_tex_.clear();
  baked_asks_.clear();
  baked_bytes_ = 0;
}

void SdlPainter::clear_text_cache() {
  for (auto* m : {&text_tex_, &outlined_tex_}) {
    for (auto& [k, t] : *m) retire(t.tex);
    m->clear();
  }
  text_bytes_ = 0;
}

// Text is rasterised at its pixel size, so a new scale means reopening the fonts; art textures are
// stretched while drawing and can stay.
void SdlPainter::set_scale(double units_to_px) {
  if (units_to_px == scale_) return;
  scale_ = units_to_px;
  clear_text_cache();
  // A copy, because load_font() writes to font_files_ during the loop.
  const auto files = font_files_;
  for (const auto& [id, ff] : files) load_font(id, ff.file, ff.size);
}

// The file and size are remembered even when opening fails, so a later set_scale() tries again,
// and until then the font loaded before stays in use. A size of 12 units at scale 2 opens the font
// at 24.
bool SdlPainter::load_font(FontId id, const std::string& file, double size_units) {
  font_files_[id] = FontFile{file, size_units};
  clear_text_cache();
  TTF_Font* f = TTF_OpenFont(file.c_str(), int(std::lround(size_units * scale_)));
  if (!f) return false;
  if (auto it = fonts_.find(id); it != fonts_.end()) TTF_CloseFont(it->second);
  fonts_[id] = f;
  return true;
}

// Finds or loads the sheet in one variant. A failed load is stored too, as an entry without a
// texture, so a missing file is not looked for on disk at every draw; such entries stay until
// set_tuning() clears the cache.
SdlPainter::Tex* SdlPainter::art_texture(const Art* art, int variant) {
  if (!art) return nullptr;
  const Uint64 now = SDL_GetTicks64();
  if (now - last_sweep_ > 5000) sweep_arts(now);
  if (auto it = art_tex_.find({art, variant}); it != art_tex_.end()) {
    it->second.last_use = now;
    // Once set it stays set: an art used even once while composing a layer is exempt from
    // sweep_arts().
    it->second.keep |= composing_;
    return it->second.tex ? &it->second : nullptr;
  }
  Tex t;
  const std::string file = arts_.dir() + "/" + art->name + ".png";
  // A picture already decoded by the alpha reader is taken over here and becomes ours to free. It
  // has the same ARGB8888 format as the one loaded below, which the pixel loops rely on.
  SDL_Surface* c = static_cast<SDL_Surface*>(take_decoded_picture(file));
  if (!c) {
    SDL_Surface* s = IMG_Load(file.c_str());
    c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
  }
  if (c) {
    SDL_LockSurface(c);
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(c->pixels) + y * c->pitch); };
    // Keep the alpha, make every colour white: the tint then gives the flat colour.
    if (variant & flat)
      for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x) row(y)[x] |= 0x00FFFFFFu;
    // The whole sheet is reversed, not each frame by itself, so the frames then run from right to
    // left; draw_art() turns src.x round to match.
    if (variant & mirror_x)
      for (int y = 0; y < c->h; ++y) std::reverse(row(y), row(y) + c->w);
    if (variant & mirror_y)
      for (int y = 0; y < c->h / 2; ++y) std::swap_ranges(row(y), row(y) + c->w, row(c->h - 1 - y));
    // Only plain or mirrored variants can count as solid. The scan stops at the first pixel that
    // is not fully opaque.
    bool solid = tuning_.screen_format != 0 && !(variant & (flat | see_through));
    for (int y = 0; solid && y < c->h; ++y)
      for (int x = 0; solid && x < c->w; ++x) solid = (row(y)[x] >> 24) == 0xFF;
    SDL_UnlockSurface(c);
    // A picture without any transparency loses nothing in the screen's own
    // format, and is then copied without converting each pixel.
    if (solid && tuning_.screen_format != SDL_PIXELFORMAT_ARGB8888) {
      // If the conversion fails, the ARGB surface is simply used as it is.
      if (SDL_Surface* n = SDL_ConvertSurfaceFormat(c, tuning_.screen_format, 0)) {
        SDL_FreeSurface(c);
        c = n;
      }
    }
    t.tex = SDL_CreateTextureFromSurface(r_, c);
    t.w = c->w;
    t.h = c->h;
    t.solid = solid;
    SDL_FreeSurface(c);
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
  }
  t.last_use = now;
  t.keep = composing_;
  auto& slot = art_tex_[{art, variant}] = t;
  return slot.tex ? &slot : nullptr;
}

// Large pictures no screen has drawn for a while (the start screen's hall
// once a level runs) are let go; drawn again, they load again. What static
// layers are made of stays: a layer is composed again in the middle of play.
void SdlPainter::sweep_arts(Uint64 now) {
  last_sweep_ = now;
  constexpr Uint64 kUnusedMs = 10000;
  constexpr int kLargePixels = 128 * 128;
  for (auto it = art_tex_.begin(); it != art_tex_.end();) {
    const Tex& t = it->second;
    // The size is that of the whole sheet, at least 16384 pixels. Entries without a texture are
    // kept, so a failed load is not tried again.
    if (t.tex && !t.keep && t.w * t.h >= kLargePixels && now - t.last_use > kUnusedMs) {
      retire(it->second.tex);
      it = art_tex_.erase(it);
      trim_due_ = true;
    } else {
      ++it;
    }
  }
  // While a frame is open the textures retired above still sit in graveyard_, so trimming now
  // would gain nothing; finish_frame() does it after destroying them.
  if (!frame_open_) give_back_memory();
}

void SdlPainter::give_back_memory() {
  if (!trim_due_) return;
  trim_due_ = false;
#ifdef __GLIBC__
  // The allocator keeps freed pictures' pages otherwise.
  malloc_trim(0);
#endif
}

// Loads the plain variant only. A first draw that is flat, mirrored or below full opacity can
// still have to load a texture of its own.
bool SdlPainter::preload(const Art* art) { return art_texture(art, plain) != nullptr; }

// A solid picture at full opacity covers what is under it whether it blends
// or not, and the software renderer has no fast path for blending a picture
// without an alpha channel.
SDL_BlendMode SdlPainter::blend_mode(const Tex& t, const ArtDraw& d) {
  return d.opaque || (t.solid && d.alpha >= 1) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Sampling follows the copy: without filtering where texture pixels land one
// for one on whole screen pixels, filtered everywhere else.
void SdlPainter::copy(Tex& t, const SDL_Rect& src, const SDL_FRect& dst) {
  // A 32x32 source drawn 32x32 at (10, 20) is copied without filtering; at (10.5, 20), or with a
  // render scale other than 1, it is filtered. t.scale_mode remembers what the texture was last
  // set to, which saves a call when nothing changes.
  if (tuning_.nearest_at_unit_scale) {
    float rx = 1, ry = 1;
    SDL_RenderGetScale(r_, &rx, &ry);
    const bool unit = rx == 1 && ry == 1 && dst.w == float(src.w) && dst.h == float(src.h) &&
                      dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y);
    const SDL_ScaleMode want = unit ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (t.scale_mode != want) {
      SDL_SetTextureScaleMode(t.tex, want);
      t.scale_mode = want;
    }
  }
  emit_copy(t, src, dst);
}

// Draws one frame with its origin at (x, y). A negative scale mirrors about that origin, and an
// angle turns about it. The copy takes one of three ways: a baked picture, a straight copy from
// the sheet, or SDL's turned and flipped copy.
void SdlPainter::draw_art(const Art* art, int frame, double x, double y, const ArtDraw& d) {
  if (!enabled || !art) return;
  if (d.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return;
  int flip = SDL_FLIP_NONE;
  if (d.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (d.yscale < 0) flip |= SDL_FLIP_VERTICAL;
  // A mirrored copy of the sheet turns a flipped draw into a plain copy.
  const bool premirrored = tuning_.mirrored_sheets && d.angle == 0 && flip != SDL_FLIP_NONE;
  // Draws below full opacity use a variant of their own, which keeps its alpha channel, whereas
  // the plain one may have been converted to the screen's format.
  int variant = (d.flat ? flat : plain) | (d.alpha < 1 ? see_through : 0);
  if (premirrored)
    variant |= ((flip & SDL_FLIP_HORIZONTAL) ? mirror_x : 0) | ((flip & SDL_FLIP_VERTICAL) ? mirror_y : 0);
  Tex* t = art_texture(art, variant);
  if (!t) return;
  const double dens = art_density(art);
  // A frame number out of range shows the nearest frame there is. clamp() needs art->frames to be
  // at least 1.
  const int f = std::clamp(frame, 0, art->frames - 1);
  SDL_Rect src{int(f * art->w * dens), 0, int(art->w * dens), int(art->h * dens)};
  // With four frames of 32 pixels in a sheet 128 wide, frame 3 starts at 96 and its mirrored copy
  // at 128 - 96 - 32 = 0.
  if (variant & mirror_x) src.x = t->w - src.x - src.w;
  if (variant & mirror_y) src.y = t->h - src.y - src.h;
  const double sx = std::abs(d.xscale) * scale_, sy = std::abs(d.yscale) * scale_;
  // Mirrored, the origin is counted from the other edge: for a width of 16 and an origin of 4 it
  // becomes 12.
  const double ox = d.xscale < 0 ? art->w - art->ox : art->ox;
  const double oy = d.yscale < 0 ? art->h - art->oy : art->oy;
  // With x = 100, scale_ 2, xscale 1.5 and origin 4, sx is 3 and the left edge lands at 200 - 12 =
  // 188; a frame 16 units wide covers 48 pixels.
  const SDL_FRect dst{float(x * scale_ - ox * sx), float(y * scale_ - oy * sy), float(art->w * sx), float(art->h * sy)};
  const SDL_FPoint center{float(ox * sx), float(oy * sy)};
  // Tint, opacity and blending are state of the texture, which other draws share, so they are set
  // again before each copy; emit_copy() reads them back when it records.
  SDL_SetTextureColorMod(t->tex, d.tint.r, d.tint.g, d.tint.b);
  SDL_SetTextureAlphaMod(t->tex, to_byte(d.alpha));
  SDL_SetTextureBlendMode(t->tex, blend_mode(*t, d));
  const bool plain_copy = d.angle == 0 && (flip == SDL_FLIP_NONE || premirrored);
  // The software renderer sizes a copy by truncating its width and height.
  const int iw = int(dst.w), ih = int(dst.h);
  const Uint8 a = to_byte(d.alpha);
  // Only copies that are stretched: tinting alone costs less than the memory
  // of a picture per opacity of something that fades.
  if (plain_copy && tuning_.baked_copies && (iw != src.w || ih != src.h) && iw > 0 && ih > 0 && !d.opaque) {
    // Colour and opacity packed as ARGB are part of the key, so each combination has a picture of
    // its own.
    const uint32_t tint = uint32_t(a) << 24 | uint32_t(d.tint.r) << 16 | uint32_t(d.tint.g) << 8 | d.tint.b;
    if (Tex* baked = baked_copy(BakedKey{art, variant, f, iw, ih, tint}, *t, src)) {
      // The whole-number size keeps this a one-to-one copy of the baked picture, to which the tint
      // has already been applied.
      copy(*baked, SDL_Rect{0, 0, iw, ih}, SDL_FRect{dst.x, dst.y, float(iw), float(ih)});
      return;
    }
  }
  if (plain_copy)
    copy(*t, src, dst);
  else
    emit_copy(*t, src, dst, -d.angle, &center, flip);
}

// The frame stretched to its size and tinted once, the way the renderer
// does it before it blends; made only for what is asked for on more than
// one frame, so that a size or an opacity that changes all the time (a
// rising ember) does not make a picture per frame.
SdlPainter::Tex* SdlPainter::baked_copy(const BakedKey& key, Tex& sheet, const SDL_Rect& src) {
  // A picture that could not be created is remembered as well; nullptr tells draw_art() to draw
  // from the sheet instead.
  if (auto it = baked_tex_.find(key); it != baked_tex_.end()) return it->second.tex ? &it->second : nullptr;
  if (baked_asks_.size() >= 4096) baked_asks_.clear();
  // The first two asks only count; the third one makes the picture.
  if (++baked_asks_[key] < 3) return nullptr;
  baked_asks_.erase(key);
  // At most a few megabytes of them; a runaway set is simply made again.
  if (baked_bytes_ + size_t(key.w) * size_t(key.h) * 4 > (4u << 20)) {
    // Retired, not destroyed, as ops recorded earlier in this frame may still use them. The budget
    // is 4194304 bytes: sixteen pictures of 256x256 fill it exactly, and the next one empties the
    // set.
    for (auto& [k, t] : baked_tex_) retire(t.tex);
    baked_tex_.clear();
    baked_bytes_ = 0;
  }
  baked_bytes_ += size_t(key.w) * size_t(key.h) * 4;
  Tex out;
  out.w = key.w;
  out.h = key.h;
  out.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
  if (out.tex) {
    // The current target may be a layer being composed, so it is put back afterwards.
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, out.tex);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    // Without blending, the tinted colours and the alpha are written as they are. The transparency
    // is thus stored in the picture and takes effect once, when the picture is blended onto the
    // screen.
    SDL_SetTextureBlendMode(sheet.tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(sheet.tex, Uint8(key.tint >> 16), Uint8(key.tint >> 8), Uint8(key.tint));
    SDL_SetTextureAlphaMod(sheet.tex, Uint8(key.tint >> 24));
    const SDL_Rect dst{0, 0, key.w, key.h};
    SDL_RenderCopy(r_, sheet.tex, &src, &dst);
    SDL_SetTextureBlendMode(sheet.tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r_, prev);
    SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
  }
  auto& slot = baked_tex_[key] = out;
  return slot.tex ? &slot : nullptr;
}

// Here (x, y) is the top left corner and w by h the size in units. The art's origin is not used,
// nor are the scales and the angle in `d`.
void SdlPainter::draw_art_stretched(const Art* art, int frame, double x, double y, double w, double h,
                                    const ArtDraw& d) {
  if (!enabled || !art) return;
  Tex* t = art_texture(art, (d.flat ? flat : plain) | (d.alpha < 1 ? see_through : 0));
  if (!t || d.alpha <= 0) return;
  const double dens = art_density(art);
  const int f = std::clamp(frame, 0, art->frames - 1);
  const SDL_Rect src{int(f * art->w * dens), 0, int(art->w * dens), int(art->h * dens)};
  const SDL_FRect dst{float(x * scale_), float(y * scale_), float(w * scale_), float(h * scale_)};
  SDL_SetTextureColorMod(t->tex, d.tint.r, d.tint.g, d.tint.b);
  SDL_SetTextureAlphaMod(t->tex, to_byte(d.alpha));
  SDL_SetTextureBlendMode(t->tex, blend_mode(*t, d));
  copy(*t, src, dst);
}

// Keeps what `paint` draws in a texture as large as the current target and repeats it until `key`
// or the size changes. The caller must therefore put into `key` whatever the picture depends on,
// or an old picture stays up.
void SdlPainter::draw_static_layer(int layer, uint64_t key, const std::function<void(Painter&)>& paint) {
  if (!enabled) return;
  SDL_Texture* prev = SDL_GetRenderTarget(r_);
  int w = 0, h = 0;
  if (prev)
    SDL_QueryTexture(prev, nullptr, nullptr, &w, &h);
  else
    SDL_RenderGetLogicalSize(r_, &w, &h);
  // Without a logical size SDL reports 0 by 0, and the real output size is used.
  if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(r_, &w, &h);
  Layer& l = layers_[layer];
  if (!l.tex || l.w != w || l.h != h) {
    // The old layer may already be in this frame's recorded ops, so it is retired.
    if (l.tex) retire(l.tex);
    const Uint32 format = tuning_.screen_format ? tuning_.screen_format : Uint32(SDL_PIXELFORMAT_ARGB8888);
    l.tex = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    l.w = w;
    l.h = h;
    l.valid = false;
  }
  if (!l.tex) {
    // No target textures here: draw straight to the screen.
    paint(*this);
    return;
  }
  if (!l.valid || l.key != key) {
    SDL_SetRenderTarget(r_, l.tex);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    // Opaque black, and the layer is later copied without blending: it covers whatever was drawn
    // before it, so a static layer belongs at the bottom.
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // Marks the arts used by `paint` as ones to keep. With the layer as target recording() is
    // false, so these draws reach the texture at once even inside a retained frame.
    composing_ = true;
    paint(*this);
    composing_ = false;
    SDL_SetRenderTarget(r_, prev);
    l.key = key;
    l.valid = true;
    // The texture pointer is the same after a repaint, so only a new id makes finish_frame()
    // notice that the picture changed.
    l.id = ++next_id_;
  }
  SDL_SetTextureBlendMode(l.tex, SDL_BLENDMODE_NONE);
  // The id is passed along because emit_copy() would otherwise number this temporary afresh on
  // each frame, and an unchanged layer would be repainted every time.
  Tex whole{l.tex, w, h, SDL_ScaleModeLinear, false, l.id};
  copy(whole, SDL_Rect{0, 0, w, h}, SDL_FRect{0, 0, float(w), float(h)});
}

// --- Onto the screen: at once, or kept and compared -----------------------

bool SdlPainter::recording() const { return frame_open_ && SDL_GetRenderTarget(r_) == nullptr; }

// Null is accepted, so entries whose texture could not be created can be passed in without a test.
void SdlPainter::retire(SDL_Texture* t) {
  if (!t) return;
  if (frame_open_)
    graveyard_.push_back(t);
  else
    SDL_DestroyTexture(t);
}

void SdlPainter::emit_copy(Tex& t, const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* center,
                           int flip) {
  const bool plain = angle == 0 && flip == SDL_FLIP_NONE;
  if (!recording()) {
    if (plain)
      SDL_RenderCopyF(r_, t.tex, &src, &dst);
    else
      SDL_RenderCopyExF(r_, t.tex, &src, &dst, angle, center, SDL_RendererFlip(flip));
    return;
  }
  // Textures are compared by a number of our own rather than by address, as a new texture may be
  // given the address of one already destroyed.
  if (!t.id) t.id = ++next_id_;
  Op op;
  op.kind = plain ? Op::copy : Op::copy_ex;
  op.tex = t.tex;
  op.tex_id = t.id;
  op.src = src;
  op.dst = dst;
  // The state is captured now because another draw may change the same texture's tint or opacity
  // before the op is replayed.
  SDL_GetTextureColorMod(t.tex, &op.mod.r, &op.mod.g, &op.mod.b);
  SDL_GetTextureAlphaMod(t.tex, &op.mod.a);
  SDL_GetTextureBlendMode(t.tex, &op.blend);
  SDL_GetTextureScaleMode(t.tex, &op.scale);
  op.angle = angle;
  if (center) op.center = *center;
  op.flip = flip;
  double x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  if (!plain && angle != 0) {
    // The turned rectangle's corners, about the centre SDL turns it by.
    const double cx = dst.x + op.center.x, cy = dst.y + op.center.y;
    // For a 10x10 rectangle at (0, 0) turned by 45 degrees about (5, 5), the corner (0, 0) lands
    // at about (5, -2.07), so the bounds must reach outside the rectangle that was asked for.
    const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
    x0 = y0 = 1e30;
    x1 = y1 = -1e30;
    for (const auto& [px, py] :
         {std::pair{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x, dst.y + dst.h}, {dst.x + dst.w, dst.y + dst.h}}) {
      const double rx = cx + (px - cx) * c - (py - cy) * s, ry = cy + (px - cx) * s + (py - cy) * c;
      x0 = std::min(x0, rx), x1 = std::max(x1, rx), y0 = std::min(y0, ry), y1 = std::max(y1, ry);
    }
  }
  // A pixel or two more: filtering reaches past the rectangle's edge.
  op.bounds = SDL_Rect{int(std::floor(x0)) - 2, int(std::floor(y0)) - 2, int(std::ceil(x1 - x0)) + 5,
                       int(std::ceil(y1 - y0)) + 5};
  record(op);
}

void SdlPainter::emit_fill(const SDL_FRect& f, SDL_Color c, SDL_BlendMode blend) {
  if (!recording()) {
    SDL_SetRenderDrawBlendMode(r_, blend);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r_, &f);
    return;
  }
  Op op;
  op.kind = Op::fill;
  op.dst = f;
  op.mod = c;
  op.blend = blend;
  // Rounded outwards with room to spare: x = 10.4 and a width of 5.2 give 9 up to 18.
  op.bounds =
      SDL_Rect{int(std::floor(f.x)) - 1, int(std::floor(f.y)) - 1, int(std::ceil(f.w)) + 3, int(std::ceil(f.h)) + 3};
  record(op);
}

// Sums up in a hash what the op will look like; finish_frame() takes equal hashes as equal
// drawing. A field added to Op that changes the picture must be added here too, or its changes
// would not be repainted.
void SdlPainter::record(Op op) {
  uint64_t h = 1469598103934665603ull;
  auto add = [&](const auto& v) {
    unsigned char b[sizeof(v)];
    std::memcpy(b, &v, sizeof(v));
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
  };
  // Field by field, so that the padding bytes inside Op and the raw texture pointer do not get
  // into the hash.
  add(op.kind), add(op.tex_id), add(op.src), add(op.dst), add(op.mod), add(op.blend), add(op.scale), add(op.angle),
      add(op.center), add(op.flip);
  op.hash = h;
  ops_.push_back(op);
}

void SdlPainter::replay(const Op& op) {
  if (op.kind == Op::fill) {
    SDL_SetRenderDrawBlendMode(r_, op.blend);
    SDL_SetRenderDrawColor(r_, op.mod.r, op.mod.g, op.mod.b, op.mod.a);
    SDL_RenderFillRectF(r_, &op.dst);
    return;
  }
  SDL_SetTextureColorMod(op.tex, op.mod.r, op.mod.g, op.mod.b);
  SDL_SetTextureAlphaMod(op.tex, op.mod.a);
  SDL_SetTextureBlendMode(op.tex, op.blend);
  SDL_SetTextureScaleMode(op.tex, op.scale);
  if (op.kind == Op::copy)
    SDL_RenderCopyF(r_, op.tex, &op.src, &op.dst);
  else
    SDL_RenderCopyExF(r_, op.tex, &op.src, &op.dst, op.angle, &op.center, SDL_RendererFlip(op.flip));
}

// A retained frame clears nothing here: the last picture must stay in place, since finish_frame()
// may repaint only parts of it.
void SdlPainter::begin_frame() {
  frame_open_ = tuning_.retained;
  ops_.clear();
  if (!frame_open_) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
  }
}

namespace {

long area(const SDL_Rect& r) { return long(r.w) * long(r.h); }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Few rectangles covering `rects`: any two that overlap, or whose union
// wastes little, become one; past 16, the pair that grows least.
std::vector<SDL_Rect> merged(std::vector<SDL_Rect> rects) {
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const SDL_Rect u = unite(rects[i], rects[j]);
        // Two 10x10 squares side by side have a union of 200, within 200 * 5 / 4 = 250, and are
        // joined; with a gap of 6 the union is 260 and they stay apart.
        if (SDL_HasIntersection(&rects[i], &rects[j]) || area(u) <= (area(rects[i]) + area(rects[j])) * 5 / 4) {
          rects[i] = u;
          rects.erase(rects.begin() + long(j));
          // The grown rectangle may now touch one already passed, so another full round follows.
          // Setting j back to i compares it with all the later ones again.
          again = true;
          j = i;
        }
      }
  }
  // Each rectangle costs finish_frame() a pass over all ops, hence the limit. Two 10x10 squares 20
  // apart grow by 400 - 200 = 200 when joined, and the pair with the smallest such growth goes
  // first.
  while (rects.size() > 16) {
    size_t bi = 0, bj = 1;
    long best = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const long growth = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (best < 0 || growth < best) best = growth, bi = i, bj = j;
      }
    rects[bi] = unite(rects[bi], rects[bj]);
    rects.erase(rects.begin() + long(bj));
  }
  return rects;
}

}  // namespace

// Returns true when the whole picture was painted, with `changed` left empty. Returns false when
// only the rectangles in `changed` were, and that list is empty if nothing differs from the last
// frame.
bool SdlPainter::finish_frame(std::vector<SDL_Rect>& changed) {
  changed.clear();
  if (!frame_open_) return true;
  frame_open_ = false;
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(r_, &w, &h);
  if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(r_, &w, &h);
  const SDL_Rect screen{0, 0, w, h};

  bool full = full_next_ || prev_ops_.empty();
  std::vector<SDL_Rect> dirty;
  if (!full) {
    // Match the frame's drawing against the last one's in order; what either
    // has alone is where the picture changes.
    std::unordered_map<uint64_t, std::vector<size_t>> at;
    for (size_t i = prev_ops_.size(); i-- > 0;) at[prev_ops_[i].hash].push_back(i);
    size_t next = 0;  // the first of the last frame's not yet passed
    auto mark = [&](const Op& op) {
      SDL_Rect r;
      if (SDL_IntersectRect(&op.bounds, &screen, &r)) dirty.push_back(r);
    };
    // If the last frame was A B C and this one is A C D, A matches, C matches and passes over B,
    // and D is new: the bounds of B and D are marked. Order counts because overlapping ops drawn
    // in another order look different.
    for (const Op& op : ops_) {
      auto it = at.find(op.hash);
      size_t found = SIZE_MAX;
      if (it != at.end()) {
        auto& list = it->second;  // descending: the earliest at the back
        while (!list.empty() && list.back() < next) list.pop_back();
        // A match far ahead would pass over much drawing: count it as new.
        if (!list.empty() && list.back() - next < 64) {
          found = list.back();
          list.pop_back();
        }
      }
      if (found == SIZE_MAX) {
        mark(op);
        continue;
      }
      // Ops passed over are gone from this place in the order, so what they covered has to be
      // painted again without them.
      for (size_t k = next; k < found; ++k) mark(prev_ops_[k]);
      next = found + 1;
    }
    for (size_t k = next; k < prev_ops_.size(); ++k) mark(prev_ops_[k]);
    dirty = merged(std::move(dirty));
    long total = 0;
    for (const SDL_Rect& r : dirty) total += area(r);
    // Above half the screen, painting everything once is chosen: for 640x480 that is more than
    // 153600 of 307200 pixels.
    full = total * 2 > area(screen);
  }

  if (full) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    for (const Op& op : ops_) replay(op);
  } else {
    // Each rectangle is blacked out and then drawn from the bottom up by the ops that touch it.
    // The clip keeps blended ops from being applied a second time to pixels outside, which still
    // hold the last picture.
    for (const SDL_Rect& r : dirty) {
      SDL_RenderSetClipRect(r_, &r);
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      SDL_RenderFillRect(r_, &r);
      for (const Op& op : ops_)
        if (SDL_HasIntersection(&op.bounds, &r)) replay(op);
    }
    SDL_RenderSetClipRect(r_, nullptr);
    changed = dirty;
  }
  // Some texture pointers in prev_ops_ may dangle once graveyard_ is emptied below. That is why
  // the next comparison uses only the hash and bounds of these ops and never replays them.
  prev_ops_.swap(ops_);
  ops_.clear();
  for (SDL_Texture* t : graveyard_) SDL_DestroyTexture(t);
  graveyard_.clear();
  give_back_memory();
  full_next_ = false;
  return full;
}

void SdlPainter::fill_rect(const Rect& r, Color c, double alpha) {
  if (!enabled || alpha <= 0) return;
  const SDL_FRect f{float(r.x0 * scale_), float(r.y0 * scale_), float((r.x1 - r.x0) * scale_),
                    float((r.y1 - r.y0) * scale_)};
  emit_fill(f, SDL_Color{c.r, c.g, c.b, to_byte(alpha)}, alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Renders the lines into one white texture, which the callers tint. The size is not in the key,
// because load_font() clears the cache whenever a font changes. Returns nullptr for an unknown
// font or empty text.
SdlPainter::Tex* SdlPainter::text_block(FontId font, HAlign align, const std::string& text) {
  auto fit = fonts_.find(font);
  if (fit == fonts_.end() || text.empty()) return nullptr;
  const std::string key = std::to_string(font) + "|" + std::to_string(int(align)) + "|" + text;
  if (auto it = text_tex_.find(key); it != text_tex_.end()) {
    it->second.last_use = SDL_GetTicks64();
    return it->second.tex ? &it->second : nullptr;
  }
  // Before the new picture is made, so that it cannot be among those let go.
  trim_cache();
  TTF_Font* f = fit->second;
  const auto lines = split_lines(text);
  const int skip = TTF_FontLineSkip(f);
  std::vector<SDL_Surface*> parts;
  int w = 1;
  for (const auto& l : lines) {
    // An empty line gets a null entry, which keeps the index in `parts` equal to the line number.
    // `w` starts at 1 so that text made only of breaks still has a valid size.
    SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255});
    parts.push_back(s);
    if (s) w = std::max(w, s->w);
  }
  const int h = std::max(1, skip * int(lines.size()));
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  Tex t;
  if (block) {
    // White at zero opacity rather than black, so that filtering at the glyphs' edges mixes in no
    // dark colour.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (size_t i = 0; i < parts.size(); ++i) {
      if (!parts[i]) continue;
      // Copies the glyphs' alpha as it is instead of blending it into the transparent block.
      SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
      int x = 0;
      if (align == HAlign::center) x = (w - parts[i]->w) / 2;
      if (align == HAlign::right) x = w - parts[i]->w;
      SDL_Rect dst{x, int(i) * skip, parts[i]->w, parts[i]->h};
      SDL_BlitSurface(parts[i], nullptr, block, &dst);
    }
    t.tex = SDL_CreateTextureFromSurface(r_, block);
    t.w = w;
    t.h = h;
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(block);
  }
  for (SDL_Surface* s : parts) SDL_FreeSurface(s);
  t.last_use = SDL_GetTicks64();
  text_bytes_ += size_t(t.w) * size_t(t.h) * 4;
  auto& slot = text_tex_[key] = t;
  return slot.tex ? &slot : nullptr;
}

// Puts the text's anchor at (x, y). `pad_px` is the border around the text, left out of the
// alignment: a texture 104 wide with a pad of 2 has its centre anchor at 2 + 50 = 52, so at pixel
// 200 its left edge is at 148.
void SdlPainter::place(Tex& t, double x, double y, const TextDraw& d, double pad_px) {
  const double sx = d.xscale, sy = d.yscale;
  double ax = pad_px, ay = pad_px;  // anchor inside the texture, in texture pixels
  const double inner_w = t.w - 2 * pad_px, inner_h = t.h - 2 * pad_px;
  if (d.halign == HAlign::center) ax += inner_w / 2;
  if (d.halign == HAlign::right) ax += inner_w;
  if (d.valign == VAlign::middle) ay += inner_h / 2;
  if (d.valign == VAlign::bottom) ay += inner_h;
  const SDL_FRect dst{float(x * scale_ - ax * std::abs(sx)), float(y * scale_ - ay * std::abs(sy)),
                      float(t.w * std::abs(sx)), float(t.h * std::abs(sy))};
  if (d.angle == 0 && sx > 0 && sy > 0) {
    copy(t, SDL_Rect{0, 0, t.w, t.h}, dst);
    return;
  }
  // The anchor measured inside dst, so that the text turns about (x, y). SDL turns clockwise,
  // hence the negated angle below.
  const SDL_FPoint c{float(ax * std::abs(sx)), float(ay * std::abs(sy))};
  int flip = SDL_FLIP_NONE;
  if (sx < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (sy < 0) flip |= SDL_FLIP_VERTICAL;
  emit_copy(t, SDL_Rect{0, 0, t.w, t.h}, dst, -d.angle, &c, flip);
}

void SdlPainter::draw_text(double x, double y, const std::string& text, const TextDraw& d) {
  if (!enabled || d.alpha <= 0) return;
  Tex* t = text_block(d.font, d.halign, text);
  if (!t) return;
  SDL_SetTextureColorMod(t->tex, d.color.r, d.color.g, d.color.b);
  SDL_SetTextureAlphaMod(t->tex, to_byte(d.alpha));
  place(*t, x, y, d, 0);
}

void SdlPainter::draw_text_outlined(double x, double y, const std::string& text, const TextDraw& d, int outline_px,
                                    Color outline, double outline_alpha) {
  if (!enabled || (d.alpha <= 0 && outline_alpha <= 0)) return;
  Tex* base = text_block(d.font, d.halign, text);
  if (!base) return;
  outline_px = std::max(0, outline_px);
  // Opacities are cached in 64 steps so fades reuse a handful of pictures.
  const int qa = int(std::lround(std::clamp(d.alpha, 0.0, 1.0) * 64));
  // An opacity of 0.5 becomes step 32 and is drawn as 32 * 255 / 64 = 127. The steps go into the
  // key in place of the exact values.
  const int qo = int(std::lround(std::clamp(outline_alpha, 0.0, 1.0) * 64));
  std::ostringstream key;
  key << d.font << '|' << int(d.halign) << '|' << outline_px << '|' << int(outline.r) << ',' << int(outline.g) << ','
      << int(outline.b) << '|' << qo << '|' << int(d.color.r) << ',' << int(d.color.g) << ',' << int(d.color.b) << '|'
      << qa << '|' << text;
  Tex* t = nullptr;
  if (auto it = outlined_tex_.find(key.str()); it != outlined_tex_.end()) {
    t = &it->second;
    t->last_use = SDL_GetTicks64();
  } else {
    trim_cache();
    // Looked up again because trim_cache() may have removed entries from the cache that `base`
    // points into.
    base = text_block(d.font, d.halign, text);
    Tex out;
    out.w = base->w + 2 * outline_px;
    out.h = base->h + 2 * outline_px;
    out.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out.w, out.h);
    if (out.tex) {
      SDL_Texture* prev = SDL_GetRenderTarget(r_);
      SDL_SetRenderTarget(r_, out.tex);
      // Clear to the outline colour at zero opacity: blending copies of one
      // colour onto it then keeps that colour exact at the soft edges.
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r_, outline.r, outline.g, outline.b, 0);
      SDL_RenderClear(r_);
      SDL_SetTextureBlendMode(base->tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(base->tex, outline.r, outline.g, outline.b);
      SDL_SetTextureAlphaMod(base->tex, Uint8(qo * 255 / 64));
      for (int dy = -outline_px; dy <= outline_px; ++dy)
        for (int dx = -outline_px; dx <= outline_px; ++dx) {
          // The text is stamped at each offset in a square: an outline of 2 takes 5 * 5 = 25
          // copies, from (0, 0) to (4, 4), and the text itself then goes on top at (2, 2).
          SDL_Rect dst{outline_px + dx, outline_px + dy, base->w, base->h};
          SDL_RenderCopy(r_, base->tex, nullptr, &dst);
        }
      SDL_SetTextureColorMod(base->tex, d.color.r, d.color.g, d.color.b);
      SDL_SetTextureAlphaMod(base->tex, Uint8(qa * 255 / 64));
      SDL_Rect dst{outline_px, outline_px, base->w, base->h};
      SDL_RenderCopy(r_, base->tex, nullptr, &dst);
      SDL_SetRenderTarget(r_, prev);
      SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
    }
    out.last_use = SDL_GetTicks64();
    text_bytes_ += size_t(out.w) * size_t(out.h) * 4;
    t = &(outlined_tex_[key.str()] = out);
  }
  if (!t->tex) return;
  // Colours and opacities are already in the picture, so it is copied untinted.
  SDL_SetTextureColorMod(t->tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(t->tex, 255);
  place(*t, x, y, d, outline_px);
}

// Builds one picture from the layers, the first at the back. The colours come from the layers, and
// d.color is not used. d.alpha fades the finished picture as a whole and is not in the key, so a
// fade reuses one picture.
void SdlPainter::draw_text_layered(double x, double y, const std::string& text, const TextDraw& d,
                                   const std::vector<TextLayer>& layers) {
  if (!enabled || d.alpha <= 0 || layers.empty()) return;
  Tex* base = text_block(d.font, d.halign, text);
  if (!base) return;
  // Offsets are rounded to pixels before they go into the key, so values that draw alike share a
  // picture.
  auto px = [&](double units) { return int(std::lround(units * scale_)); };
  int pad = 1;
  std::ostringstream key;
  key << "layers|" << d.font << '|' << int(d.halign) << '|' << text;
  for (const TextLayer& l : layers) {
    // Room for the layer that reaches furthest, the same on all sides. In pixels, grow 2, dx 1, dy
    // -1 and extrude 3 need 2 + 1 + 1 = 4 across and 2 + 1 + 3 + 1 = 7 down, so the pad is 7.
    pad = std::max({pad, px(l.grow) + std::abs(px(l.dx)) + 1, px(l.grow) + std::abs(px(l.dy)) + px(l.extrude) + 1});
    key << '|' << px(l.dx) << ',' << px(l.dy) << ',' << px(l.extrude) << ',' << px(l.grow) << ',' << int(l.color.r)
        << ',' << int(l.color.g) << ',' << int(l.color.b) << ',' << to_byte(l.alpha);
  }
  Tex* t = nullptr;
  if (auto it = outlined_tex_.find(key.str()); it != outlined_tex_.end()) {
    t = &it->second;
    t->last_use = SDL_GetTicks64();
  } else {
    trim_cache();
    base = text_block(d.font, d.halign, text);
    Tex out;
    out.w = base->w + 2 * pad;
    out.h = base->h + 2 * pad;
    auto target = [&] {
      return SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out.w, out.h);
    };
    out.tex = target();
    // Two work textures, because a growing pass reads one while it draws into the other.
    SDL_Texture* a = target();
    SDL_Texture* b = target();
    if (out.tex && a && b) {
      SDL_Texture* prev = SDL_GetRenderTarget(r_);
      auto clear = [&](SDL_Texture* tex, Color c) {
        SDL_SetRenderTarget(r_, tex);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 0);
        SDL_RenderClear(r_);
      };
      // Within this block `copy` means this lambda, not the member function: it draws straight
      // into the current target.
      auto copy = [&](SDL_Texture* src, int w, int h, int dx, int dy) {
        SDL_Rect dst{dx, dy, w, h};
        SDL_RenderCopy(r_, src, nullptr, &dst);
      };
      // Clear to the back layer's colour: its soft edges then keep that colour.
      clear(out.tex, layers.front().color);
      for (SDL_Texture* tex : {a, b}) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureBlendMode(base->tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(base->tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(base->tex, 255);
      for (const TextLayer& l : layers) {
        // The layer's silhouette in white: the moved and extruded glyphs...
        clear(a, kWhite);
        // Both ends count: an extrude of 3 stamps four copies, each one pixel lower.
        for (int e = 0; e <= px(l.extrude); ++e) copy(base->tex, base->w, base->h, pad + px(l.dx), pad + px(l.dy) + e);
        // ...grown one pixel a pass, square and cross kernels in turn, which
        // comes out nearly round.
        for (int i = 0; i < px(l.grow); ++i) {
          // Pass 0 stamps nine copies, pass 1 only the centre and its four neighbours, pass 2 nine
          // again.
          clear(b, kWhite);
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if (i % 2 == 0 || dx == 0 || dy == 0) copy(a, out.w, out.h, dx, dy);
          // `a` holds the newest shape after each pass, and also when there was no pass at all, so
          // the code below can read it in either case.
          std::swap(a, b);
        }
        SDL_SetRenderTarget(r_, out.tex);
        SDL_SetTextureColorMod(a, l.color.r, l.color.g, l.color.b);
        SDL_SetTextureAlphaMod(a, to_byte(l.alpha));
        copy(a, out.w, out.h, 0, 0);
        // Back to white, as the same texture may be a source again for the next layer, whose shape
        // must be built without this tint.
        SDL_SetTextureColorMod(a, 255, 255, 255);
        SDL_SetTextureAlphaMod(a, 255);
      }
      SDL_SetRenderTarget(r_, prev);
      SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
    }
    // Destroyed at once: they were only drawn into other textures, so no recorded op refers to
    // them.
    if (a) SDL_DestroyTexture(a);
    if (b) SDL_DestroyTexture(b);
    out.last_use = SDL_GetTicks64();
    text_bytes_ += size_t(out.w) * size_t(out.h) * 4;
    t = &(outlined_tex_[key.str()] = out);
  }
  if (!t->tex) return;
  SDL_SetTextureColorMod(t->tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(t->tex, to_byte(d.alpha));
  place(*t, x, y, d, pad);
}

// Size in units, before any scale from TextDraw. Two lines with a line skip of 24 pixels at scale
// 2 are 24 units high. Empty text still has the height of one line, and an unknown font gives a
// default Vec2.
Vec2 SdlPainter::text_size(const std::string& text, FontId font) {
  auto fit = fonts_.find(font);
  if (fit == fonts_.end()) return {};
  const auto lines = split_lines(text);
  int w = 0;
  for (const auto& l : lines) {
    int lw = 0, lh = 0;
    if (!l.empty() && TTF_SizeUTF8(fit->second, l.c_str(), &lw, &lh) == 0) w = std::max(w, lw);
  }
  return Vec2{w / scale_, TTF_FontLineSkip(fit->second) * double(lines.size()) / scale_};
}

void SdlPainter::trim_cache() {
  // Texts change rarely, but some do every second (the level's clock):
  // past a few megabytes the pictures unused for longest go, so memory
  // stays flat however long a level runs.
  constexpr size_t kBudget = size_t(2) << 20;
  if (text_bytes_ <= kBudget) return;
  struct Old {
    Uint64 last_use;
    std::unordered_map<std::string, Tex>* cache;
    std::string key;
  };
  std::vector<Old> old;
  // Pictures used within the last second are passed over, even if the total then stays above the
  // budget. This also spares the text picture a caller has just fetched and still points to.
  const Uint64 now = SDL_GetTicks64();
  for (auto* m : {&text_tex_, &outlined_tex_})
    for (auto& [k, t] : *m)
      if (now - t.last_use > 1000) old.push_back({t.last_use, m, k});
  std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.last_use < b.last_use; });
  for (const Old& o : old) {
    // Goes down to half the budget, not just below it, so that the next new text does not set off
    // another sort right away.
    if (text_bytes_ <= kBudget / 2) break;
    auto it = o.cache->find(o.key);
    // Limited to what is left, as the unsigned count would otherwise wrap to a huge value.
    text_bytes_ -= std::min(text_bytes_, size_t(it->second.w) * size_t(it->second.h) * 4);
    retire(it->second.tex);
    o.cache->erase(it);
  }
}

}  // namespace rt
