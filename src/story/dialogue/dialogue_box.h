// The dialogue box: a portrait, and a line that is typed out while its voice plays.
//
// A tap completes the line, or goes on to the next; after the last one it closes the box. isTalk
// holds from the opening to the closing, and the event that opened the box waits for it.
#pragma once

#include "story/dialogue/dialogue_table.h"

namespace engine {
class AudioSource;
class Text;
class TextReveal;
}  // namespace engine

namespace game {

class Dialogue_Manager : public Component {
 public:
  /// The touch icon stands where a letter would, this far after the end of the line.
  static constexpr char kTouchIconGap[] = "   ";

  /// Null, and logged, if the scene has none.
  static Ref<Dialogue_Manager> Instance();

  /// A group that the table lacks closes the box again at once.
  void Talk_Start(int id);
  void OnDialogue_Clicked();
  void Talk_End();

  void describe(Fields& fields) override;

  Ref<Object> char_sun;
  Ref<Object> char_kyu;
  Ref<Object> char_hana;
  Ref<Object> char_jay;
  Ref<Object> char_ho;
  Ref<Object> char_hanaSilhuoette;
  Ref<Object> char_jaySilhuoette;
  Ref<Object> char_mina;
  Ref<Object> char_ha_2;

  Ref<Object> background;  ///< Carries the Shake2D.
  Ref<TextReveal> reveal;
  Ref<AudioSource> typing_sound;
  Ref<Text> myText;
  Ref<Object> dialogue_ui;
  Ref<Object> dialogue_back;
  Ref<Object> character;  ///< The parent of the portraits.
  Ref<Object> touchIcon;  ///< A child of the text.

  // Events switch these as the story goes on. An episode without them leaves them unset.
  Ref<Object> condition_kangNeckLace;
  Ref<Object> condition_choiGun;

  bool isTalk = false;
  int myCount = 0;  ///< The index of the next line.
  DialogueTable dic_AllDialogue;
  DialogueLines dialogueList;  ///< Emptied as its last line is shown.

 private:
  void on_create() override;
  void on_start() override;
  void on_update() override;

  void ContinueDialogue();
  void DrawCharacter(const std::string& name, const std::string& face, bool shake);
  void CharacterAllOff();
  void ShowTouchIcon();
  void sound_typing(bool is_typing);

  static inline Ref<Dialogue_Manager> _instance;
};

}  // namespace game
