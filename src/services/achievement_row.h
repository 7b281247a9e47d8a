// One row of the achievements page, in one of its three looks.
#pragma once

#include "engine/graphics/sprite.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

struct AchivementData;

class AchivementItem : public Component {
 public:
  void show_unreached(const AchivementData& achievement);
  void show_ready() { show(true, false); }
  void show_complete() { show(true, true); }

  void Click_Reward();

  void describe(Fields& fields) override;

  int achivement_id = 0;
  int myEnergy = 0;
  std::string myTitle;
  bool isGetEnergyReady = false;
  bool isComplete = false;

 private:
  void on_enable() override { beckon(); }

  void show(bool is_reached, bool is_claimed);
  /// The button of a reward that waits moves for as long as it is in view.
  void beckon() const;

  Ref<Text> text_title;
  Ref<Text> text_contents;
  Ref<Text> text_energy;
  Ref<Text> text_button;
  Ref<Image> image_back;
  Sprite sprite_back_normal;
  Sprite sprite_back_disable;
  Ref<Button> button_getEnergy;
  Ref<Image> symbol_energy;
  Ref<Object> symbol_trophy;
  Ref<ParticleSystem> particle_getEffect;
  Color color_active = kWhite;
  Color color_inactive = kWhite;
};

}  // namespace game
