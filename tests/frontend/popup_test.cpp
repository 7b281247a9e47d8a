/*
 * Checks the dialog and the passing notices: which callback a button runs, how long the room stays
 * blocked, and in what order notices appear. The fixture launches straight into the house, and the
 * tests call the two singletons directly, using scripts to let time pass and to tap.
 */
#include "front_end_test.h"
#include "frontend/notices.h"

namespace game {
namespace {

using PopupType = PopupWindow::PopupType;

class PopupTest : public FrontEndTest {
 protected:
  PopupTest() { launch("House"); }

  static PopupWindow& popup() { return *PopupWindow::instance; }
};

TEST_F(PopupTest, EachButtonRunsTheLatestCallbackOfItsOwn) {
  std::string ran;
  // Makes a callback that adds its letter to `ran`, which thus records which callbacks ran and in
  // what order.
  const auto note = [&](char letter) { return [&ran, letter] { ran += letter; }; };
  popup().Show_PopupWindow(PopupType::YESNO, "Replaced?", note('a'), note('b'));
  popup().Show_PopupWindow(PopupType::YESNO, "Sure?", note('y'), note('n'));
  play("settle \n tap popup_cancel");
  popup().Show_PopupWindow(PopupType::YESNO, "Sure?", note('y'), note('n'));
  play("settle \n tap popup_ok");
  // This dialog and the next are given no callback. A leftover 'y' from the one before would show
  // up as "nyy".
  popup().Show_PopupWindow(PopupType::OK, "Done.");
  play("settle \n expect popup_cancel:shown false \n tap popup_ok");
  popup().Show_PopupWindw_EventAd();
  play("settle \n tap popup_ok \n expect PopupWindow.isShow false");
  EXPECT_EQ(ran, "ny");
}

TEST_F(PopupTest, TheRoomIsBlockedForAsLongAsTheDialogIsThere) {
  tell_player("popup_saveDone");
  // Closing takes time, so the dialog still counts as shown right after it. The one asked for
  // meanwhile must not be taken away when the first close ends.
  popup().Close_PopupWindow();
  EXPECT_TRUE(popup().isShow);
  tell_player("popup_saveDone");
  play("settle \n expect PopupWindow.isShow true \n expect /RoomCover/blocker:shown true");

  // A menu that resets takes the dialog with it.
  popup().Init();
  play("settle \n expect PopupWindow.isShow false \n expect obj_mat:touchable true");
}

TEST_F(PopupTest, NoticesTakeTurnsInTheOrderOfAsking) {
  wait(4);  // Signing in has a notice of its own.
  NoticeCtrl& notices = *NoticeCtrl::instance;
  notices.Show_Notice("", "a");
  notices.Show_Notice("", "b");
  std::string shown = "a";
  for (int frames = 0; frames < 600; ++frames) {
    step();
    // At the very moment when the first has gone and the second may not have come yet.
    if (shown == "a" && (!notices.isPlay || notices.text_summary->text == "b")) {
      EXPECT_GT(frames, 120);
      notices.Show_Notice("", "c");
    }
    // Adds a text only when it differs from the last, so a notice standing for many frames counts
    // once. An empty text adds nothing.
    if (!shown.ends_with(notices.text_summary->text)) shown += notices.text_summary->text;
  }
  EXPECT_EQ(shown, "abc");
  EXPECT_FALSE(at("/Notices/toast").is_shown());
}

}  // namespace
}  // namespace game
