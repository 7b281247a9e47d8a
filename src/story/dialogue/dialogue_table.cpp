/*
 * Turns the rows of a dialogue file into groups, from which the dialogue box and the cutscenes
 * copy out the one they need.
 */
#include "story/dialogue/dialogue_table.h"

#include "engine/scene/fields.h"
#include "foundation/data_table.h"
#include "foundation/language.h"
#include "frontend/localisation/localisation.h"

namespace game {

void DialogueLine::describe(Fields& fields) {
  FIELD(group_id);
  FIELD(character);
  FIELD(image);
  FIELD(face);
  FIELD(talk);
  FIELD(effect);
  FIELD(sfx);
  FIELD(bgm);
  FIELD(voice);
}

DialogueLines lines_of(const DialogueTable& table, int group) {
  const auto found = table.find(group);
  // Returned by value, so callers may change or clear their lines freely.
  return found == table.end() ? DialogueLines() : found->second;
}

DialogueTable read_dialogue_table(std::string_view name) {
  DialogueTable table;
  for (DialogueLine& line : read_table<DialogueLine>(name)) {
    // The first row of a group creates it. Rows of one group need not be adjacent, and they keep
    // their order.
    table[line.group_id].push_back(std::move(line));
  }
  return table;
}

DialogueTable DialogueParser::DialogueJsonLoad() {
  return read_dialogue_table(with_suffix(kDialogueTableStem, text_language()));
}

}  // namespace game
