// Overlap queries on a level-sized scene: 200 wall pieces, a dragon-sized
// rectangle and a short segment, precise and bounding box.
#include <benchmark/benchmark.h>

#include "runtime/world.h"

namespace {

// Times overlap queries of a rectangle, a segment and a point against one fixed set of 200
// entities. Each benchmark builds its Scene before the timed loop, so only the query and the small
// probe arithmetic are measured. The first benchmark argument switches precise testing on and the
// second picks ragged masks, and both end up in the label.
struct BenchWall : rt::Entity {
  static constexpr const char* kName = "bench_wall";
};

// Ragged art leaves out the two left columns, the two top rows and each diagonal where x + y
// divides by 7: (3, 4) stays clear while (3, 5) is set.
rt::Art make_art(const char* name, int w, int h, bool ragged) {
  rt::Art a;
  a.name = name;
  a.w = w;
  a.h = h;
  rt::Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!ragged || ((x + y) % 7 != 0 && x > 1 && y > 1)) m.set(x, y);
  a.masks.push_back(m);
  return a;
}

struct Scene {
  rt::World w;
  Scene(bool ragged) {
    w.kinds().add<BenchWall>();
    const rt::Art* block = w.arts().add(make_art("block", 75, 75, ragged));
    const rt::Art* strip = w.arts().add(make_art("strip", 75, 15, ragged));
    const rt::Art* brick = w.arts().add(make_art("brick", 15, 15, ragged));
    // Rows of floor strips and scattered blocks and bricks, as a level has.
    int n = 0;
    // Eight rows of 14 make 112 strips, which leaves 88 pieces for the next loop: 30 bricks, where
    // i divides by 3, and 58 blocks.
    for (int row = 0; row < 8 && n < 200; ++row)
      for (int col = 0; col < 14 && n < 200; ++col, ++n) {
        auto* e = w.create<BenchWall>(col * 75.0, 90.0 + row * 90.0);
        e->set_art(strip);
      }
    for (int i = 0; n < 200; ++i, ++n) {
      auto* e = w.create<BenchWall>((i * 137) % 1000, (i * 61) % 700);
      e->set_art(i % 3 ? block : brick);
    }
  }
};

// Dragon-sized probes at positions across the level.
void BM_RectQuery(benchmark::State& state) {
  Scene s(state.range(1) != 0);
  const bool precise = state.range(0) != 0;
  int i = 0;
  for (auto _ : state) {
    // The strides share no factor with 980 or 720, so the probe visits each whole x and y; step 30
    // gives (130, 150).
    const double x = (i * 37) % 980, y = (i * 53) % 720;
    ++i;
    benchmark::DoNotOptimize(s.w.collide_rect<BenchWall>(rt::Rect{x, y, x + 50, y + 44}, precise));
  }
  state.SetLabel(std::string(precise ? "precise" : "bbox") + (state.range(1) ? " ragged" : " solid"));
}
BENCHMARK(BM_RectQuery)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1});

void BM_SegmentQuery(benchmark::State& state) {
  Scene s(state.range(1) != 0);
  const bool precise = state.range(0) != 0;
  int i = 0;
  for (auto _ : state) {
    const double x = (i * 37) % 980, y = (i * 53) % 720;
    ++i;
    benchmark::DoNotOptimize(s.w.collide_segment<BenchWall>({x, y}, {x + 30, y + 40}, precise));
  }
  state.SetLabel(std::string(precise ? "precise" : "bbox") + (state.range(1) ? " ragged" : " solid"));
}
BENCHMARK(BM_SegmentQuery)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1});

void BM_PointQuery(benchmark::State& state) {
  Scene s(false);
  int i = 0;
  for (auto _ : state) {
    const double x = (i * 37) % 980, y = (i * 53) % 720;
    ++i;
    benchmark::DoNotOptimize(s.w.collide_point<BenchWall>(x, y, true));
  }
}
BENCHMARK(BM_PointQuery);

}  // namespace

BENCHMARK_MAIN();
