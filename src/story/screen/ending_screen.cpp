/*
 * Fills in the texts of an ending, has its achievement checked and plays the closing animation.
 * PlayEndingScene uses the ending type as an index into kEndings, then shows the object and starts
 * Play, which finishes by loading the title scene. The check walks the same table, so it covers
 * the text keys of all four endings, whichever one is reached.
 */
#include "story/screen/ending_screen.h"

#include <array>

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "foundation/event_sound.h"
#include "frontend/localisation/localisation.h"
#include "frontend/scene_flow.h"
#include "services/achievements.h"

namespace game {
namespace {

// Seconds that the texts stay up once the animation has ended.
constexpr float kReadingTime = 7;

struct Ending {
  std::string_view title_key;
  std::string_view message_key;
  int achievement;
};

/// In the order of EndingType.
constexpr std::array<Ending, 4> kEndings{{
    {"ending_ep1_title1", "ending_ep1_message1", 33},
    {"ending_ep1_title2", "ending_ep1_message2", 34},
    {"ending_ep2_title1", "ending_ep2_message1", 50},
    {"ending_ep2_title2", "ending_ep2_message2", 51},
}};

}  // namespace

void EndingUI::PlayEndingScene(EndingType type) {
  // A type outside the table leaves texts and achievements alone, but the screen still plays and
  // leads to the title.
  if (const auto index = static_cast<std::size_t>(type); index < kEndings.size()) {
    const Ending& ending = kEndings[index];
    text_title->text = ui_text(ending.title_key);
    text_message->text = ui_text(ending.message_key);
    AchivementCtrl::instance->Check_Achivement(ending.achievement);
  }
  object().show();
  start(Play());
}

Routine EndingUI::Play() {
  co_await anim_ending->play_through();
  co_await seconds(kReadingTime);
  EventSound::instance->Effect_Sound_Play(Effect_Sound_id::effect_deepSlince, /*loop=*/false);
  SceneCtrl::instance->LoadScene(GameManagers::SceneData::Title);
}

void EndingUI::describe(Fields& fields) {
  REQUIRED(text_title);
  REQUIRED(text_message);
  REQUIRED(anim_ending);
}

void EndingUI::check(Problems& problems) const {
  for (const Ending& ending : kEndings) {
    check_ui_text(ending.title_key, where(), problems);
    check_ui_text(ending.message_key, where(), problems);
  }
}

REGISTER_COMPONENT(EndingUI);

}  // namespace game
