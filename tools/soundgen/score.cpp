// The score format and the mixer that turns a song into a stereo file.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "music.h"

namespace sg {

namespace {

// Turns a text score into a flat list of timed notes and then into stereo audio. The Score methods
// parse melodies, bass patterns and drum lanes and append to the notes of the Song they refer to;
// chords() only returns a list, which arpeggio(), block() and bassline() take as input. Positions
// stay in beats until render_song() applies the tempo, plays the notes in list order, sums them
// into a dry bus and a reverb send, and adds the two. Since beats_per_bar fixes where a bar
// begins, it has to be set before any Score method runs. Text that cannot be parsed ends in a
// std::runtime_error.
struct Mix {
  double gain, send;  // level into the mix, into the reverb
};

// The send is applied on top of the gain, not instead of it: a harp note reaches the dry bus at
// 0.3 and the reverb at 0.3 * 0.35 = 0.105, both before velocity and pan.
Mix mix_of(Inst i) {
  switch (i) {
    case Inst::harp: return {0.3, 0.35};
    case Inst::lute: return {0.4, 0.2};
    case Inst::pizz: return {0.46, 0.25};
    case Inst::bass: return {0.55, 0.04};
    case Inst::marimba: return {0.6, 0.25};
    case Inst::kalimba: return {0.38, 0.3};
    case Inst::celesta: return {0.34, 0.4};
    case Inst::glock: return {0.27, 0.4};
    case Inst::bell: return {0.35, 0.45};
    case Inst::flute: return {0.45, 0.3};
    case Inst::ocarina: return {0.46, 0.3};
    case Inst::whistle: return {0.38, 0.25};
    case Inst::fiddle: return {1, 0.25};
    case Inst::strings: return {0.46, 0.35};
    case Inst::choir: return {0.3, 0.45};
    case Inst::reed: return {0.78, 0.25};
    case Inst::accordion: return {0.5, 0.15};
    case Inst::horn: return {0.74, 0.3};
    case Inst::kick: return {0.8, 0.04};
    case Inst::frame_drum: return {0.42, 0.15};
    case Inst::taiko: return {0.6, 0.2};
    case Inst::tom_low: return {0.33, 0.15};
    case Inst::tom_high: return {0.31, 0.15};
    case Inst::snare: return {0.46, 0.15};
    case Inst::shaker: return {0.35, 0.1};
    case Inst::tambourine: return {0.35, 0.15};
    case Inst::bodhran: return {0.48, 0.1};
    case Inst::rim: return {0.6, 0.15};
    case Inst::timpani: return {0.33, 0.25};
    case Inst::triangle: return {0.06, 0.3};
  }
  // Each instrument has its own case above, so this serves only a value outside the enum.
  return {0.5, 0.2};
}

// Depends on the order of Inst: kick and everything declared after it counts as a drum, so a
// pitched instrument must be added before kick.
bool is_drum(Inst i) { return int(i) >= int(Inst::kick); }

[[noreturn]] void bad(const std::string& what) { throw std::runtime_error("score: " + what); }

int pitch_class(char c) {
  switch (c) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
  }
  return -1;
}

// "C#5" -> 73; false for a rest.
bool parse_pitch(const std::string& s, double& midi) {
  // A rest leaves midi untouched, so the caller may read it only after a true result.
  if (s == "r") return false;
  if (s.empty()) bad("empty pitch");
  int pc = pitch_class(s[0]);
  if (pc < 0) bad("bad pitch " + s);
  size_t i = 1;
  // Only the second character can be an accidental, which keeps the note B apart from a flat:
  // "Bb4" is 11 - 1 = 10, then 12 * 5 + 10 = 70.
  if (i < s.size() && s[i] == '#')
    pc += 1, ++i;
  else if (i < s.size() && s[i] == 'b')
    pc -= 1, ++i;
  if (i >= s.size()) bad("pitch without octave " + s);
  const int oct = std::atoi(s.c_str() + i);
  // pc is deliberately not wrapped: "Cb5" gives 72 - 1 = 71, the B just below, where wrapping
  // would jump up an octave.
  midi = 12 * (oct + 1) + pc;
  return true;
}

// The remainder of a negative number is negative or zero in C++, so 12 is added and the remainder
// taken again: -1 becomes 11.
int mod12(int x) { return ((x % 12) + 12) % 12; }

// Splits off the slash bass first, so that the quality lookup sees only what follows the root:
// "D/F#" gives root 2, bass 6 and a plain major triad. beat and len keep their defaults until
// chords() sets them.
Chord parse_chord(const std::string& tok) {
  Chord c;
  std::string s = tok;
  if (auto slash = s.find('/'); slash != std::string::npos) {
    const std::string b = s.substr(slash + 1);
    s = s.substr(0, slash);
    int pc = pitch_class(b.empty() ? '?' : b[0]);
    if (pc < 0) bad("bad slash bass " + tok);
    if (b.size() > 1 && b[1] == '#') pc += 1;
    if (b.size() > 1 && b[1] == 'b') pc -= 1;
    // Wrapping keeps a bass of "Cb" at 11; as -1 it would read as having no slash bass.
    c.bass = mod12(pc);
  }
  int pc = pitch_class(s.empty() ? '?' : s[0]);
  if (pc < 0) bad("bad chord " + tok);
  size_t i = 1;
  if (i < s.size() && s[i] == '#')
    pc += 1, ++i;
  else if (i < s.size() && s[i] == 'b')
    pc -= 1, ++i;
  c.root = mod12(pc);
  // Tones must ascend and each quality needs at least two, because bassline() takes tones[1] as
  // the third and the last tone as the top. The ninth is therefore written 14 rather than 2.
  static const std::map<std::string, std::vector<int>> q = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},  {"dim", {0, 3, 6}},
      {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}}, {"6", {0, 4, 7, 9}},  {"m6", {0, 3, 7, 9}},
  };
  auto it = q.find(s.substr(i));
  if (it == q.end()) bad("unknown chord quality " + tok);
  c.tones = it->second;
  return c;
}

// A chord covers its start but not its end, so a beat on the boundary belongs to the later chord;
// the small tolerance keeps rounding from changing that. The pointer refers into cs and is null in
// a gap.
const Chord* chord_at(const std::vector<Chord>& cs, double beat) {
  for (const Chord& c : cs)
    if (beat >= c.beat - 1e-9 && beat < c.beat + c.len - 1e-9) return &c;
  return nullptr;
}

// The result lies between low and low + 11. For pitch class 9 and low 50, mod12(-41) is 7, which
// gives 57.
int place_at_or_above(int pc, int low) { return low + mod12(pc - low); }

}  // namespace

void Score::melody(Inst inst, int bar, const std::string& text, double vel, double pan, int transpose, double legato) {
  std::istringstream in(text);
  std::string tok;
  double beat = bar_beat(bar), bar_start = beat;
  int bars_done = 0;
  while (in >> tok) {
    if (tok == "|") {
      // The tolerance absorbs floating-point rounding but not rounded-off lengths: three notes of
      // .333 fall 0.001 short of a beat and are rejected.
      if (std::fabs(beat - bar_start - s_.beats_per_bar) > 1e-6) {
        char msg[96];
        std::snprintf(msg, sizeof msg, "bar %d of a melody holds %.3f beats", bar + bars_done, beat - bar_start);
        bad(msg);
      }
      bar_start = beat;
      ++bars_done;
      continue;
    }
    const auto colon = tok.find(':');
    if (colon == std::string::npos) bad("note without length: " + tok);
    const double len = std::atof(tok.c_str() + colon + 1);
    // atof gives 0 for text it cannot read, so this also catches a length that is not a number.
    if (len <= 0) bad("bad length: " + tok);
    double midi = 0;
    if (parse_pitch(tok.substr(0, colon), midi))
      s_.notes.push_back({beat, len * legato, midi + transpose, vel, inst, pan});
    // Moves on by the written length, for rests too; legato shortens or stretches only the sound
    // and never shifts the next onset.
    beat += len;
  }
  // A text that ends in "|" has already been checked and leaves beat equal to bar_start, so it
  // passes here.
  if (beat > bar_start + 1e-6 && std::fabs(beat - bar_start - s_.beats_per_bar) > 1e-6)
    bad("last bar of a melody is not full");
}

std::vector<Chord> Score::chords(int bar, const std::string& text) const {
  std::istringstream in(text);
  std::string tok;
  std::vector<Chord> out;
  double beat = bar_beat(bar);
  while (in >> tok) {
    // Bar lines are only for the reader here. Positions come from adding up the lengths, so a
    // wrong length shifts every later chord.
    if (tok == "|") continue;
    double len = s_.beats_per_bar;
    if (auto colon = tok.find(':'); colon != std::string::npos) {
      len = std::atof(tok.c_str() + colon + 1);
      tok = tok.substr(0, colon);
    }
    Chord c = parse_chord(tok);
    c.beat = beat;
    c.len = len;
    out.push_back(c);
    beat += len;
  }
  return out;
}

// The pattern starts afresh on each chord, so a two-beat chord with half-beat steps uses just its
// first four entries. pattern must not be empty and step must be positive.
void Score::arpeggio(Inst inst, const std::vector<Chord>& cs, const std::vector<int>& pattern, double step, int low,
                     double vel, double pan, double ring) {
  for (const Chord& c : cs) {
    const int root = place_at_or_above(c.root, low);
    const int n = int(c.tones.size());
    for (int k = 0; k * step < c.len - 1e-9; ++k) {
      const int idx = pattern[size_t(k) % pattern.size()];
      if (idx < 0) continue;
      // Indices past the last tone climb by octaves: on a major triad, index 4 is tones[1] + 12 =
      // 16 semitones above the root.
      const int p = root + c.tones[size_t(idx % n)] + 12 * (idx / n);
      // The first note of each group leans a little.
      const double v = vel * (k % 2 == 0 ? 1.0 : 0.82);
      s_.notes.push_back({c.beat + k * step, step * ring, double(p), v, inst, pan});
    }
  }
}

void Score::block(Inst inst, const std::vector<Chord>& cs, int centre, double vel, double pan,
                  const std::vector<double>& hits, double hit_len) {
  for (const Chord& c : cs) {
    std::vector<double> at = hits.empty() ? std::vector<double>{0} : hits;
    for (size_t h = 0; h < at.size(); ++h) {
      // Stops at the first hit beyond the chord, so hits must ascend. Offsets count from the start
      // of the chord, not of the bar.
      if (at[h] >= c.len - 1e-9) break;
      // Without a fixed length each hit lasts until the next one or the chord's end: {0, 1.5, 3}
      // on four beats gives 1.5, 1.5 and 1.
      double len = hit_len > 0 ? hit_len : (h + 1 < at.size() && at[h + 1] < c.len ? at[h + 1] : c.len) - at[h];
      for (int iv : c.tones) {
        const int pc = mod12(c.root + iv);
        // Folds each tone into centre - 5 to centre + 6, which keeps neighbouring chords close by
        // inverting them: Bm around 62 becomes 59, 62, 66.
        const int p = place_at_or_above(pc, centre - 5);
        s_.notes.push_back({c.beat + at[h], len, double(p), vel, inst, pan});
      }
    }
  }
}

void Score::bassline(Inst inst, const std::vector<Chord>& cs, const std::string& pat, double step, int low, double vel,
                     double pan) {
  if (cs.empty() || pat.empty()) return;
  const double start = cs.front().beat, end = cs.back().beat + cs.back().len;
  const int steps_per_bar = int(std::lround(s_.beats_per_bar / step));
  // Steps are laid on the song's bar grid rather than from the first chord, so the pattern keeps
  // its place in the bar when chords change or begin inside it.
  const int first_bar = int(std::floor(start / s_.beats_per_bar + 1e-9));
  for (int b = first_bar; b * s_.beats_per_bar < end - 1e-9; ++b) {
    for (int k = 0; k < steps_per_bar; ++k) {
      const char ch = pat[size_t(k) % pat.size()];
      if (ch == '.' || ch == '-') continue;
      const double t = b * s_.beats_per_bar + k * step;
      if (t < start - 1e-9 || t >= end - 1e-9) continue;
      const Chord* c = chord_at(cs, t);
      if (!c) continue;
      // Counts the holds after the step, up to the bar line: 'R' in "R---" with half-beat steps
      // lasts 4 * 0.5 * 0.92 = 1.84 beats. A chord change under the holds does not cut the note.
      int len_steps = 1;
      while (k + len_steps < steps_per_bar && pat[size_t(k + len_steps) % pat.size()] == '-') ++len_steps;
      // A slash bass replaces the root for R and 8, while 3, 5 and 7 are still measured from the
      // chord's own root.
      const int root = place_at_or_above(c->bass >= 0 ? c->bass : c->root, low);
      int p = root;
      switch (ch) {
        case 'R': p = root; break;
        // Placed from low on its own, so the fifth can lie under the root: with low 38, Bm has its
        // root at 47 and its fifth at 42.
        case '5': p = place_at_or_above(mod12(c->root + 7), low); break;
        case '8': p = root + 12; break;
        case '3': p = place_at_or_above(mod12(c->root + c->tones[1]), low); break;
        case '7': p = place_at_or_above(mod12(c->root + c->tones.back()), low); break;
        case 'b': {
          // Looks up the chord that starts where this one ends. After the last chord, or before a
          // gap, there is none and the chord's own root is used. The result can fall up to two
          // semitones below low.
          const Chord* next = chord_at(cs, c->beat + c->len);
          const int nr = place_at_or_above(next ? (next->bass >= 0 ? next->bass : next->root) : c->root, low);
          p = nr - 2;
          break;
        }
        default: bad(std::string("unknown bass step ") + ch);
      }
      s_.notes.push_back({t, len_steps * step * 0.92, double(p), vel * (k == 0 ? 1.0 : 0.85), inst, pan});
    }
  }
}

void Score::drums(int bar, int nbars, const std::vector<std::string>& lanes, double step, double vel) {
  struct Hit {
    Inst inst;
    double vel, pitch, pan;
  };
  // Where both cases of a letter exist, the capital is the louder hit. P is the one entry with a
  // pitch; the others hold 0, which render_song() passes on as 0 Hz.
  static const std::map<char, Hit> map = {
      {'K', {Inst::kick, 1, 0, 0}},           {'k', {Inst::kick, 0.55, 0, 0}},
      {'D', {Inst::frame_drum, 1, 0, -0.1}},  {'d', {Inst::frame_drum, 0.5, 0, -0.1}},
      {'T', {Inst::taiko, 1, 0, 0}},          {'t', {Inst::taiko, 0.55, 0, 0}},
      {'L', {Inst::tom_low, 0.8, 0, -0.25}},  {'l', {Inst::tom_low, 0.45, 0, -0.25}},
      {'H', {Inst::tom_high, 0.8, 0, 0.25}},  {'h', {Inst::tom_high, 0.45, 0, 0.25}},
      {'S', {Inst::snare, 0.9, 0, 0.05}},     {'s', {Inst::snare, 0.35, 0, 0.05}},
      {'X', {Inst::shaker, 1, 0, 0.35}},      {'x', {Inst::shaker, 0.55, 0, 0.35}},
      {'J', {Inst::tambourine, 1, 0, -0.35}}, {'j', {Inst::tambourine, 0.5, 0, -0.35}},
      {'B', {Inst::bodhran, 1, 0, 0}},        {'b', {Inst::bodhran, 0.5, 0, 0}},
      {'P', {Inst::bodhran, 0.6, 160, 0.1}},  {'R', {Inst::rim, 0.9, 0, 0.2}},
      {'r', {Inst::rim, 0.45, 0, 0.2}},       {'M', {Inst::timpani, 1, 0, -0.15}},
      {'m', {Inst::timpani, 0.4, 0, -0.15}},  {'G', {Inst::triangle, 1, 0, 0.45}},
      {'g', {Inst::triangle, 0.5, 0, 0.45}},
  };
  const int steps = int(std::lround(s_.beats_per_bar / step));
  for (const std::string& lane : lanes) {
    if (lane.empty()) continue;
    for (int b = bar; b < bar + nbars; ++b)
      for (int k = 0; k < steps; ++k) {
        // k restarts at every bar, so a short lane repeats within the bar and each bar starts at
        // the lane's first character.
        const char ch = lane[size_t(k) % lane.size()];
        if (ch == '.') continue;
        auto it = map.find(ch);
        if (it == map.end()) bad(std::string("unknown drum ") + ch);
        const Hit& h = it->second;
        s_.notes.push_back({bar_beat(b) + k * step, step, h.pitch, h.vel * vel, h.inst, h.pan});
      }
  }
}

Stereo render_song(const Song& s) {
  const double bs = s.beat_s();
  const double body = double(s.bars) * s.beats_per_bar * bs;
  const size_t n = secs(s.loop ? body : body + s.tail);
  Stereo dry(n), send(n);
  // Timing, velocity and render_note() draw from this one generator in note order, so a seed
  // repeats its result, but adding or moving a note changes the variation of those after it.
  Rng rng(s.seed);
  // SOUNDGEN_BALANCE=1 prints each instrument's share of the mix.
  static const bool balance = std::getenv("SOUNDGEN_BALANCE") != nullptr;
  std::map<int, double> energy;
  for (const Note& note : s.notes) {
    const Mix mix = mix_of(note.inst);
    const double hz = is_drum(note.inst) && note.pitch <= 0 ? 0 : midi_hz(note.pitch);
    // A player is never quite on the grid.
    const double jitter = (is_drum(note.inst) ? 0.002 : 0.004) * rng.bi();
    const double vel = note.vel * (1 + 0.06 * rng.bi());
    Mono m = render_note(note.inst, hz, note.len * bs, vel, rng);
    // Jitter could pull a note at beat 0 before the start, and a negative time has no valid
    // unsigned sample index.
    const double t = std::max(0.0, note.beat * bs + jitter);
    const size_t at = secs(t);
    const double th = (std::clamp(note.pan, -1.0, 1.0) + 1) * kPi / 4;
    // Equal-power panning: the squares of the two gains add up to 2 at any position. Centre gives
    // 1 and 1, hard left about 1.41 and 0.
    const double gl = std::cos(th) * std::sqrt(2.0), gr = std::sin(th) * std::sqrt(2.0);
    const double g = mix.gain * vel;
    if (balance) {
      double e = 0;
      for (float v : m) e += double(v) * v;
      // Pan is left out because it scales every note's energy by the same factor of 2, which
      // cancels in the percentages.
      energy[int(note.inst)] += e * g * g;
    }
    if (s.loop) {
      add_wrapped(dry.l, m, at, g * gl);
      add_wrapped(dry.r, m, at, g * gr);
      add_wrapped(send.l, m, at, g * gl * mix.send);
      add_wrapped(send.r, m, at, g * gr * mix.send);
    } else {
      add(dry.l, m, at, g * gl);
      add(dry.r, m, at, g * gr);
      add(send.l, m, at, g * gl * mix.send);
      add(send.r, m, at, g * gr * mix.send);
    }
  }
  // Brings both buses to exactly n samples, which the doubled reverb input and the output loop
  // rely on.
  dry.resize(n);
  send.resize(n);
  if (balance) {
    double total = 0;
    for (auto& [i, e] : energy) total += e;
    std::string line = "balance seed " + std::to_string(s.seed) + ":";
    for (auto& [i, e] : energy) {
      char buf[48];
      std::snprintf(buf, sizeof buf, " %d:%.0f%%", i, 100 * e / total);
      line += buf;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
  }

  Reverb rev(s.room, s.damp, 1.0);
  Mono wl, wr;
  if (s.loop) {
    // Twice round: the second pass hears the tail of the first, so the
    // reverb is as seamless as the notes.
    Mono il(send.l), ir(send.r);
    il.insert(il.end(), send.l.begin(), send.l.end());
    ir.insert(ir.end(), send.r.begin(), send.r.end());
    rev.process(il, ir, wl, wr);
    // Drops the first pass, which started from a silent reverb, and keeps the second.
    wl.erase(wl.begin(), wl.begin() + long(n));
    wr.erase(wr.begin(), wr.begin() + long(n));
  } else {
    rev.process(send.l, send.r, wl, wr);
  }
  if (balance)
    std::fprintf(stderr, "reverb seed %llu: wet/dry %.1f dB\n", (unsigned long long)s.seed,
                 20 * std::log10(std::max(1e-9, rms(wl) * s.wet * 3) / std::max(1e-9, rms(dry.l))));
  Stereo out(n);
  for (size_t i = 0; i < n; ++i) {
    out.l[i] = float(dry.l[i] + wl[i] * s.wet * 3);
    out.r[i] = float(dry.r[i] + wr[i] * s.wet * 3);
  }
  // A loop must not fade, or its level would dip at every seam.
  if (!s.loop) {
    fade_out(out.l, 1.5);
    fade_out(out.r, 1.5);
  }
  return out;
}

}  // namespace sg
