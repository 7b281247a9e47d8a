// A row of pictures, one on each child, that spells the code of the kitchen or of the colour box.
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "puzzles/clues/digit_pictures.h"
#include "puzzles/puzzle_manager.h"

namespace game {

class Set_PasswardImage : public Component {
 public:
  enum class TYPE { kichen = 0, Color };

  void describe(Fields& fields) override {
    FIELD(_type);
    REQUIRED(images);
    READOUT(passward);
  }

  void check(Problems& problems) const override {
    const bool is_colour = _type == TYPE::Color;
    check_code_pictures(*this, object().of_each_child<SpriteRenderer>(), is_colour ? 8 : 4, images,
                        is_colour ? 3 : 10, problems);
  }

  TYPE _type = TYPE::kichen;
  std::vector<Sprite> images;  ///< By the digit that each stands for.
  DigitPlaces child_Image;
  std::string passward;

 private:
  void on_create() override { child_Image = object().of_each_child<SpriteRenderer>(); }

  void on_start() override {
    const Manager_Puzzle& codes = *Manager_Puzzle::instance;
    passward = _type == TYPE::Color ? codes.ColorpuzzleRandomNum : codes.kichenlockRandomNum;
    show_code(passward, child_Image, images);
    for (const Ref<SpriteRenderer>& place : child_Image) log_info("{}", place->sprite.name());
  }
};

REGISTER_COMPONENT(Set_PasswardImage);

}  // namespace game
