#include "frontend/notices.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace game {

void NoticeCtrl::Show_Notice(std::string title, std::string summary) {
  start(wait_for_turn(asked_++, std::move(title), std::move(summary)));
}

// The ticket keeps a newcomer from slipping in between one notice's end and the next one's turn.
Routine NoticeCtrl::wait_for_turn(int ticket, std::string title, std::string summary) {
  while (isPlay || shown_ != ticket) co_await next_frame();
  start(show(title, summary));
}

Routine NoticeCtrl::show(std::string title, std::string summary) {
  isPlay = true;
  ++shown_;
  text_title->text = title;
  text_summary->text = summary;
  co_await animBody->play_through();
  isPlay = false;
}

void NoticeCtrl::describe(Fields& fields) {
  REQUIRED(text_title);
  REQUIRED(text_summary);
  REQUIRED(animBody);
  READOUT(isPlay);
}

REGISTER_COMPONENT(NoticeCtrl);

}  // namespace game
