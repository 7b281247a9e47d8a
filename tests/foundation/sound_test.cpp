/*
 * Drives EventSound with commands and waits, then checks what the audio sources hold and which
 * sounds were started. A music command waits for the fade before it to finish, and a change of
 * track moves to the other of two sources. The player's slider scales a full level, which is 0.4
 * unless a test sets another.
 */
#include "engine/audio/played_sounds.h"
#include "foundation/event_sound.h"
#include "foundation/scene_sounds.h"
#include "support/core_test.h"

namespace game {
namespace {

using enum BGM_Sound_type;
using testing::ElementsAre;

class SoundTest : public CoreTest {
 protected:
  SoundTest() {
    load_core(R"(
- {name: steps, Item_Sound: {sound_List: [sfx_move, sfx_none, sfx_hit]}}
- {name: wheel, Item_Sound: {sound_List: [sfx_dial, sfx_hit], Looping: true}}
)");
  }

  static EventSound& sound() { return *EventSound::instance; }
  static AudioSource& music() { return *sound().bgm_soure[sound().b_sound_number]; }
  static AudioSource& other_music() { return *sound().bgm_soure[1 - sound().b_sound_number]; }
  static std::vector<std::string> played() { return service<PlayedSounds>().take_names(); }
};

TEST_F(SoundTest, TwoQuickChangesEndOnTheSecondTrack) {
  sound().BackGround_Change(Change, BGM_Sound_id::Title);
  wait(0.1);
  sound().BackGround_Change(Change, BGM_Sound_id::bgm_attic);
  wait(0.15);
  // Nothing has started after 0.25 seconds, so the second change meets the first still waiting;
  // both tracks then play in turn.
  EXPECT_THAT(played(), testing::IsEmpty());
  wait(2);
  EXPECT_THAT(played(), ElementsAre("Title", "bgm_attic"));
  EXPECT_EQ(music().clip(), "Audio/BGM/bgm_attic");
  EXPECT_TRUE(music().is_playing() && music().is_looping());
  EXPECT_FLOAT_EQ(music().volume(), 0.4F);
  EXPECT_FALSE(other_music().is_playing());
}

TEST_F(SoundTest, AnInterruptedDuckFinishesBeforeTheNextCommand) {
  sound().BackGround_Change(Change, BGM_Sound_id::Title);
  wait(1);
  sound().BackGround_Change(Volum_down, {}, 0.1F);  // Three seconds down to 0.1.
  wait(1.2);
  sound().BackGround_Change(Change, BGM_Sound_id::bgm_attic);
  wait(2);
  EXPECT_FALSE(music().is_playing());
  // Two seconds after the request the old track is still sinking from 0.4 towards 0.1, and the new
  // one's source, already the current one, stays silent until it gets there.
  EXPECT_NEAR(other_music().volume(), 0.12F, 0.01F);
  wait(1);
  EXPECT_TRUE(music().is_playing());
}

TEST_F(SoundTest, EveryFadeEndsAtAnyVolumeAndSpeed) {
  // The pairs cover silence, full volume, a level above 1, and a speed of 0, at which a fade that
  // moved by speed alone would never arrive.
  for (const auto& [level, speed] :
       {std::pair(0.0F, 1.0F), {1.0F, 1.0F}, {2.0F, 1.0F}, {0.4F, 0.0F}}) {
    sound().Max_BGM_volume = level;
    for (const BGM_Sound_type type : {Change, Volum_down, Volum_up, Mute, RePlay, Play_Full}) {
      sound().Set_BGM_Volum(1);
      sound().BackGround_Change(type, BGM_Sound_id::Title, speed);
      wait(1.5);
    }
    // This one is reached only if none before it hangs.
    sound().BackGround_Change(Mute);
    EXPECT_TRUE(music().is_playing());
    wait(1.5);
    EXPECT_FALSE(music().is_playing()) << level << " at " << speed;
  }
}

// No time passes here, so is_music has to follow the commands as they are given, not what the
// sources play.
TEST_F(SoundTest, TheMusicIsTheLastTrackChosenUntilItIsFadedOutOrTheSceneChanges) {
  sound().BackGround_Change(Change, BGM_Sound_id::Title);
  EXPECT_TRUE(sound().is_music(BGM_Sound_id::Title)) << "before its fade has begun";
  sound().BackGround_Change(Volum_down);
  EXPECT_TRUE(sound().is_music(BGM_Sound_id::Title));
  EXPECT_FALSE(sound().is_music(BGM_Sound_id::bgm_attic));
  sound().BackGround_Change(Mute);
  EXPECT_FALSE(sound().is_music(BGM_Sound_id::Title));
  sound().BackGround_Change(RePlay);
  EXPECT_TRUE(sound().is_music(BGM_Sound_id::Title));
  sound().Init();
  EXPECT_FALSE(sound().is_music(BGM_Sound_id::Title));
}

TEST_F(SoundTest, TheSliderKeepsDuckedMusicDucked) {
  sound().BackGround_Change(Volum_down);
  sound().Set_BGM_Volum(0.5F);
  // Half of the ducked 0.1 at once, not half of 0.4; after Volum_up it becomes 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(music().volume(), 0.05F);
  sound().BackGround_Change(Volum_up);
  wait(1);
  EXPECT_FLOAT_EQ(music().volume(), 0.2F);
}

TEST_F(SoundTest, VolumeZeroIsThePlayersOwnForThatKind) {
  sound().Set_SFX_Volum(0.5F);
  sound().Set_NPC_Volum(0.25F);
  sound().UI_Sound_Play(UI_Sound_id::ui_hint);
  sound().Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_hit, 0.9F);
  sound().NPC_Talk_Play("d0_1");
  EXPECT_TRUE(sound().NPC_talk);
  sound().NPC_Talk_Play("");
  EXPECT_FALSE(sound().NPC_talk);

  const auto is = [](std::string name, float volume) {
    return testing::AllOf(testing::Field(&PlayedSound::name, name),
                          testing::Field(&PlayedSound::volume, volume));
  };
  // Without a volume the slider decides: 0.5 * 0.4 = 0.2 and 0.25 * 0.4 = 0.1. The given 0.9 is
  // used unscaled, and the empty talk name starts no sound.
  EXPECT_THAT(service<PlayedSounds>().take(),
              ElementsAre(is("Audio/SFX/UI/ui_hint", 0.2F), is("Audio/SFX/SFX/sfx_hit", 0.9F),
                          is("Audio/Voice_eng/d0_1", 0.1F)));
}

TEST_F(SoundTest, AnAmbienceOutlastsOneShotsAndTheFadeOfTheOneBefore) {
  const AudioSource& ambience = *sound().audio_soure_one;
  sound().Effect_Sound_Play(Effect_Sound_id::effect_fire, true);
  sound().Effect_Sound_Mute(1);
  wait(0.2);
  // The fire's fade is still under way here; left running, it would silence the rain within the
  // second that follows.
  sound().Effect_Sound_Play(Effect_Sound_id::effect_rain, true);
  sound().UI_Sound_OneShotPlay(UI_Sound_id::ui_hint);
  wait(1);
  EXPECT_TRUE(ambience.is_playing());
  EXPECT_FLOAT_EQ(ambience.volume(), 0.4F);

  sound().Effect_Sound_Mute(1);
  // Going from 0.4 to 0 at 1 a second takes 0.4 seconds.
  wait(0.5);
  EXPECT_FALSE(ambience.is_playing());
}

TEST_F(SoundTest, AnObjectsListPlaysThroughOnceOrStaysOnItsFirst) {
  // The second call lands on sfx_none and is silent, the third plays sfx_hit, and the fourth finds
  // the list used up.
  for (int i = 0; i < 4; ++i) at<Item_Sound>("steps").Play_Sound();
  // A looping list stays on its first entry, so sfx_hit is not heard from it.
  for (int i = 0; i < 2; ++i) at<Item_Sound>("wheel").Play_Sound();
  EXPECT_THAT(played(), ElementsAre("sfx_move", "sfx_hit", "sfx_dial", "sfx_dial"));
}

}  // namespace
}  // namespace game
