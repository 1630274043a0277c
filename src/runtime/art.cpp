/*
 * Loads art sheets into bit masks and answers solidity queries on them. The manifest is parsed
 * first, then several threads decode the alpha strips into masks, and after they have joined one
 * thread registers the results by name. Masks are filled with set() and then need finish(), which
 * derives the box and fullness that collision tests rely on. The library owns its arts and hands
 * out plain pointers to them.
 */
#include "runtime/art.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace rt {

// Each row starts on a fresh 64-bit word, so the width is rounded up: 65 cells take 2 words per
// row.
Mask::Mask(int w, int h) : w_(w), h_(h), words_(size_t((w + 63) / 64)), rows_(words_ * size_t(h), 0) {}

void Mask::set(int x, int y) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  rows_[size_t(y) * words_ + size_t(x >> 6)] |= uint64_t(1) << (x & 63);
}

bool Mask::any(int x0, int y0, int x1, int y1) const {
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > w_) x1 = w_;
  if (y1 > h_) y1 = h_;
  if (x0 >= x1 || y0 >= y1) return false;
  // x1 is exclusive, so the last word is the one holding x1 - 1.
  const size_t w0 = size_t(x0 >> 6), w1 = size_t((x1 - 1) >> 6);
  for (int y = y0; y < y1; ++y) {
    const uint64_t* row = &rows_[size_t(y) * words_];
    for (size_t wi = w0; wi <= w1; ++wi) {
      uint64_t bits = row[wi];
      if (wi == w0) bits &= ~uint64_t(0) << (x0 & 63);
      // For x0 = 60 and x1 = 70 the first word keeps bits 60 to 63 and the second keeps bits 0 to
      // 5. When x1 is a multiple of 64 the last word counts whole, and the test also avoids a
      // shift by 64, which is undefined.
      if (wi == w1 && ((x1 & 63) != 0)) bits &= ~uint64_t(0) >> (64 - (x1 & 63));
      if (bits) return true;
    }
  }
  return false;
}

void Mask::finish() {
  int minx = w_, miny = h_, maxx = -1, maxy = -1;
  long solid = 0;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (test(x, y)) {
        ++solid;
        if (x < minx) minx = x;
        if (x > maxx) maxx = x;
        if (y < miny) miny = y;
        if (y > maxy) maxy = y;
      }
  if (solid == 0) {
    bbox_ = Rect{};
    full_ = false;
    return;
  }
  // The + 1 makes the far edges exclusive, like the ranges any() takes. The mask is full when the
  // solid count equals the area of this box.
  bbox_ = Rect{double(minx), double(miny), double(maxx + 1), double(maxy + 1)};
  full_ = solid == long(maxx - minx + 1) * long(maxy - miny + 1);
}

const Mask& Art::mask(int frame) const {
  static const Mask kEmpty;
  if (masks.empty()) return kEmpty;
  // Out-of-range frames wrap both ways: with 4 masks, -1 gives 3 and 5 gives 1. The second
  // remainder is needed because % keeps the sign of a negative frame.
  if (frame < 0 || frame >= int(masks.size()))
    frame = ((frame % int(masks.size())) + int(masks.size())) % int(masks.size());
  return masks[size_t(frame)];
}

// Also settles same_bbox, which Entity::set_frame uses to skip a bounds update when the frame
// changes.
static void finish_art(Art& a) {
  for (auto& m : a.masks) m.finish();
  a.same_bbox = true;
  for (const auto& m : a.masks) {
    const Rect& b = m.bbox();
    const Rect& f = a.masks.front().bbox();
    if (b.x0 != f.x0 || b.y0 != f.y0 || b.x1 != f.x1 || b.y1 != f.y1) a.same_bbox = false;
  }
}

bool ArtLibrary::load_manifest(const std::string& dir, const AlphaReader& reader, std::string* error) {
  dir_ = dir;
  std::ifstream in(dir + "/art.manifest");
  if (!in) {
    if (error) *error = "cannot read " + dir + "/art.manifest";
    return false;
  }
  std::vector<Art> arts;
  std::string line;
  int lineno = 0;
  while (std::getline(in, line)) {
    ++lineno;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    Art a;
    if (!(ls >> a.name >> a.frames >> a.w >> a.h >> a.ox >> a.oy) || a.frames < 1 || a.w < 1 || a.h < 1) {
      if (error) *error = "art.manifest line " + std::to_string(lineno) + ": bad entry";
      return false;
    }
    arts.push_back(std::move(a));
  }

  // Decoding the pictures is most of the start-up: a few threads share it,
  // the largest files first so that none is left to finish alone.
  std::vector<char> read_ok(arts.size(), 0);
  std::vector<std::pair<uintmax_t, size_t>> order;
  for (size_t i = 0; i < arts.size(); ++i) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(dir + "/" + arts[i].name + "_nR.png", ec);
    // A file whose size can't be read counts as 0 and sorts to the end; the reader then decides
    // whether it is missing.
    order.emplace_back(ec ? 0 : size, i);
  }
  std::sort(order.begin(), order.end(), std::greater<>());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one thread only, so the threads write to separate
    // arts and separate read_ok elements without a lock. read_ok holds char because vector<bool>
    // packs neighbours into shared bytes.
    for (size_t k; (k = next++) < order.size();) {
      const size_t i = order[k].second;
      Art& a = arts[i];
      std::vector<uint8_t> alpha;
      if (!reader(dir + "/" + a.name + "_nR.png", a.w * a.frames, a.h, alpha)) continue;
      // A strip row holds all frames side by side: with w = 10, cell x = 3 of frame 2 is column
      // 23.
      const int stride = a.w * a.frames;
      for (int f = 0; f < a.frames; ++f) {
        Mask m(a.w, a.h);
        for (int y = 0; y < a.h; ++y)
          for (int x = 0; x < a.w; ++x)
            if (alpha[size_t(y) * size_t(stride) + size_t(f * a.w + x)] > 0) m.set(x, y);
        a.masks.push_back(std::move(m));
      }
      finish_art(a);
      read_ok[i] = 1;
    }
  };
  // The calling thread works too, so helpers are one fewer than the cores, at most 3.
  // hardware_concurrency may return 0; raising it to 1 first keeps the unsigned subtraction from
  // wrapping.
  const size_t helpers = std::min<size_t>({3, arts.size(), std::max(1u, std::thread::hardware_concurrency()) - 1});
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  for (size_t i = 0; i < arts.size(); ++i) {
    Art& a = arts[i];
    // Entries before the failed one are already registered when this returns false.
    if (!read_ok[i]) {
      if (error) *error = "cannot read art " + a.name + "_nR.png";
      return false;
    }
    // Both densities share the unit masks; the suffix only picks the picture.
    Art hi = a;
    const std::string base = a.name;
    a.name = base + "_nR";
    hi.name = base;
    arts_[base + "_nR"] = std::make_unique<Art>(std::move(a));
    arts_[base] = std::make_unique<Art>(std::move(hi));
  }
  return true;
}

void ArtLibrary::copy_from(const ArtLibrary& other) {
  dir_ = other.dir_;
  arts_.clear();
  for (const auto& [name, art] : other.arts_) arts_[name] = std::make_unique<Art>(*art);
}

const Art* ArtLibrary::add(Art art) {
  if (art.masks.empty()) {
    for (int f = 0; f < art.frames; ++f) art.masks.emplace_back(art.w, art.h);
  }
  finish_art(art);
  const std::string name = art.name;
  auto& slot = arts_[name];
  // Adding a name again destroys the earlier Art, so pointers to it from add, find or all become
  // invalid.
  slot = std::make_unique<Art>(std::move(art));
  return slot.get();
}

const Art* ArtLibrary::find(const std::string& name) const {
  auto it = arts_.find(name);
  return it == arts_.end() ? nullptr : it->second.get();
}

std::vector<const Art*> ArtLibrary::all() const {
  std::vector<const Art*> out;
  for (const auto& [n, a] : arts_) out.push_back(a.get());
  return out;
}

}  // namespace rt
