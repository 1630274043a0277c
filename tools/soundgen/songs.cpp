// The game's music. Each piece is written out bar by bar: chords, a melody
// with its phrases, bass, accompaniment and percussion. The looping pieces
// end on a chord that leads back into their first bar.
#include "music.h"

namespace sg {

namespace {

// Writes each piece as a Song filled through a Score and returns the rendered audio. Each function
// sets tempo, length and room first, parses its chord sections at fixed bar numbers, lays melody,
// accompaniment, bass and drums over them, and calls render_song() last. Chords carry absolute
// beats, so joining sections only appends them; they must be given in time order, because
// bassline() takes its range from the first and last chord. Section lengths, the bar numbers
// passed to each call and Song::bars have to agree, so inserting a bar means moving everything
// after it.
std::vector<Chord> join(std::initializer_list<std::vector<Chord>> parts) {
  std::vector<Chord> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace

// "Cindermoor": D major, a warm, open theme for the title screen.
Stereo song_title() {
  Song s;
  s.bpm = 92;
  // Four bars of intro and three sections of eight; at 92 beats a minute the 112 beats last about
  // 73 seconds.
  s.bars = 28;
  s.seed = 101;
  s.room = 0.82;
  s.wet = 0.32;
  Score sc(s);
  const auto intro = sc.chords(1, "D | Bm | G | A");
  const auto a = sc.chords(5, "D | A | Bm | F#m | G | D | Em | A");
  // The last two bars change chord halfway, so the harp pattern restarts on beat three there.
  const auto b = sc.chords(13, "G | A | F#m | Bm | G | A | D:2 Bm:2 | Em:2 A:2");
  // Em and A share one bar here, unlike in the first section, which leaves bar 28 free for the
  // closing D.
  const auto a2 = sc.chords(21, "D | A | Bm | F#m | G | D | Em:2 A:2 | D");
  const auto all = join({intro, a, b, a2});

  // The harp rolls under everything.
  sc.arpeggio(Inst::harp, all, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 50, 0.5, -0.3, 2.0);

  // Intro: a bell motif over the harp.
  sc.melody(Inst::bell, 1, "F#5:1 A5:1 D6:2 | D6:1 B5:1 F#5:2 | G5:1 B5:1 D6:1 B5:1 | A5:2 E5:2", 0.55, 0.25);

  // Six bars that end on an open "|" so that different two-bar endings can be appended. Without
  // that bar line the next note would overfill the sixth bar and melody() would throw.
  const std::string theme =
      "A4:1 D5:1.5 E5:.5 F#5:1 | E5:1.5 D5:.5 C#5:1 A4:1 | B4:1 D5:1 F#5:1.5 E5:.5 | C#5:2.5 r:.5 A4:1 | "
      "B4:1 D5:1 G5:1.5 F#5:.5 | F#5:1 E5:.5 D5:.5 A5:2 | ";
  // This ending stops on A over the A chord, leaving the tune open for the middle section.
  sc.melody(Inst::flute, 5, theme + "G5:1 F#5:.5 E5:.5 D5:1 B4:1 | C#5:1 E5:1 A4:2", 0.85, 0.05);
  // The fiddle answers in the middle.
  sc.melody(Inst::fiddle, 13,
            "D5:1.5 B4:.5 G4:1 B4:1 | C#5:1.5 A4:.5 E4:1 A4:1 | A4:1 C#5:1 F#5:1 E5:1 | D5:2 C#5:1 B4:1 | "
            "B4:1 D5:1 G5:1 F#5:.5 E5:.5 | E5:2 C#5:1 A4:1 | F#5:1 E5:1 D5:1 F#5:1 | G5:1 F#5:.5 E5:.5 E5:1 C#5:1",
            0.8, -0.1);
  // The second ending comes to rest on D, following the shorter Em and A of bar 27.
  sc.melody(Inst::flute, 21, theme + "G5:1 F#5:.5 E5:.5 E5:1.5 C#5:.5 | D5:3 r:1", 0.85, 0.05);
  // The same line as the flute, 12 semitones higher and at about half the velocity.
  sc.melody(Inst::celesta, 21, theme + "G5:1 F#5:.5 E5:.5 E5:1.5 C#5:.5 | D5:3 r:1", 0.4, 0.3, 12);

  // Strings play in every section but the first theme, so their return at bar 13 sets off the
  // fiddle. Around 62 the voicing stays between 57 and 68.
  sc.block(Inst::strings, intro, 62, 0.45, 0.2);
  sc.block(Inst::strings, b, 62, 0.55, 0.2);
  sc.block(Inst::strings, a2, 62, 0.4, 0.2);

  sc.bassline(Inst::bass, intro, "R-------", 0.5, 38, 0.8);
  sc.bassline(Inst::bass, a, "R---5---", 0.5, 38, 0.85);
  sc.bassline(Inst::bass, b, "R-5-R-5-", 0.5, 38, 0.85);
  // Strikes on beats 1, 2.5, 3 and 4. In the split bar 27 the last two fall in the A chord, giving
  // its fifth at 40 and its octave at 57.
  sc.bassline(Inst::bass, a2, "R--R5-8-", 0.5, 38, 0.85);

  sc.drums(1, 3, {"d......."}, 0.5, 0.8);
  // A busier fourth bar leads into the theme at bar 5; the call before covers just three bars to
  // leave room for it.
  sc.drums(4, 1, {"d...d.dd"}, 0.5, 0.8);
  sc.drums(5, 8, {"D...d...", ".x.x.x.x"}, 0.5, 0.85);
  sc.drums(13, 8, {"D..dD...", "xxxxxxxx", "..j...j."}, 0.5, 0.8);
  sc.drums(21, 8, {"D..dD.d.", ".x.x.x.x", "..j...j.", "g..............."}, 0.5, 0.85);
  return render_song(s);
}

// The level map: F major, an easy waltz.
Stereo song_menu() {
  Song s;
  s.bpm = 108;
  // Must come before the chords and melodies are parsed: it makes a plain chord symbol last three
  // beats and sets the bar length that melodies are checked against.
  s.beats_per_bar = 3;
  s.bars = 40;
  s.seed = 202;
  s.room = 0.75;
  s.wet = 0.28;
  Score sc(s);
  const auto a1 = sc.chords(1, "F | Am | Bb | C | F | Dm | Gm | C");
  // Closes on F, where the first section stops on C to lead on. Gm:2 and C:1 together fill the
  // three-beat bar.
  const auto a2 = sc.chords(9, "F | Am | Bb | C | F | Dm | Gm:2 C:1 | F");
  const auto b = sc.chords(17, "Dm | Bb | F | C | Dm | Bb | Gm | C");
  const auto a3 = sc.chords(25, "F | Am | Bb | C | F | Dm | Gm | C");
  // The final C7 pulls back to the F of bar 1. Having four tones, it turns harp index 3 into its
  // seventh, 10 semitones up, instead of the root an octave up.
  const auto c = sc.chords(33, "Bb | C | Am | Dm | Gm | C | F | C7");
  const auto all = join({a1, a2, b, a3, c});

  // Six shared bars ending in an open bar line; the calls below append either the ending that
  // leads on or the one that settles on F.
  const std::string head =
      "C5:1 F5:1 A5:1 | G5:1.5 F5:.5 E5:1 | D5:1 F5:1 Bb5:1 | A5:2 G5:1 | F5:1 A5:1 C6:1 | "
      "D6:1.5 C6:.5 A5:1 | ";
  sc.melody(Inst::ocarina, 1, head + "Bb5:1 A5:1 G5:1 | E5:2 C5:1", 0.8);
  sc.melody(Inst::ocarina, 9, head + "Bb5:1 A5:.5 G5:.5 E5:1 | F5:3", 0.8);
  sc.melody(Inst::marimba, 17,
            "A5:1 F5:1 D5:1 | F5:1.5 D5:.5 Bb4:1 | C5:1 F5:1 A5:1 | G5:2 E5:1 | F5:1 A5:1 D6:1 | "
            "D6:1 C6:.5 Bb5:.5 F5:1 | Bb5:1 A5:1 G5:1 | E5:1.5 F5:.5 G5:1",
            0.9, 0.1);
  sc.melody(Inst::ocarina, 25, head + "Bb5:1 A5:1 G5:1 | E5:2 C5:1", 0.8);
  // No transposition here: the glockenspiel sounds at the ocarina's own pitch and adds only
  // colour.
  sc.melody(Inst::glock, 25, head + "Bb5:1 A5:1 G5:1 | E5:2 C5:1", 0.35, 0.35);
  sc.melody(Inst::ocarina, 33,
            "F5:2 D5:1 | E5:2 G5:1 | A5:2 E5:1 | F5:2 A5:1 | Bb5:2 G5:1 | E5:1 G5:1 C6:1 | A5:3 | G5:1 E5:1 C5:1",
            0.75);

  // Oom-pah-pah: bass on one, the chord on two and three.
  sc.bassline(Inst::pizz, all, "R--", 1, 41, 0.9);
  // Offsets 1 and 2 leave the first beat to the bass. They count from each chord, so in the split
  // bar 15 the Gm keeps only offset 1 and the one-beat C gets no hit.
  sc.block(Inst::kalimba, all, 65, 0.4, -0.2, {1, 2}, 0.8);
  // The joined list skips bars 25 to 32. arpeggio() works chord by chord, so the harp is simply
  // silent there.
  sc.arpeggio(Inst::harp, join({b, c}), {0, 1, 2, 3, 2, 1}, 0.5, 53, 0.4, 0.3, 1.5);
  sc.block(Inst::strings, a2, 60, 0.35, -0.1);
  sc.block(Inst::strings, c, 60, 0.4, -0.1);

  // Six half-beat steps fill a bar; the shaker falls on beats two and three.
  sc.drums(1, 40, {"d.....", "..x.x."}, 0.5, 0.7);
  sc.drums(25, 8, {"g....."}, 0.5, 0.7);
  return render_song(s);
}

// The level start dialog: a short fanfare in D that ends on its chord.
Stereo song_dialog() {
  Song s;
  s.bpm = 100;
  s.bars = 8;
  // Turns off wrapping and lets the tail count: 8 bars at 0.6 seconds a beat are 19.2 seconds,
  // plus 4 for the last chord to ring, before the final fade.
  s.loop = false;
  s.tail = 4.0;
  s.seed = 303;
  s.room = 0.85;
  s.wet = 0.35;
  Score sc(s);
  const auto cs = sc.chords(1, "D | G | Bm | A | G | D | Em:2 A:2 | D");
  const std::string tune =
      "D5:.75 D5:.25 D5:.5 F#5:.5 A5:2 | B5:1 A5:.5 G5:.5 B5:2 | F#5:1 D5:.5 F#5:.5 B5:1 A5:1 | A5:1.5 G5:.5 E5:2 | "
      "G5:.75 G5:.25 G5:.5 B5:.5 D6:2 | D6:1 C#6:.5 B5:.5 A5:2 | B5:1 G5:1 E5:.5 F#5:.5 G5:.5 C#6:.5 | D6:4";
  // Written at flute pitch and lowered an octave for the horn, so that the two carry the tune in
  // octaves from one text.
  sc.melody(Inst::horn, 1, tune, 0.9, -0.05, -12);
  sc.melody(Inst::flute, 1, tune, 0.5, 0.15);
  // A second horn a sixth below for the opening and closing phrases.
  sc.melody(Inst::horn, 1, "F#4:.75 F#4:.25 F#4:.5 A4:.5 D5:2 | D5:1 D5:.5 B4:.5 D5:2", 0.5, -0.3, -12);
  // Not transposed, unlike the other horn lines: F#4 is the third of the closing D chord, below
  // the horn's D5.
  sc.melody(Inst::horn, 8, "F#4:4", 0.55, -0.3);

  // A short chord list made just for the harp. Eight steps of .25 fill its two beats with one
  // upward run from 50 to 78, and a ring of 3 lets the notes overlap.
  sc.arpeggio(Inst::harp, sc.chords(1, "D:2"), {0, 1, 2, 3, 4, 5, 6, 7}, 0.25, 50, 0.55, 0.35, 3.0);
  sc.arpeggio(Inst::harp, sc.chords(5, "G:2"), {0, 1, 2, 3, 4, 5, 6, 7}, 0.25, 55, 0.55, 0.35, 3.0);
  sc.arpeggio(Inst::harp, sc.chords(2, "G:4 | Bm:4 | A:4"), {0, 1, 2, 3}, 1, 50, 0.45, 0.35, 2.0);
  // Em and A last two beats each, so only indices 0 and 1 sound on them.
  sc.arpeggio(Inst::harp, sc.chords(6, "D:4 | Em:2 A:2"), {0, 1, 2, 3}, 1, 50, 0.45, 0.35, 2.0);
  sc.block(Inst::strings, cs, 62, 0.5, 0.1);
  // Around 74 the chord comes out as 69, 74 and 78, with the fifth at the bottom.
  sc.block(Inst::bell, sc.chords(8, "D"), 74, 0.45, 0.2);
  sc.bassline(Inst::bass, cs, "R---5---", 0.5, 38, 0.85);

  sc.drums(1, 6, {"M...m..."}, 0.5, 0.9);
  // Sixteen soft strokes at quarter-beat steps make a roll into the single loud stroke of bar 8.
  sc.drums(7, 1, {"mmmmmmmmmmmmmmmm"}, 0.25, 0.75);
  sc.drums(8, 1, {"M......."}, 0.5, 1.0);
  return render_song(s);
}

// "Dungeon stroll": A Dorian, lute and flute over a bodhran.
Stereo song_level1() {
  Song s;
  s.bpm = 104;
  s.bars = 28;
  s.seed = 404;
  s.room = 0.7;
  s.wet = 0.26;
  Score sc(s);
  const auto intro = sc.chords(1, "Am | G | D | Am");
  // Ends on E, whose G# leads back to the Am that opens the next theme; the last section does the
  // same for the loop.
  const auto a = sc.chords(5, "Am | G | D | Am | F | G | Am:2 G:2 | E");
  const auto b = sc.chords(13, "F | G | Em | Am | F | G | C:2 D:2 | E");
  const auto a2 = sc.chords(21, "Am | G | D | Am | F | G | F:2 G:2 | E");
  const auto all = join({intro, a, b, a2});

  // On Am this plays 45, 52, 57, 52, 60, 52, 57, 52: the fifth returns on every second step under
  // a moving upper note.
  sc.arpeggio(Inst::lute, all, {0, 2, 3, 2, 4, 2, 3, 2}, 0.5, 45, 0.55, -0.3, 1.6);

  const std::string theme =
      "A4:.5 C5:.5 E5:1 D5:.5 C5:.5 B4:.5 A4:.5 | B4:1 D5:1 G5:1.5 F#5:.5 | F#5:1 E5:.5 D5:.5 A4:1 D5:1 | E5:3 r:1 | "
      "C5:.5 D5:.5 F5:1 E5:.5 D5:.5 C5:1 | D5:.5 E5:.5 G5:1 F5:.5 E5:.5 D5:1 | ";
  // G#4 is the third of the E chord, so the melody ending must change if that chord does.
  sc.melody(Inst::flute, 5, theme + "C5:1 E5:1 D5:1 B4:1 | G#4:2 B4:1 E5:1", 0.85, 0.1);
  sc.melody(Inst::fiddle, 13,
            "A5:.5 G5:.5 F5:.5 E5:.5 F5:1 C5:1 | B4:.5 C5:.5 D5:.5 E5:.5 D5:1 G4:1 | "
            "G5:.5 F#5:.5 E5:.5 D5:.5 E5:1 B4:1 | C5:.5 D5:.5 E5:.5 G5:.5 A5:2 | "
            "A5:.5 G5:.5 F5:.5 E5:.5 F5:.5 A5:.5 C6:1 | B5:.5 A5:.5 G5:.5 F5:.5 D5:1 B4:1 | "
            "C5:.5 E5:.5 G5:1 F#5:.5 A5:.5 D5:1 | E5:1 G#5:1 B5:1.5 r:.5",
            0.8, 0.15);
  sc.melody(Inst::flute, 21, theme + "C5:1 A4:1 B4:1 D5:1 | E5:2 G#4:1 B4:1", 0.85, 0.1);
  sc.melody(Inst::glock, 21, theme + "C5:1 A4:1 B4:1 D5:1 | E5:2 G#4:1 B4:1", 0.3, 0.35, 12);

  sc.block(Inst::strings, b, 60, 0.4, 0.25);
  // The dots cut the notes short: the root holds three steps and stops before the fifth. The last
  // R falls on the final half beat and still belongs to the current chord, not the next.
  sc.bassline(Inst::bass, join({intro, a}), "R--.5-.R", 0.5, 33, 0.85);
  // The b step leads into the coming chord: from Em to Am it plays 33 - 2 = 31. The list holds
  // just this section, so its last chord, E, has no successor and gives 40 - 2 = 38.
  sc.bassline(Inst::bass, b, "R-5-R-b-", 0.5, 33, 0.85);
  sc.bassline(Inst::bass, a2, "R--.5-.R", 0.5, 33, 0.85);

  sc.drums(1, 4, {"B.....b."}, 0.5, 0.8);
  sc.drums(5, 8, {"B..bB.b.", ".x.x.x.x"}, 0.5, 0.85);
  sc.drums(13, 8, {"B.bbB.b.", "xxxxxxxx", "..j...j."}, 0.5, 0.8);
  sc.drums(21, 8, {"B..bB.b.", ".x.x.x.x", "....P..."}, 0.5, 0.85);
  return render_song(s);
}

// "Ember forge": E minor, driving drums, a reed tune and horn calls.
Stereo song_level2() {
  Song s;
  s.bpm = 120;
  s.bars = 32;
  s.seed = 505;
  s.room = 0.72;
  s.wet = 0.24;
  Score sc(s);
  const auto intro = sc.chords(1, "Em | Em | C | D");
  const auto a = sc.chords(5, "Em | C | D | Em | Em | C | Am:2 B:2 | Em");
  const auto b = sc.chords(13, "Am | Em | C | G | Am | Em | C:2 D:2 | B");
  const auto bridge = sc.chords(21, "C | D | C | B");
  // The closing B is the dominant of E minor and leads back to bar 1.
  const auto a2 = sc.chords(25, "Em | C | D | Em | Em | C | Am | B");
  const auto all = join({intro, a, b, bridge, a2});

  sc.arpeggio(Inst::pizz, all, {0, 0, 2, 0, 3, 0, 2, 1}, 0.5, 52, 0.7, -0.2, 1.2);

  const std::string theme =
      "E5:1 G5:.5 F#5:.5 E5:1 B4:1 | C5:1.5 D5:.5 E5:1 G5:1 | F#5:1 E5:.5 D5:.5 A4:1 D5:1 | B4:3 r:1 | "
      "E5:.5 F#5:.5 G5:.5 A5:.5 B5:1 G5:1 | E5:1 G5:1 C6:1.5 B5:.5 | ";
  // D#5 is timed to the B half of bar 11, where Am and B take two beats each.
  sc.melody(Inst::reed, 5, theme + "A5:1 C6:1 B5:1 D#5:1 | E5:3 r:1", 0.85, 0.1);
  const std::string second =
      "A4:2 C5:1 E5:1 | B4:2 G4:1 E4:1 | C5:1.5 D5:.5 E5:1 G5:1 | D5:3 B4:1 | A4:1 C5:1 E5:1 A5:1 | "
      "G5:1.5 F#5:.5 E5:1 B4:1 | C5:1 E5:1 F#5:1 A5:1 | B5:2 F#5:1 D#5:1";
  sc.melody(Inst::fiddle, 13, second, 0.8, 0.15);
  // Doubles the fiddle an octave lower and on the other side of the stereo field.
  sc.melody(Inst::strings, 13, second, 0.45, -0.15, -12);
  // Starting at 64 puts the marimba an octave above the pizzicato, which starts at 52, so the two
  // patterns do not cover the same notes.
  sc.arpeggio(Inst::marimba, b, {0, 1, 2, 3, 2, 1, 2, 3}, 0.5, 64, 0.35, 0.35);
  sc.melody(Inst::reed, 25, theme + "A5:1 C6:1 B5:.5 A5:.5 G5:1 | F#5:2 D#5:1 B4:1", 0.85, 0.1);

  // Bridge: horn calls on the chords.
  sc.block(Inst::horn, bridge, 60, 0.7, 0, {0, 1.5, 3}, 0.45);
  // The strings wait for the returning theme, which leaves the bridge to the horns.
  sc.block(Inst::strings, a2, 60, 0.35, -0.2);

  sc.bassline(Inst::bass, all, "R-R.R-5.", 0.5, 38, 0.85);

  sc.drums(1, 4, {"T..tT...", "....h.l."}, 0.5, 0.8);
  // A call of its own because step applies to all lanes of a call. Four quarter-beat steps repeat
  // on each beat, so the accent falls on every beat.
  sc.drums(1, 4, {"Xxxx"}, 0.25, 0.5);
  sc.drums(5, 8, {"T..t..T.", "..S...S."}, 0.5, 0.8);
  sc.drums(5, 8, {"xxxx"}, 0.25, 0.6);
  sc.drums(13, 8, {"T...T..t", "..S...S."}, 0.5, 0.8);
  sc.drums(13, 8, {"Xxxx"}, 0.25, 0.55);
  sc.drums(21, 3, {"T.tTT.tT", "..l.h.Hl"}, 0.5, 0.85);
  // The taiko drops to one stroke while the toms fill the bar, setting up the theme at bar 25.
  sc.drums(24, 1, {"T.......", "LLHHLLHH"}, 0.5, 0.85);
  sc.drums(25, 8, {"T..t..T.", "..S...S."}, 0.5, 0.8);
  sc.drums(25, 8, {"xxxx"}, 0.25, 0.6);
  return render_song(s);
}

// "Crystal grotto": B minor in three, harp and celesta, a soft choir.
Stereo song_level3() {
  Song s;
  s.bpm = 96;
  s.beats_per_bar = 3;
  s.bars = 36;
  s.seed = 606;
  s.room = 0.9;
  s.damp = 0.3;
  s.wet = 0.38;
  Score sc(s);
  const auto intro = sc.chords(1, "Bm | G | Bm | G");
  const auto a = sc.chords(5, "Bm | G | D | A | Bm | G | Em | F#");
  const auto b = sc.chords(13, "G | A | F#m | Bm | G | A | D | F#");
  const auto a2 = sc.chords(21, "Bm | G | D | A | Bm | G | Em | F#");
  const auto c = sc.chords(29, "Em | Bm | G | D | Em | Bm | C | F#");
  const auto all = join({intro, a, b, a2, c});

  // Six half-beat steps fill a three-beat bar exactly, and a ring of 2.5 carries each note over
  // the next two.
  sc.arpeggio(Inst::harp, all, {0, 1, 2, 3, 2, 1}, 0.5, 47, 0.5, -0.25, 2.5);
  sc.melody(Inst::celesta, 1, "F#6:1 D6:1 B5:1 | G6:2 D6:1 | F#6:1 D6:1 B5:1 | E6:2 D6:1", 0.5, 0.3);

  // A complete eight-bar tune that needs no separate ending, since both sections that use it have
  // the same chords. F# closes it and leads back to Bm.
  const std::string theme =
      "F#5:2 D5:1 | B5:2 A5:.5 G5:.5 | F#5:1 A5:1 D6:1 | C#6:2 E5:1 | D5:1 F#5:1 B5:1 | D6:1.5 C#6:.5 B5:1 | "
      "B5:1 G5:1 E5:1 | F#5:1 A#5:1 C#6:1";
  sc.melody(Inst::flute, 5, theme, 0.8, 0.05);
  sc.melody(Inst::flute, 13,
            "B5:3 | C#6:1 B5:1 A5:1 | A5:2 F#5:1 | B5:1.5 A5:.5 F#5:1 | G5:1 B5:1 D6:1 | E6:2 C#6:1 | "
            "D6:1.5 C#6:.5 A5:1 | A#5:3",
            0.75, 0.05);
  sc.melody(Inst::flute, 21, theme, 0.8, 0.05);
  sc.melody(Inst::celesta, 21, theme, 0.45, 0.3, 12);
  sc.melody(Inst::ocarina, 29,
            "G5:2 B5:1 | F#5:2 D5:1 | B5:1.5 A5:.5 G5:1 | A5:3 | E5:1 G5:1 B5:1 | D6:2 B5:1 | C6:2 G5:1 | "
            "A#5:1.5 C#6:.5 F#5:1",
            0.8, 0.05);

  // The choir sings in the intro and the two contrasting sections and stays out of both themes.
  sc.block(Inst::choir, intro, 62, 0.5, -0.1);
  sc.block(Inst::choir, b, 62, 0.55, -0.1);
  sc.block(Inst::choir, c, 62, 0.55, -0.1);
  // Starts at index 3 to stay above the harp: on Bm it plays 71, 74, 78, 74, 71, 66.
  sc.arpeggio(Inst::kalimba, join({a2, c}), {3, 4, 5, 4, 3, 2}, 0.5, 59, 0.3, 0.4);

  sc.bassline(Inst::bass, join({intro, a}), "R--", 1, 35, 0.8);
  // Adds the fifth on beat three from bar 13 on; before that one root is held through the bar.
  sc.bassline(Inst::bass, join({b, a2, c}), "R-5", 1, 35, 0.8);

  sc.drums(1, 4, {"d....."}, 0.5, 0.6);
  sc.drums(5, 32, {"d.....", "..x.x."}, 0.5, 0.65);
  // A second call over bars already covered: drum lanes add up, so a section can gain a layer
  // without rewriting the basic beat.
  sc.drums(13, 8, {"....P."}, 0.5, 0.6);
  sc.drums(29, 8, {"g....."}, 0.5, 0.6);
  return render_song(s);
}

// "Goblin jig": G Mixolydian in 6/8, fiddle and whistle, accordion and
// bodhran. Beats here are eighth notes.
Stereo song_level4() {
  Song s;
  // A six-beat bar lasts 6 * 60 / 312, about 1.15 seconds, so the two main pulses of the bar run
  // at 104 a minute.
  s.bpm = 312;
  s.beats_per_bar = 6;
  s.bars = 56;
  s.seed = 707;
  s.room = 0.65;
  s.wet = 0.22;
  Score sc(s);
  const auto intro = sc.chords(1, "G | F | G | D");
  const std::string a_chords = "G | F | G | D | G | F | C:3 D:3 | G";
  const auto a = sc.chords(5, a_chords);
  // Parsed again instead of reusing the first list, because its chords are fixed to bars 5 to 12
  // and would sound there twice.
  const auto a_ = sc.chords(13, a_chords);
  const std::string b_chords = "C | G | F | G | C | G | F:3 D:3 | G";
  const auto b = sc.chords(21, b_chords);
  const auto b_ = sc.chords(29, b_chords);
  const auto a3 = sc.chords(37, a_chords);
  const auto c = sc.chords(45, "Em | C | G | D | Em | C | D | D");
  const auto turn = sc.chords(53, "G | F | C | D");
  const auto all = join({intro, a, a_, b, b_, a3, c, turn});

  // Bars two to seven of the eight-bar tune. Each call supplies its own first and last bar, which
  // is where the repeats differ.
  const std::string a_mid =
      "C6:2 A5:1 F5:2 A5:1 | G5:1 A5:1 B5:1 D6:1 B5:1 G5:1 | A5:2 F#5:1 D5:3 | G5:2 B5:1 D6:2 G6:1 | "
      "F6:2 E6:1 D6:1 C6:1 A5:1 | G5:1 E5:1 C5:1 D5:1 F#5:1 A5:1 | ";
  // A pickup into bar 5. The three beats of rest are needed because melody() accepts only full
  // bars.
  sc.melody(Inst::whistle, 4, "r:3 D5:1 E5:1 F#5:1", 0.7, 0.2);
  // The last three notes lead into the repeat at bar 13, which ends on a rest instead.
  sc.melody(Inst::fiddle, 5, "G5:2 B5:1 D6:2 B5:1 | " + a_mid + "G5:3 B4:1 C5:1 D5:1", 0.85, -0.1);
  sc.melody(Inst::fiddle, 13, "G5:1 A5:1 G5:1 D6:2 B5:1 | " + a_mid + "G5:3 r:3", 0.85, -0.1);
  // Seven bars with an open end, so that just the eighth changes: D5 the first time, a run up to
  // the returning first tune the second.
  const std::string b_mid =
      "E6:2 D6:1 C6:2 G5:1 | D6:2 B5:1 G5:2 B5:1 | C6:1 D6:1 C6:1 A5:1 F5:1 A5:1 | B5:2 G5:1 D5:3 | "
      "E6:1 F6:1 E6:1 D6:1 C6:1 G5:1 | D6:1 E6:1 D6:1 B5:1 G5:1 B5:1 | A5:1 C6:1 A5:1 F#5:1 A5:1 D6:1 | ";
  sc.melody(Inst::fiddle, 21, b_mid + "G5:3 D5:3", 0.85, -0.1);
  sc.melody(Inst::fiddle, 29, b_mid + "G5:3 B4:1 C5:1 D5:1", 0.85, -0.1);
  sc.melody(Inst::whistle, 29, b_mid + "G5:3 r:3", 0.5, 0.25);
  sc.melody(Inst::whistle, 37, "G5:2 B5:1 D6:2 B5:1 | " + a_mid + "G5:3 r:3", 0.8, 0.2);
  // The tune is now led by the whistle, with the fiddle an octave below and softer.
  sc.melody(Inst::fiddle, 37, "G5:2 B5:1 D6:2 B5:1 | " + a_mid + "G5:3 r:3", 0.6, -0.15, -12);
  sc.melody(Inst::flute, 45,
            "E5:2 G5:1 B5:2 G5:1 | C5:2 E5:1 G5:2 E5:1 | D5:2 G5:1 B5:2 D6:1 | C6:2 A5:1 F#5:2 D5:1 | "
            "E5:1 F#5:1 G5:1 B5:1 A5:1 G5:1 | E5:1 G5:1 C6:1 E6:2 C6:1 | D6:2 C6:1 A5:2 F#5:1 | D5:3 F#5:1 G5:1 A5:1",
            0.85, 0.1);
  sc.melody(Inst::whistle, 53, "G5:2 B5:1 D6:3 | C6:2 A5:1 F5:3 | E5:2 G5:1 C6:3 | A5:3 F#5:3", 0.75, 0.2);

  // Oom-pa-pa twice a bar.
  sc.bassline(Inst::bass, all, "R..5..", 1, 38, 0.9);
  // Also works where C and D take three beats each: a chord drops offsets 4 and 5, but the D
  // starts on the fourth beat, so its offsets 1 and 2 land in the same places.
  sc.block(Inst::accordion, all, 62, 0.6, 0.3, {1, 2, 4, 5}, 0.85);
  sc.block(Inst::strings, c, 60, 0.35, -0.25);

  sc.drums(1, 56, {"B.bB.b"}, 1, 0.8);
  // Sixteen bars cover both passes of the second tune, 21 to 36.
  sc.drums(21, 16, {"...j.."}, 1, 0.8);
  // Bars 45 to 56, the Em section and the four-bar turn back to the start.
  sc.drums(45, 12, {"P....P"}, 1, 0.6);
  return render_song(s);
}

}  // namespace sg
