// The screens whose own content comes later, entered and left as the player would.
#include "shell/screens.h"

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "game_harness.h"

namespace cm {
namespace {

using test::GameRun;

TEST(ScreenFlow, TutorialAndShopStopTheSoundsTheShopsBackKeyLeadsToTheMap) {
  for (const std::string& screen : {rm_tutorial, rm_igshop}) {
    SCOPED_TRACE(screen);
    GameRun run;
    run.frame();
    rt::RecordingAudio& audio = run.screen->audio();
    const SoundHandle h = play_sound(run.world, Snd::ghost_loop, 1);
    const rt::Voice loop = run.g.sounds.at(size_t(h.index));
    const rt::Voice title = run.g.current_music.voice;
    run.world.goto_screen(screen);
    run.frame();
    ASSERT_EQ(run.world.screen(), screen);
    if (screen == rm_tutorial)
      EXPECT_EQ(run.g.sounds.size(), 1u) << "only the old dragon's breathing, begun on the new screen";
    else
      EXPECT_TRUE(run.g.sounds.empty());
    EXPECT_FALSE(audio.exists(loop)) << "managed sounds stop on entry";
    EXPECT_TRUE(audio.exists(title)) << "music runs on";
    // The tutorial screen leads on to its level; its own tests follow it.
    if (screen == rm_tutorial) continue;
    run.frames(60);
    EXPECT_EQ(run.world.screen(), screen) << "nothing leaves on its own";
    run.back();
    EXPECT_EQ(run.world.screen(), rm_menu);
  }
}

}  // namespace
}  // namespace cm
