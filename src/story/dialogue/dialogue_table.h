// The lines of every conversation, remark and cutscene, in the player's language.
#pragma once

#include <map>

#include "foundation/prelude.h"

namespace game {

struct DialogueLine {
  int group_id = 0;
  std::string character;  ///< Chooses the portrait.
  std::string image;
  std::string face;
  std::string talk;
  std::string effect;
  std::string sfx;
  std::string bgm;
  std::string voice;  ///< Empty if the line is only typed.

  void describe(Fields& fields);
};

using DialogueLines = std::vector<DialogueLine>;
/// Each group's lines in the order of the file.
using DialogueTable = std::map<int, DialogueLines>;

/// Followed by a language's suffix.
inline constexpr const char* kDialogueTableStem = "Data/Dialogue_";

/// Empty for a group that the table lacks.
DialogueLines lines_of(const DialogueTable& table, int group);

/// `name` is a path without its extension.
DialogueTable read_dialogue_table(std::string_view name);

struct DialogueParser {
  /// In the text language.
  static DialogueTable DialogueJsonLoad();
};

struct MyNewFunction {
  static DialogueTable DialogueJsonLoad() { return {}; }
};

}  // namespace game
