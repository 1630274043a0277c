/*
 * Processes whole sample buffers: reverb, level measurement, mixing, fades and looping. The reverb
 * keeps its delay lines between calls, while the measuring functions build fresh filters for each
 * call. Both loudness measures pass through the same weighting, so their results can be compared.
 * Most edits change the buffer in place, and some also change its length.
 */
#include "dsp.h"

namespace sg {

// Unequal delay lengths keep the echoes from piling up on one pitch, and 23 extra samples on the
// right make the sides differ. Room 0.8 gives feedback 0.924; above about 1.07 it would reach 1
// and the tail would no longer die away. Width 1 keeps the sides apart, width 0 mixes them
// equally.
Reverb::Reverb(double room, double damp, double width) {
  static const int comb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int ap[4] = {556, 441, 341, 225};
  const int spread = 23;
  for (int i = 0; i < 8; ++i) {
    cl_[size_t(i)].buf.assign(size_t(comb[i]), 0);
    cr_[size_t(i)].buf.assign(size_t(comb[i] + spread), 0);
  }
  for (int i = 0; i < 4; ++i) {
    al_[size_t(i)].buf.assign(size_t(ap[i]), 0);
    ar_[size_t(i)].buf.assign(size_t(ap[i] + spread), 0);
  }
  fb_ = float(room * 0.28 + 0.7);
  damp_ = float(damp * 0.4);
  wet1_ = float(width / 2 + 0.5);
  wet2_ = float((1 - width) / 2);
}

// Gives the wet signal alone, as long as in_l, so pad the input with silence to hear the tail.
// in_r must be at least as long, and the outputs must be separate buffers because they are zeroed
// first.
void Reverb::process(const Mono& in_l, const Mono& in_r, Mono& out_l, Mono& out_r) {
  const size_t n = in_l.size();
  out_l.assign(n, 0);
  out_r.assign(n, 0);
  for (size_t s = 0; s < n; ++s) {
    const float in = (in_l[s] + in_r[s]) * 0.015f;
    float l = 0, r = 0;
    for (size_t i = 0; i < 8; ++i) {
      l += cl_[i].run(in, fb_, damp_);
      r += cr_[i].run(in, fb_, damp_);
    }
    for (size_t i = 0; i < 4; ++i) {
      l = al_[i].run(l);
      r = ar_[i].run(r);
    }
    out_l[s] = l * wet1_ + r * wet2_;
    out_r[s] = r * wet1_ + l * wet2_;
  }
}

double peak(const Mono& m) {
  double p = 0;
  for (float v : m) p = std::max(p, double(std::fabs(v)));
  return p;
}

double rms(const Mono& m) {
  if (m.empty()) return 0;
  double s = 0;
  for (float v : m) s += double(v) * v;
  return std::sqrt(s / double(m.size()));
}

static Mono weighted(const Mono& m) {
  Biquad hp = Biquad::highpass(90, 0.6), shelf = Biquad::highshelf(1500, 4);
  Mono w(m.size());
  for (size_t i = 0; i < m.size(); ++i) w[i] = shelf.run(hp.run(m[i]));
  return w;
}

double loudness_max(const Mono& m) {
  const Mono w = weighted(m);
  const size_t win = secs(0.1), hop = secs(0.01);
  // Running sum of squares, then the loudest window.
  std::vector<double> sq(w.size() + 1, 0);
  for (size_t i = 0; i < w.size(); ++i) sq[i + 1] = sq[i] + double(w[i]) * w[i];
  // A sound shorter than the window is still divided by the full window, so a 10 ms burst at level
  // 1 reads about 0.32.
  if (w.size() <= win) return std::sqrt(sq.back() / double(win));
  double best = 0;
  for (size_t i = 0; i + win <= w.size(); i += hop) best = std::max(best, sq[i + win] - sq[i]);
  return std::sqrt(best / double(win));
}

double loudness_mean(const Mono& m) { return rms(weighted(m)); }

void add(Mono& dst, const Mono& src, size_t at, double gain) {
  if (at + src.size() > dst.size()) dst.resize(at + src.size(), 0);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += float(src[i] * gain);
}

// Keeps dst's length and carries the overhang round to the start, so tails continue across a loop
// point.
void add_wrapped(Mono& dst, const Mono& src, size_t at, double gain) {
  const size_t n = dst.size();
  if (!n) return;
  for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % n] += float(src[i] * gain);
}

void scale(Mono& m, double g) {
  for (float& v : m) v = float(v * g);
}

void fade_in(Mono& m, double seconds) {
  const size_t n = std::min(m.size(), secs(seconds));
  for (size_t i = 0; i < n; ++i) m[i] = float(m[i] * std::sin(kPi / 2 * double(i) / double(n)));
}

void fade_out(Mono& m, double seconds) {
  const size_t n = std::min(m.size(), secs(seconds));
  const size_t s = m.size() - n;
  // Using i + 1 brings the very last sample to zero.
  for (size_t i = 0; i < n; ++i) m[s + i] = float(m[s + i] * std::cos(kPi / 2 * double(i + 1) / double(n)));
}

void make_loop(Mono& m, size_t len, size_t xfade) {
  if (m.size() < len + xfade) m.resize(len + xfade, 0);
  for (size_t i = 0; i < xfade; ++i) {
    const double t = (double(i) + 0.5) / double(xfade);
    // Sine and cosine weights keep the power steady. Sample 0 is almost purely m[len], the natural
    // successor of m[len - 1], so the jump back is smooth.
    m[i] = float(m[i] * std::sin(kPi / 2 * t) + m[len + i] * std::cos(kPi / 2 * t));
  }
  m.resize(len);
}

void remove_dc(Mono& m, double hz) {
  Biquad hp = Biquad::highpass(hz, 0.7071);
  for (float& v : m) v = hp.run(v);
}

}  // namespace sg
