// The sound and music manager on the recording back end: what each call
// does to the three lists, the music pairs and the voices that are heard.
#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include "../shell/game_harness.h"
#include "shell/quit_dialog.h"
#include "shell/start_screen.h"

namespace cm {
namespace {

using test::GameRun;
using Op = rt::AudioOp::Kind;

// A game on its start screen with a clean record of voice operations.
struct Manager : ::testing::Test {
  // run must stay the first member: the references below are bound to parts of it while the
  // fixture is constructed.
  GameRun run;
  rt::World& w = run.world;
  Globals& g = run.g;
  rt::RecordingAudio& audio = run.screen->audio();

  void SetUp() override {
    // By the end of this frame the title music is playing; taking the record afterwards drops its
    // start, so a test's first ops() holds just what the test itself caused.
    run.frame();
    audio.take_ops();
  }
  // Reads the voice through the lists, so it works for a stopped sound, whose entry stays, but not
  // after stop_all_sounds has emptied them; tests that need a voice beyond that copy it first.
  rt::Voice voice(SoundHandle h) const { return g.sounds.at(size_t(h.index)); }
  // Taking the record also empties it: each call returns what happened since the one before, and a
  // bare ops() marks a new start.
  std::vector<rt::AudioOp> ops() { return audio.take_ops(); }
  std::string role(const rt::AudioOp& op) const { return audio.sound_name(op.sound); }
};

TEST_F(Manager, SoundOffKeepsBookkeepingButStaysSilent) {
  g.set_sound = 0;
  const SoundHandle h = play_sound(w, Snd::ghost_loop, 1);
  ASSERT_EQ(h.index, 0);
  EXPECT_EQ(g.sound_states[0], SoundState::started);
  EXPECT_DOUBLE_EQ(g.sound_gains[0], 1) << "recorded gain stays 1";
  EXPECT_TRUE(audio.exists(voice(h)));
  EXPECT_DOUBLE_EQ(audio.gain(voice(h)), 0) << "heard at gain 0 from its first sample";
  auto started = ops();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].kind, Op::play);
  EXPECT_TRUE(started[0].loop);
  EXPECT_EQ(started[0].priority, kPriorityEffect);

  // The voice is running silently while the recorded gain is still 1. A refused 0.5 must leave
  // that record alone, since unmute_all_sounds below sets the voice from it: a result of 1 shows
  // the call left no trace.
  set_sound_gain(w, h, 0.5, 0);
  EXPECT_TRUE(ops().empty()) << "a gain above 0 is ignored with sound off";
  EXPECT_DOUBLE_EQ(g.sound_gains[0], 1);

  g.set_sound = 1;
  unmute_all_sounds(w);
  EXPECT_DOUBLE_EQ(audio.gain(voice(h)), 1) << "sound on again: its recorded gain";

  g.set_sound = 0;
  set_sound_gain(w, h, 0, 0);
  EXPECT_DOUBLE_EQ(g.sound_gains[0], 0) << "gain 0 is applied and recorded even with sound off";
  EXPECT_DOUBLE_EQ(audio.gain(voice(h)), 0);
}

TEST_F(Manager, SoundOffPlaysNoUnmanagedSoundAndResumesNothing) {
  const SoundHandle h = play_sound(w, Snd::wrench, 0);
  pause_sound(w, h);
  g.set_sound = 0;
  // Drops the play and the pause, so an empty record afterwards proves that neither the tap nor
  // the resume reached the back end.
  ops();
  play_unmanaged_sound(w, Snd::tap);
  resume_sound(w, h);
  EXPECT_TRUE(ops().empty());
  EXPECT_EQ(g.sound_states[0], SoundState::paused);
  EXPECT_TRUE(audio.paused(voice(h)));

  g.set_sound = 1;
  play_unmanaged_sound(w, Snd::tap);
  auto played = ops();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(role(played[0]), "tap");
  EXPECT_FALSE(played[0].loop);
  EXPECT_TRUE(g.sounds.size() == 1) << "unmanaged sounds are not recorded";
}

TEST_F(Manager, PauseAndPauseAllAreKeptApart) {
  const SoundHandle own = play_sound(w, Snd::blade_swing, 1);
  const SoundHandle all = play_sound(w, Snd::portal_hum, 1);
  pause_sound(w, own);
  // own is already paused and keeps that state, while all becomes all_paused. The two states are
  // what lets resume_all_sounds bring back just the sounds that pause_all_sounds took.
  pause_all_sounds(w);
  EXPECT_EQ(g.sound_states[0], SoundState::paused);
  EXPECT_EQ(g.sound_states[1], SoundState::all_paused);

  resume_all_sounds(w);
  EXPECT_EQ(g.sound_states[0], SoundState::paused) << "not resumed by resume_all_sounds";
  EXPECT_TRUE(audio.paused(voice(own)));
  EXPECT_EQ(g.sound_states[1], SoundState::started);
  EXPECT_FALSE(audio.paused(voice(all)));

  pause_all_sounds(w);
  resume_sound(w, all);
  EXPECT_EQ(g.sound_states[1], SoundState::all_paused) << "not resumed by resume_sound";
  resume_sound(w, own);
  EXPECT_EQ(g.sound_states[0], SoundState::started);
  EXPECT_FALSE(audio.paused(voice(own)));
}

TEST_F(Manager, StateChangesFollowTheirTable) {
  struct Case {
    const char* name;
    std::function<void(SoundHandle)> before, act;
    SoundState want;
    bool voice_left;  // the voice still exists
  };
  auto none = [](SoundHandle) {};
  const Case cases[] = {
      {"pause started", none, [&](SoundHandle h) { pause_sound(w, h); }, SoundState::paused, true},
      {"pause paused stays", [&](SoundHandle h) { pause_sound(w, h); }, [&](SoundHandle h) { pause_sound(w, h); },
       SoundState::paused, true},
      {"pause an all-paused one", [&](SoundHandle) { pause_all_sounds(w); }, [&](SoundHandle h) { pause_sound(w, h); },
       SoundState::all_paused, true},
      {"stop paused", [&](SoundHandle h) { pause_sound(w, h); },
       [&](SoundHandle h) { EXPECT_TRUE(stop_sound(w, h).none()); }, SoundState::stopped, false},
      {"resume stopped", [&](SoundHandle h) { (void)stop_sound(w, h); }, [&](SoundHandle h) { resume_sound(w, h); },
       SoundState::stopped, false},
      {"pause all leaves stopped", [&](SoundHandle h) { (void)stop_sound(w, h); },
       [&](SoundHandle) { pause_all_sounds(w); }, SoundState::stopped, false},
  };
  for (const Case& c : cases) {
    // Emptying the lists first puts every case's sound at position 0, which is where the state and
    // the voice are read after the action.
    stop_all_sounds(w);
    const SoundHandle h = play_sound(w, Snd::elevator_loop, 1);
    c.before(h);
    c.act(h);
    EXPECT_EQ(g.sound_states.at(0), c.want) << c.name;
    EXPECT_EQ(audio.exists(g.sounds.at(0)), c.voice_left) << c.name;
  }
}

TEST_F(Manager, NoneHandleDoesNothing) {
  play_sound(w, Snd::wand, 0);
  ops();
  set_sound_pitch(w, no_sound, 2);
  set_sound_gain(w, no_sound, 0, 100);
  pause_sound(w, no_sound);
  resume_sound(w, no_sound);
  EXPECT_TRUE(stop_sound(w, no_sound).none());
  // A handle beyond the lists (from a screen before) is none as well.
  pause_sound(w, SoundHandle{7});
  // The lists hold one sound, at position 0, so index 7 points past their end. The wand's state
  // proves that nothing fell through to it.
  EXPECT_TRUE(ops().empty());
  EXPECT_EQ(g.sound_states[0], SoundState::started);
}

TEST_F(Manager, MuteKeepsRecordedGainsAndSkipsStopped) {
  const SoundHandle a = play_sound(w, Snd::ghost_loop, 1);
  const SoundHandle b = play_sound(w, Snd::portal_hum, 1);
  const SoundHandle c = play_sound(w, Snd::elevator_loop, 1);
  set_sound_gain(w, a, 0.4, 0);
  (void)stop_sound(w, c);
  ops();
  mute_all_sounds(w);
  EXPECT_DOUBLE_EQ(audio.gain(voice(a)), 0);
  EXPECT_DOUBLE_EQ(audio.gain(voice(b)), 0);
  EXPECT_DOUBLE_EQ(g.sound_gains[0], 0.4);
  unmute_all_sounds(w);
  EXPECT_DOUBLE_EQ(audio.gain(voice(a)), 0.4);
  EXPECT_DOUBLE_EQ(audio.gain(voice(b)), 1);
  // c keeps its place in the lists after being stopped, so its old voice can still be looked up
  // here and compared with each operation.
  for (const rt::AudioOp& op : ops()) EXPECT_NE(op.voice, voice(c)) << "a stopped sound is left alone";
}

TEST_F(Manager, FadesRunOverTheirMilliseconds) {
  const SoundHandle h = play_sound(w, Snd::ghost_loop, 1);
  set_sound_gain(w, h, 0, 500);  // 15 frames at 30 per second
  // The record takes the target at once while the voice gets there by 1/15 a frame: after frame 3
  // it is heard at 0.8 with 0 recorded.
  EXPECT_DOUBLE_EQ(g.sound_gains[0], 0);
  const rt::Voice v = voice(h);
  for (int f = 1; f <= 15; ++f) {
    run.frame();
    EXPECT_NEAR(audio.gain(v), 1 - f / 15.0, 1e-9) << "frame " << f;
  }
  // A paused fade holds where it is.
  set_sound_gain(w, h, 1, 1000);
  // 1000 ms are 30 frames, so 3 frames bring the gain to 3/30. The 10 paused frames do not count,
  // and the remaining 27 finish the fade at exactly 1.
  run.frames(3);
  const double part = audio.gain(v);
  EXPECT_NEAR(part, 0.1, 1e-9);
  pause_sound(w, h);
  run.frames(10);
  EXPECT_DOUBLE_EQ(audio.gain(v), part);
  resume_sound(w, h);
  run.frames(27);
  EXPECT_DOUBLE_EQ(audio.gain(v), 1);
}

TEST_F(Manager, StopAllEmptiesTheListsAndLeavesMusic) {
  const SoundHandle a = play_sound(w, Snd::ghost_loop, 1);
  play_sound(w, Snd::portal_hum, 1);
  const rt::Voice va = voice(a), vb = g.sounds[1];
  pause_sound(w, a);
  ASSERT_FALSE(g.current_music.none());
  const rt::Voice music = g.current_music.voice;
  stop_all_sounds(w);
  EXPECT_TRUE(g.sounds.empty() && g.sound_states.empty() && g.sound_gains.empty());
  EXPECT_FALSE(audio.exists(va)) << "paused sounds stop too";
  EXPECT_FALSE(audio.exists(vb));
  EXPECT_TRUE(audio.exists(music));
  EXPECT_EQ(play_sound(w, Snd::wand, 0).index, 0) << "positions start again from 0";
}

TEST_F(Manager, TitleMusicStartsLoopedAtFullGain) {
  EXPECT_EQ(g.current_music.track, Snd::title_music);
  EXPECT_TRUE(g.prev_music.none());
  const rt::Voice v = g.current_music.voice;
  EXPECT_TRUE(audio.looping(v));
  EXPECT_DOUBLE_EQ(audio.gain(v), 1);
  EXPECT_EQ(audio.sound_name(audio.sound_of(v)), "title_music");
}

TEST_F(Manager, MusicCrossFadesAndStopsTheFadingTrack) {
  play_music(w, Snd::menu_music, 1);
  ops();
  const rt::Voice menu = g.current_music.voice;

  play_music(w, Snd::menu_music, 1);
  // The operations looked at here may include a stop of the fading title music, so the check is on
  // the voice instead of expecting an empty record.
  for (const rt::AudioOp& op : ops())
    EXPECT_NE(op.voice, menu) << "the current track asked for again goes on untouched";
  EXPECT_EQ(g.current_music.voice, menu);
  EXPECT_TRUE(g.prev_music.none()) << "the title music that was fading is gone";

  play_music(w, Snd::dialog_music, 0);
  auto xfade = ops();
  // Two operations exactly, fade first and then start: with prev_music already empty there is no
  // older fade to stop.
  ASSERT_EQ(xfade.size(), 2u);
  EXPECT_EQ(xfade[0].kind, Op::gain);
  EXPECT_EQ(xfade[0].voice, menu);
  EXPECT_DOUBLE_EQ(xfade[0].gain, 0);
  EXPECT_DOUBLE_EQ(xfade[0].fade_ms, 500);
  EXPECT_EQ(xfade[1].kind, Op::play);
  EXPECT_EQ(role(xfade[1]), "dialog_music");
  EXPECT_FALSE(xfade[1].loop);
  EXPECT_EQ(xfade[1].priority, kPriorityMusic);
  EXPECT_EQ(g.prev_music.track, Snd::menu_music);
  EXPECT_EQ(g.current_music.track, Snd::dialog_music);

  run.frame();
  // At this point dialog_music is current and menu_music is fading out. Asking for the fading
  // track does not turn its fade round: its voice is stopped, dialog_music takes its place in
  // prev_music and menu_music starts on a new voice.
  play_music(w, Snd::menu_music, 1);
  auto next = ops();
  ASSERT_GE(next.size(), 1u);
  EXPECT_EQ(next[0].kind, Op::stop) << "the fading menu music stops at once";
  EXPECT_EQ(next[0].voice, menu);
  EXPECT_FALSE(audio.exists(menu));
  EXPECT_EQ(g.prev_music.track, Snd::dialog_music);
  EXPECT_EQ(g.current_music.track, Snd::menu_music);
  EXPECT_NE(g.current_music.voice, menu) << "a new voice, from its start";
}

TEST_F(Manager, MusicNoneFadesOrStops) {
  struct Case {
    int flag;
    bool fades;
  };
  // With Snd::none the last argument chooses between a fade (0) and an immediate stop (1); with a
  // track it says whether to loop. In the first round the title music is fading too, which is why
  // only operations on v are counted.
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    play_music(w, Snd::level_music2, 1);
    const rt::Voice v = g.current_music.voice;
    ops();
    play_music(w, Snd::none, c.flag);
    auto got = ops();
    bool stopped = false;
    for (const rt::AudioOp& op : got)
      if (op.voice == v && op.kind == Op::stop) stopped = true;
    EXPECT_TRUE(g.current_music.none()) << "flag " << c.flag;
    EXPECT_EQ(g.prev_music.none(), !c.fades) << "flag " << c.flag;
    EXPECT_EQ(stopped, !c.fades) << "flag " << c.flag;
    EXPECT_EQ(audio.exists(v), c.fades) << "flag " << c.flag;
    play_music(w, Snd::none, 1);  // clears any fade for the next case
  }
}

TEST_F(Manager, MusicOffStartsNothingAndFadesTheCurrentTrack) {
  const rt::Voice title = g.current_music.voice;
  g.set_music = 0;
  // With music off the request still retires the current track into prev_music with its fade, but
  // nothing takes over, so current_music ends up empty. 500 ms are 15 frames.
  play_music(w, Snd::menu_music, 1);
  auto got = ops();
  for (const rt::AudioOp& op : got) EXPECT_NE(op.kind, Op::play);
  EXPECT_TRUE(g.current_music.none());
  EXPECT_EQ(g.prev_music.track, Snd::title_music);
  run.frames(15);
  EXPECT_DOUBLE_EQ(audio.gain(title), 0) << "faded out over 500 ms";
}

TEST_F(Manager, PauseMenuHoldsTheMusicVoice) {
  const rt::Voice v = g.current_music.voice;
  pause_music(w);
  EXPECT_TRUE(audio.paused(v));
  resume_music(w);
  EXPECT_FALSE(audio.paused(v));
}

TEST(LevelMusic, MusicNumbersPickTheirTracks) {
  const std::pair<int, Snd> cases[] = {{1, Snd::level_music1}, {2, Snd::level_music2}, {3, Snd::level_music3},
                                       {4, Snd::level_music4}, {0, Snd::level_music1}, {7, Snd::level_music1}};
  // Numbers outside 1 to 4 fall back to the first track, tried here with 0 below and 7 above the
  // range.
  for (auto [n, want] : cases) EXPECT_EQ(level_music_track(n), want) << n;
  GameRun run;
  run.g.lvl_settings.lvl_music = 3;
  EXPECT_EQ(get_level_music(run.world), Snd::level_music3);
}

TEST(ScreenSounds, ScreensStopManagedSoundsAndMusicRunsOn) {
  GameRun run;
  run.frame();
  rt::RecordingAudio& audio = run.screen->audio();
  const SoundHandle h = play_sound(run.world, Snd::ghost_loop, 1);
  const rt::Voice loop = run.g.sounds.at(size_t(h.index));
  const rt::Voice title = run.g.current_music.voice;
  audio.take_ops();
  run.tap(512, 384 + 115);  // Play
  ASSERT_EQ(run.world.screen(), rm_menu);
  EXPECT_TRUE(run.g.sounds.empty());
  EXPECT_FALSE(audio.exists(loop));
  // The title's voice was noted before the tap; it may be fading under the map's music by now, but
  // the screen change itself must not stop it as it does the ghost loop.
  EXPECT_TRUE(audio.exists(title)) << "music runs on across screens";
  bool start_sound = false;
  for (const rt::AudioOp& op : audio.ops())
    if (op.kind == Op::play && audio.sound_name(op.sound) == "start_button") start_sound = true;
  EXPECT_TRUE(start_sound) << "releasing Play plays the start-button sound";
}

TEST(ScreenSounds, QuitDialogContinueClicks) {
  GameRun run;
  run.frame();
  run.back();
  auto* no = run.world.first<obj_quit_confirm_no>();
  ASSERT_NE(no, nullptr);
  const rt::Rect b = no->bounds();
  run.screen->audio().take_ops();
  // Bounds are in room coordinates while a tap takes play-field ones, so the horizontal room
  // offset, scaled by U, comes off x.
  run.tap((b.x0 + b.x1) / 2 - run.g.room_xoffset / run.g.U, (b.y0 + b.y1) / 2);
  const auto ops = run.screen->audio().take_ops();
  // One operation in all, the click: the title music is neither faded nor started anew by closing
  // the dialog.
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(run.screen->audio().sound_name(ops[0].sound), "button_click");
  EXPECT_FALSE(run.g.current_music.none()) << "the title music goes on";
}

}  // namespace
}  // namespace cm
