// The little orchestra and the score format the game's music is written in.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace sg {

enum class Inst {
  // Plucked and struck
  harp,
  lute,
  pizz,
  bass,
  marimba,
  kalimba,
  celesta,
  glock,
  bell,
  // Blown and bowed
  flute,
  ocarina,
  whistle,
  fiddle,
  strings,
  choir,
  reed,
  accordion,
  horn,
  // Drums
  kick,
  frame_drum,
  taiko,
  tom_low,
  tom_high,
  snare,
  shaker,
  tambourine,
  bodhran,
  rim,
  timpani,
  triangle,
};

struct Note {
  double beat = 0;    // from the start of the piece
  double len = 1;     // beats
  double pitch = 60;  // MIDI note; drums: their tuning (0 = the drum's own)
  double vel = 1;
  Inst inst = Inst::harp;
  double pan = 0;  // -1 left .. 1 right
};

// One note of an instrument, mono, from its onset; it may ring past `seconds`.
Mono render_note(Inst inst, double hz, double seconds, double vel, Rng& rng);

struct Song {
  double bpm = 100;
  int beats_per_bar = 4;
  int bars = 16;
  bool loop = true;  // the end runs seamlessly into the start
  double tail = 0;   // seconds after the last bar (pieces that do not loop)
  double room = 0.8, damp = 0.4, wet = 0.3;
  uint64_t seed = 1;
  std::vector<Note> notes;
  double beat_s() const { return 60.0 / bpm; }
};

Stereo render_song(const Song& s);

// A chord over a stretch of beats.
struct Chord {
  double beat = 0, len = 4;
  int root = 0;            // pitch class
  std::vector<int> tones;  // intervals from the root, ascending
  int bass = -1;           // pitch class of a slash bass, -1: the root
};

// Writes notes into a song. Bars count from 1.
class Score {
 public:
  explicit Score(Song& s) : s_(s) {}
  double bar_beat(int bar) const { return double(bar - 1) * s_.beats_per_bar; }

  // "C5:1 D5:.5 r:.5 | E5:2 ..." — pitch (or r for a rest) and beats.
  // Bars between "|" must fill exactly one bar.
  void melody(Inst inst, int bar, const std::string& text, double vel, double pan = 0, int transpose = 0,
              double legato = 0.95);
  // "Am G:2 F:2 | E" — chord symbols, each a bar unless given beats.
  std::vector<Chord> chords(int bar, const std::string& text) const;
  // Chord tones in turn: pattern holds indices into the chord's tones
  // counted upward from the root placed at or above `low` (3 = root an
  // octave up in a triad), -1 a rest; one index per `step` beats.
  void arpeggio(Inst inst, const std::vector<Chord>& cs, const std::vector<int>& pattern, double step, int low,
                double vel, double pan = 0, double ring = 1.0);
  // The chord held (or struck at each beat offset in `hits`), voiced close
  // around `centre`.
  void block(Inst inst, const std::vector<Chord>& cs, int centre, double vel, double pan = 0,
             const std::vector<double>& hits = {}, double hit_len = 0);
  // One bar's pattern of steps: R root, 3 third, 5 fifth, 8 octave, 7 the
  // chord's top tone, b a step below the next root, '.' rest, '-' hold.
  void bassline(Inst inst, const std::vector<Chord>& cs, const std::string& bar_pattern, double step, int low,
                double vel, double pan = 0);
  // Drum lanes: one character per step, repeated for nbars (a lane shorter
  // than a bar repeats within it). See the drum map in music.cpp.
  void drums(int bar, int nbars, const std::vector<std::string>& lanes, double step, double vel = 1);

 private:
  Song& s_;
};

Stereo song_title();
Stereo song_menu();
Stereo song_dialog();
Stereo song_level1();
Stereo song_level2();
Stereo song_level3();
Stereo song_level4();

}  // namespace sg
