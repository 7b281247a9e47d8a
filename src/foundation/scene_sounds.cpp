/*
 * Plays a list of sounds one call at a time through the shared EventSound, and a button's click
 * through an AudioSource fetched at creation.
 */
#include "foundation/scene_sounds.h"

#include "engine/scene/fields.h"
#include "foundation/event_sound.h"

namespace game {

void Item_Sound::Play_Sound() {
  // With two sounds, count goes 0, 1, 2 and the third call is silent.
  if (count >= std::ssize(sound_List)) return;
  EventSound::instance->Sfx_Effect_Sound_Play(sound_List[count]);
  if (!Looping) ++count;
}

void Item_Sound::describe(Fields& fields) {
  REQUIRED(sound_List);
  FIELD(Looping);
  READOUT(count);
  OPERATION(Play_Sound);
}

void Manager_Sound::on_create() {
  claim(instance, this);
  audioPlayer = object().get<AudioSource>();
}

void Manager_Sound::PlayButton() {
  audioPlayer->set_clip(btn1.name);
  audioPlayer->play();
}

void Manager_Sound::describe(Fields& fields) {
  REQUIRED(btn1);
  OPERATION(PlayButton);
}

REGISTER_COMPONENT(Item_Sound);
REGISTER_COMPONENT(Manager_Sound);

}  // namespace game
