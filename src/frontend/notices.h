// Short announcements at the top of the screen: one at a time, in order, and none is dropped.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace game {

class NoticeCtrl : public Component {
 public:
  static inline Ref<NoticeCtrl> instance;

  void Show_Notice(std::string title, std::string summary);

  void describe(Fields& fields) override;

  bool isPlay = false;  ///< A notice is on screen.

  Ref<Text> text_title;
  Ref<Text> text_summary;
  Ref<ClipPlayer> animBody;  ///< Its clip brings a notice in and takes it away again.

 private:
  void on_create() override { claim(instance, this); }

  Routine wait_for_turn(int ticket, std::string title, std::string summary);
  Routine show(std::string title, std::string summary);

  int asked_ = 0;
  int shown_ = 0;
};

}  // namespace game
