/*
 * Tests when colliders report that they begin and stop touching. A listener on a narrow, tall box
 * writes each event down as plus or minus the other object's name. The tests move that box along a
 * row of others, step the physics and take the list. Hiding an object ends its contacts at once,
 * without a step.
 */
#include "engine/physics/contacts.h"
#include "engine/scene/fields.h"
#include "support/stage_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Feeler : Component, ContactListener {
  std::vector<std::string> events;
  bool is_shy = false;

  void on_contact_begin(Collider2D& other) override {
    // The event is written before the object may hide itself, because hiding reports the end from
    // inside this call and "-b" has to come after "+b".
    events.push_back("+" + other.object().name);
    if (is_shy) object().hide();
  }
  void on_contact_end(Collider2D& other) override { events.push_back("-" + other.object().name); }
};
// Lets the scene text below name this component.
REGISTER_COMPONENT(Feeler);

class ContactTest : public StageTest {
 protected:
  ContactTest() {
    load(R"(
- name: body
  BoxCollider: {size: 10}
  children:
    - {name: feeler, Feeler: {}, BoxCollider: {size: [4, 100]}}
- {name: a, position: [100, 0], BoxCollider: {size: 2}}
- {name: b, position: [200, 0], BoxCollider: {size: [50, 2]}}
- {name: c, position: [200, 30], BoxCollider: {size: 2}}
- {name: wall, position: [500, 0], BoxCollider: {size: 200}})");
  }

  // Empties the list as it reads it, so each check sees only what happened since the last one.
  std::vector<std::string> take() { return std::exchange(at<Feeler>("~feeler").events, {}); }
  std::vector<std::string> move_to(float x) {
    at("~feeler").position.x = x;
    step();
    return take();
  }
};

TEST_F(ContactTest, EachContactBeginsAndEndsOnce) {
  EXPECT_THAT(move_to(0), IsEmpty()) << "its own body does not count";
  // The feeler is 4 wide and 100 tall, b is 50 wide and 2 tall. At 210 they cross like a plus
  // sign: b spans 175 to 225 and sticks out on both sides. Without trigger set, passing a at 100
  // goes unreported.
  EXPECT_THAT(move_to(210), ElementsAre("+b")) << "crossing, with no corner inside";
  EXPECT_THAT(move_to(211), IsEmpty());
  EXPECT_THAT(move_to(100), ElementsAre("-b", "+a")) << "around it";
  EXPECT_THAT(move_to(500), ElementsAre("-a", "+wall")) << "inside it";
}

TEST_F(ContactTest, AFastTriggerMeetsWhatItPassesButNotWhileItIsOff) {
  auto& trigger = at<Collider2D>("~feeler");
  trigger.trigger = true;
  // What was passed comes first, as pairs of begin and end, and what is still touched comes last.
  // That is why b follows c although its edge at 175 is met before c at 199.
  EXPECT_THAT(move_to(210), ElementsAre("+a", "-a", "+c", "-c", "+b"));
  EXPECT_THAT(move_to(300), ElementsAre("-b"));

  trigger.set_enabled(false);
  // The jump from 300 back to 0 is made while switched off. The next sweep must start from 0, or
  // it would report b and a on the way.
  move_to(0);
  trigger.set_enabled(true);
  EXPECT_THAT(move_to(1), IsEmpty());
}

TEST_F(ContactTest, AContactEndsWhenEitherSideGoes) {
  move_to(200);
  at("b").hide();
  EXPECT_THAT(take(), ElementsAre("-b"));
  at("b").show();
  at("c").destroy();
  step();
  // Showing and destroying take effect in the step, and the new contact is listed before the ended
  // one.
  EXPECT_THAT(take(), ElementsAre("+b", "-c"));
  at("body").hide();
  EXPECT_THAT(take(), ElementsAre("-b"));
}

TEST_F(ContactTest, AListenerMaySwitchItselfOff) {
  at<Feeler>("~feeler").is_shy = true;
  // At 200 the feeler touches both b and c. Hiding itself on "+b" must also stop the report of c
  // that was still to come.
  EXPECT_THAT(move_to(200), ElementsAre("+b", "-b"));
}

}  // namespace
