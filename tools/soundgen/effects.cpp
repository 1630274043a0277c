// The game's sound effects. One friendly, cartoon-dungeon style: wood, stone
// and metal struck as modes, air and fire as filtered noise, magic as bells
// and glides, and the jingles played by the same little orchestra as the
// music. Timings follow what the game does while a sound plays (a drop
// weight's fall, a blade's wind-up and strike, the countdown's numbers).
#include "effects.h"

#include "music.h"

namespace sg {

namespace {

// One partial of a struck object. The levels are relative to each other, since modes() multiplies
// them by its own amp. Ratios between the frequencies are mostly not whole numbers, which is what
// makes a strike sound like wood or metal and not like a musical tone.
struct Mode {
  double f, amp, tau;  // Hz, level, decay time (s)
};

// Adds each mode to m from t0 as a decaying sine. The sine comes from turning the point (x, y) by
// a fixed angle per sample, so cos and sin are needed once per mode and not once per sample.
// Whatever runs past the end of m is dropped, so the caller's buffer sets the final length.
void modes(Mono& m, double t0, const std::vector<Mode>& ms, double amp, Rng& r, double attack = 0.0005) {
  // At least one sample of attack, so the first sample is multiplied by 0 even when attack rounds
  // down to nothing.
  const size_t s0 = secs(t0), na = std::max<size_t>(1, secs(attack));
  for (const Mode& md : ms) {
    // Partials close to half the sample rate are skipped, as they could not be rendered cleanly. A
    // skipped mode draws no random phase, so pushing a frequency over this limit also changes the
    // later random choices of the same sound.
    if (md.f >= kRate * 0.45) continue;
    const double w = kTau * md.f / kRate, c = std::cos(w), s = std::sin(w);
    // A random starting phase keeps the partials from all peaking together. It also means a mode
    // may start away from zero, which would click without the short ramp in e below.
    const double ph = r.uni() * kTau;
    double x = std::cos(ph), y = std::sin(ph), a = md.amp * amp;
    const double d = std::exp(-1.0 / (md.tau * kRate));
    for (size_t i = 0; s0 + i < m.size(); ++i) {
      const double e = i < na ? double(i) / double(na) : 1;
      m[s0 + i] += float(y * a * e);
      // The old x is still needed for the new y, hence the temporary nx. The turn leaves the
      // length of (x, y) at 1, so the level lives in a alone.
      const double nx = x * c - y * s;
      y = x * s + y * c;
      x = nx;
      a *= d;
      // Stops a mode once it is inaudible. A mode of level 0.6 gets there after about 11 tau,
      // since ln(0.6 / 0.00001) is 11: with tau 0.012 that is 0.13 s.
      if (a < 1e-5) break;
    }
  }
}

// Envelope factories as small structs so they can carry parameters.
struct Perc {
  double a, tau;
  // The length argument is ignored: a Perc sound dies by tau alone, and a dur of only a few tau
  // cuts the tail off. The argument is there so that Perc, Swell, Arch and plain lambdas can all
  // be passed as env.
  double operator()(double t, double) const { return perc(t, a, tau); }
};
struct Swell {
  double a, r;
  // The hold is what remains of the length after attack and release. Swell{0.02, 0.3} over 0.75 s
  // holds for 0.43 s. If the two do not fit, the hold is 0 and the caller's loop cuts the release
  // short.
  double operator()(double t, double dur) const { return attack_release(t, a, std::max(0.0, dur - a - r), r); }
};
// Rises to its top at `at` (fraction of the length), then falls away.
struct Arch {
  // Must lie strictly between 0 and 1, because the operator divides by both at and 1 - at.
  double at;
  double operator()(double t, double dur) const {
    const double x = t / dur;
    if (x <= 0 || x >= 1) return 0;
    // A quarter sine up and a quarter cosine down, both equal to 1 at the top, so there is no step
    // where they meet. Arch{0.8} over 1.6 s peaks at 1.28 s.
    return x < at ? std::sin(kPi / 2 * x / at) : std::cos(kPi / 2 * (x - at) / (1 - at));
  }
};

// A tone gliding (exponentially) from f0 to f1, with harmonics and vibrato.
template <class E>
void glide(Mono& m, double t0, double dur, double f0, double f1, double amp, E env, std::vector<double> harm = {1},
           double vib_rate = 0, double vib_depth = 0) {
  const size_t s0 = secs(t0), n = secs(dur);
  double ph = 0;
  for (size_t i = 0; i < n && s0 + i < m.size(); ++i) {
    const double t = double(i) / kRate;
    // Equal times give equal musical intervals: from 420 to 950 Hz the halfway pitch is their
    // geometric mean, 632 Hz, not 685. Both ends must be above zero.
    const double f = f0 * std::pow(f1 / f0, t / dur) * (1 + vib_depth * std::sin(kTau * vib_rate * t));
    // Phase is summed from the momentary frequency. Computing sin(f * t) with a moving f would
    // give the wrong pitch during the sweep.
    ph += f / kRate;
    ph -= std::floor(ph);
    double v = 0;
    // harm[0] is the fundamental, so {1, 0, 0.1} means a fundamental and a faint third harmonic.
    // Wrapping ph to 0..1 is harmless here because each harmonic multiplies it by a whole number.
    // The levels are not normalised: more harmonics make a louder tone.
    for (size_t k = 0; k < harm.size(); ++k) v += harm[k] * std::sin(kTau * ph * double(k + 1));
    m[s0 + i] += float(v * amp * env(t, dur));
  }
}

enum class Band { pass, low, high };

// Noise through a swept filter: centre from f0 to f1 (exponentially).
template <class E>
void noise(Mono& m, double t0, double dur, double f0, double f1, double q, double amp, E env, Rng& r,
           Band band = Band::pass, bool pink = false) {
  // Each sample takes at least one draw from the shared r. Changing the length of one noise
  // therefore shifts the random choices of everything that follows it in the same effect.
  const size_t s0 = secs(t0), n = secs(dur);
  Svf f;
  Pink p;
  for (size_t i = 0; i < n && s0 + i < m.size(); ++i) {
    const double t = double(i) / kRate;
    // The filter is retuned every 16 samples to save the pow and the coefficient work; the steps
    // are too small to hear. Sample 0 is included, so the filter is set before its first run.
    if (i % 16 == 0) f.set(f0 * std::pow(f1 / f0, t / dur), q);
    const double x = pink ? p.next(r) * 2.5 : r.bi();
    const Svf::Out o = f.run(x);
    const double y = band == Band::pass ? o.bp : band == Band::low ? o.lp : o.hp;
    m[s0 + i] += float(y * amp * env(t, dur));
  }
}

// A low body blow: a sine that drops in pitch as it dies.
void thud(Mono& m, double t0, double f0, double f1, double tau_f, double tau, double amp) {
  // Seven decay times are rendered, by which point the level has dropped to about a thousandth.
  const size_t s0 = secs(t0), n = secs(tau * 7);
  double ph = 0;
  for (size_t i = 0; i < n && s0 + i < m.size(); ++i) {
    const double t = double(i) / kRate;
    // The pitch falls quickly at first and then settles on f1. With f0 170, f1 90 and tau_f 0.02,
    // it has reached 119 Hz after 0.02 s. A short tau_f gives a knock, a longer one a boom.
    ph += (f1 + (f0 - f1) * std::exp(-t / tau_f)) / kRate;
    m[s0 + i] += float(std::sin(kTau * ph) * perc(t, 0.001, tau) * amp);
  }
}

// A tiny tick of noise around f.
void click(Mono& m, double t0, double amp, double f, Rng& r, double tau = 0.0015) {
  // Start and end frequency are equal, so the filter stands still. Six decay times are enough for
  // the burst to die: 9 ms at the default tau.
  noise(m, t0, tau * 6, f, f, 1.2, amp, Perc{0.0002, tau}, r);
}

// Random pops between t0 and t0 + dur, thinning out with `fade` seconds.
void crackle(Mono& m, double t0, double dur, double rate, double amp, double f_lo, double f_hi, Rng& r,
             double fade = 1e9) {
  // The number of pops is fixed by rate and length, for example 160 a second over 0.5 s gives 80.
  // Their times are drawn evenly over dur.
  const int count = int(rate * dur);
  for (int k = 0; k < count; ++k) {
    const double t = r.uni() * dur;
    // fade lowers the level of later pops, not their number. With fade 0.2, a pop at 0.4 s has
    // e^-2, or 0.14, of the starting level. The huge default leaves the level flat.
    const double a = amp * std::exp(-t / fade) * r.range(0.3, 1.0);
    click(m, t0 + t, a, r.range(f_lo, f_hi), r, r.range(0.0008, 0.003));
  }
}

// Falling bits (pebbles, shards, splinters): short pings, more of them early.
void debris(Mono& m, double t0, double dur, int count, double f_lo, double f_hi, double amp, double tau_lo,
            double tau_hi, Rng& r) {
  for (int k = 0; k < count; ++k) {
    const double x = r.uni();
    // Squaring a uniform x crowds the bits toward the start: half of them fall in the first
    // quarter of dur. In ice_break, with dur 0.45, that is the first 0.11 s.
    const double t = dur * x * x;
    // Pitches are spread evenly by musical interval, so the high end of the range does not swallow
    // most of the bits. From 2500 to 8000 Hz the middle pitch is 4472.
    const double f = f_lo * std::pow(f_hi / f_lo, r.uni());
    // The same x that sets the time also lowers the level, so the last bits are down to 40 % of
    // the early ones, as if smaller pieces landed later.
    const double a = amp * r.range(0.3, 1.0) * (1 - 0.6 * x);
    modes(m, t0 + t, {{f, 1, r.range(tau_lo, tau_hi)}, {f * r.range(2.2, 2.9), 0.35, tau_lo}}, a, r);
  }
}

// An orchestra note, cut off where the sound's own buffer ends.
void note(Mono& m, double t0, Inst inst, double midi, double len, double vel, Rng& r, double gain = 1) {
  const Mono n = render_note(inst, midi_hz(midi), len, vel, r);
  const size_t s0 = secs(t0);
  // vel counts twice on purpose of balance: it goes into the rendering above and scales the result
  // here as well, on top of gain. A small change of vel is thus heard more than the same change of
  // gain.
  for (size_t i = 0; i < n.size() && s0 + i < m.size(); ++i) m[s0 + i] += float(n[i] * gain * vel);
}

// Averages the two sides, so a sound in the centre keeps its level and one on a single side comes
// out at half.
Mono mono_of(const Stereo& s) {
  Mono m(s.size());
  for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (s.l[i] + s.r[i]);
  return m;
}

// Starts silent, which the helpers above rely on: they add into the buffer and never clear it.
Mono buffer(double seconds) { return Mono(secs(seconds), 0); }

// Adds delayed, darker copies, as a sound heard across a stone hall.
void hall(Mono& m, double delay, double gain, int taps, bool wrap) {
  // Echoes are made from this untouched copy. Reading m instead would echo the earlier echoes as
  // well.
  const Mono dry = m;
  const size_t n = dry.size();
  for (int k = 1; k <= taps; ++k) {
    // A looping sound is filtered twice round, so its copy loops as well.
    Mono e = dry;
    // The first copy only brings the filter to the state it has at the end of the loop. That half
    // is then erased, leaving a second copy whose start joins its end.
    if (wrap) e.insert(e.end(), dry.begin(), dry.end());
    // Each further tap is later, duller and weaker. For the fireworks (0.21 s, gain 0.3) the taps
    // come at 0.21 s with level 0.3 and a 3500 Hz cutoff, then at 0.42 s with level 0.09 and 1750
    // Hz.
    Biquad lp = Biquad::lowpass(3500.0 / k, 0.7);
    for (float& v : e) v = lp.run(v);
    if (wrap) e.erase(e.begin(), e.begin() + long(n));
    if (wrap)
      add_wrapped(m, e, secs(delay * k), std::pow(gain, k));
    else
      add(m, e, secs(delay * k), std::pow(gain, k));
  }
}

// A piece of the orchestra, as for the music, mixed down to one channel.
Mono jingle(Song& s) { return mono_of(render_song(s)); }

// ---------------------------------------------------------------- screens

Mono start_button() {
  // Every effect seeds its own generator with its own number, so adding or editing one sound
  // leaves the random choices in the others alone. Give a new effect an unused seed, or its noise
  // will match that of another.
  Rng r(1);
  Mono m = buffer(1.3);
  // The whoosh peaks at 0.22 s, just as the last of the four rising notes enters at 0.23 s; the
  // bell at 0.26 s caps the run.
  noise(m, 0, 0.32, 500, 3500, 1.2, 0.35, Arch{0.7}, r);
  const double arp[] = {62, 66, 69, 74};
  for (int i = 0; i < 4; ++i) note(m, 0.05 + 0.06 * i, Inst::celesta, arp[i] + 12, 0.3, 0.8, r, 0.7);
  for (int i = 0; i < 4; ++i) note(m, 0.05 + 0.06 * i, Inst::harp, arp[i], 0.5, 0.8, r, 0.5);
  note(m, 0.26, Inst::bell, 86, 0.6, 0.7, r, 0.35);
  return m;
}

Mono button_click() {
  Rng r(2);
  Mono m = buffer(0.09);
  // Three short modes with decays of 7 to 20 ms. The 0.09 s buffer is several times the longest of
  // them, so the end is not heard as a cut.
  modes(m, 0, {{1850, 1, 0.012}, {3150, 0.45, 0.007}, {640, 0.35, 0.02}}, 0.6, r);
  click(m, 0, 0.5, 2500, r);
  return m;
}

Mono tap() {
  Rng r(3);
  Mono m = buffer(0.14);
  glide(m, 0, 0.09, 420, 950, 0.6, Perc{0.002, 0.028}, {1, 0.15});
  click(m, 0, 0.25, 3000, r);
  return m;
}

Mono back() {
  Rng r(4);
  Mono m = buffer(0.5);
  note(m, 0, Inst::kalimba, 79, 0.15, 0.8, r, 0.8);
  note(m, 0.075, Inst::kalimba, 74, 0.3, 0.8, r, 0.8);
  return m;
}

Mono page() {
  Rng r(5);
  Mono m = buffer(0.4);
  noise(m, 0, 0.28, 1400, 3800, 0.9, 0.5, Arch{0.35}, r);
  crackle(m, 0.04, 0.2, 90, 0.12, 3000, 6000, r);
  // The low, soft thump of the page landing starts at 0.2 s, while the rustle, which ends at 0.28
  // s, is still fading. The overlap makes them one gesture.
  noise(m, 0.2, 0.12, 500, 300, 0.8, 0.4, Perc{0.004, 0.025}, r, Band::low);
  return m;
}

Mono stepper() {
  Rng r(6);
  Mono m = buffer(0.09);
  modes(m, 0, {{1260, 1, 0.022}, {2950, 0.3, 0.01}, {4300, 0.12, 0.006}}, 0.6, r);
  click(m, 0, 0.3, 3500, r);
  return m;
}

Mono arrow_click() {
  Rng r(7);
  Mono m = buffer(0.08);
  modes(m, 0, {{2250, 1, 0.01}, {4100, 0.4, 0.006}, {980, 0.2, 0.015}}, 0.55, r);
  click(m, 0, 0.35, 4500, r);
  return m;
}

Mono purchase() {
  Rng r(8);
  Mono m = buffer(1.1);
  const double at[] = {0, 0.06, 0.11, 0.17};
  for (double t : at) {
    const double f = r.range(2600, 3900);
    // The ratios 2.32 and 3.87 are far from whole numbers, which gives the ring of small coins. A
    // fresh f for each hit keeps the four from sounding like one repeated sample.
    modes(m, t, {{f, 1, 0.14}, {f * 2.32, 0.5, 0.07}, {f * 3.87, 0.25, 0.04}}, 0.3, r);
  }
  note(m, 0.22, Inst::celesta, 88, 0.4, 0.9, r, 0.7);
  note(m, 0.22, Inst::celesta, 95, 0.4, 0.8, r, 0.5);
  note(m, 0.3, Inst::glock, 100, 0.4, 0.6, r, 0.3);
  return m;
}

Mono unlock() {
  Rng r(9);
  Mono m = buffer(1.6);
  noise(m, 0, 0.12, 3200, 2800, 4, 0.15, Swell{0.02, 0.05}, r);
  // Two hits of the lock, at 0.14 and 0.34 s. Each pairs modes with a thud at the same moment;
  // move both together or the hit splits in two. The second is lower and louder, so it reads as
  // the bolt giving way before the notes at 0.5 s.
  modes(m, 0.14, {{920, 1, 0.05}, {1650, 0.5, 0.04}, {2620, 0.3, 0.03}}, 0.45, r);
  thud(m, 0.14, 260, 180, 0.02, 0.03, 0.3);
  modes(m, 0.34, {{520, 1, 0.08}, {1210, 0.5, 0.05}, {1980, 0.2, 0.04}}, 0.55, r);
  thud(m, 0.34, 180, 110, 0.03, 0.05, 0.45);
  const double arp[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) note(m, 0.5 + 0.08 * i, Inst::glock, arp[i], 0.5, 0.8, r, 0.5);
  noise(m, 0.5, 0.9, 7000, 8500, 1.0, 0.07, Arch{0.3}, r);
  return m;
}

Mono lost_life() {
  Rng r(10);
  Mono m = buffer(1.0);
  glide(m, 0, 0.12, 500, 1000, 0.35, Perc{0.002, 0.03});
  // Starts at 0.08 s, before the short upward chirp has ended at 0.12 s, so the fall seems to grow
  // out of it.
  glide(m, 0.08, 0.75, 640, 230, 0.6, Swell{0.02, 0.3}, {1, 0, 0.1}, 7, 0.02);
  return m;
}

// ------------------------------------------------------------- level HUD

Mono tool_selected() {
  Rng r(11);
  Mono m = buffer(0.4);
  note(m, 0, Inst::kalimba, 81, 0.2, 0.9, r, 0.8);
  note(m, 0, Inst::celesta, 93, 0.2, 0.5, r, 0.25);
  click(m, 0, 0.2, 3000, r);
  return m;
}

Mono box_placed() {
  Rng r(12);
  Mono m = buffer(0.35);
  glide(m, 0, 0.05, 600, 1300, 0.15, Perc{0.002, 0.015});
  // From here on three layers share the start time 0.03 s and form one impact; the pop before them
  // is the lead-in.
  thud(m, 0.03, 170, 90, 0.02, 0.06, 0.6);
  modes(m, 0.03, {{420, 1, 0.05}, {880, 0.5, 0.03}, {1510, 0.2, 0.02}}, 0.4, r);
  noise(m, 0.03, 0.05, 1800, 1800, 0.7, 0.3, Perc{0.001, 0.008}, r, Band::low);
  return m;
}

Mono countdown() {
  Rng r(13);
  // The layout follows a step of 0.8 s: the numbers at 0.8, 1.6 and 2.4 s, and Go at 3.2 s. With
  // 24 frames to a step this fixes 30 frames a second, which the other timed effects use too.
  Mono m = buffer(4.0);
  // Ready: a soft drum and a low note.
  note(m, 0, Inst::frame_drum, 0, 0.3, 0.7, r, 0.8);
  note(m, 0.02, Inst::kalimba, 69, 0.4, 0.7, r, 0.6);
  // 3, 2, 1: the same wooden tock and bell, 24 frames apart.
  for (int i = 0; i < 3; ++i) {
    const double t = 0.8 * (i + 1);
    modes(m, t, {{1250, 1, 0.03}, {2900, 0.3, 0.012}}, 0.35, r);
    note(m, t, Inst::celesta, 81, 0.3, 0.8, r, 0.6);
  }
  // Go: a lift and a bright chord.
  noise(m, 2.95, 0.27, 800, 5000, 1.0, 0.25, Arch{0.9}, r);
  for (double p : {81.0, 85.0, 88.0, 93.0}) note(m, 3.2, Inst::celesta, p, 0.5, 0.8, r, 0.45);
  note(m, 3.2, Inst::glock, 93, 0.5, 0.7, r, 0.3);
  note(m, 3.2, Inst::frame_drum, 0, 0.3, 0.9, r, 0.8);
  noise(m, 3.2, 0.75, 8000, 8000, 1.0, 0.07, Perc{0.005, 0.25}, r);
  // Must come after everything has been added, as it shapes the finished buffer. It takes down the
  // chord, which may still ring at 4 s.
  fade_out(m, 0.15);
  return m;
}

Mono tick() {
  Rng r(14);
  Mono m = buffer(0.07);
  modes(m, 0, {{3050, 1, 0.006}, {5250, 0.5, 0.004}, {1400, 0.3, 0.01}}, 0.6, r);
  click(m, 0, 0.4, 4000, r);
  return m;
}

Mono star() {
  Rng r(15);
  Mono m = buffer(0.9);
  note(m, 0, Inst::glock, 88, 0.3, 0.9, r, 0.7);
  note(m, 0.06, Inst::glock, 95, 0.4, 0.9, r, 0.7);
  for (int k = 0; k < 12; ++k) {
    const double t = 0.08 + 0.45 * r.uni();
    // t serves as both start time and level: sparkles run from 0.08 to 0.53 s and weaken from
    // 0.092 to 0.047.
    modes(m, t, {{r.range(5000, 9000), 1, 0.04}}, 0.1 * (1 - t), r);
  }
  return m;
}

Mono fail_jingle() {
  Song s;
  s.bpm = 132;
  s.bars = 2;
  s.loop = false;
  s.tail = 0.3;
  s.seed = 16;
  s.wet = 0.25;
  Score sc(s);
  sc.melody(Inst::horn, 1, "G4:1 F#4:1 F4:1 E4:1 | r:4", 0.85);
  // Reaches into the song for the note added last, so it has to stay directly after the horn
  // melody. Any part written before it would have its own last note stretched instead.
  s.notes.back().len = 2.2;  // the last note sags and holds
  sc.melody(Inst::pizz, 1, "E3:3 E2:1 | r:4", 0.7);
  sc.bassline(Inst::bass, sc.chords(1, "Em:3 E:1"), "...R....", 0.5, 28, 0.7);
  Mono m = jingle(s);
  return m;
}

// Settings shared by the three win jingles. At 150 beats a minute a beat is 0.4 s and a four-beat
// bar 1.6 s, so one, two and three stars' worth of bars last 1.6, 3.2 and 4.8 s before the tail.
Song fanfare(int bars, double bpm, uint64_t seed) {
  Song s;
  s.bpm = bpm;
  s.bars = bars;
  s.loop = false;
  s.tail = 1.2;
  s.seed = seed;
  s.room = 0.8;
  s.wet = 0.3;
  return s;
}

Mono win_jingle1() {
  Song s = fanfare(1, 150, 17);
  Score sc(s);
  // The note lengths in a bar add up to four beats, here 0.5 + 0.5 + 3. The flute doubles the horn
  // an octave higher at half the level.
  sc.melody(Inst::horn, 1, "D4:.5 F#4:.5 A4:3", 0.9);
  sc.melody(Inst::flute, 1, "D5:.5 F#5:.5 A5:3", 0.45);
  sc.arpeggio(Inst::harp, sc.chords(1, "D"), {0, 1, 2, 3, 4, 5, -1, -1}, 0.25, 50, 0.6, 0.2, 3);
  sc.drums(1, 1, {"M.......", "......g."}, 0.5);
  return jingle(s);
}

Mono win_jingle2() {
  Song s = fanfare(2, 150, 18);
  Score sc(s);
  sc.melody(Inst::horn, 1, "D4:.5 F#4:.5 A4:.5 D5:.5 A4:.5 D5:1.5 | D5:4", 0.9);
  sc.melody(Inst::flute, 1, "D5:.5 F#5:.5 A5:.5 D6:.5 A5:.5 D6:1.5 | D6:4", 0.45);
  sc.block(Inst::strings, sc.chords(2, "D"), 62, 0.6);
  sc.arpeggio(Inst::harp, sc.chords(2, "D"), {0, 1, 2, 3, 4, 5, 6, 7}, 0.25, 50, 0.6, 0.2, 3);
  sc.drums(1, 1, {"M.......", "....m.m."}, 0.5);
  sc.drums(2, 1, {"M.......", "g......."}, 0.5);
  return jingle(s);
}

Mono win_jingle3() {
  Song s = fanfare(3, 150, 19);
  // Overrides the value from fanfare(), giving this longest piece more time to ring out.
  s.tail = 1.6;
  Score sc(s);
  const std::string tune = "A3:.5 D4:.5 F#4:.5 A4:1.5 F#4:.5 A4:.5 | B4:.5 A4:.5 G4:.5 B4:.5 E5:2 | D5:4";
  sc.melody(Inst::horn, 1, tune, 0.9);
  sc.melody(Inst::flute, 1, tune, 0.45, 0.1, 12);
  sc.melody(Inst::horn, 3, "F#4:4", 0.6, -0.2);
  sc.block(Inst::strings, sc.chords(1, "D | G:2 A:2 | D"), 62, 0.5);
  sc.arpeggio(Inst::harp, sc.chords(3, "D"), {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0.25, 50, 0.6, 0.2, 3);
  sc.block(Inst::bell, sc.chords(3, "D"), 74, 0.5, 0.2);
  sc.drums(1, 1, {"M.......", "......m."}, 0.5);
  // Sixteen strokes of a quarter beat, against eight steps of half a beat in the other bars. Both
  // come to four beats; keep characters times step at 4 when changing a pattern.
  sc.drums(2, 1, {"mmmmmmmmmmmmmmmm"}, 0.25, 0.7);
  sc.drums(3, 1, {"M.......", "G......."}, 0.5);
  return jingle(s);
}

// Bursts far off: a thump, a crackling spray, now and then a whistle.
Mono fireworks() {
  Rng r(20);
  const double len = 4.0;
  Mono m = buffer(len);
  // Start times of the bursts, not of their thumps, which follow 0.35 s later. The last burst runs
  // from 3.2 to 4.8 s in a 4 s loop, so its final 0.8 s is wrapped round to the beginning.
  const double bursts[] = {0.15, 0.95, 1.55, 2.4, 3.2};
  for (double t : bursts) {
    Mono b = buffer(1.6);
    // About six bursts in ten get a whistle. It peaks at 0.28 s, shortly before the thump. The
    // draw is made either way, so the rest of the random sequence does not depend on it.
    if (r.uni() < 0.6) glide(b, 0, 0.35, 900, 2200, 0.08, Arch{0.8});
    const double at = 0.35;
    thud(b, at, 110, 50, 0.03, 0.18, 0.5);
    noise(b, at, 0.4, 1500, 300, 0.7, 0.5, Perc{0.002, 0.09}, r, Band::low);
    crackle(b, at + 0.05, 1.0, 120, 0.35, 2500, 7000, r, 0.35);
    add_wrapped(m, b, secs(t), 1);
  }
  // Runs after all bursts are in place, and with wrap on, so echoes of the last burst also carry
  // over the loop point.
  hall(m, 0.21, 0.3, 2, true);
  return m;
}

// A big, old, content dragon breathing slowly, with a low purr.
Mono old_dragon_idle() {
  Rng r(21);
  const double len = 4.4;
  const size_t xf = secs(0.3);
  // Longer than the loop by xf: make_loop below is given that surplus for joining the end to the
  // start.
  Mono m(secs(len) + xf, 0);
  noise(m, 0.1, 1.6, 450, 900, 1.3, 0.5, Arch{0.8}, r, Band::pass, true);
  noise(m, 2.0, 2.0, 800, 380, 0.9, 0.55, Arch{0.25}, r, Band::low, true);
  // Purr: a soft pulse train, felt more than heard, on the way out.
  Mono purr = buffer(2.0);
  for (size_t i = 0; i < purr.size(); ++i) {
    const double t = double(i) / kRate;
    // Raising the 27 Hz wave to the sixth power turns it into narrow pulses: halfway up the wave,
    // 0.5 becomes 0.016. That leaves clear gaps between the beats of the purr.
    const double beat = std::pow(0.5 + 0.5 * std::sin(kTau * 27 * t), 6);
    purr[i] = float(std::sin(kTau * 58 * t) * beat * Arch{0.3}(t, 2.0) * 0.35);
  }
  // Placed at 2.0 s, together with the second, outgoing breath; both last 2 s. It has to be mixed
  // in before make_loop.
  add(m, purr, secs(2.0));
  make_loop(m, secs(len), xf);
  return m;
}

// ---------------------------------------------------------------- dragons

Mono wand() {
  Rng r(22);
  Mono m = buffer(1.0);
  const double arp[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) {
    const double f = midi_hz(arp[i]);
    const size_t s0 = secs(0.035 * i);
    for (size_t k = 0; k < secs(0.5) && s0 + k < m.size(); ++k) {
      const double t = double(k) / kRate;
      // A tone at twice the note's frequency bends its phase, which adds bell-like overtones. The
      // depth fades with 0.08 s, faster than the note's 0.14 s, so each note starts bright and
      // ends nearly pure.
      const double mod = 1.5 * std::exp(-t / 0.08) * std::sin(kTau * f * 2.0 * t);
      m[s0 + k] += float(std::sin(kTau * f * t + mod) * perc(t, 0.002, 0.14) * 0.22);
    }
  }
  noise(m, 0, 0.7, 6000, 8500, 1.0, 0.08, Arch{0.25}, r);
  for (int k = 0; k < 10; ++k) modes(m, 0.2 + 0.5 * r.uni(), {{r.range(4000, 8000), 1, 0.03}}, 0.08, r);
  return m;
}

Mono speed_up() {
  Rng r(23);
  Mono m = buffer(0.5);
  glide(m, 0, 0.38, 340, 1450, 0.5, Swell{0.02, 0.08}, {1, 0.22, 0.05}, 9, 0.012);
  noise(m, 0.1, 0.3, 2000, 6500, 1.5, 0.12, Arch{0.7}, r);
  return m;
}

Mono slow_down() {
  Rng r(24);
  Mono m = buffer(0.6);
  // This loop writes without checking the end of m, so the tone's 0.5 s must stay within the 0.6 s
  // buffer. The hand-written loops in the sounds below need the same care.
  const size_t n = secs(0.5);
  double ph = 0;
  Svf lp;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double x = t / 0.5;
    const double wob = 1 + 0.025 * std::sin(kTau * (8 - 5 * x) * t);
    // Falls two octaves, 1200 to 300 Hz, passing 600 Hz at the middle. The lowpass closes along
    // with it, from 5400 to 1150 Hz, so the sound gets duller as well as lower.
    const double f = 1200 * std::pow(300.0 / 1200, x) * wob;
    ph += f / kRate;
    if (i % 16 == 0) lp.set(5000 * std::pow(0.15, x) + 400, 0.9);
    const double v = std::sin(kTau * ph) + 0.3 * std::sin(2 * kTau * ph) + 0.1 * std::sin(3 * kTau * ph);
    m[i] += float(lp.run(v).lp * Swell{0.02, 0.12}(t, 0.5) * 0.5);
  }
  return m;
}

Mono shield() {
  Rng r(25);
  Mono m = buffer(1.0);
  const size_t n = secs(0.95);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double env = Swell{0.15, 0.45}(t, 0.95);
    const double shimmer = 0.75 + 0.25 * std::sin(kTau * 12 * t);
    const double bright = std::min(1.0, t / 0.3);
    // The partials sit slightly off 220, 330, 440 and 660 Hz, so they drift against one another
    // and the tone stays alive. The two upper ones fade in over 0.3 s through bright, as if the
    // shield were lighting up.
    double v = std::sin(kTau * 220 * t) + 0.7 * std::sin(kTau * 330.5 * t) + 0.5 * std::sin(kTau * 440.8 * t) * bright +
               0.3 * std::sin(kTau * 661 * t) * bright;
    m[i] += float(v * env * shimmer * 0.18);
  }
  // A 30 ms attack in place of the default half millisecond, so these high tones bloom instead of
  // sounding struck.
  modes(m, 0.05, {{1760, 1, 0.35}, {2640, 0.5, 0.25}}, 0.12, r, 0.03);
  noise(m, 0, 0.6, 3000, 7000, 1.2, 0.06, Arch{0.4}, r);
  return m;
}

Mono freeze() {
  Rng r(26);
  Mono m = buffer(0.9);
  noise(m, 0, 0.25, 900, 400, 0.8, 0.35, Perc{0.005, 0.06}, r, Band::low);
  for (int k = 0; k < 28; ++k) {
    const double x = double(k) / 28;
    const double t = 0.02 + 0.45 * x + 0.02 * r.uni();
    // Pings run downward from about 6500 to 2700 Hz while k advances, each up to 10 % off the
    // line. The random part of t exceeds the 16 ms spacing, so neighbours can overlap or swap,
    // which avoids a mechanical run.
    const double f = 6500 * std::pow(0.4, x) * r.range(0.9, 1.1);
    modes(m, t, {{f, 1, 0.06}, {f * 1.5, 0.3, 0.03}}, 0.12, r);
  }
  crackle(m, 0, 0.6, 150, 0.2, 4000, 8000, r, 0.3);
  modes(m, 0.5, {{2100, 1, 0.25}, {3350, 0.5, 0.15}}, 0.12, r);
  return m;
}

Mono thaw() {
  Rng r(27);
  Mono m = buffer(3.0);
  // The gaps shrink from 0.6 to 0.25 s, so the dripping hurries toward the pop at 2.8 s that ends
  // the thaw.
  const double drips[] = {0.25, 0.85, 1.35, 1.8, 2.15, 2.45, 2.7};
  for (double t : drips) {
    const double f = r.range(750, 1100);
    glide(m, t, 0.06, f, f * 2.1, 0.3, Perc{0.001, 0.018});
  }
  for (int k = 0; k < 6; ++k) noise(m, r.range(0.1, 2.6), 0.15, 1300, 1500, 8, 0.12, Arch{0.5}, r);
  crackle(m, 0.1, 2.7, 25, 0.1, 3000, 6000, r);
  noise(m, 2.8, 0.12, 3000, 3000, 0.8, 0.25, Perc{0.001, 0.02}, r);
  modes(m, 2.8, {{2600, 1, 0.06}, {4100, 0.5, 0.04}}, 0.15, r);
  fade_out(m, 0.1);
  return m;
}

Mono ice_break() {
  Rng r(28);
  Mono m = buffer(0.9);
  noise(m, 0, 0.3, 3500, 3500, 0.6, 0.3, Perc{0.001, 0.05}, r);
  thud(m, 0, 230, 150, 0.02, 0.05, 0.35);
  // Thirty shards carry the sound; the noise and the thud only mark the moment of the break.
  debris(m, 0.005, 0.45, 30, 2500, 8000, 0.22, 0.03, 0.12, r);
  return m;
}

Mono jump1() {
  Rng r(29);
  Mono m = buffer(0.4);
  // A springy boing: rising, with a wobble that settles.
  const size_t n = secs(0.35);
  double ph = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // The pitch heads from 190 toward 550 Hz, covering about two thirds of the way in the first
    // 0.05 s. The 28 Hz wobble on top fades more slowly, so it is still heard when the rise is
    // over.
    const double f = 190 + 360 * (1 - std::exp(-t / 0.05)) + 40 * std::exp(-t / 0.12) * std::sin(kTau * 28 * t);
    ph += f / kRate;
    m[i] += float((std::sin(kTau * ph) + 0.25 * std::sin(2 * kTau * ph)) * perc(t, 0.004, 0.11) * 0.5);
  }
  return m;
}

Mono jump2() {
  Rng r(30);
  Mono m = buffer(0.35);
  // "Hup": a short voiced syllable rising.
  const size_t n = secs(0.2);
  Saw s;
  // Two fixed resonances act as the mouth: the sawtooth climbs an octave from 300 to 600 Hz while
  // they stay put, which is why it sounds like a voice and not a sweep.
  Biquad f1 = Biquad::bandpass(650, 3), f2 = Biquad::bandpass(1300, 4);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double f = 300 * std::pow(2.0, t / 0.2);
    const double x = s.next(f);
    m[i] += float((f1.run(x) + 0.6 * f2.run(x)) * Swell{0.01, 0.08}(t, 0.2) * 1.1);
  }
  noise(m, 0, 0.25, 900, 2500, 1.0, 0.15, Arch{0.3}, r);
  return m;
}

Mono jump3() {
  Rng r(31);
  Mono m = buffer(0.4);
  noise(m, 0, 0.3, 700, 2600, 1.2, 0.4, Arch{0.35}, r);
  glide(m, 0.02, 0.16, 620, 1150, 0.35, Perc{0.004, 0.05}, {1, 0.2});
  return m;
}

Mono head_bump() {
  Rng r(32);
  Mono m = buffer(0.35);
  thud(m, 0, 320, 180, 0.02, 0.06, 0.5);
  modes(m, 0, {{520, 1, 0.06}, {1180, 0.45, 0.04}, {1900, 0.2, 0.02}}, 0.4, r);
  glide(m, 0.02, 0.22, 760, 420, 0.18, Perc{0.005, 0.07}, {1}, 22, 0.03);
  return m;
}

// Common body of the three landings. f0 and f1 are the thud's pitches, dust the level of the soft
// noise, and grit the level of the pebbles.
Mono landing(uint64_t seed, double f0, double f1, double dust, double grit) {
  Rng r(seed);
  Mono m = buffer(0.3);
  thud(m, 0, f0, f1, 0.02, 0.06, 0.6);
  noise(m, 0, 0.15, 600, 350, 0.8, dust, Perc{0.003, 0.035}, r, Band::low);
  // With grit at 0 the bits are left out altogether, as in land1.
  if (grit > 0) debris(m, 0.01, 0.12, 8, 1500, 4000, grit, 0.008, 0.02, r);
  return m;
}
Mono land1() { return landing(33, 115, 62, 0.4, 0); }
Mono land2() { return landing(34, 95, 50, 0.55, 0.05); }
Mono land3() { return landing(35, 130, 70, 0.35, 0.12); }

// Kind 1: a blade or spear: a sharp tick, an "eep!", then a puff of smoke.
Mono death1() {
  Rng r(36);
  Mono m = buffer(1.1);
  noise(m, 0, 0.04, 3200, 3200, 1.5, 0.4, Perc{0.0005, 0.008}, r);
  modes(m, 0, {{2350, 1, 0.03}, {3700, 0.5, 0.02}}, 0.2, r);
  // The cry starts at 0.04 s, when the tick has ended, and is over by 0.32 s, well before the puff
  // at 0.42 s.
  const size_t s0 = secs(0.04), n = secs(0.28);
  double ph = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // Two pieces that meet at 1500 Hz after 0.06 s: a quick rise from 1050, then a fall to 55 % of
    // the top, 825 Hz. Change the peak in both places or the pitch will jump.
    const double f = t < 0.06 ? lerp(1050, 1500, t / 0.06) : 1500 * std::pow(0.55, (t - 0.06) / 0.22);
    ph += f * (1 + 0.02 * std::sin(kTau * 18 * t)) / kRate;
    m[s0 + i] += float((std::sin(kTau * ph) + 0.2 * std::sin(2 * kTau * ph)) * Swell{0.01, 0.1}(t, 0.28) * 0.35);
  }
  noise(m, 0.42, 0.4, 2200, 400, 0.8, 0.5, Perc{0.01, 0.1}, r, Band::low);
  glide(m, 0.55, 0.45, 600, 310, 0.15, Swell{0.05, 0.2});
  return m;
}

// Kind 2: an explosion: a singed sizzle and two sooty coughs.
Mono death2() {
  Rng r(37);
  Mono m = buffer(1.25);
  noise(m, 0, 0.5, 4000, 3000, 0.7, 0.12, Perc{0.005, 0.15}, r);
  crackle(m, 0, 0.5, 160, 0.18, 2500, 6000, r, 0.2);
  noise(m, 0.55, 0.15, 1200, 500, 1.0, 0.5, Perc{0.005, 0.04}, r, Band::low);
  // The second cough is a little lower and weaker than the first at 0.55 s, which keeps the pair
  // from sounding like a repeat.
  noise(m, 0.78, 0.15, 1100, 450, 1.0, 0.4, Perc{0.005, 0.04}, r, Band::low);
  glide(m, 0.6, 0.55, 520, 260, 0.18, Swell{0.03, 0.25}, {1, 0.3}, 6, 0.02);
  return m;
}

// Kind 3: a ghost: the little dragon floats away with a rising "ooo".
Mono death3() {
  Rng r(38);
  Mono m = buffer(1.35);
  const size_t n = secs(1.2);
  double p1 = 0, p2 = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double f = 300 * std::pow(3.0, t / 1.2) * (1 + 0.015 * std::sin(kTau * 5 * t));
    p1 += f / kRate;
    // A second voice 0.6 % sharp. The two beat slowly at first, 1.8 times a second at 300 Hz, and
    // faster as they rise, 5.4 times at 900 Hz.
    p2 += f * 1.006 / kRate;
    const double trem = 0.8 + 0.2 * std::sin(kTau * 7 * t);
    m[i] += float((std::sin(kTau * p1) + std::sin(kTau * p2)) * Arch{0.4}(t, 1.2) * trem * 0.2);
  }
  noise(m, 0, 1.2, 600, 1800, 2.5, 0.25, Arch{0.4}, r);
  for (int k = 0; k < 8; ++k) modes(m, 0.9 + 0.35 * r.uni(), {{r.range(3000, 6000), 1, 0.05}}, 0.07, r);
  return m;
}

// Kind 4: a drop weight: a heavy squash.
Mono death4() {
  Rng r(39);
  Mono m = buffer(0.55);
  thud(m, 0, 120, 62, 0.03, 0.09, 0.7);
  noise(m, 0, 0.1, 800, 800, 0.7, 0.5, Perc{0.001, 0.03}, r);
  noise(m, 0.01, 0.18, 1600, 380, 1.5, 0.4, Perc{0.005, 0.05}, r);
  // A small squeak after the blow has mostly died away, light enough to keep the squash comic.
  glide(m, 0.2, 0.14, 1300, 900, 0.12, Perc{0.005, 0.04});
  return m;
}

// A sticky slow floor: slow bubbles over a low murmur. Loops on 2 s.
Mono floor_slow_loop() {
  Rng r(40);
  const double len = 2.0;
  Mono m = buffer(len);
  for (size_t i = 0; i < m.size(); ++i) {
    const double t = double(i) / kRate;
    const double wob = 0.7 + 0.3 * std::sin(kTau * 0.5 * t);
    // 70, 140 and 0.5 Hz all complete whole cycles in 2 s (140, 280 and 1), so the murmur meets
    // itself at the loop point without a step.
    m[i] += float((std::sin(kTau * 70 * t) + 0.3 * std::sin(kTau * 140 * t)) * wob * 0.12);
  }
  for (int k = 0; k < 10; ++k) {
    Mono b = buffer(0.08);
    const double f = r.range(180, 320);
    glide(b, 0, 0.07, f, f * 1.9, 0.35, Perc{0.004, 0.02});
    // Each bubble owns a tenth of the loop, 0.2 s, and starts somewhere in the first 60 % of it.
    // They are thus uneven but never bunch up.
    add_wrapped(m, b, secs(len * (k + r.uni() * 0.6) / 10), 1);
  }
  return m;
}

// A fast floor: a humming run with quick ticks. Loops on 1 s.
Mono floor_fast_loop() {
  Rng r(41);
  const double len = 1.0;
  const size_t xf = secs(0.1);
  // Noise has no period that could fit the loop, so it is made 0.1 s too long and joined by
  // make_loop. The constant envelope matters: a fade would be heard once per round.
  Mono air(secs(len) + xf, 0);
  noise(
      air, 0, len + 0.1, 3000, 3000, 1.5, 0.035, [](double, double) { return 1.0; }, r);
  make_loop(air, secs(len), xf);
  Mono m = buffer(len);
  Biquad lp = Biquad::lowpass(1800, 0.7);
  // Run the tone's filter twice round so it starts as it ends.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < m.size(); ++i) {
      const double t = double(i) / kRate;
      const double am = 0.6 + 0.4 * std::sin(kTau * 16 * t);
      const double v =
          (std::sin(kTau * 220 * t) + 0.5 * std::sin(kTau * 440 * t) + 0.25 * std::sin(kTau * 660 * t)) * am;
      const float y = lp.run(v);
      // The first pass only settles the filter; the second is kept. It assigns instead of adding,
      // so it must come before the ticks and the air are mixed in.
      if (pass == 1) m[i] = y * 0.15f;
    }
  for (int k = 0; k < 8; ++k) {
    Mono c = buffer(0.02);
    modes(c, 0, {{2800, 1, 0.004}}, 0.15, r);
    add_wrapped(m, c, secs(len * k / 8), 1);
  }
  add(m, air, 0);
  return m;
}

Mono portal() {
  Rng r(42);
  Mono m = buffer(1.3);
  const size_t n = secs(0.9);
  double p1 = 0, p2 = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double f = 200 * std::pow(6.0, t / 0.9);
    const double wob = 1 + 0.06 * std::sin(kTau * 11 * t);
    p1 += f * wob / kRate;
    // A fifth above the main tone and without its wobble, so the two shift against each other
    // while both climb from 200 to 1200 Hz and from 300 to 1800 Hz.
    p2 += f * 1.5 / kRate;
    m[i] += float((std::sin(kTau * p1) + 0.4 * std::sin(kTau * p2)) * Arch{0.7}(t, 0.9) * 0.22);
  }
  noise(m, 0, 0.95, 300, 4500, 3, 0.35, Arch{0.6}, r);
  glide(m, 0.88, 0.25, 950, 420, 0.3, Perc{0.004, 0.06});
  return m;
}

// --------------------------------------------------------------- terrain

Mono wall_break(uint64_t seed, double len, int impacts, double f0, int pebbles) {
  // len must be well above 0.2 s, since the debris and the low rumble take their lengths from it.
  // Each impact follows the last by 0.12 s: the horizontal break has one, the vertical two.
  Rng r(seed);
  Mono m = buffer(len);
  for (int i = 0; i < impacts; ++i) {
    const double t = 0.12 * i;
    thud(m, t, f0, f0 * 0.6, 0.03, 0.14, 0.55);
    noise(m, t, 0.4, 2000, 500, 0.7, 0.5, Perc{0.002, 0.08}, r, Band::low);
    crackle(m, t, 0.1, 200, 0.3, 1500, 4000, r, 0.05);
  }
  debris(m, 0.03, len - 0.2, pebbles, 700, 3200, 0.25, 0.01, 0.03, r);
  noise(m, 0.05, len - 0.1, 400, 200, 0.7, 0.2, Perc{0.05, 0.25}, r, Band::low, true);
  fade_out(m, 0.05);
  return m;
}
Mono wall_break_h() { return wall_break(43, 0.95, 1, 95, 30); }
Mono wall_break_v() { return wall_break(44, 1.2, 2, 90, 42); }

// One crack: a burst of noise for the snap and three modes for the board. The modes are drawn from
// narrow ranges, so repeated cracks differ slightly but still seem to come from the same box.
void wood_crack(Mono& m, double t, double amp, Rng& r) {
  noise(m, t, 0.05, 1600, 1600, 0.8, amp, Perc{0.0005, 0.012}, r);
  modes(m, t, {{r.range(330, 380), 1, 0.04}, {r.range(720, 800), 0.6, 0.03}, {r.range(1350, 1500), 0.3, 0.02}},
        amp * 0.8, r);
}
void creak(Mono& m, double t, double len, double f0, double f1, double amp, Rng& r) {
  const size_t s0 = secs(t), n = secs(len);
  Svf bp;
  for (size_t i = 0; i < n && s0 + i < m.size(); ++i) {
    const double x = double(i) / double(n);
    // The very narrow filter turns white noise into a rough, pitched squeal, and gliding its
    // centre from f0 to f1 gives the creak its direction.
    if (i % 16 == 0) bp.set(f0 * std::pow(f1 / f0, x), 14);
    // Friction judders.
    const double jud = 0.5 + 0.5 * std::sin(kTau * 38 * x * len + 3 * std::sin(kTau * 7 * x * len));
    m[s0 + i] += float(bp.run(r.bi()).bp * jud * Arch{0.4}(x * len, len) * amp * 3);
  }
}

Mono box_crack1() {
  Rng r(45);
  Mono m = buffer(0.25);
  wood_crack(m, 0, 0.5, r);
  return m;
}
Mono box_crack2() {
  Rng r(46);
  Mono m = buffer(0.35);
  creak(m, 0, 0.12, 650, 900, 0.25, r);
  // The crack comes at 0.08 s, before the 0.12 s creak has ended, so the wood seems to give way
  // under strain. The third stage adds a second crack and splinters to the same pattern.
  wood_crack(m, 0.08, 0.6, r);
  return m;
}
Mono box_crack3() {
  Rng r(47);
  Mono m = buffer(0.45);
  creak(m, 0, 0.12, 600, 850, 0.25, r);
  wood_crack(m, 0.08, 0.65, r);
  wood_crack(m, 0.13, 0.5, r);
  crackle(m, 0.1, 0.25, 120, 0.2, 2500, 5000, r, 0.08);
  return m;
}

Mono box_break() {
  Rng r(48);
  Mono m = buffer(0.85);
  for (double t : {0.0, 0.03, 0.07}) wood_crack(m, t, 0.6, r);
  thud(m, 0, 140, 80, 0.02, 0.07, 0.5);
  crackle(m, 0.02, 0.3, 150, 0.25, 2000, 5000, r, 0.1);
  // Four loose boards falling after the break, at shrinking intervals of 0.15, 0.11 and 0.08 s.
  for (double t : {0.26, 0.41, 0.52, 0.6})
    modes(m, t, {{r.range(300, 900), 1, 0.03}, {r.range(1200, 2000), 0.4, 0.02}}, 0.25, r);
  return m;
}

// ----------------------------------------------------------------- traps

void metal_click(Mono& m, double t, double amp, double f, Rng& r) {
  // Snap and ring each get half of amp. The second mode sits at 1.58 times f, which keeps the
  // click metallic.
  noise(m, t, 0.02, 4200, 4200, 2, amp * 0.5, Perc{0.0003, 0.004}, r);
  modes(m, t, {{f, 1, 0.008}, {f * 1.58, 0.5, 0.006}}, amp * 0.5, r);
}

Mono wrench() {
  Rng r(49);
  Mono m = buffer(1.6);
  // Six ratchet clicks, 0.08 s apart and each 60 Hz higher, suggest tightening; the clunk at 0.55
  // s is the stop.
  for (int i = 0; i < 6; ++i) metal_click(m, 0.08 * i, 0.55, 2700 + 60 * i, r);
  modes(m, 0.55, {{700, 1, 0.1}, {1520, 0.6, 0.06}, {2310, 0.4, 0.04}}, 0.45, r);
  thud(m, 0.55, 190, 130, 0.02, 0.04, 0.35);
  modes(m, 0.56, {{2110, 1, 0.5}, {3290, 0.4, 0.3}}, 0.05, r);
  return m;
}

Mono blade_start() {
  Rng r(50);
  Mono m = buffer(1.45);
  modes(m, 0, {{180, 1, 0.12}, {420, 0.6, 0.09}, {760, 0.4, 0.06}, {1340, 0.2, 0.04}}, 0.45, r);
  thud(m, 0, 90, 55, 0.03, 0.1, 0.5);
  for (int i = 0; i < 14; ++i) {
    const double t = 0.2 + 0.08 * i;
    // The 16.0 matters: with an integer 16 the division would give 0 and the level would not fall.
    // It goes from 0.35 down to 0.066 at the fourteenth click. The pitch repeats every three
    // clicks, like the teeth of a wheel.
    metal_click(m, t, 0.35 * (1 - i / 16.0), 1400 + 30 * (i % 3), r);
  }
  noise(m, 0.15, 1.2, 300, 260, 0.7, 0.2, Swell{0.1, 0.3}, r, Band::low, true);
  creak(m, 0.3, 0.9, 1700, 1900, 0.06, r);
  return m;
}

// At pitch 1 (slow) a long, deep wind-up and strike; the fast trap plays it
// at 3.25 times the speed, which lands the strike a second after it starts.
Mono blade_swing() {
  Rng r(51);
  Mono m = buffer(3.3);
  creak(m, 0, 1.1, 250, 340, 0.2, r);
  for (int i = 0; i < 7; ++i) metal_click(m, 0.08 + 0.15 * i, 0.3, 800 + 20 * i, r);
  // Both sweeps last until 3.05 s and peak near 2.7 s, so the rush swells into the strike. At 3.25
  // times the speed the thud at 3.05 s is heard at 0.94 s; moving it changes the timing of both
  // traps.
  noise(m, 1.5, 1.55, 150, 500, 1.6, 0.9, Arch{0.78}, r);
  noise(m, 1.5, 1.55, 300, 1100, 2.5, 0.3, Arch{0.8}, r);
  modes(m, 3.0, {{1100, 1, 0.12}, {1930, 0.6, 0.08}, {3150, 0.35, 0.05}}, 0.25, r);
  thud(m, 3.05, 65, 40, 0.03, 0.08, 0.45);
  return m;
}

Mono flame_warning() {
  Rng r(52);
  Mono m = buffer(1.3);
  // 20 game steps of a gathering roar, then the shot.
  noise(
      m, 0, 0.67, 300, 1300, 1.0, 0.45, [](double t, double d) { return std::pow(t / d, 1.6); }, r);
  glide(m, 0, 0.67, 190, 480, 0.08, [](double t, double d) { return std::pow(t / d, 2); });
  crackle(m, 0.2, 0.47, 60, 0.15, 2000, 5000, r);
  noise(m, 0.67, 0.6, 3000, 800, 0.6, 0.7, Perc{0.008, 0.15}, r, Band::low);
  thud(m, 0.67, 110, 60, 0.03, 0.08, 0.35);
  crackle(m, 0.7, 0.5, 90, 0.2, 2000, 6000, r, 0.2);
  return m;
}

Mono fireball_impact1() {
  Rng r(53);
  Mono m = buffer(0.8);
  thud(m, 0, 125, 62, 0.03, 0.12, 0.6);
  noise(m, 0, 0.6, 2500, 450, 0.7, 0.6, Perc{0.002, 0.12}, r, Band::low);
  crackle(m, 0.03, 0.6, 110, 0.3, 2500, 7000, r, 0.2);
  return m;
}

Mono fireball_impact2() {
  Rng r(54);
  Mono m = buffer(0.8);
  noise(m, 0, 0.5, 3000, 2200, 0.6, 0.15, Perc{0.003, 0.1}, r);
  thud(m, 0, 135, 60, 0.025, 0.1, 0.55);
  glide(m, 0, 0.06, 300, 900, 0.2, Perc{0.001, 0.015});
  crackle(m, 0.05, 0.5, 90, 0.25, 3000, 8000, r, 0.18);
  return m;
}

// Shared by the full cycle and the separate impact, so a weight sounds the same in both apart from
// its random parts.
void weight_impact(Mono& m, double t, Rng& r) {
  thud(m, t, 110, 58, 0.03, 0.18, 0.7);
  noise(m, t, 0.5, 700, 250, 0.8, 0.55, Perc{0.002, 0.12}, r, Band::low, true);
  modes(m, t, {{185, 1, 0.1}, {395, 0.5, 0.07}, {820, 0.25, 0.04}}, 0.35, r);
  debris(m, t + 0.02, 0.3, 10, 900, 2600, 0.12, 0.01, 0.02, r);
}
void weight_rise(Mono& m, double t, double len, Rng& r) {
  // A ratchet click every 0.1 s. Stopping 0.02 s early keeps a click from landing on the closing
  // clunk.
  for (double x = 0; x < len - 0.02; x += 0.1) metal_click(m, t + x, 0.3, 1600 + 40 * std::fmod(x * 10, 3.0), r);
  noise(m, t, len, 320, 300, 0.8, 0.15, Swell{0.1, 0.1}, r, Band::low, true);
  // The same three frequencies as the release clank in dropweight_cycle, so the catch is
  // recognisable at both ends of the travel. It starts at t + len, so the buffer must reach beyond
  // that.
  modes(m, t + len, {{300, 1, 0.08}, {720, 0.5, 0.06}, {1310, 0.3, 0.04}}, 0.4, r);
}

// One whole cycle as the weight moves: release clank, the hold, the fall
// (1.1 s in), the climb from 1.43 s and the clunk at the top at 4.07 s.
Mono dropweight_cycle() {
  Rng r(55);
  Mono m = buffer(4.4);
  modes(m, 0, {{300, 1, 0.1}, {720, 0.5, 0.06}, {1310, 0.3, 0.04}}, 0.4, r);
  for (int k = 0; k < 20; ++k) metal_click(m, 0.05 + 0.8 * r.uni(), 0.1, r.range(2500, 4000), r);
  // The rush of the fall peaks at about 1.09 s and runs straight into the impact at 1.1 s.
  noise(m, 0.9, 0.22, 250, 900, 1.2, 0.3, Arch{0.85}, r);
  weight_impact(m, 1.1, r);
  // 1.43 + 2.64 gives the 4.07 s of the clunk; change the start or the length and the other has to
  // follow.
  weight_rise(m, 1.43, 2.64, r);
  return m;
}

Mono dropweight_impact() {
  Rng r(56);
  Mono m = buffer(0.75);
  weight_impact(m, 0, r);
  return m;
}

Mono dropweight_rise() {
  Rng r(57);
  Mono m = buffer(1.0);
  weight_rise(m, 0, 0.83, r);
  return m;
}

// Played 6 steps before the swing: stone grinds, the sword sweeps down in
// 9 steps and rings at the bottom.
Mono statue_swing() {
  Rng r(58);
  Mono m = buffer(1.1);
  noise(m, 0, 0.22, 220, 260, 2.5, 0.5, Swell{0.03, 0.05}, r, Band::pass, true);
  crackle(m, 0, 0.2, 80, 0.12, 1000, 3000, r);
  // At 30 steps a second the 6 steps of grinding take 0.2 s and the 9 of the sweep 0.3 s, which
  // puts the ring at 0.5 s. The sweep peaks shortly before that, at 0.47 s.
  noise(m, 0.2, 0.32, 400, 1600, 2.0, 0.45, Arch{0.85}, r);
  modes(m, 0.5, {{820, 1, 0.25}, {1930, 0.6, 0.15}, {3110, 0.3, 0.1}}, 0.3, r);
  thud(m, 0.5, 130, 80, 0.02, 0.06, 0.4);
  return m;
}

// The fuse hisses for 11 game steps, then the amphora bursts.
Mono amphora_fuse() {
  Rng r(59);
  Mono m = buffer(1.4);
  noise(m, 0, 0.37, 5500, 6500, 0.8, 0.07, Swell{0.02, 0.02}, r);
  crackle(m, 0, 0.37, 120, 0.12, 3000, 7000, r);
  // 11 steps at 30 a second are 0.37 s. The hiss and its sparks stop here, and every part of the
  // burst is placed relative to t.
  const double t = 0.37;
  thud(m, t, 120, 60, 0.04, 0.22, 0.75);
  noise(m, t, 0.9, 1500, 300, 0.7, 0.7, Perc{0.002, 0.18}, r, Band::low);
  crackle(m, t, 0.6, 120, 0.3, 2000, 6000, r, 0.2);
  debris(m, t + 0.03, 0.5, 18, 2000, 5000, 0.18, 0.015, 0.04, r);
  return m;
}

// From cycle position 2: the spear rattles, waits a second, thrusts (1.3 s)
// and draws back (1.9 s).
Mono spear_thrust() {
  Rng r(60);
  Mono m = buffer(2.15);
  creak(m, 0, 0.27, 480, 560, 0.15, r);
  for (int i = 0; i < 4; ++i) metal_click(m, 0.03 + 0.06 * i, 0.2, 1900, r);
  // Covers 1.27 to 1.37 s, with the hit in the middle of it, so the thrust is heard as moving
  // through the strike. The draw back at 1.84 s is slower in tone and softer, and ends in a small
  // clunk at 1.93 s.
  noise(m, 1.27, 0.1, 2500, 5500, 1.5, 0.6, Arch{0.5}, r);
  modes(m, 1.3, {{2420, 1, 0.05}, {3910, 0.5, 0.035}}, 0.3, r);
  modes(m, 1.3, {{310, 1, 0.04}, {690, 0.4, 0.03}}, 0.35, r);
  noise(m, 1.84, 0.1, 4000, 2000, 1.5, 0.3, Arch{0.6}, r);
  modes(m, 1.93, {{380, 1, 0.03}, {820, 0.4, 0.02}}, 0.3, r);
  return m;
}

// A friendly haunting: a soft "ooo" that drifts, with breath. Loops on 6 s.
Mono ghost_loop() {
  Rng r(61);
  const double len = 6.0;
  Mono m = buffer(len);
  double p1 = 0, p2 = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    const double t = double(i) / kRate;
    // Every rate here fits the loop a whole number of times.
    const double drift = 1 + 0.03 * std::sin(kTau * t / len) + 0.004 * std::sin(kTau * 5 * t);
    // The drift averages out to zero over the loop, so the phases advance by exactly 392 * 6 =
    // 2352 and 588 * 6 = 3528 cycles and end where they began. A pitch that does not give a whole
    // number in 6 s would click at each round.
    p1 += 392 * drift / kRate;
    p2 += 588 * drift / kRate;
    const double breathe = 0.65 + 0.35 * std::sin(kTau * t / 3);
    m[i] = float((std::sin(kTau * p1) + 0.35 * std::sin(kTau * p2)) * breathe * 0.15);
  }
  const size_t xf = secs(0.5);
  Mono air(secs(len) + xf, 0);
  noise(
      air, 0, len + 0.5, 800, 800, 3, 0.14, [](double, double) { return 1.0; }, r);
  make_loop(air, secs(len), xf);
  add(m, air, 0);
  return m;
}

Mono ghost_banished() {
  Rng r(62);
  Mono m = buffer(1.1);
  glide(m, 0, 0.8, 420, 1300, 0.3, Arch{0.2}, {1, 0.3}, 6, 0.01);
  // The breath sweeps up to 6000 Hz along with the rising voice, and the puff at 0.55 s closes the
  // scene while both fade.
  noise(m, 0, 0.7, 600, 6000, 1.5, 0.35, Arch{0.3}, r);
  for (int k = 0; k < 14; ++k) modes(m, 0.1 + 0.7 * r.uni(), {{r.range(3500, 8000), 1, 0.04}}, 0.09, r);
  noise(m, 0.55, 0.4, 1800, 500, 0.8, 0.3, Perc{0.01, 0.08}, r, Band::low);
  return m;
}

// At pitch 1 (slow door): the jaws grind open, growl through the deadly
// part and shut at 3.1 s; the fast door plays it twice as fast.
Mono demon_door() {
  Rng r(63);
  Mono m = buffer(3.35);
  creak(m, 0, 0.8, 150, 240, 0.25, r);
  noise(m, 0, 0.8, 200, 240, 2.0, 0.3, Swell{0.1, 0.2}, r, Band::pass, true);
  const size_t s0 = secs(0.85), n = secs(1.2);
  Saw s;
  Biquad lp = Biquad::lowpass(650, 0.9), f1 = Biquad::peak(400, 2, 6);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // Opens and closes the growl 23 times a second, between 0.1 and full level, which turns the
    // plain 72 Hz sawtooth into a throaty rattle.
    const double rr = 0.55 + 0.45 * std::sin(kTau * 23 * t);
    const double x = s.next(72 * (1 + 0.03 * std::sin(kTau * 2.1 * t)));
    m[s0 + i] += float(f1.run(lp.run(x)) * rr * Arch{0.3}(t, 1.2) * 0.45);
  }
  modes(m, 0.88, {{300, 1, 0.05}, {660, 0.5, 0.03}}, 0.4, r);
  noise(m, 2.1, 0.9, 240, 150, 2.0, 0.25, Swell{0.2, 0.2}, r, Band::pass, true);
  // The shutting blow. Played at double speed it comes at 1.55 s and all pitches are an octave
  // higher, so the low values here leave room for that.
  thud(m, 3.1, 95, 50, 0.03, 0.08, 0.6);
  modes(m, 3.1, {{210, 1, 0.06}, {470, 0.5, 0.04}}, 0.4, r);
  return m;
}

Mono trapdoor_open() {
  Rng r(64);
  Mono m = buffer(0.5);
  metal_click(m, 0, 0.4, 1900, r);
  creak(m, 0.02, 0.38, 700, 1050, 0.25, r);
  noise(m, 0.05, 0.35, 400, 900, 1.0, 0.15, Arch{0.5}, r);
  return m;
}

Mono trapdoor_close() {
  Rng r(65);
  Mono m = buffer(0.6);
  creak(m, 0, 0.35, 1000, 720, 0.22, r);
  // The lid falls shut 0.03 s after the creak has ended. The short gap makes the blow stand out.
  thud(m, 0.38, 150, 80, 0.02, 0.06, 0.55);
  modes(m, 0.38, {{300, 1, 0.05}, {660, 0.5, 0.03}, {1210, 0.25, 0.02}}, 0.45, r);
  return m;
}

// Motors: every tone fits the loop a whole number of times.
Mono motor_loop(uint64_t seed, double len, double hum, double whine, int clinks, double clink_f) {
  Rng r(seed);
  Mono m = buffer(len);
  for (size_t i = 0; i < m.size(); ++i) {
    const double t = double(i) / kRate;
    const double am = 0.8 + 0.2 * std::sin(kTau * 2 / len * t);
    // am belongs to the whine alone, the last term; the hum and its two overtones stay steady. It
    // swells twice per loop whatever len is.
    const double v = std::sin(kTau * hum * t) + 0.5 * std::sin(kTau * 2 * hum * t) +
                     0.3 * std::sin(kTau * 3 * hum * t) + 0.08 * std::sin(kTau * whine * t) * am;
    m[i] = float(v * 0.12);
  }
  for (int k = 0; k < clinks; ++k) {
    Mono c = buffer(0.05);
    metal_click(c, 0, 0.25, clink_f * r.range(0.97, 1.03), r);
    // The clinks share the loop evenly, each late by at most a tenth of its slot: up to 25 ms for
    // the elevator's 0.25 s slots. Wrapping carries a clink over the loop point if it reaches that
    // far.
    add_wrapped(m, c, secs(len * (k + 0.1 * r.uni()) / clinks), 1);
  }
  const size_t xf = secs(0.2);
  Mono air(secs(len) + xf, 0);
  noise(
      air, 0, len + 0.2, 500, 500, 1.0, 0.08, [](double, double) { return 1.0; }, r, Band::pass, true);
  make_loop(air, secs(len), xf);
  add(m, air, 0);
  return m;
}
Mono elevator_loop() { return motor_loop(66, 2.0, 100, 600, 8, 2300); }
Mono platform_loop() { return motor_loop(67, 1.5, 80, 480, 6, 1700); }

// A humming portal: a drone with a slow beat and glassy shimmer. Loops on 4 s.
Mono portal_hum() {
  Rng r(68);
  const double len = 4.0;
  Mono m = buffer(len);
  for (size_t i = 0; i < m.size(); ++i) {
    const double t = double(i) / kRate;
    const double sh = 0.5 + 0.5 * std::sin(kTau * t / len);
    // 110 and 110.5 Hz beat once every 2 s, so twice per loop. The odd-looking 220.25 Hz still
    // fits, with 881 cycles in 4 s. sh brings the two glassy tones in and out once per round.
    const double v = std::sin(kTau * 110 * t) + 0.8 * std::sin(kTau * 110.5 * t) + 0.6 * std::sin(kTau * 165 * t) +
                     0.4 * std::sin(kTau * 220.25 * t) +
                     (0.12 * std::sin(kTau * 1320 * t) + 0.08 * std::sin(kTau * 1980 * t)) * sh;
    m[i] = float(v * 0.09);
  }
  const size_t xf = secs(0.4);
  Mono air(secs(len) + xf, 0);
  noise(
      air, 0, len + 0.4, 2000, 2000, 2, 0.05, [](double, double) { return 1.0; }, r);
  make_loop(air, secs(len), xf);
  add(m, air, 0);
  return m;
}

}  // namespace

// The one way out of this file for the sounds: the makers above are local to it, so a new one
// stays unreachable until it has an entry here. The table is built on the first call and the same
// one is returned afterwards.
const std::vector<Effect>& effects() {
  // Each entry holds a name, its maker and a number that is 0 or negative. Makers take no
  // arguments, which is why landing, wall_break and motor_loop are reached through small wrappers
  // that fix their seeds and settings.
  static const std::vector<Effect> all = {
      {"start_button", start_button, 0},
      {"button_click", button_click, -4},
      {"tap", tap, -4},
      {"back", back, -3},
      {"page", page, -3},
      {"stepper", stepper, -4},
      {"arrow_click", arrow_click, -4},
      {"purchase", purchase, 0},
      {"unlock", unlock, 0},
      {"lost_life", lost_life, -1},
      {"tool_selected", tool_selected, -3},
      {"box_placed", box_placed, -2},
      {"countdown", countdown, -1},
      {"tick", tick, -4},
      {"star", star, -1},
      {"fail_jingle", fail_jingle, 0},
      {"win_jingle1", win_jingle1, 0},
      {"win_jingle2", win_jingle2, 0},
      {"win_jingle3", win_jingle3, 0},
      {"fireworks", fireworks, -4},
      {"old_dragon_idle", old_dragon_idle, -6},
      {"wand", wand, -1},
      {"speed_up", speed_up, -2},
      {"slow_down", slow_down, -2},
      {"shield", shield, -1},
      {"freeze", freeze, -1},
      {"thaw", thaw, -3},
      {"ice_break", ice_break, -1},
      {"jump1", jump1, -3},
      {"jump2", jump2, -3},
      {"jump3", jump3, -3},
      {"head_bump", head_bump, -2},
      {"land1", land1, -4},
      {"land2", land2, -4},
      {"land3", land3, -4},
      {"death1", death1, 0},
      {"death2", death2, 0},
      {"death3", death3, 0},
      {"death4", death4, 0},
      {"floor_slow_loop", floor_slow_loop, -7},
      {"floor_fast_loop", floor_fast_loop, -7},
      {"portal", portal, -1},
      {"wall_break_h", wall_break_h, 0},
      {"wall_break_v", wall_break_v, 0},
      {"box_crack1", box_crack1, -2},
      {"box_crack2", box_crack2, -2},
      {"box_crack3", box_crack3, -1},
      {"box_break", box_break, 0},
      {"wrench", wrench, -2},
      {"blade_start", blade_start, -3},
      {"blade_swing", blade_swing, -3},
      {"flame_warning", flame_warning, -2},
      {"fireball_impact1", fireball_impact1, -1},
      {"fireball_impact2", fireball_impact2, -1},
      {"dropweight_cycle", dropweight_cycle, -2},
      {"dropweight_impact", dropweight_impact, -2},
      {"dropweight_rise", dropweight_rise, -4},
      {"statue_swing", statue_swing, -2},
      {"amphora_fuse", amphora_fuse, 0},
      {"spear_thrust", spear_thrust, -2},
      {"ghost_loop", ghost_loop, -8},
      {"ghost_banished", ghost_banished, -1},
      {"demon_door", demon_door, -3},
      {"trapdoor_open", trapdoor_open, -3},
      {"trapdoor_close", trapdoor_close, -3},
      {"elevator_loop", elevator_loop, -8},
      {"platform_loop", platform_loop, -8},
      {"portal_hum", portal_hum, -9},
  };
  return all;
}

}  // namespace sg
