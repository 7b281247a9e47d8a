// The menu's page for energy: the count, the collecting of a charge, and the reminder that blinks
// when a price is too high.
#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

class Menu_Energy : public Component {
 public:
  /// Redraws the count, also while the page is closed.
  void SetEnergyUI();
  /// Blinks the reminder to recharge. The page must be open.
  void DontUseEnergy();
  /// Puts the line of help back in the reminder's place.
  void Default_Massage();

  void Click_RecieveAutoEnergy();

  void describe(Fields& fields) override;

  Ref<Text> text_energy;
  Ref<Text> text_message;
  Color color_messageNormal = kWhite;

 private:
  void on_create() override { show_help(); }
  void on_enable() override { SetEnergyUI(); }
  void on_disable() override { Default_Massage(); }

  Routine remind();
  void show_help();
};

}  // namespace game
