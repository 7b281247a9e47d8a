/*
 * Plays voices, effects and interface sounds on this object's two sources, and music on the two
 * sources of its first child, which take turns so that one track can fade into the next. A music
 * command picks its source and clip at once, but its fade becomes a step at the end of
 * list_PlaySounds. One runner awaits the steps in order, and each new command replaces the runner,
 * not the steps. Fades read the shared volumes anew each frame, so a slider moved meanwhile
 * changes their goal. on_create() must have found the sources before any sound is asked for.
 */
#include "foundation/event_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/motion.h"
#include "frontend/localisation/localisation.h"

namespace game {
namespace {

constexpr float kMusicDelay = 0.2F;    // From a command to its first step, in seconds.
constexpr float kMusicFadeSpeed = 1;   // Volume a second.
constexpr float kLoudestMusic = 0.7F;  // After a change of track.
constexpr float kDuckedShare = 0.25F;  // Of the music's volume.
constexpr std::size_t kSourcesPerObject = 2;

template <class Id>
std::string clip_name(std::string folder, Id id) {
  return folder.append(enum_name(id));
}

// Only an exact 0 selects the player's volume, so a caller cannot ask for silence this way.
float or_players(float volume, float players_volume) {
  return volume == 0 ? players_volume : volume;
}

void play_anew(AudioSource& source, const std::string& clip, float volume) {
  source.stop();
  source.set_volume(volume);
  source.set_clip(clip);
  source.play();
}

/// One frame of a fade. Without speed it would never arrive, so it arrives at once.
void fade_towards(AudioSource& source, float goal, float speed) {
  source.set_volume(speed > 0 ? approach(source.volume(), goal, speed * kFrameTime) : goal);
}

// The first step comes before the first wait: with a speed of 0 the source falls silent at once
// and no frame passes.
Routine fade_to_silence(Ref<AudioSource> source, float speed) {
  for (fade_towards(*source, 0, speed); source->volume() > 0; fade_towards(*source, 0, speed)) {
    co_await next_frame();
  }
}

}  // namespace

void EventSound::on_create() {
  // A second instance, as when a scene that holds one is loaded again, leaves before it touches
  // any source.
  if (!claim(instance, this)) {
    object().destroy();
    return;
  }
  object().persist();

  BGM_volume = Max_BGM_volume;
  SFX_volume = Max_SFX_volume;
  NPC_volume = Max_NPC_volume;
  const auto sources = object().get_all<AudioSource>();
  audio_soure = sources.at(0);
  audio_soure_one = sources.at(1);
  bgm_soure = object().child(0)->get_all<AudioSource>();
  // Source 0 is current at first, so the first change of track goes to source 1, which has to rise
  // from silence.
  bgm_soure.at(1)->set_volume(0);
}

void EventSound::on_start() {
  // The voice folder is chosen once, here, so the localisation manager must exist by the time this
  // starts.
  const bool is_english =
      UI_Localization_Manager::instance->myLanguageVoice == GameLanguage::English;
  NPC_address = is_english ? "Audio/Voice_eng/" : "Audio/Voice_kor/";
}

void EventSound::UI_Sound_Play(UI_Sound_id id, float volume) {
  play_anew(*audio_soure, clip_name(UI_address, id), or_players(volume, SFX_volume));
}

void EventSound::Sfx_Effect_Sound_Play(SFX_Sound_id id, float volume) {
  // Leaves the sound that is playing alone, since play_anew() would cut it off.
  if (id == SFX_Sound_id::sfx_none) return;
  play_anew(*audio_soure, clip_name(SFX_address, id), or_players(volume, SFX_volume));
}

void EventSound::NPC_Talk_Play(const std::string& voice, float volume) {
  NPC_talk = !voice.empty();
  if (NPC_talk) play_anew(*audio_soure, NPC_address + voice, or_players(volume, NPC_volume));
}

// Stops whatever the main source plays, be it a voice or not, and leaves NPC_talk as it was.
void EventSound::NPC_Talk_Stop() { audio_soure->stop(); }

void EventSound::UI_Sound_OneShotPlay(UI_Sound_id id, float volume) {
  audio_soure_one->play_one_shot(clip_name(UI_address, id), or_players(volume, SFX_volume));
}

void EventSound::Effect_Sound_Play(Effect_Sound_id id, bool loop, float volume) {
  // A fade still running would drag the new effect down to silence and then stop it.
  effect_fade_.stop();
  audio_soure_one->set_looping(loop);
  play_anew(*audio_soure_one, clip_name(Effect_address, id), or_players(volume, SFX_volume));
}

void EventSound::Effect_Sound_Stop() { audio_soure_one->stop(); }

void EventSound::Effect_Sound_Mute(float speed) {
  if (!audio_soure_one->is_playing()) return;
  // Ends an earlier fade first, so that two never pull at the same source.
  effect_fade_.stop();
  effect_fade_ = start(fade_out_effect(speed));
}

Routine EventSound::fade_out_effect(float speed) {
  co_await fade_to_silence(audio_soure_one, speed);
  audio_soure_one->stop();
}

void EventSound::All_Sound_Mute(bool is_muted) {
  audio_soure->set_muted(is_muted);
  audio_soure_one->set_muted(is_muted);
}

void EventSound::BackGround_Change(BGM_Sound_type type, BGM_Sound_id id, float speed) {
  // Set now and not when the step runs, because is_music() and Set_BGM_Volum() go by the latest
  // command.
  Now_State = type;
  // Only one runner may walk the list. The new one waits kMusicDelay again, so commands less than
  // 0.2 seconds apart keep putting off the first step that is due.
  stop_routines();
  list_PlaySounds.push_back(music_step(type, id, speed));
  start(run_music_steps());
}

// A plain function, not a coroutine: the choice of source happens during the command and only the
// returned fade waits. Commands queued behind a change therefore already act on the new source.
// With two sources, b_sound_number goes 0, 1, 0.
Routine EventSound::music_step(BGM_Sound_type type, BGM_Sound_id id, float speed) {
  const Ref<AudioSource> current = bgm_soure[b_sound_number];
  switch (type) {
    case BGM_Sound_type::Change:
    case BGM_Sound_type::Play_Full: {
      b_sound_number = (b_sound_number + 1) % static_cast<int>(bgm_soure.size());
      const Ref<AudioSource> next = bgm_soure[b_sound_number];
      next->set_clip(id == BGM_Sound_id::bgm_none ? "" : clip_name(BackGround_address, id));
      return cross_fade(current, next, type == BGM_Sound_type::Play_Full);
    }
    case BGM_Sound_type::Mute:
      return fade_out_music(current);
    case BGM_Sound_type::RePlay:
      return replay(current);
    case BGM_Sound_type::Volum_down:
      return duck(current, speed);
    case BGM_Sound_type::Volum_up:
      return unduck(current, speed);
    case BGM_Sound_type::none:
      break;
  }
  return {};
}

// A step that an earlier runner has finished passes at once, and one that it left goes on.
Routine EventSound::run_music_steps() {
  co_await seconds(kMusicDelay);
  for (const Routine& step : list_PlaySounds) co_await step;
  list_PlaySounds.clear();
}

Routine EventSound::cross_fade(Ref<AudioSource> before, Ref<AudioSource> after, bool from_start) {
  // The cap stays in BGM_volume after the fade: 0.9 becomes 0.7 until the slider sets it again.
  BGM_volume = std::min(BGM_volume, kLoudestMusic);
  if (from_start) after->stop();
  after->play();
  while (after->volume() < BGM_volume) {
    fade_towards(*before, 0, kMusicFadeSpeed);
    fade_towards(*after, BGM_volume, kMusicFadeSpeed);
    co_await next_frame();
  }
  after->set_volume(BGM_volume);
  if (before->is_playing()) before->pause();
}

Routine EventSound::fade_out_music(Ref<AudioSource> source) {
  co_await fade_to_silence(source, kMusicFadeSpeed);
  // Paused, not stopped, to keep the place in the track for replay(). The current source stays the
  // same, so that one finds it.
  source->pause();
}

Routine EventSound::replay(Ref<AudioSource> source) {
  source->play();
  co_await unduck(source, kMusicFadeSpeed);
}

Routine EventSound::duck(Ref<AudioSource> source, float speed) {
  // The bound is never below 0, so a negative Low_volume cannot keep the loop waiting once the
  // source is at 0.
  while (source->volume() > std::max(Low_volume, 0.0F)) {
    fade_towards(*source, Low_volume, speed);
    co_await next_frame();
  }
}

Routine EventSound::unduck(Ref<AudioSource> source, float speed) {
  // Bounded for the same reason at the top: with a BGM_volume of 1.5 the loop ends when the source
  // reaches 1.
  while (source->volume() < clamp01(BGM_volume)) {
    fade_towards(*source, BGM_volume, speed);
    co_await next_frame();
  }
  source->set_volume(BGM_volume);
}

void EventSound::Init() {
  for (const auto& source : bgm_soure) {
    source->stop();
    // Clearing the clip as well keeps is_music() from still finding the old track.
    source->set_clip("");
    source->set_volume(0);
  }
}

bool EventSound::is_music(BGM_Sound_id id) const {
  const std::string clip = id == BGM_Sound_id::bgm_none ? "" : clip_name(BackGround_address, id);
  return Now_State != BGM_Sound_type::Mute && bgm_soure[b_sound_number]->clip() == clip;
}

void EventSound::Set_BGM_Volum(float value) {
  // With a maximum of 0.4, a slider at 0.5 gives a volume of 0.2 and a ducked volume of 0.05. This
  // replaces the Low_volume that was set as a field.
  BGM_volume = Max_BGM_volume * value;
  Low_volume = BGM_volume * kDuckedShare;
  const bool is_ducked = Now_State == BGM_Sound_type::Volum_down;
  for (const auto& source : bgm_soure) source->set_volume(is_ducked ? Low_volume : BGM_volume);
}

void EventSound::Set_SFX_Volum(float value) {
  SFX_volume = Max_SFX_volume * value;
  audio_soure->set_volume(SFX_volume);
  audio_soure_one->set_volume(SFX_volume);
}

void EventSound::Set_NPC_Volum(float value) {
  NPC_volume = Max_NPC_volume * value;
  // Voices share the main source with effects. This level lasts until the next sound there, which
  // brings its own.
  audio_soure->set_volume(NPC_volume);
}

void EventSound::describe(Fields& fields) {
  FIELD(Max_BGM_volume);
  FIELD(Max_SFX_volume);
  FIELD(Max_NPC_volume);
  FIELD(Low_volume);
  READOUT(BGM_volume);
  READOUT(SFX_volume);
  READOUT(NPC_volume);
  READOUT(NPC_talk);
  READOUT(NPC_address);
  READOUT(b_sound_number);
  READOUT(Now_State);
}

void EventSound::check(Problems& problems) const {
  for (const Ref<Object>& holder : {Ref<Object>(&object()), object().child(0)}) {
    if (!holder || holder->get_all<AudioSource>().size() != kSourcesPerObject) {
      problems.add(where(), "this object and its first child each need two AudioSources");
    }
  }
}

REGISTER_COMPONENT(EventSound);

}  // namespace game
