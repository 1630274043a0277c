// artgen OUTDIR: renders every registered art at 1x (NAME_nR.png) and
// 2x (NAME.png), frames in one horizontal strip, plus art.manifest.
// artgen --icons OUTDIR: the application icon at every desktop size.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "icon_art.h"
#include "registry.h"

namespace {

using artgen::ArtDef;

// Blur tails and soft glows leave alpha of 1..2/255 far from the shape; the
// runtime treats any alpha as solid, so drop those before writing.
void drop_faint_alpha(cairo_surface_t* s) {
  // cairo may hold pending drawing, so the surface is flushed before its memory is read and marked
  // dirty after it is changed.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    // Pixels are premultiplied words with alpha in the top byte. Alpha 3 is the lowest that
    // survives; below it the whole word is cleared, since colour must not exceed alpha.
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) < 3) row[x] = 0;
  }
  cairo_surface_mark_dirty(s);
}

// Checks the promised solid / hollow areas of every frame at this density.
bool check_areas(const ArtDef& art, int density, cairo_surface_t* s) {
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  auto scan = [&](const artgen::Area& a, bool want_solid) {
    for (int f = 0; f < art.frames; ++f) {
      // Area edges are in art units, so they are rounded to pixels after scaling: x = 2.5 in frame
      // 1 of a 60 unit art becomes pixel 125 at 2x and 63 at 1x. The end is exclusive.
      const int x0 = int(std::lround((f * art.w + a.x) * density));
      const int x1 = int(std::lround((f * art.w + a.x + a.w) * density));
      const int y0 = int(std::lround(a.y * density)), y1 = int(std::lround((a.y + a.h) * density));
      for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = x0; x < x1; ++x) {
          const uint32_t al = row[x] >> 24;
          if (want_solid ? al != 255 : al != 0) {
            std::fprintf(stderr, "artgen: %s x%d frame %d: pixel (%d,%d) alpha %u in a %s area\n", art.name.c_str(),
                         density, f, x - f * art.w * density, y, al, want_solid ? "solid" : "hollow");
            return false;
          }
        }
      }
    }
    return true;
  };
  for (const artgen::Area& a : art.solid)
    if (!scan(a, true)) return false;
  for (const artgen::Area& a : art.hollow)
    if (!scan(a, false)) return false;
  return true;
}

// ARTGEN_TIMING=1 prints draw / encode time per picture, to find slow arts.
const bool kTiming = std::getenv("ARTGEN_TIMING") != nullptr;

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Returns false after printing the reason, with the surface destroyed on each way out. It keeps
// its surface and contexts to itself so that several workers can run it at once; draw functions
// must likewise avoid shared mutable state.
bool render(const ArtDef& art, int density, const std::filesystem::path& file) {
  const auto t0 = std::chrono::steady_clock::now();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.frames * art.w * density, art.h * density);
  for (int f = 0; f < art.frames; ++f) {
    // A fresh context per frame keeps a transform, clip or unbalanced save from leaking into the
    // next one. Scaling before translating makes the offset f * art.w count in art units, and the
    // clip stops a frame from painting on its neighbour.
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, density, density);
    cairo_translate(cr, f * art.w, 0);
    cairo_rectangle(cr, 0, 0, art.w, art.h);
    cairo_clip(cr);
    art.draw(cr, f);
    // A cairo error sticks to the context, so one check after the drawing is enough, but it must
    // be read before cairo_destroy. A surface that could not be created shows up here too, before
    // its pixels are touched.
    const cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    if (st != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: %s frame %d: %s\n", art.name.c_str(), f, cairo_status_to_string(st));
      cairo_surface_destroy(s);
      return false;
    }
  }
  // Must precede the check: a hollow area demands alpha 0, and a blur tail of 1 or 2 would fail
  // it.
  drop_faint_alpha(s);
  if (!check_areas(art, density, s)) {
    cairo_surface_destroy(s);
    return false;
  }
  const double t_draw = seconds_since(t0);
  const cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
  if (kTiming)
    std::fprintf(stderr, "artgen: %-28s x%d draw %.3fs png %.3fs\n", art.name.c_str(), density, t_draw,
                 seconds_since(t0) - t_draw);
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: writing %s: %s\n", file.c_str(), cairo_status_to_string(st));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return artgen::write_icons(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTDIR | artgen --icons OUTDIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }

  std::vector<ArtDef> arts = artgen::registry();
  // Sorting by name makes the manifest independent of the order in which arts were registered.
  std::sort(arts.begin(), arts.end(), [](const ArtDef& a, const ArtDef& b) { return a.name < b.name; });

  std::set<std::string> seen;
  for (const ArtDef& a : arts) {
    // Rejected before a thread starts: two arts of one name would write the same files, and render
    // relies on at least one frame and a positive size.
    if (!seen.insert(a.name).second || a.frames < 1 || a.w < 1 || a.h < 1 || !a.draw) {
      std::fprintf(stderr, "artgen: bad or duplicate art '%s'\n", a.name.c_str());
      return 1;
    }
  }

  // Every (art, density) pair is independent; render them in parallel,
  // biggest first, so the build waits only for the slowest picture.
  struct Job {
    // Points into arts, which must not grow or be reordered once the jobs are built.
    const ArtDef* art;
    int density;
  };
  std::vector<Job> jobs;
  for (const ArtDef& a : arts)
    for (int d : {2, 1}) jobs.push_back({&a, d});
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& x, const Job& y) {
    // Pixel count stands in for the time needed. A single 748 x 768 frame counts 574,464 at 1x and
    // four times that, 2,297,856, at 2x.
    auto px = [](const Job& j) { return long(j.art->frames) * j.art->w * j.art->h * j.density * j.density; };
    return px(x) > px(y);
  });
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    // The atomic increment hands each index to one worker, and a worker stops on the first index
    // past the end. A failed job just clears ok, so the others still run and report their own
    // errors.
    for (size_t i; (i = next++) < jobs.size();) {
      const Job& j = jobs[i];
      const std::string file = j.art->name + (j.density == 1 ? "_nR.png" : ".png");
      if (!render(*j.art, j.density, out / file)) ok = false;
    }
  };
  // hardware_concurrency may return 0 when the number is unknown, hence the lower bound.
  const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  // After a failure the manifest is left alone, so its timestamp does not move.
  if (!ok) return 1;

  // Written last and atomically: its timestamp tells the build the art is complete.
  const std::filesystem::path manifest = out / "art.manifest";
  // The temporary file is in the same directory, so the rename stays on one file system and can
  // replace the old manifest in one step.
  const std::filesystem::path tmp = out / "art.manifest.tmp";
  {
    std::ofstream m(tmp, std::ios::trunc);
    m << "# NAME FRAMES FRAME_W FRAME_H ORIGIN_X ORIGIN_Y (units; 1 unit = 1 px in _nR)\n";
    for (const ArtDef& a : arts)
      m << a.name << ' ' << a.frames << ' ' << a.w << ' ' << a.h << ' ' << a.ox << ' ' << a.oy << '\n';
    // Flushing here brings out errors of buffered writes, and a failed open as well. The enclosing
    // block closes the stream before the rename.
    if (!m.flush()) {
      std::fprintf(stderr, "artgen: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  std::filesystem::rename(tmp, manifest, ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", manifest.c_str(), ec.message().c_str());
    return 1;
  }
  return 0;
}
