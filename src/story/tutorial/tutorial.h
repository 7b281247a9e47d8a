// The tutorial's state: which step is up, and the spotlight that belongs to it.
//
// Events, the inventory, the item view and the hints raise the steps as the player does what each
// asks for (docs/opening.md). A step stays until another replaces it or a batch of events hides it.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Highlight;
}

namespace game {

/// The steps that the code raises or asks about. Events raise the others by number.
namespace tutorial_step {
inline constexpr int kOffer = -1;
inline constexpr int kFirst = 0;
inline constexpr int kSearch = 1;
inline constexpr int kTapWhatWasFound = 2;
inline constexpr int kUseWindingKey = 5;
inline constexpr int kTurnNote = 7;
inline constexpr int kCloseNote = 8;
inline constexpr int kFollowNote = 9;
inline constexpr int kSelectCrank = 11;
inline constexpr int kUseCrank = 12;
inline constexpr int kTapSeal = 15;
inline constexpr int kBuyHint = 16;
inline constexpr int kCloseBox = 17;
inline constexpr int kFindRing = 18;
inline constexpr int kReopenBox = 19;
inline constexpr int kUseRing = 20;
inline constexpr int kTakeKey = 21;
inline constexpr int kCount = 22;
}  // namespace tutorial_step

/// The items that the tutorial is about.
namespace tutorial_item {
inline constexpr int kCrank = 4;
inline constexpr int kNote = 5;
inline constexpr int kWindingKey = 6;
inline constexpr int kBox = 10;
inline constexpr int kRing = 36;
}  // namespace tutorial_item

class TutorialCtrl : public Component {
 public:
  static inline Ref<TutorialCtrl> instance;

  /// kOffer asks whether to play the tutorial, unless it is done.
  void Show_Tutorial(int phaseNum);
  void Show_Tutorial_Last();
  void Hide_Tutorial();
  /// For a page that opens over the room: the step comes back once the room waits for a tap again.
  void step_aside();

  void StartTutorial();
  void CancelTutorial();

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  std::vector<Ref<Object>> pocus;  ///< One for each step; it may hold spotlights.
  Ref<Highlight> effect_memo;
  Ref<Highlight> effect_lock;
  Ref<Highlight> effect_ring;
  Ref<Highlight> effect_key;

  int tutorialOder = 0;  ///< The step last shown.
  bool isPlay = false;   ///< A spotlight closes in, and the room takes no taps.
  bool isStay = false;   ///< The step stays up when a batch of events starts.
  bool isShow = false;

 private:
  void on_create() override { claim(instance, this); }
  void on_late_update() override;

  Routine CameraFade(float time);
  void hide_spotlights();

  bool is_on_last_page_ = false;
};

}  // namespace game
