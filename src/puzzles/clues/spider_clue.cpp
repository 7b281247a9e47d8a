// Groups of spiders, one group on each child, whose counts are the digits of the entrance code.
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"
#include "foundation/children.h"
#include "puzzles/puzzle_manager.h"

namespace game {

// Shows each digit by hiding spiders: on_create collects the groups, and on_start pairs the first
// digit with the first child, and so on.
class Set_Speider : public Component {
 public:
  void describe(Fields& fields) override { READOUT(succesNum); }

  void check(Problems& problems) const override {
    const auto& groups = object().children();
    const auto is_full = [](const auto& group) { return group->children().size() == kGroupSize; };
    // Switch_Position indexes children up to the group size without asking how many there are, so
    // the count must be exact.
    if (groups.size() != kGroups || !std::ranges::all_of(groups, is_full)) {
      problems.add(where(), "the spiders must be four groups of eight");
    }
  }

  std::vector<Ref<Object>> Speider;
  std::string succesNum;

 private:
  static constexpr int kGroups = 4;
  static constexpr int kGroupSize = 8;

  void on_create() override { Speider = children_of(object()); }

  void on_start() override {
    // A code that is already set means the spiders have been dealt with.
    if (!succesNum.empty()) return;
    succesNum = Manager_Puzzle::instance->entrancelockRandomNum;
    for (std::size_t i = 0; i < std::min(succesNum.size(), Speider.size()); ++i) {
      Switch_Position(*Speider[i], succesNum[i] - '0');
    }
  }

  static void Switch_Position(const Object& group, int left_in_view) {
    // Hides from the front: for a 3 the first five go and the last three stay. A 0 hides all
    // eight, an 8 none.
    for (int i = 0; i < kGroupSize - left_in_view; ++i) group.child(i)->hide();
  }
};

REGISTER_COMPONENT(Set_Speider);

}  // namespace game
