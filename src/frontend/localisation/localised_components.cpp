// The components that bring the language into a scene. Only scene files name them.
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/language.h"
#include "frontend/localisation/localisation.h"

namespace game {

/// Fills the Text of its object, once. Without a key it leaves the text to the code.
class UI_Localization_Text : public Component {
 public:
  void describe(Fields& fields) override { REQUIRED(myTextKey); }

  void check(Problems& problems) const override {
    if (!object().get<Text>()) problems.add(where(), "this object needs a Text");
    if (!myTextKey.empty()) check_ui_text(myTextKey, where(), problems);
  }

  std::string myTextKey;

 private:
  void on_start() override {
    if (!myTextKey.empty()) object().get<Text>()->text = ui_text(myTextKey);
  }
};

/// Gives the SpriteRenderer or the Image of its object the picture for the language.
class Localization_Sprite : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(sprite_kor);
    REQUIRED(sprite_eng);
    REQUIRED(sprite_jap);
    REQUIRED(sprite_de);
    REQUIRED(sprite_es);
    REQUIRED(sprite_cht);
    REQUIRED(sprite_chs);
  }

  Sprite sprite_kor, sprite_eng, sprite_jap, sprite_de, sprite_es, sprite_cht, sprite_chs;

 private:
  void on_start() override {
    const auto renderer = object().get<SpriteRenderer>();
    Sprite& shown = renderer ? renderer->sprite : object().get<Image>()->sprite;
    shown = pick_for(text_language(), sprite_kor, sprite_eng, sprite_jap, sprite_cht, sprite_de,
                     sprite_es, sprite_chs);
  }
};

/// Lays out the Canvas of its object for the screen's own width and a height of 1080.
class Screen_Size : public Component {
 public:
  void describe(Fields& fields) override {
    READOUT(screen_w);
    READOUT(screen_h);
  }

  int screen_w = 0;
  int screen_h = 0;
  Ref<Canvas> myscaler;

 private:
  static constexpr int kReferenceHeight = 1080;

  void on_create() override {
    myscaler = object().get<Canvas>();
    screen_w = service<Screen>().size.x;
    screen_h = kReferenceHeight;
    myscaler->reference_resolution = vec2(screen_w, screen_h);
  }
};

REGISTER_COMPONENT(UI_Localization_Text);
REGISTER_COMPONENT(Localization_Sprite);
REGISTER_COMPONENT(Screen_Size);

}  // namespace game
