// The last screen of an episode: it names the ending, records its achievement, and leads back to
// the title. Its object is hidden until then, and nothing but the change of scene closes it.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace game {

class EndingUI : public Component {
 public:
  enum class EndingType { Ending1 = 0, Ending2, EP2_Ending1, EP2_Ending2 };

  void PlayEndingScene(EndingType type);

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Ref<Text> text_title;
  Ref<Text> text_message;
  Ref<ClipPlayer> anim_ending;

 private:
  Routine Play();
};

}  // namespace game
