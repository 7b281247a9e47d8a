/*
 * Carries out the steps that the cutscene scripts string together. tell() and before_lines() both
 * look up their group in the table that Dialogue_Manager holds, so the dialogue has to be loaded
 * before a script reaches them; check_group() reads a table of its own and needs no manager. The
 * covering steps share the alpha of fadeImage, which also tells them whether there is anything
 * left to fade.
 */
#include "story/cutscenes/cutscene.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/language.h"
#include "foundation/motion.h"
#include "story/dialogue/dialogue_box.h"
#include "story/screen/fade.h"

namespace game {

Routine Cutscene::tell(int group, float gap, Interludes interludes) {
  const DialogueLines dialogueList = lines_of(Dialogue_Manager::Instance()->dic_AllDialogue, group);
  int told = 0;
  for (const DialogueLine& line : dialogueList) {
    myText->text = line.talk;
    EventSound::instance->NPC_Talk_Play(line.voice);
    // The voice is started first because the wait is measured from its clip: 2.3 seconds of speech
    // and a gap of 0.7 hold the line for 3.
    co_await seconds(EventSound::instance->audio_soure->clip_length() + gap);
    // The count goes up before the lookup, so key 1 runs between the first line and the second,
    // and key 0 is never reached. A key that is absent yields an empty Routine. In a group of
    // three lines, key 3 runs after the last.
    const Routine interlude = interludes[++told];
    co_await interlude;
  }
}

Cutscene::Interludes Cutscene::before_lines(int group, Interludes interludes) {
  const auto count = std::ssize(lines_of(Dialogue_Manager::Instance()->dic_AllDialogue, group));
  // With six lines, keys 0 to 5 stay and 6 goes, as tell() would run that one after the last line.
  // A group that is lacking counts as zero lines and loses them all.
  std::erase_if(interludes, [count](const auto& interlude) { return interlude.first >= count; });
  return interludes;
}

Routine Cutscene::uncover(float time) { return fade_cover(0, time); }

Routine Cutscene::cover(float time) { return fade_cover(1, time); }

Routine Cutscene::fade_cover(float goal, float time) {
  // The fade starts from the opposite end, whatever the alpha is now. Without the test, uncovering
  // a clear picture would first turn it opaque.
  if (fadeImage->color.a != goal) co_await fade_alpha(fadeImage, 1 - goal, goal, time);
}

Routine Cutscene::jolt(float time) {
  constexpr float kReach = 10;
  return shake(&object(), time, vec2(kReach, 0));
}

void Cutscene::cut(const Ref<Object>& from, const Ref<Object>& to) {
  // Hiding comes first, so an object passed as both ends up shown.
  if (from) from->hide();
  if (to) to->show();
}

// Both are taken by value: the routine may run long after the call, when references to temporary
// arguments would dangle.
Routine Cutscene::cut_later(Ref<Object> from, Ref<Object> to) {
  cut(from, to);
  co_return;
}

Routine Cutscene::fade_screen_out() {
  FadeCtrl::instance->FadeOut();
  // Ends with the screen still dark; the caller has to start the fade-in.
  co_await FadeCtrl::instance->wait_until_idle();
}

void Cutscene::change_music(BGM_Sound_id track) {
  EventSound::instance->BackGround_Change(BGM_Sound_type::Change, track);
}

void Cutscene::play_stinger() {
  EventSound::instance->Effect_Sound_Play(Effect_Sound_id::effect_deepSlince, false);
}

void Cutscene::check_group(int group, int fewest_lines, Problems& problems) const {
  const auto table = read_dialogue_table(with_suffix(kDialogueTableStem, GameLanguage::English));
  // The English table is the one that is counted, whatever language is being played.
  if (std::ssize(lines_of(table, group)) >= fewest_lines) return;
  problems.add(where(), fmt::format("dialogue {} needs {} lines or more", group, fewest_lines));
}

void Cutscene::describe(Fields& fields) {
  FIELD(myText);
  FIELD(fadeImage);
}

}  // namespace game
