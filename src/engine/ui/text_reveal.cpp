/*
 * reveal gives the Text its whole line with no characters visible, on_update raises the count as
 * time runs out, and enter makes every change of state. Entering Idle or Finished shows all
 * characters, so finishing, resetting and reaching the end share one path.
 */
#include "engine/ui/text_reveal.h"

#include <utility>

#include "engine/graphics/text/markup.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// From here on, one character says about as much as two letters.
constexpr char32_t kFirstDenseCharacter = U'\u2E80';

bool ends_a_sentence(char32_t character, char32_t next) {
  const auto is_among = [](char32_t one, std::u32string_view set) {
    return set.find(one) != set.npos;
  };
  // A full-width mark ends a sentence unless a closing one follows. The others need a space or
  // line break after them, so 3.5 brings no pause.
  return is_among(character, U"。！？") ? !is_among(next, U"！？」』”）")
                                        : is_among(character, U".!?…") && is_among(next, U" \n");
}

}  // namespace

REGISTER_COMPONENT(TextReveal);

void TextReveal::reveal(std::string line) {
  // Passing through Idle reports the end of typing for a line still under way, before the new one
  // reports its start.
  enter(State::Idle);
  characters_ = parse_markup(line).characters;
  target().text = std::move(line);
  target().visible_characters = 0;
  time_to_next_ = 0;
  enter(State::Running);
}

void TextReveal::finish() {
  if (is_revealing()) enter(State::Finished);
}

void TextReveal::reset() { enter(State::Idle); }

void TextReveal::describe(Fields& fields) {
  FIELD(text);
  FIELD(letters_per_second);
  FIELD(pause_time);
  fields.add("state", state_, Field::Use::Readout);
}

void TextReveal::on_update() {
  if (!is_revealing()) return;
  int& shown = target().visible_characters;
  time_to_next_ -= kFrameTime;
  while (is_revealing() && time_to_next_ <= 0) {
    // The last character comes with Finished, so there is always one at `shown` for the lookahead
    // below. An empty line ends here too.
    if (shown + 1 >= std::ssize(characters_)) return enter(State::Finished);
    const char32_t character = characters_[shown++];
    const bool takes_a_breath = pause_time > 0 && ends_a_sentence(character, characters_[shown]);
    const float letters = character >= kFirstDenseCharacter ? 2 : 1;
    // Adding keeps the overrun: at 40 letters a second each takes 0.025 s, and a longer step can
    // show several.
    time_to_next_ += takes_a_breath ? pause_time : letters / letters_per_second;
    enter(takes_a_breath ? State::Paused : State::Running);
  }
}

void TextReveal::enter(State state) {
  const bool was_typing = std::exchange(state_, state) == State::Running;
  if (!is_revealing()) target().visible_characters = Text::kAllCharacters;
  if (on_typing && was_typing != (state == State::Running)) on_typing(!was_typing);
}

Text& TextReveal::target() const { return text ? *text : *object().get<Text>(); }

}  // namespace engine
