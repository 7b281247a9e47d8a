// The shipped items that open, or that join with another, worked by taps as their hints describe.
#include "items/item_test.h"

namespace {

// Works the shipped mechanisms through their steps and checks that the prize is the one thing left
// in the bar. A table row names the item to open, the parts to touch in order and the prize. The
// parameterised test hands over the items a row needs and plays its steps on the open model. After
// the use of an item, unless it is the last step, it saves, reloads and reopens, so a
// half-finished mechanism must survive a load.
constexpr int kHand = 0;

// An item of kHand means a bare tap, so 0 cannot stand for a real item here. The part is only a
// suffix that path_of joins to the row's name, as in gear_blank_hole.
struct Step {
  int item;
  std::string_view part;
};

struct Mechanism {
  std::string_view name;
  int item;
  std::vector<Step> steps;
  int gives;
};

const std::vector<Mechanism> kMechanisms{
    {"sewing_tin", 15, {{kHand, "catch"}, {kHand, "button"}}, 13},
    {"gear_blank", 20, {{19, "hole"}}, 18},
    {"jam_jar", 28, {{27, "lid"}, {kHand, "axle"}}, 19},
    {"dead_phone", 30, {{31, "bay"}}, 32},
    {"music_box", 40, {{42, "stage"}, {41, "stage"}, {44, "stage"}, {kHand, "button"}}, 72},
    {"envelope", 51, {{43, "seal"}, {kHand, "flap"}, {kHand, "ivy"}}, 71},
    {"rope", 62, {{61, "end"}}, 63},
    {"magnet", 61, {{62, "ring"}}, 63},
    {"torch", 101, {{102, "cap"}, {kHand, "battery"}}, 103},
    {"toffee_tin", 104, {{105, "lid"}, {kHand, "knob"}}, 106},
    {"key_blank", 109, {{107, "bit"}}, 110},
    {"wingless_wren",
     111,
     {{112, "back"}, {113, "back"}, {kHand, "breast"}, {kHand, "handle"}},
     114},
    {"parcel", 115, {{116, "wire"}, {kHand, "paper"}, {kHand, "reel"}}, 117},
    {"blind_rod", 118, {{119, "socket"}}, 120},
    {"casket",
     121,
     {{122, "pins"}, {123, "pins"}, {124, "pins"}, {kHand, "lid"}, {kHand, "key"}},
     125},
};

class MechanismTest : public ItemTest, public testing::WithParamInterface<Mechanism> {
 protected:
  static std::string path_of(const Step& step) {
    return fmt::format("{}_{}", GetParam().name, step.part);
  }
};

TEST_P(MechanismTest, GivesItsItemOnceThoughTheGameIsLeftAfterEveryUse) {
  const Mechanism& mechanism = GetParam();
  Ids held{mechanism.item};
  for (const Step& step : mechanism.steps) {
    if (step.item != kHand) held.push_back(step.item);
  }
  start_with(held, "ItemShelf");
  open(mechanism.item);

  for (const Step& step : mechanism.steps) {
    const std::string part = path_of(step);
    play(fmt::format("reach {}", part));
    if (step.item == kHand) {
      play(fmt::format("tap {} \n wait 4 \n settle", part));
      continue;
    }
    use(step.item, part);
    // Comparing addresses finds the last step because step is a reference into the vector. A last
    // use has nothing to reopen: 19 in the hole of 20 leaves 18, and 20 is gone.
    if (&step == &mechanism.steps.back()) break;
    save_and_come_back();
    open(mechanism.item);
  }

  save_and_come_back();
  // The match is exact, so the opened item and the items used on it must have left the bar too.
  EXPECT_THAT(bar(), testing::ElementsAre(mechanism.gives));
}

INSTANTIATE_TEST_SUITE_P(Shipped, MechanismTest, testing::ValuesIn(kMechanisms),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
