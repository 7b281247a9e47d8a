// The surface by which a wide view is dragged. It takes touches only while the plain room is seen,
// and it keeps the release that ends a drag from counting as a tap.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace game {

class SearchCtrl;

class ScrollCtrl : public Component {
 public:
  static inline Ref<ScrollCtrl> instance;

  /// Call it whenever the HUD's mode changes, or the game is paused or resumed.
  void Set_ScrollViewActive();
  void Set_ScrollViewActive(bool active);

  /// Centres the house on a view that has just come up, and lets it be dragged as far as that
  /// view's picture reaches.
  void fit_to(const Object& view);

  void begin_drag();

  void describe(Fields& fields) override;

  Ref<SearchCtrl> searchCtrl;
  Ref<Image> img;
  Ref<ScrollView> scrollRect;

 private:
  void on_create() override { claim(instance, this); }
};

}  // namespace game
