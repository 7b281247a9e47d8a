// The search hint: marks everything in the open view that answers a touch, all at once. The player
// is free to go on meanwhile.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Hint_SuperEye : public Component {
 public:
  static inline Ref<Hint_SuperEye> instance;

  void On_SuperEye();
  /// Before the view that they mark gives way to another, which they would stand over.
  void put_away_marks();
  /// It has put the tutorial's step aside, and will bring it back.
  bool is_holding_tutorial() const { return tutorial_pause_.is_running(); }

  void describe(Fields& fields) override;

  Ref<Object> pf_particle;  ///< Each mark is a copy of it.
  Ref<ClipPlayer> anim_effect;

 private:
  void on_create() override { claim(instance, this); }

  template <class Shape>
  void mark_all(Object& root);

  Routine tutorial_pause_;
  std::vector<Ref<Object>> marks_;  ///< Null once gone.
};

}  // namespace game
