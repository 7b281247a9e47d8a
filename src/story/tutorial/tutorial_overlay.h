// What a step of the tutorial lays over the screen: the shade, the text and the guides. It locks
// the buttons that could lead the player astray, and the last page gives them all back.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Group;
class Image;
class Text;
}  // namespace engine

namespace game {

class TutorialUI : public Component {
 public:
  static inline Ref<TutorialUI> instance;

  void Show_UI(int num);
  void Hide_UI();
  void Show_LastPage();
  /// Ends the tutorial.
  void Clicl_LastPage();
  /// Lets the shade come up slowly.
  Routine Fade();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Ref<Group> overlay;
  Ref<Image> img_blackMask;
  std::vector<Ref<Object>> obj_pocus;  ///< One for each step.
  Ref<Text> text_contents;
  Ref<Text> text_lastPage;

  Ref<Button> button_pause;
  Ref<Button> button_search;
  Ref<Button> button_itemView_hint;
  Ref<Button> button_itemView_Close;
  Ref<Button> button_itemSlot_1;
  Ref<Button> button_itemSlot_3;
  Ref<Button> button_itemView;

  Ref<Object> pocus_itemView_back;
  Ref<Object> pocus_itemView_slot1;
  Ref<Object> pocus_itemView_slot2;
  Ref<Object> pocus_itemView_hint;
  Ref<Object> lastPage;
  Ref<Object> guide_drag;
  Ref<Object> guide_touch;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;

  void unlock_all_buttons(bool is_unlocked);
  void unlock_item_view(bool is_unlocked);
  void hide_item_view_pointers();
};

}  // namespace game
