/*
 * Tests the clip player on a small stage: how values move between keys, when calls are made, and
 * what play, restart, rewind and jump_to_end do to a clip under way. Each test loads a box from
 * YAML, moves time on with step and then reads the box or its Puppet. A second is 60 steps, so the
 * expected values can be worked out by counting steps.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/scene/fields.h"
#include "support/stage_test.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A target for tracks and calls. It has fields of several kinds to drive, and notes records the
// calls in the order in which they arrive.
struct Puppet : Component {
  Color color = kWhite;
  std::string word;
  std::vector<std::string> words;
  std::vector<int> notes;

  void note(int number) { notes.push_back(number); }
  void vanish() { object().hide(); }

  Routine perform(Ref<ClipPlayer> player) {
    co_await player->play_through();
    // The 0 marks the moment at which the wait ended, among the numbers noted by the clip's own
    // calls.
    note(0);
  }

  void describe(Fields& fields) override {
    FIELD(color);
    FIELD(word);
    FIELD(words);
    OPERATION(note);
    OPERATION(vanish);
  }
};
REGISTER_COMPONENT(Puppet);

class ClipTest : public StageTest {
 protected:
  /// A box with a lid, and these fields for its player.
  void load_box(const std::string& player) {
    // ClipPlayer stands on the fifth line of this text, and the test of mistakes expects that
    // number in its messages.
    load(
        "- name: box\n  position: [0, 0, 7]\n  Puppet: {}\n  children: [name: lid]\n"
        "  ClipPlayer: {" +
        player + "}");
  }
  // On both slides a step moves the box by one unit: right runs from x = 10 to 70 in 60 steps, and
  // up from y = 0 to 60, over and over.
  void load_slides() {
    load_box(R"(default: right, clips: {
      right: {ease: linear, tracks: {".:position.x": {0: 10, 1: 70}}, calls: {1: Puppet.note(1)}},
      up: {ease: linear, loop: true, tracks: {".:position.y": {0: 0, 1: 60}}}})");
  }

  ClipPlayer& player() { return at<ClipPlayer>("box"); }
  Puppet& puppet() { return at<Puppet>("box"); }
  vec3 place() { return at("box").position; }
};

TEST_F(ClipTest, NumbersGlideAndEverythingElseChangesAtItsKey) {
  load_box(R"(clips: {all: {ease: linear, tracks: {
    ".:position": {0: [0, 0], 1: [60, -120]},
    ".:Puppet.color.a": {0.25: 0, 0.75: 1},
    ".:Puppet.word": {0: early, 0.5: late},
    "lid:scale": {0: 1, 1: 3},
    "lid:active": {0: true, 0.5: false}}}})");
  player().play();
  EXPECT_EQ(puppet().color, Color(1, 1, 1, 0)) << "the first frame shows at once";

  // After 29 steps the time is 0.483, just short of the keys at 0.5; the next step lands on them.
  // The alpha is then halfway between its keys at 0.25 and 0.75, and the scale halfway from 1 to
  // 3.
  step(29);
  EXPECT_EQ(puppet().word, "early");
  EXPECT_TRUE(at("box/lid").is_active());
  step();
  EXPECT_EQ(puppet().word, "late");
  EXPECT_FALSE(at("box/lid").is_active());
  EXPECT_NEAR(puppet().color.a, 0.5, 1e-4);
  EXPECT_NEAR(at("box/lid").scale.z, 2, 1e-4);

  step(29);
  EXPECT_TRUE(player().is_playing());
  step();
  EXPECT_FALSE(player().is_playing());
  EXPECT_EQ(place(), vec3(60, -120, 7)) << "exactly the last key, and z left alone";
}

TEST_F(ClipTest, EachEaseHasItsOwnCourse) {
  // The values fit these curves at t = 0.25: smooth is 3t^2 - 2t^3 = 0.15625, in is t^2 = 0.0625,
  // and out is 1 - (1 - t)^2 = 0.4375.
  const std::map<std::string, float> after_a_quarter{
      {"linear", 25}, {"smooth", 15.625}, {"in", 6.25}, {"out", 43.75}, {"back", 81.7}};
  for (const auto& [ease, x] : after_a_quarter) {
    load_box("clips: {a: {ease: " + ease + R"(, tracks: {".:position.x": {0: 0, 1: 100}}}})");
    player().play();
    step(15);
    EXPECT_NEAR(place().x, x, 0.1) << ease;
  }
}

TEST_F(ClipTest, RotationKeysAreAnglesThatMayPassAnyLimit) {
  load_box(R"(clips: {turn: {ease: linear, tracks: {
    ".:rotation": {0: 0, 1: 540},
    "lid:rotation.x": {0: 0, 1: 240}, "lid:rotation.y": {0: 0, 1: 60}}}})");
  player().play();
  step(30);
  // Half of 540 degrees. A turn by the shortest way would treat the last key as 180 and be at 90
  // here.
  EXPECT_NEAR(at("box").euler().z, 270, 0.01);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(at("box/lid").rotation, from_euler({120, 30, 0}))), 1, 1e-5);
}

TEST_F(ClipTest, PlayingAgainRunsOnAndRestartRewinds) {
  load_slides();
  player().play();
  step(20);
  player().play("right");
  step(10);
  // 30 steps from 10 make 40; had the second play begun anew, x would be 20.
  EXPECT_NEAR(place().x, 40, 1e-3);

  player().restart();
  EXPECT_EQ(place().x, 10);
  step(10);
  player().play("up");
  player().set_speed("up", 2);
  step(40);
  EXPECT_NEAR(place().x, 20, 1e-3) << "the replaced clip stays where it was";
  // 40 steps at double speed cover 80 units, and 80 less one round of 60 is 20.
  EXPECT_NEAR(place().y, 20, 1e-3) << "once round and a third";

  player().play();
  EXPECT_EQ(place().x, 10);
  step(10);
  player().rewind();
  step();
  EXPECT_EQ(place().x, 10);
  EXPECT_FALSE(player().is_playing());
}

// While the object is hidden, play has no effect but jump_to_end still sets the pose. The next
// play holds that pose for one step and ends without making the call at key 1; the one after it
// starts from the first key.
TEST_F(ClipTest, AClipSetToItsEndWhileOffHoldsThatPoseWhenItIsNextPlayed) {
  load_slides();
  at("box").hide();
  player().play();
  EXPECT_FALSE(player().is_playing());
  player().jump_to_end();
  EXPECT_EQ(place().x, 70);

  at("box").show();
  player().play();
  EXPECT_EQ(place().x, 70);
  step();
  EXPECT_FALSE(player().is_playing());
  EXPECT_THAT(puppet().notes, IsEmpty());

  player().play();
  EXPECT_EQ(place().x, 10);
}

TEST_F(ClipTest, AutoplayBeginsAnewWheneverTheObjectIsShown) {
  load_box(R"(autoplay: true, clips: {a: {tracks: {".:position.x": {0: 10, 1: 70}}}})");
  step(20);
  at("box").hide();
  EXPECT_FALSE(player().is_playing());
  at("box").show();
  EXPECT_TRUE(player().is_playing());
  EXPECT_EQ(place().x, 10);
}

TEST_F(ClipTest, CallsAreMadeOnceEachRoundAndInOrder) {
  load_box(R"(clips: {a: {loop: true,
    calls: {0: Puppet.note(1), 0.201: Puppet.note(2), 0.202: Puppet.note(3), 0.5: Puppet.note(4)}}})");
  // With no length given, a round ends at its last key, after 30 steps. Step 59 is 0.483 into the
  // second round, so the call at 0.5 has been made only once. The keys 0.201 and 0.202 fall within
  // one step and must still keep their order.
  player().play();
  step(59);
  EXPECT_THAT(puppet().notes, ElementsAre(1, 2, 3, 4, 1, 2, 3));
}

TEST_F(ClipTest, ACallMayStopOrRestartItsOwnClip) {
  // Both keys fall in the seventh step, so the first call hides the object before the second one
  // is due, and the second must be dropped.
  load_box(R"(clips: {a: {calls: {0.101: Puppet.vanish, 0.102: Puppet.note(1)}}})");
  player().play();
  step(10);
  EXPECT_THAT(puppet().notes, IsEmpty());

  load_box(R"(clips: {a: {calls: {0.1: [Puppet.note(1), ClipPlayer.restart]}}})");
  player().play();
  // A round lasts 0.1 seconds, or 6 steps, so two calls fit into 13 steps and a third does not.
  step(13);
  EXPECT_THAT(puppet().notes, ElementsAre(1, 1));
  EXPECT_TRUE(player().is_playing());
}

TEST_F(ClipTest, ARoutineWaitsForTheClipsEnd) {
  load_slides();
  puppet().start(puppet().perform(&player()));
  // The clip's last call comes in step 60, and the waiting routine goes on one step later.
  step(60);
  EXPECT_THAT(puppet().notes, ElementsAre(1));
  step();
  EXPECT_THAT(puppet().notes, ElementsAre(1, 0));
}

TEST_F(ClipTest, ADestroyedTargetOrAnUnknownClipDoesNoHarm) {
  load_box(
      R"(clips: {a: {tracks: {"lid:position.x": {0: 0, 1: 9}, ".:position.x": {0: 0, 1: 9}}}})");
  player().play();
  at("box/lid").destroy();
  // The unknown name is logged and leaves clip a running, so the box still reaches 9 although the
  // lid's track has lost its target.
  player().play("b");
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("no clip 'b'")));
  step(60);
  EXPECT_EQ(place().x, 9);
}

TEST_F(ClipTest, AMistakeIsReportedWithItsFileAndLine) {
  const std::map<std::string, std::string> mistakes{
      {R"(tracks: {"hinge:scale": {0: 1}})", "hinge"},
      {R"(tracks: {".:colour": {0: 1}})", "'colour' is not position"},
      {R"(tracks: {".:size": {0: 1}})", "has no size"},
      {R"(tracks: {".:position.a": {0: 1}})", "no such part"},
      {R"(tracks: {"lid:Puppet.word": {0: a}})", "has no Puppet"},
      {R"(tracks: {".:Puppet.hue": {0: 1}})", "no field 'hue'"},
      {R"(tracks: {".:Puppet.words": {0: [a]}})", "cannot drive a list"},
      {R"(tracks: {".:scale": {}})", "at least one key"},
      {R"(tracks: {".:scale": {1: 1, 0.5: 2}})", "later than the one before"},
      {R"(length: 1, tracks: {".:scale": {2: 1}})", "ends before its last key"},
      {R"(calls: {0: Puppet.dance})", "no operation 'dance'"}};
  for (const auto& [clip, complaint] : mistakes) {
    load_box("autoplay: true, clips: {a: {" + clip + "}}");
    // Exactly one error is expected for each mistake, so a follow-up message would fail the test
    // too.
    EXPECT_THAT(take_logged_errors(),
                ElementsAre(AllOf(HasSubstr("Test.yaml:5"), HasSubstr(complaint))));
  }
}

TEST_F(ClipTest, ARigKeepsItsAnimationWhenAskedAgainAndWhileItIsOff) {
  load(R"(
- name: box
  ClipPlayer:
    default: calm
    autoplay: true
    clips:
      calm: {loop: true, length: 1}
      smile: {loop: true, ease: linear, tracks: {".:position.x": {0: 0, 1: 60}}}
  Rig: {})");
  Rig& rig = at<Rig>("box");
  EXPECT_TRUE(player().is_playing("calm"));

  at("box").hide();
  // The choice made while the box is hidden must win over the autoplay of calm when it is shown.
  rig.play("smile");
  at("box").show();
  step(10);
  rig.play("smile");
  step(10);
  // 20 steps in all; had the second request restarted the clip, x would be 10.
  EXPECT_NEAR(place().x, 20, 1e-3);
}

}  // namespace
