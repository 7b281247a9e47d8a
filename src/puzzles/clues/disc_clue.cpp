// The digits on a disc, one on each child, which show only when it is seen from the right angle.
#include "engine/graphics/text/text_3d.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "puzzles/puzzle_manager.h"
#include "services/achievements.h"

namespace game {

class Set_CDnumber : public Component {
 public:
  void describe(Fields& fields) override {
    REQUIRED(item_cam);
    REQUIRED(view_x);
    REQUIRED(view_y);
    REQUIRED(Max_dis);
    READOUT(_color);
    READOUT(_num);
    READOUT(succesnum);
    READOUT(is_readable);
  }

  void check(Problems& problems) const override {
    const auto digits = object().of_each_child<Text3D>();
    if (digits.size() != 4 || std::ranges::count(digits, Ref<Text3D>()) > 0) {
      problems.add(where(), "the disc needs four children, each with a Text3D");
    }
  }

  Ref<Object> item_cam;
  int view_x = 0;     ///< The camera's pitch at which the digits show best...
  int view_y = 0;     ///< ...and its yaw.
  float Max_dis = 0;  ///< So many degrees away, an axis counts as fully off.

  std::vector<Ref<Text3D>> color;  ///< The digits, for their materials.
  Color _color{0};
  vec2 _angle{0};  ///< How far each axis is off, from 0 to 1.
  float _num = 0;  ///< The two together.
  std::string succesnum;
  bool is_readable = false;

 private:
  static constexpr int kDiscRead = 30;  // The achievement.
  static constexpr float kReadableWithin = 0.02F;

  void on_start() override {
    succesnum = Manager_Puzzle::instance->GreenminisafeRandomNum;
    color = object().of_each_child<Text3D>();
    for (std::size_t i = 0; i < std::min(color.size(), succesnum.size()); ++i) {
      color[i]->text = succesnum[i];
    }
  }

  void on_update() override {
    if (item_cam->is_active()) Calculation_rot(to_euler(item_cam->world_rotation()));
  }

  void Calculation_rot(vec3 camera) {
    _angle = {Calculation_number(view_x - camera.x), Calculation_number(view_y - camera.y)};
    _num = _angle.x < 1 && _angle.y < 1 ? _angle.x * _angle.y : 1;
    _color = {1, 1, 1, 0.05F - 0.5F * _num};
    for (const Ref<Text3D>& digit : color) digit->material.set_color("_Color", _color);
    is_readable = _num < kReadableWithin;
    if (is_readable) AchivementCtrl::instance->Check_Achivement(kDiscRead);
  }

  float Calculation_number(float degrees_off) const {
    return std::abs(degrees_off) < Max_dis ? std::abs(degrees_off) / Max_dis : 1;
  }
};

REGISTER_COMPONENT(Set_CDnumber);

}  // namespace game
