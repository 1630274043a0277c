// Every instrument is a few lines of synthesis: decaying partials for plucked
// and struck things, band-limited oscillators through filters for blown and
// bowed ones, pitch-swept sines and filtered noise for drums.
#include "music.h"

namespace sg {

namespace {

// With f0 = 1 the ratio is simply a frequency in Hz, which is how the tambourine and rim use it.
// After tau seconds a partial has fallen to 1/e of amp, so tau must stay above zero.
struct Partial {
  double ratio, amp, tau;  // frequency ratio, level, decay time (s)
};

// Decaying partials, each a rotating phasor (cheap and exactly in tune).
Mono partials(double f0, const std::vector<Partial>& ps, double length, double attack, Rng& rng) {
  // Partials are summed into one buffer of fixed length, so a ring still sounding at the end is
  // cut there unless the caller damps it.
  Mono out(secs(length), 0);
  // At least one attack sample, so the ramp below starts the note from exactly zero whatever phase
  // each partial draws.
  const size_t na = std::max<size_t>(1, secs(attack));
  for (const Partial& p : ps) {
    const double f = f0 * p.ratio;
    // Partials close to or above half the sample rate would fold back as false tones, so they are
    // dropped. The skip comes before the random phase is drawn, so a very high note takes fewer
    // numbers from rng and shifts whatever is drawn next.
    if (f >= kRate * 0.45 || p.amp <= 0) continue;
    // Angle turned per sample. The loop rotates (x, y) by it with four multiplications instead of
    // calling sin each time; nx is needed because y must be computed from the old x.
    const double w = kTau * f / kRate, c = std::cos(w), s = std::sin(w);
    const double ph = rng.uni() * kTau;
    double x = std::cos(ph), y = std::sin(ph);
    double a = p.amp;
    // Decay per sample: multiplied tau * kRate times it gives 1/e.
    const double d = std::exp(-1.0 / (p.tau * kRate));
    for (size_t i = 0; i < out.size(); ++i) {
      const double env = i < na ? double(i) / double(na) : 1.0;
      out[i] += float(y * a * env);
      const double nx = x * c - y * s;
      y = x * s + y * c;
      x = nx;
      a *= d;
      // At 1e-5 (-100 dB) the partial is inaudible and the rest of its loop is wasted work. A
      // partial of amp 1 gets there after about 11.5 tau.
      if (a < 1e-5) break;
    }
  }
  return out;
}

// A release applied at `at` seconds over `r` seconds (dampened strings).
void damp_after(Mono& m, double at, double r) {
  // Half a cosine takes the gain from 1 at `at` through 0.5 midway to 0 at `at + r`, without a
  // corner that would click. What follows is cut off. A note that ends before `at` is left as it
  // was.
  const size_t s = secs(at), n = std::max<size_t>(1, secs(r));
  for (size_t i = s; i < m.size(); ++i) {
    const double x = double(i - s) / double(n);
    m[i] = float(m[i] * (x >= 1 ? 0 : 0.5 * (1 + std::cos(kPi * x))));
  }
  if (s + n < m.size()) m.resize(s + n);
}

// The filter is taken by value, so its running state lasts for this one pass and the caller's copy
// is unchanged.
void filter(Mono& m, Biquad q) {
  for (float& v : m) v = q.run(v);
}

// Sustained tone envelope: attack, hold to the note's end, release.
double sustain_env(double t, double len, double a, double r) { return attack_release(t, a, std::max(0.0, len - a), r); }

// Returns a factor around 1 to multiply a frequency by. The depth eases in over 0.35 s once
// `delay` has passed, so a note starts steady.
double vibrato(double t, double rate, double depth, double delay) {
  return 1 + depth * std::sin(kTau * rate * t) * smoothstep((t - delay) / 0.35);
}

// Blown instruments: a few harmonics, breath noise, a gentle vibrato.
Mono blown(double hz, double len, double vel, Rng& rng, const std::vector<double>& harm, double breath, double a,
           double r, double vib_rate, double vib_depth, double chiff) {
  // The release comes after the written length, so the buffer runs r seconds past len and overlaps
  // the next note.
  const double total = len + r;
  Mono out(secs(total), 0);
  double ph = rng.uni();
  Svf bn;
  // Breath noise is centred an octave above the note so that it follows the pitch, held at 9000 Hz
  // for notes above 4500 Hz.
  bn.set(std::min(hz * 2.0, 9000.0), 1.5);
  const double vib_ph = rng.uni() * kTau;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // A small scoop up into the note, as a player's breath settles.
    const double scoop = 1 - 0.012 * std::exp(-t / 0.03);
    const double f =
        hz * scoop * (1 + vib_depth * std::sin(kTau * vib_rate * t + vib_ph) * smoothstep((t - 0.18) / 0.4));
    // The frequency changes from sample to sample, so phase is accumulated rather than computed
    // from t. Dropping whole cycles keeps it small and precise, and is inaudible because every
    // harmonic is a whole multiple of ph.
    ph += f / kRate;
    ph -= std::floor(ph);
    double v = 0;
    for (size_t k = 0; k < harm.size(); ++k) v += harm[k] * std::sin(kTau * ph * double(k + 1));
    const double env = sustain_env(t, len, a, r);
    const double noise = bn.run(rng.bi()).bp;
    const double ch = chiff * std::exp(-t / 0.025);
    // Velocity moves the tone by only a tenth, from 0.9 at 0 to 1.0 at 1, and leaves the noise
    // alone. The chiff is extra noise at the onset, down to 1/e after 25 ms.
    out[i] = float((v * (0.9 + 0.1 * vel) + noise * (breath + ch)) * env);
  }
  return out;
}

// Two sawtooths about 5 cents apart pass a moving lowpass, then a highpass and three fixed
// resonances. Those do not follow hz, so each pitch is coloured differently, as by a wooden body.
Mono bowed(double hz, double len, double vel, Rng& rng, double a, double r, double bright) {
  const double total = len + r;
  Mono out(secs(total), 0);
  Saw s1, s2;
  s1.phase = rng.uni();
  s2.phase = rng.uni();
  Svf lp;
  Biquad body1 = Biquad::peak(290, 1.2, 5), body2 = Biquad::peak(1100, 1.4, 3), body3 = Biquad::peak(2900, 2, 4);
  Biquad hp = Biquad::highpass(170, 0.7);
  const double vib_ph = rng.uni() * kTau;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = hz * (1 + 0.0055 * std::sin(kTau * 5.6 * t + vib_ph) * smoothstep((t - 0.12) / 0.3));
    const double env = sustain_env(t, len, a, r);
    // The tone opens with the envelope and closes again in the release. With bright 6 and velocity
    // 1 the cutoff goes from 3 to 9 times hz, so 440 Hz reaches 3960 Hz; 7000 Hz is the limit.
    lp.set(std::min(hz * (3 + bright * env * (0.6 + 0.4 * vel)), 7000.0), 0.8);
    const double v = 0.6 * s1.next(f) + 0.4 * s2.next(f * 1.003);
    double y = lp.run(v).lp;
    y = body3.run(body2.run(body1.run(hp.run(y))));
    out[i] = float(y * env * 0.55);
  }
  return out;
}

// The pitch starts near f_end + f_add and falls towards f_end, while tau sets the loudness decay
// separately. The kick's 48 and 75 start at about 123 Hz and are near 76 Hz after 35 ms. The small
// random start phase makes repeated hits differ slightly.
Mono drum_sweep(double f_end, double f_add, double sweep_tau, double tau, double len, Rng& rng) {
  Mono out(secs(len), 0);
  double ph = rng.uni() * 0.1;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    ph += (f_end + f_add * std::exp(-t / sweep_tau)) / kRate;
    out[i] = float(std::sin(kTau * ph) * perc(t, 0.0015, tau));
  }
  return out;
}

// The envelope is applied after the filter, so the filter's own ringing cannot outlast the hit.
Mono noise_hit(double len, double a, double tau, Biquad q, Rng& rng, double gain) {
  Mono out(secs(len), 0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    out[i] = float(q.run(rng.bi()) * perc(t, a, tau) * gain);
  }
  return out;
}

}  // namespace

Mono render_note(Inst inst, double hz, double len, double vel, Rng& rng) {
  // Lower notes ring longer.
  const double lowness = std::pow(std::clamp(262.0 / hz, 0.3, 4.0), 0.35);
  switch (inst) {
    case Inst::harp: {
      std::vector<Partial> ps;
      for (int k = 1; k <= 10; ++k) {
        const double B = 0.00015;
        // Stiffness pushes upper partials sharp: the tenth lies at 10.07 rather than 10. The sine
        // term imitates plucking at 0.18 of the string, which weakens partials with a node near
        // there, such as the sixth; 0.35 keeps them from vanishing.
        ps.push_back({k * std::sqrt(1 + B * k * k), std::pow(k, -1.25) * (0.35 + std::fabs(std::sin(kPi * k * 0.18))),
                      1.8 * lowness / (1 + 0.45 * (k - 1))});
      }
      Mono m = partials(hz, ps, std::min(4.0, len + 2.5 * lowness), 0.002, rng);
      filter(m, Biquad::lowpass(5500, 0.7));
      // A harpist's hand settles the string a while after the note.
      damp_after(m, len + 0.9, 0.4);
      return m;
    }
    case Inst::lute: {
      std::vector<Partial> ps;
      // Built like the harp, but with twice the stiffness and about half the ring, so the twelfth
      // partial lies at about 12.26.
      for (int k = 1; k <= 12; ++k)
        ps.push_back({k * std::sqrt(1 + 0.0003 * k * k),
                      std::pow(k, -1.1) * (0.3 + std::fabs(std::sin(kPi * k * 0.13))),
                      0.9 * lowness / (1 + 0.6 * (k - 1))});
      Mono m = partials(hz, ps, std::min(2.5, len + 1.2), 0.0015, rng);
      filter(m, Biquad::peak(240, 1.0, 5));
      filter(m, Biquad::peak(2400, 1.5, 2));
      filter(m, Biquad::lowpass(4200, 0.7));
      damp_after(m, len + 0.35, 0.25);
      return m;
    }
    case Inst::pizz: {
      std::vector<Partial> ps;
      // Exact harmonics with a short decay: the fundamental's tau is at most about 0.68 s, so the
      // note dies by itself without damping.
      for (int k = 1; k <= 8; ++k) ps.push_back({double(k), std::pow(k, -1.4), 0.42 * lowness / (1 + 0.7 * (k - 1))});
      Mono m = partials(hz, ps, std::min(1.6, len + 0.8), 0.004, rng);
      filter(m, Biquad::peak(300, 1.2, 4));
      filter(m, Biquad::lowpass(3000, 0.7));
      return m;
    }
    case Inst::bass: {
      const std::vector<Partial> ps = {{1, 1, 1.4}, {2, 0.45, 0.7}, {3, 0.22, 0.4}, {4, 0.1, 0.25}, {5, 0.05, 0.18}};
      Mono m = partials(hz, ps, len + 0.12, 0.006, rng);
      // The string stops with the written note: the fade ends at len + 0.1, inside the 0.12 s of
      // spare buffer.
      damp_after(m, len, 0.1);
      filter(m, Biquad::lowpass(1400, 0.7));
      return m;
    }
    case Inst::marimba: {
      // The upper partials are not whole multiples and die within a fraction of the fundamental's
      // time, which leaves a woody knock and then a nearly pure tone.
      const std::vector<Partial> ps = {{1, 1, 0.55 * lowness}, {3.93, 0.22, 0.12}, {9.2, 0.05, 0.04}};
      Mono m = partials(hz, ps, 2.0, 0.0015, rng);
      Mono click = noise_hit(0.01, 0.0005, 0.002, Biquad::lowpass(3000, 0.7), rng, 0.15);
      add(m, click, 0);
      return m;
    }
    case Inst::kalimba: {
      const std::vector<Partial> ps = {{1, 1, 0.9 * lowness}, {2, 0.06, 0.3}, {5.4, 0.16, 0.12}, {9.0, 0.04, 0.05}};
      return partials(hz, ps, 2.2, 0.001, rng);
    }
    case Inst::glock: {
      // These ratios are those of a free metal bar. The ring is a fixed 3 s, whatever len says.
      const std::vector<Partial> ps = {{1, 1, 1.5}, {2.76, 0.3, 0.45}, {5.40, 0.15, 0.22}, {8.93, 0.06, 0.1}};
      return partials(hz, ps, 3.0, 0.0008, rng);
    }
    case Inst::celesta: {
      // FM: a bright strike that mellows into a pure tone.
      Mono m(secs(2.4), 0);
      for (size_t i = 0; i < m.size(); ++i) {
        const double t = double(i) / kRate;
        const double idx = 1.3 * std::exp(-t / 0.2);
        // The modulator runs at exactly 4 times hz, so the sidebands fall on odd harmonics and the
        // strike stays in tune.
        const double mod = idx * std::sin(kTau * hz * 4 * t);
        m[i] = float((std::sin(kTau * hz * t + mod) + 0.2 * std::sin(kTau * hz * 2 * t)) * perc(t, 0.001, 0.85));
      }
      return m;
    }
    case Inst::bell: {
      Mono m(secs(4.0), 0);
      for (size_t i = 0; i < m.size(); ++i) {
        const double t = double(i) / kRate;
        // The index settles at 0.3 instead of 0, so some of the clang lasts through the ring. The
        // modulator's ratio of 1.4 puts sidebands between the harmonics, which makes it sound like
        // metal.
        const double idx = 2.2 * std::exp(-t / 0.5) + 0.3;
        const double mod = idx * std::sin(kTau * hz * 1.4 * t);
        m[i] =
            float((0.8 * std::sin(kTau * hz * t + mod) + 0.25 * std::sin(kTau * hz * 2.01 * t) * std::exp(-t / 0.8)) *
                  perc(t, 0.002, 1.6));
      }
      return m;
    }
    // After the harmonic levels come breath, attack, release, vibrato rate and depth, and chiff;
    // the next two voices use the same order.
    case Inst::flute: return blown(hz, len, vel, rng, {1, 0.22, 0.07, 0.025}, 0.05, 0.06, 0.12, 5.1, 0.0045, 0.08);
    case Inst::ocarina: return blown(hz, len, vel, rng, {1, 0.09, 0.025}, 0.03, 0.045, 0.1, 4.7, 0.003, 0.05);
    case Inst::whistle:
      return blown(hz, len, vel, rng, {1, 0.32, 0.14, 0.06, 0.02}, 0.045, 0.018, 0.06, 5.8, 0.004, 0.12);
    case Inst::fiddle: return bowed(hz, len, vel, rng, 0.035, 0.09, 6);
    case Inst::strings: {
      // Three players, a little apart in tune and time.
      const double total = len + 0.6;
      Mono out(secs(total), 0);
      Saw s[3];
      // About 7 cents below and above the middle player.
      const double det[3] = {0.9962, 1.0, 1.0041};
      for (auto& o : s) o.phase = rng.uni();
      Svf lp;
      // Set once because the cutoff depends only on hz; notes above 520 Hz share the 2600 Hz
      // limit.
      lp.set(std::min(hz * 5.0, 2600.0), 0.6);
      Biquad hp = Biquad::highpass(110, 0.7);
      const double vp = rng.uni() * kTau;
      for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double v = 1 + 0.004 * std::sin(kTau * 4.9 * t + vp);
        double x = 0;
        for (int k = 0; k < 3; ++k) x += s[k].next(hz * det[k] * v);
        out[i] = float(hp.run(lp.run(x / 3).lp) * sustain_env(t, len, 0.22, 0.55));
      }
      return out;
    }
    case Inst::choir: {
      // A soft "ooh": a buzzing source through two vowel formants.
      const double total = len + 0.8;
      Mono out(secs(total), 0);
      Saw s1, s2;
      s1.phase = rng.uni();
      s2.phase = rng.uni();
      // The formants stay put whatever the note, which is what makes the sound a vowel. They are
      // fed in parallel and mixed by the weights below.
      Biquad f1 = Biquad::bandpass(420, 2.5), f2 = Biquad::bandpass(880, 3.5), f3 = Biquad::bandpass(2500, 5);
      OnePole lp;
      lp.set_lp(3000);
      const double vp = rng.uni() * kTau;
      for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double v = 1 + 0.0035 * std::sin(kTau * 4.4 * t + vp);
        const double x = lp.lp(0.5 * s1.next(hz * v) + 0.5 * s2.next(hz * v * 1.005));
        const double y = 1.0 * f1.run(x) + 0.55 * f2.run(x) + 0.12 * f3.run(x);
        out[i] = float(y * 1.6 * sustain_env(t, len, 0.35, 0.7));
      }
      return out;
    }
    case Inst::reed: {
      const double total = len + 0.1;
      Mono out(secs(total), 0);
      Pulse p;
      p.phase = rng.uni();
      Biquad f1 = Biquad::peak(1150, 1.5, 7), f2 = Biquad::peak(2900, 2, 4), lp = Biquad::lowpass(4200, 0.7);
      Biquad hp = Biquad::highpass(250, 0.7);
      for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = hz * vibrato(t, 5.3, 0.004, 0.2);
        const double x = p.next(f, 0.32);
        out[i] = float(lp.run(f2.run(f1.run(hp.run(x)))) * 0.35 * sustain_env(t, len, 0.04, 0.09));
      }
      return out;
    }
    case Inst::accordion: {
      const double total = len + 0.07;
      Mono out(secs(total), 0);
      Pulse a, b;
      a.phase = rng.uni();
      b.phase = rng.uni();
      Biquad hp = Biquad::highpass(180, 0.7), lp = Biquad::lowpass(3200, 0.7), body = Biquad::peak(900, 1.2, 3);
      for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Two reeds 0.46 % below and above the note beat against each other: at 440 Hz about 4
        // times a second, faster for higher notes.
        const double x = 0.5 * a.next(hz * 0.9954, 0.42) + 0.5 * b.next(hz * 1.0046, 0.42);
        out[i] = float(lp.run(body.run(hp.run(x))) * 0.35 * sustain_env(t, len, 0.025, 0.06));
      }
      return out;
    }
    case Inst::horn: {
      const double total = len + 0.18;
      Mono out(secs(total), 0);
      Saw s;
      s.phase = rng.uni();
      Svf lp;
      Biquad hp = Biquad::highpass(90, 0.7);
      for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double scoop = 1 - 0.018 * std::exp(-t / 0.04);
        // Brightness rises over 70 ms and then relaxes to 0.65. At full velocity the cutoff starts
        // at 1.2 times hz, peaks near 4.7 and settles near 3.7; at velocity 0 it opens half as
        // far.
        const double bloom = std::min(1.0, t / 0.07) * (0.65 + 0.35 * std::exp(-t / 0.3));
        lp.set(hz * (1.2 + 3.8 * bloom * (0.5 + 0.5 * vel)), 0.7);
        out[i] = float(hp.run(lp.run(s.next(hz * scoop)).lp) * 0.8 * sustain_env(t, len, 0.05, 0.16));
      }
      return out;
    }
    // Drums: `hz` is the tuning; 0 in the score picks the drum's own.
    case Inst::kick: {
      // The tuning is fixed here and hz is not read; among the drums and percussion only bodhran,
      // timpani and triangle use it.
      Mono m = drum_sweep(48, 75, 0.035, 0.22, 0.5, rng);
      add(m, noise_hit(0.02, 0.0005, 0.004, Biquad::lowpass(2500, 0.7), rng, 0.25), 0);
      return m;
    }
    case Inst::frame_drum: {
      Mono m = drum_sweep(72, 45, 0.05, 0.3, 0.9, rng);
      add(m, noise_hit(0.2, 0.001, 0.05, Biquad::bandpass(420, 1.2), rng, 0.35), 0);
      return m;
    }
    case Inst::taiko: {
      Mono m = drum_sweep(56, 40, 0.09, 0.55, 1.6, rng);
      // A second, higher and shorter sweep is mixed in at 0.35 to give the long low one some skin.
      Mono m2 = drum_sweep(92, 30, 0.07, 0.3, 1.0, rng);
      add(m, m2, 0, 0.35);
      add(m, noise_hit(0.35, 0.001, 0.09, Biquad::lowpass(700, 0.8), rng, 0.6), 0);
      return m;
    }
    case Inst::tom_low: {
      Mono m = drum_sweep(98, 40, 0.06, 0.3, 0.9, rng);
      add(m, noise_hit(0.1, 0.001, 0.03, Biquad::bandpass(600, 1.0), rng, 0.25), 0);
      return m;
    }
    case Inst::tom_high: {
      Mono m = drum_sweep(150, 50, 0.05, 0.22, 0.7, rng);
      add(m, noise_hit(0.1, 0.001, 0.03, Biquad::bandpass(900, 1.0), rng, 0.25), 0);
      return m;
    }
    case Inst::snare: {
      // The noise is the main sound here, and the pitched body lies quietly beneath it.
      Mono m = noise_hit(0.4, 0.001, 0.09, Biquad::bandpass(3200, 0.7), rng, 0.8);
      Mono body = drum_sweep(185, 30, 0.02, 0.05, 0.3, rng);
      add(m, body, 0, 0.45);
      return m;
    }
    case Inst::shaker: {
      Mono m(secs(0.18), 0);
      Biquad hp = Biquad::highpass(5200, 0.8);
      for (size_t i = 0; i < m.size(); ++i) {
        const double t = double(i) / kRate;
        // A 12 ms swell rather than a strike, as grains take time to land. Both branches equal 1
        // at 0.012 s, so there is no step.
        const double env = t < 0.012 ? t / 0.012 : std::exp(-(t - 0.012) / 0.03);
        m[i] = float(hp.run(rng.bi()) * env * 0.5);
      }
      return m;
    }
    case Inst::tambourine: {
      Mono m = noise_hit(0.35, 0.001, 0.08, Biquad::highpass(7000, 0.7), rng, 0.45);
      const std::vector<Partial> jingles = {
          {5230, 0.12, 0.09}, {6710, 0.1, 0.07}, {8120, 0.08, 0.06}, {4470, 0.06, 0.1}};
      // A base of 1 makes the ratios above plain frequencies in Hz.
      Mono j = partials(1, jingles, 0.35, 0.001, rng);
      // A random gain on each sample roughens the steady tones into a jangle.
      for (size_t i = 0; i < j.size(); ++i) j[i] = float(j[i] * (0.6 + 0.4 * rng.bi()));
      add(m, j, 0);
      return m;
    }
    case Inst::bodhran: {
      // A score value of 0 falls below the 20 Hz limit and gets 88. The sweep and the noise band
      // scale with f, so a retuned drum keeps its character.
      const double f = hz > 20 ? hz : 88;
      Mono m = drum_sweep(f, f * 0.45, 0.04, 0.2, 0.6, rng);
      add(m, noise_hit(0.12, 0.001, 0.03, Biquad::bandpass(f * 4, 1.0), rng, 0.35), 0);
      return m;
    }
    case Inst::rim: {
      Mono m = noise_hit(0.06, 0.0003, 0.008, Biquad::bandpass(2300, 4), rng, 1.2);
      const std::vector<Partial> ps = {{1700, 0.5, 0.012}, {2650, 0.25, 0.008}};
      add(m, partials(1, ps, 0.06, 0.0003, rng), 0);
      return m;
    }
    case Inst::timpani: {
      const double f = hz > 20 ? hz : 73.4;
      // The upper partials lie near a fifth, an octave and a tenth above the first, which lets the
      // drum be heard as a definite pitch.
      const std::vector<Partial> ps = {{1, 1, 1.3}, {1.5, 0.45, 0.9}, {1.99, 0.28, 0.7}, {2.44, 0.14, 0.5}};
      Mono m = partials(f, ps, 3.0, 0.002, rng);
      add(m, noise_hit(0.08, 0.0005, 0.015, Biquad::lowpass(1200, 0.7), rng, 0.4), 0);
      return m;
    }
    case Inst::triangle: {
      const std::vector<Partial> ps = {{1, 1, 1.1}, {2.71, 0.5, 0.8}, {5.13, 0.3, 0.5}, {7.9, 0.15, 0.3}};
      // The 2.5 s ring is fixed and never damped. At the default 1320 Hz the top partial lies near
      // 10.4 kHz.
      return partials(hz > 20 ? hz : 1320, ps, 2.5, 0.0005, rng);
    }
  }
  // Reached only by a value that no case handles; the note is then an empty buffer.
  return {};
}

}  // namespace sg
