// Asks the player to rate the game. Once the link has been followed it never asks again.
#pragma once

#include "foundation/prelude.h"

namespace game {

class ReviewCtrl : public Component {
 public:
  static inline Ref<ReviewCtrl> instance;

  void Show_ReviewPopup();
  void Click_Review();
  void Click_Close();

  void describe(Fields& fields) override;

  Ref<Object> panel;
  bool isShow = false;

 private:
  void on_create() override { claim(instance, this); }
};

}  // namespace game
