// Starts the cutscenes of a play scene, and owns the one way of closing them.
//
// A cutscene is an object that is switched off while idle: switching it on starts its script, and
// switching it off stops the script wherever it stands. That is all there is to skipping.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

class TimeLineEventCtrl : public Component {
 public:
  static inline Ref<TimeLineEventCtrl> instance;

  void PlayTimeLineEvent(int eventNum);
  void StopTimeLineEvent() { start(FadeOut()); }
  /// Closes the running cutscene behind a fade. It passes at once if that is under way already.
  Routine FadeOut();

  void describe(Fields& fields) override;

  bool isPlayTimeLine = false;  ///< Until the closing fade turns to the room again.
  int playTimelineNum = 0;
  std::vector<Ref<Object>> m_myTilelineEvents;
  Ref<Object> timelineUI;
  Ref<Text> aniText;       ///< Captions.
  Ref<Text> dialogueText;  ///< Spoken lines.

 private:
  void on_create() override { claim(instance, this); }

  bool is_closing_ = false;
};

}  // namespace game
