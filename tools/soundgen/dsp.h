// Small signal-processing kit for the sound generator: buffers, oscillators,
// envelopes, filters, noise, reverb and level measurement. Everything is
// deterministic: the same seed gives the same file.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sg {

// Samples per second for all time and frequency conversions here. The reverb's delays are fixed
// sample counts, so they would change in length with it.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

using Mono = std::vector<float>;

// Both sides are meant to have equal length; size() looks at the left one alone, so change the
// length through resize.
struct Stereo {
  Mono l, r;
  explicit Stereo(size_t n = 0) : l(n), r(n) {}
  size_t size() const { return l.size(); }
  void resize(size_t n) {
    l.resize(n);
    r.resize(n);
  }
};

// Rounds to the nearest sample: 0.1 s gives 4410. Negative times give 0 and not a huge unsigned
// count.
inline size_t secs(double s) { return s <= 0 ? 0 : size_t(std::lround(s * kRate)); }
// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880. Fractions give pitches between the
// keys.
inline double midi_hz(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12); }
// Amplitude decibels: -20 gives 0.1 and 6 gives about 2.
inline double db(double d) { return std::pow(10.0, d / 20); }
// The floor avoids the logarithm of zero and joins up with the curve, as 1e-12 is exactly -240 dB.
inline double to_db(double g) { return g > 1e-12 ? 20 * std::log10(g) : -240; }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double smoothstep(double x) {
  x = clamp01(x);
  return x * x * (3 - 2 * x);
}

// xorshift64*: small, fast, the same everywhere.
struct Rng {
  // Must never be 0, since shifts and xors would then give 0 forever.
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (!s) s = 1;
  }
  uint64_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 0x2545F4914F6CDD1Dull;
  }
  // The top 53 bits fill a double's mantissa exactly, so the result runs from 0 up to but not
  // including 1.
  double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  double bi() { return uni() * 2 - 1; }
  double range(double a, double b) { return a + (b - a) * uni(); }
  // Both ends are included: integer(1, 6) adds 0 to 5 to 1. hi must not be below lo.
  int integer(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
};

// RBJ biquads, transposed direct form II.
struct Biquad {
  // The default coefficients pass the input through unchanged. z1 and z2 hold the history, so each
  // channel needs its own filter.
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  float run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return float(y);
  }
  // Clears the history but keeps the coefficients, for reuse on an unrelated sound.
  void reset() { z1 = z2 = 0; }
  // Divides by a0 once here so that run can leave it out.
  static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = b0 / a0;
    q.b1 = b1 / a0;
    q.b2 = b2 / a0;
    q.a1 = a1 / a0;
    q.a2 = a2 / a0;
    return q;
  }
  // Angle per sample, held between 5 Hz and just under half the sample rate, where sin(w) would
  // reach 0 and the filters would degenerate.
  static double w0(double f) { return kTau * std::clamp(f, 5.0, kRate * 0.49) / kRate; }
  // The default q gives the flattest passband without a bump at f; higher values resonate there.
  static Biquad lowpass(double f, double q = 0.7071) {
    const double w = w0(f), c = std::cos(w), al = std::sin(w) / (2 * q);
    return make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
  }
  static Biquad highpass(double f, double q = 0.7071) {
    const double w = w0(f), c = std::cos(w), al = std::sin(w) / (2 * q);
    return make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
  }
  // Peak gain 1 at f.
  static Biquad bandpass(double f, double q) {
    const double w = w0(f), c = std::cos(w), al = std::sin(w) / (2 * q);
    return make(al, 0, -al, 1 + al, -2 * c, 1 - al);
  }
  // A is the square root of the wanted gain, because the boost in the numerator and the cut in the
  // denominator multiply to A * A at f. For 6 dB, A is 1.41 and the peak about 2.
  static Biquad peak(double f, double q, double gain_db) {
    const double A = std::pow(10.0, gain_db / 40), w = w0(f), c = std::cos(w), al = std::sin(w) / (2 * q);
    return make(1 + al * A, -2 * c, 1 - al * A, 1 + al / A, -2 * c, 1 - al / A);
  }
  // Lows keep gain 1 and highs approach A * A; 4 dB gives about 1.58.
  static Biquad highshelf(double f, double gain_db) {
    const double A = std::pow(10.0, gain_db / 40), w = w0(f), c = std::cos(w), s = std::sin(w);
    const double al = s / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(A) * al;
    return make(A * ((A + 1) + (A - 1) * c + sa), -2 * A * ((A - 1) + (A + 1) * c), A * ((A + 1) + (A - 1) * c - sa),
                (A + 1) - (A - 1) * c + sa, 2 * ((A - 1) - (A + 1) * c), (A + 1) - (A - 1) * c - sa);
  }
  // The mirror image of highshelf: the lows get the gain and the highs stay at 1.
  static Biquad lowshelf(double f, double gain_db) {
    const double A = std::pow(10.0, gain_db / 40), w = w0(f), c = std::cos(w), s = std::sin(w);
    const double al = s / 2 * std::sqrt(2.0), sa = 2 * std::sqrt(A) * al;
    return make(A * ((A + 1) - (A - 1) * c + sa), 2 * A * ((A - 1) - (A + 1) * c), A * ((A + 1) - (A - 1) * c - sa),
                (A + 1) + (A - 1) * c + sa, -2 * ((A - 1) + (A + 1) * c), (A + 1) + (A - 1) * c - sa);
  }
};

// State-variable filter (topology-preserving): safe to sweep every sample.
struct Svf {
  // Call set before run; with these zero coefficients lp and bp stay silent.
  double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
  // Leaves ic1 and ic2 alone, so the cutoff can move mid-sound without a reset. The tangent
  // corrects the frequency warping, and the upper limit keeps it finite. q must not be 0.
  void set(double f, double q) {
    const double g = std::tan(kPi * std::clamp(f, 10.0, kRate * 0.45) / kRate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  struct Out {
    double lp, bp, hp;
  };
  // One step yields three outputs that add back up to the input: x = hp + k * bp + lp.
  Out run(double x) {
    const double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, v1, x - k * v1 - v2};
  }
};

// hp runs lp inside, so both advance the same z. Use one of them per sample on a given filter.
struct OnePole {
  double a = 0, z = 0;
  void set_lp(double f) { a = std::exp(-kTau * f / kRate); }
  double lp(double x) { return z = x + a * (z - x); }
  double hp(double x) { return x - lp(x); }
};

// Band-limited sawtooth and pulse (polyBLEP).
inline double poly_blep(double t, double dt) {
  // t is the phase from 0 to 1 and dt its step. Only the sample on either side of the jump is
  // altered, from +1 just before it to -1 just after.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

struct Saw {
  double phase = 0;
  double next(double hz) {
    // Capping the step below half a cycle keeps the two corrected zones apart, and one subtraction
    // is enough to wrap the phase.
    const double dt = std::min(hz / kRate, 0.45);
    // At phase 0 the plain ramp gives -1 and the correction -1, so the output is 0, the middle of
    // the jump.
    double v = 2 * phase - 1 - poly_blep(phase, dt);
    phase += dt;
    if (phase >= 1) phase -= 1;
    return v;
  }
};

struct Pulse {
  double phase = 0;
  double next(double hz, double width = 0.5) {
    const double dt = std::min(hz / kRate, 0.45);
    double v = phase < width ? 1 : -1;
    v += poly_blep(phase, dt);
    // The falling edge sits at width, so the phase is shifted to put that jump at 0 and corrected
    // with the opposite sign. Widths other than 0.5 carry a DC offset: 0.25 averages -0.5.
    double t2 = phase - width;
    if (t2 < 0) t2 += 1;
    v -= poly_blep(t2, dt);
    phase += dt;
    if (phase >= 1) phase -= 1;
    return v;
  }
};

// Pink-ish noise (Paul Kellet's economy filter).
struct Pink {
  double b0 = 0, b1 = 0, b2 = 0;
  double next(Rng& r) {
    // One white sample feeds three smoothers of different speed; their sum falls off toward the
    // highs roughly as pink noise does.
    const double w = r.bi();
    b0 = 0.99765 * b0 + w * 0.0990460;
    b1 = 0.96300 * b1 + w * 0.2965164;
    b2 = 0.57000 * b2 + w * 1.0526913;
    return (b0 + b1 + b2 + w * 0.1848) * 0.18;
  }
};

// Envelope shapes, t in seconds.
inline double attack_release(double t, double a, double hold, double r) {
  // Sine rise, flat hold, cosine fall. With a = 0.01, hold = 0.1 and r = 0.2, t = 0.21 is halfway
  // down and gives 0.5. a may be 0, but r must be positive.
  if (t < 0) return 0;
  if (t < a) return std::sin(kPi / 2 * t / a);
  if (t < a + hold) return 1;
  const double x = (t - a - hold) / r;
  return x >= 1 ? 0 : 0.5 * (1 + std::cos(kPi * x));
}
inline double perc(double t, double a, double tau) {
  // Linear rise, then a decay to about 0.37 after tau seconds. It does not end by itself, so the
  // caller's buffer length or a fade must stop it.
  if (t < 0) return 0;
  if (t < a) return t / a;
  return std::exp(-(t - a) / tau);
}

// Freeverb: eight combs and four allpasses per side.
class Reverb {
 public:
  Reverb(double room = 0.8, double damp = 0.35, double width = 1.0);
  void process(const Mono& in_l, const Mono& in_r, Mono& out_l, Mono& out_r);

 private:
  struct Comb {
    std::vector<float> buf;
    size_t i = 0;
    float store = 0;
    // Reads the oldest sample before overwriting it, so the delay equals the buffer length. store
    // smooths the feedback, which makes highs die away sooner than lows.
    float run(float x, float fb, float damp) {
      const float y = buf[i];
      store = y * (1 - damp) + store * damp;
      buf[i] = x + store * fb;
      if (++i >= buf.size()) i = 0;
      return y;
    }
  };
  struct Allpass {
    std::vector<float> buf;
    size_t i = 0;
    // Smears echoes in time while roughly keeping the tone colour; the 0.5 feedback lets its own
    // ringing fade quickly.
    float run(float x) {
      const float b = buf[i];
      buf[i] = x + b * 0.5f;
      if (++i >= buf.size()) i = 0;
      return b - x;
    }
  };
  std::array<Comb, 8> cl_, cr_;
  std::array<Allpass, 4> al_, ar_;
  // wet1_ weights a side's own signal and wet2_ the opposite side's; they add up to 1 for any
  // width.
  float fb_, damp_, wet1_, wet2_;
};

// Level measures.
double peak(const Mono& m);
double rms(const Mono& m);
// Loudest 100 ms stretch, weighted a little toward what the ear hears best
// (low rumble counts less, presence more).
double loudness_max(const Mono& m);
// The same over the whole sound (music).
double loudness_mean(const Mono& m);

// Mixing.
void add(Mono& dst, const Mono& src, size_t at, double gain = 1);
void add_wrapped(Mono& dst, const Mono& src, size_t at, double gain = 1);
void scale(Mono& m, double g);
void fade_in(Mono& m, double seconds);
void fade_out(Mono& m, double seconds);
// Gives m a length of `len` samples that loops seamlessly: the `xfade`
// samples after len are blended over the start. m must hold len + xfade.
void make_loop(Mono& m, size_t len, size_t xfade);
// Removes DC offset (a slow high-pass), so nothing starts with a step.
void remove_dc(Mono& m, double hz = 20);

}  // namespace sg
