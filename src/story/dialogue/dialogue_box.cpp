/*
 * Steps through a conversation by taps. Talk_Start() copies a group out of the table loaded in
 * on_start() and then calls the tap handler itself to show the first line; later taps finish the
 * typing, go on, or close the box. An empty dialogueList is the sign that no line is left, and
 * myCount is an index into that list, so the two are set together. Meanwhile the reveal reports
 * when typing starts and stops, and on_update() looks after the touch icon.
 */
#include "story/dialogue/dialogue_box.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "engine/ui/text_reveal.h"
#include "foundation/event_sound.h"
#include "play/inventory/inventory.h"
#include "story/dialogue/face.h"
#include "story/dialogue/shake_2d.h"
#include "story/dialogue/text_end.h"

namespace game {
namespace {

struct Speaker {
  std::string_view key;
  // A pointer to member, so that the constant table can name a portrait without having a manager
  // yet.
  Ref<Object> Dialogue_Manager::*portrait;
  // If true, the portrait is hidden and shown again even when it is already up.
  bool enters_with_every_line = false;
};

constexpr std::array kSpeakers{
    Speaker{"kim", &Dialogue_Manager::char_sun},
    Speaker{"choi", &Dialogue_Manager::char_kyu},
    Speaker{"kang", &Dialogue_Manager::char_hana},
    Speaker{"jay", &Dialogue_Manager::char_jay},
    Speaker{"ha", &Dialogue_Manager::char_ho},
    Speaker{"mina", &Dialogue_Manager::char_mina, true},
    Speaker{"ha_2", &Dialogue_Manager::char_ha_2, true},
    Speaker{"jay_sihouettet", &Dialogue_Manager::char_jaySilhuoette, true},
    Speaker{"kangSihouette", &Dialogue_Manager::char_hanaSilhuoette},
};

}  // namespace

Ref<Dialogue_Manager> Dialogue_Manager::Instance() {
  // Serves callers that come before on_create() has claimed the place.
  if (!_instance) _instance = stage().find<Dialogue_Manager>();
  if (!_instance) log_info("There's no active ManagerClass object");
  return _instance;
}

void Dialogue_Manager::on_create() {
  // A manager that finds the place taken removes its whole object.
  if (!claim(_instance, this)) object().destroy();
}

void Dialogue_Manager::on_start() {
  dic_AllDialogue = DialogueParser::DialogueJsonLoad();
  // The reveal keeps this callback, so the manager is tested on each call and may be gone by then.
  reveal->on_typing = [self = Ref(this)](bool is_typing) {
    if (self) self->sound_typing(is_typing);
  };
}

void Dialogue_Manager::on_update() {
  if (!isTalk) return;
  if (reveal->is_finished() && !touchIcon->is_active()) {
    ShowTouchIcon();
  } else if (reveal->state() == TextReveal::State::Running) {
    touchIcon->hide();
  }
}

void Dialogue_Manager::Talk_Start(int id) {
  isTalk = true;
  touchIcon->hide();
  dialogue_ui->show();
  dialogue_back->show();
  character->show();

  // A copy, so that clearing it after the last line leaves the table whole for the next time.
  dialogueList = lines_of(dic_AllDialogue, id);
  myCount = 0;
  // The first line alone decides whether the music is lowered; a voice that comes in later does
  // not.
  if (!dialogueList.empty() && !dialogueList.front().voice.empty()) {
    EventSound::instance->BackGround_Change(BGM_Sound_type::Volum_down);
  }
  OnDialogue_Clicked();
}

void Dialogue_Manager::OnDialogue_Clicked() {
  // Has to be tested first. The list is already empty while the last line is being typed, and a
  // tap then should complete that line, not close the box.
  if (reveal->is_revealing()) {
    reveal->finish();
  } else if (dialogueList.empty()) {
    Talk_End();
  } else {
    ContinueDialogue();
  }
}

void Dialogue_Manager::ContinueDialogue() {
  const DialogueLine& line = dialogueList.at(myCount++);
  // The voice comes first: the typing stays silent if there is one.
  EventSound::instance->NPC_Talk_Play(line.voice);
  DrawCharacter(line.character, line.face, line.effect == "shake");
  reveal->reveal(line.talk);
  // Comes last because `line` refers into the list. With two lines, the second call brings myCount
  // to 2 and empties it, and the next tap after the typing ends the talk.
  if (myCount == std::ssize(dialogueList)) dialogueList.clear();
}

void Dialogue_Manager::DrawCharacter(const std::string& name, const std::string& face, bool shake) {
  if (shake) start(background->get<Shake2D>()->Shake());
  // This name also matches no speaker, so the function returns below with no portrait shown. Other
  // unknown names leave the current portrait standing.
  if (name == "none") CharacterAllOff();

  const auto* speaker = std::ranges::find(kSpeakers, name, &Speaker::key);
  if (speaker == kSpeakers.end()) return;
  Object& portrait = *(this->*speaker->portrait);
  // A portrait that stays up from line to line is not switched off and on, unless its speaker asks
  // for it.
  if (speaker->enters_with_every_line || !portrait.is_shown()) {
    CharacterAllOff();
    portrait.show();
  }
  if (const auto features = portrait.find_below<CharFaceCtrl>()) features->SetCharFace(name, face);
}

void Dialogue_Manager::CharacterAllOff() {
  for (const Speaker& speaker : kSpeakers) (this->*speaker.portrait)->hide();
}

void Dialogue_Manager::ShowTouchIcon() {
  // If no place is found the icon stays hidden, and on_update() tries again.
  if (place_after_text(*touchIcon, *myText, kTouchIconGap)) touchIcon->show();
}

void Dialogue_Manager::sound_typing(bool is_typing) {
  if (!is_typing || EventSound::instance->NPC_talk) return typing_sound->stop();
  // Read whenever typing starts, so a changed setting is heard from the next line on.
  typing_sound->set_volume(EventSound::instance->SFX_volume);
  typing_sound->play();
}

void Dialogue_Manager::Talk_End() {
  EventSound& sound = *EventSound::instance;
  // Voices and clicks share a source, so the voice has to stop before the click can be heard.
  sound.NPC_Talk_Stop();
  sound.UI_Sound_Play(UI_Sound_id::ui_button_light);
  sound.BackGround_Change(BGM_Sound_type::Volum_up);
  reveal->reset();
  Inventory_Manager::instance->InventoryShow();

  myText->text.clear();
  dialogue_ui->hide();
  dialogue_back->hide();
  character->hide();
  myCount = 0;
  // Releases the event that waits for the box, so it comes after everything has been put away.
  isTalk = false;
}

void Dialogue_Manager::describe(Fields& fields) {
  REQUIRED(char_sun);
  REQUIRED(char_kyu);
  REQUIRED(char_hana);
  REQUIRED(char_jay);
  REQUIRED(char_ho);
  REQUIRED(char_hanaSilhuoette);
  REQUIRED(char_jaySilhuoette);
  REQUIRED(char_mina);
  REQUIRED(char_ha_2);
  REQUIRED(background);
  REQUIRED(reveal);
  REQUIRED(typing_sound);
  REQUIRED(myText);
  REQUIRED(dialogue_ui);
  REQUIRED(dialogue_back);
  REQUIRED(character);
  REQUIRED(touchIcon);
  FIELD(condition_kangNeckLace);
  FIELD(condition_choiGun);
  READOUT(isTalk);
  READOUT(myCount);
  OPERATION(OnDialogue_Clicked);
}

REGISTER_COMPONENT(Dialogue_Manager);

}  // namespace game
