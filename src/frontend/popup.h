// The game's one modal dialog: a notice with one button, or a question with two.
//
// isShow holds until the end of the frame in which the dialog closes, so that the tap which closes
// it does not reach the room as well.
#pragma once

#include <functional>

#include "foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PopupWindow : public Component {
 public:
  enum class PopupType { OK = 0, YESNO };
  using OkClickEvent = std::function<void()>;
  using NoClickEvent = std::function<void()>;

  static inline Ref<PopupWindow> instance;

  /// Replaces whatever it shows. Either button closes it and then runs its callback, which may open
  /// it again.
  void Show_PopupWindow(PopupType type, const std::string& contents,
                        OkClickEvent okCallback = nullptr, NoClickEvent noCallback = nullptr);
  /// Says that there is no video to watch.
  void Show_PopupWindw_EventAd();

  void Click_Ok() { answer(m_okclickEvnet); }
  void Click_Cancel() { answer(m_noclickEvnet); }
  /// Runs no callback.
  void Close_PopupWindow();
  /// Hides the dialog, for a menu that resets.
  void Init();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  PopupType myPopupType = PopupType::OK;
  bool isShow = false;

  Ref<Object> popupWindow;  ///< Carries the clip that opens it.
  Ref<Text> text_popup;
  Ref<Button> button_ok;
  Ref<Button> button_cancel;
  Ref<Text> text_button_ok;
  Ref<Text> text_button_cancel;
  Color color_button_yes = kWhite;
  Color color_button_no = kWhite;
  Ref<Object> simbol_yesno;
  Ref<Object> simbol_notice;

 private:
  void on_create() override { claim(instance, this); }

  void open(const std::string& contents);
  void answer(std::function<void()> callback);
  Routine release_after_this_frame();

  OkClickEvent m_okclickEvnet;
  NoClickEvent m_noclickEvnet;
};

/// A notice with the interface text of that key.
void tell_player(std::string_view key);
/// A question with the interface text of that key. "No" only closes it.
void ask_player(std::string_view key, PopupWindow::OkClickEvent on_yes);

}  // namespace game
