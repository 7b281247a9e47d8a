// The one player of music, effects, interface sounds and voices. It lives across scenes.
//
// A volume of 0 stands for the player's own volume for that kind of sound. Music commands queue up:
// each takes effect after all that came before it, and every fade ends, at any volume.
#pragma once

#include "foundation/prelude.h"
#include "foundation/sound_ids.h"

namespace engine {
class AudioSource;
}

namespace game {

using GameManagers::BGM_Sound_id;
using GameManagers::BGM_Sound_type;
using GameManagers::Effect_Sound_id;
using GameManagers::SFX_Sound_id;
using GameManagers::UI_Sound_id;

class EventSound : public Component {
 public:
  static inline Ref<EventSound> instance;

  // On the main source, where each sound cuts off the one before it.

  void UI_Sound_Play(UI_Sound_id id, float volume = 0);
  void Sfx_Effect_Sound_Play(SFX_Sound_id id, float volume = 0);
  /// An empty `voice` only notes that this line is not spoken.
  void NPC_Talk_Play(const std::string& voice, float volume = 0);
  void NPC_Talk_Stop();

  // On the second source.

  /// Sounds over whatever plays there.
  void UI_Sound_OneShotPlay(UI_Sound_id id, float volume = 0);
  void Effect_Sound_Play(Effect_Sound_id id, bool loop, float volume = 0);
  void Effect_Sound_Stop();
  /// Fades out by `speed` a second.
  void Effect_Sound_Mute(float speed);

  /// Both of these sources, and not the music.
  void All_Sound_Mute(bool is_muted);

  // Music.

  /// `id` matters to the two changes of track, and `speed`, a volume a second, to ducking.
  void BackGround_Change(BGM_Sound_type type, BGM_Sound_id id = {}, float speed = 1);
  /// Silences the music for a change of scene.
  void Init();
  /// Whether the commands so far leave this track playing, at whatever volume. A change to it
  /// counts before its fade has begun, and a track that is faded out does not.
  bool is_music(BGM_Sound_id id) const;

  // The player's sliders, from 0 to 1.

  void Set_BGM_Volum(float value);
  void Set_SFX_Volum(float value);
  void Set_NPC_Volum(float value);

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  float Max_BGM_volume = 0.4F;
  float Max_SFX_volume = 0.4F;
  float Max_NPC_volume = 0.4F;
  float BGM_volume = 0;
  float SFX_volume = 0;
  float NPC_volume = 0;
  float Low_volume = 0.1F;  ///< Of ducked music.
  bool NPC_talk = false;    ///< The current line of text is spoken.

  std::string NPC_address;
  std::string SFX_address = "Audio/SFX/SFX/";
  std::string Effect_address = "Audio/SFX/Effect/";
  std::string UI_address = "Audio/SFX/UI/";
  std::string BackGround_address = "Audio/BGM/";

  Ref<AudioSource> audio_soure;      ///< The main source.
  Ref<AudioSource> audio_soure_one;  ///< The second source.
  std::vector<Ref<AudioSource>> bgm_soure;
  int b_sound_number = 0;  ///< The current one of the music sources.
  BGM_Sound_type Now_State = BGM_Sound_type::none;

 private:
  void on_create() override;
  void on_start() override;

  Routine fade_out_effect(float speed);

  Routine music_step(BGM_Sound_type type, BGM_Sound_id id, float speed);
  Routine run_music_steps();
  Routine cross_fade(Ref<AudioSource> before, Ref<AudioSource> after, bool from_start);
  Routine fade_out_music(Ref<AudioSource> source);
  Routine replay(Ref<AudioSource> source);
  Routine duck(Ref<AudioSource> source, float speed);
  Routine unduck(Ref<AudioSource> source, float speed);

  std::vector<Routine> list_PlaySounds;
  Routine effect_fade_;
};

}  // namespace game
