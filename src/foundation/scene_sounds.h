// Sounds that a scene plays without any code: from a clip of an animated object, or from a button.
#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/prelude.h"
#include "foundation/sound_ids.h"

namespace game {

/// Plays the next sound of its list whenever its object's clip asks, until the list is used up.
class Item_Sound : public Component {
 public:
  void Play_Sound();

  void describe(Fields& fields) override;

  std::vector<GameManagers::SFX_Sound_id> sound_List;
  int count = 0;         ///< The index of the next sound.
  bool Looping = false;  ///< Stays on that sound for ever.
};

/// One fixed click, on the AudioSource of its own object.
class Manager_Sound : public Component {
 public:
  static inline Ref<Manager_Sound> instance;

  void PlayButton();

  void describe(Fields& fields) override;

  Sound btn1;
  Ref<AudioSource> audioPlayer;

 private:
  void on_create() override;
};

}  // namespace game
