/*
 * Checks the order in which the engine creates, enables, starts, updates and removes objects,
 * using small YAML scenes whose Probe components note their callbacks in a diary. A test loads a
 * scene, steps the stage and compares the diary as one string, where "a.create" is the create
 * callback on object a. Reading the diary empties it, so a bare diary() drops the notes made so
 * far. Probe::script ties an action to such a moment; update and late are noted only if the script
 * names them. The last tests turn to references, scene changes, templates and layout.
 */
#include "scene/probe.h"

using namespace engine;

REGISTER_COMPONENT(Probe);

namespace {

using Lifecycle = ProbeTest;

// An inactive object is not even created until it is shown, while a disabled component is created
// but neither enabled nor started. Hiding and showing repeats disable and enable but not start,
// which "off" still gets just once, in the next step.
TEST_F(Lifecycle, AllAreCreatedInFileOrderBeforeAnyStarts) {
  load(R"(
- {name: a, children: [{name: c, Probe: {}}, {name: off, active: false, Probe: {}}], Probe: {}}
- {name: b, Probe: {enabled: false}})");
  EXPECT_EQ(diary(), "a.create a.enable c.create c.enable b.create a.start c.start");

  at("a/off").show();
  EXPECT_EQ(diary(), "off.create off.enable");
  at("a").hide();
  at("a").show();
  EXPECT_EQ(diary(), "a.disable c.disable off.disable a.enable c.enable off.enable");
  step();
  EXPECT_EQ(diary(), "off.start");
}

TEST_F(Lifecycle, AStepKeepsItsOrder) {
  const auto at_end = [](Probe& probe) -> Routine {
    co_await end_of_frame();
    probe.note("end");
    probe.object().destroy();
    probe.note("doomed");
  };
  load("[{name: a, Probe: {}}, {name: b, active: false, Probe: {}}]");
  Probe& a = at<Probe>("a");
  // Empty actions, there just to have these two moments noted.
  Probe::script = {{"a.update", [](Probe&) {}}, {"a.late", [](Probe&) {}}};
  stage.add_hook(Stage::Hook::Input, [&] { at("b").show(); });
  stage.add_hook(Stage::Hook::Contacts, [&] { a.note("contacts"); });
  a.start(at_end(a));
  // Notes "a.1" at once, which the diary() below drops; "a.2" follows within the step, between
  // update and contacts.
  a.start(a.count_to(2));
  diary();

  step();
  // The object shown by the input hook is created and started in the same step, before the
  // updates. The routine still writes "doomed" after destroying its own object, because the
  // disabling waits for the end of the step.
  EXPECT_EQ(diary(),
            "b.create b.enable b.start a.update a.2 a.contacts a.late a.end a.doomed a.disable");
}

TEST_F(Lifecycle, AnObjectMayLeaveDuringItsOwnCallback) {
  const auto hide = [](Probe& probe) { probe.object().hide(); };
  const auto destroy = [](Probe& probe) { probe.object().destroy(); };
  // Each row gives a moment, what the probe does in it and the whole diary. If a leaves in create
  // or enable, its child c is not created at all, and if it leaves in start, c is disabled without
  // having started. Hiding and destroying give the same diary at the same moment.
  const std::tuple<std::string, std::function<void(Probe&)>, std::string> cases[] = {
      {"a.create", hide, "a.create"},
      {"a.enable", hide, "a.create a.enable a.disable"},
      {"a.update", hide,
       "a.create a.enable c.create c.enable a.start c.start a.update a.disable c.disable"},
      {"a.create", destroy, "a.create"},
      {"a.start", destroy, "a.create a.enable c.create c.enable a.start a.disable c.disable"},
      {"a.enable", destroy, "a.create a.enable a.disable"},
      {"a.start", hide, "a.create a.enable c.create c.enable a.start a.disable c.disable"},
      {"a.update", destroy,
       "a.create a.enable c.create c.enable a.start c.start a.update a.disable c.disable"},
      {"a.late", destroy,
       "a.create a.enable c.create c.enable a.start c.start a.late a.disable c.disable"},
      {"c.start", hide, "a.create a.enable c.create c.enable a.start c.start c.disable"},
  };
  for (const auto& [moment, action, expected] : cases) {
    // Set before the load, because create and enable already run during it.
    Probe::script = {{moment, action}};
    load("[{name: a, Probe: {}, children: [{name: c, Probe: {}}]}]");
    step();
    EXPECT_EQ(diary(), expected) << moment;
  }
}

TEST_F(Lifecycle, TheOthersGoOnWhenOneLeavesInTheMiddleOfAStep) {
  const auto nothing = [](Probe&) {};
  Probe::script = {{"a.update", [](Probe& probe) { probe.object().destroy(); }},
                   {"b.update", [](Probe& probe) { probe.object().hide(); }},
                   {"c.update", nothing},
                   {"a.late", nothing},
                   {"b.late", nothing},
                   {"c.late", nothing}};
  load("[{name: a, Probe: {}}, {name: b, Probe: {}}, {name: c, Probe: {}}]");
  // load() already runs a first step. In it b is disabled at once when it hides, while the
  // destroyed a is disabled after the others' late callbacks, though it gets no late callback of
  // its own.
  EXPECT_EQ(diary(),
            "a.create a.enable b.create b.enable c.create c.enable a.start b.start c.start "
            "a.update b.update b.disable c.update c.late a.disable");
  step();
  EXPECT_EQ(diary(), "c.update c.late");
}

TEST_F(Lifecycle, ReferencesIntoAnUnloadedSceneReadAsNull) {
  Probe::script = {{"keeper.create", [](Probe& probe) { probe.object().persist(); }}};
  load(
      "[{name: keeper, Probe: {other: /local, call: /local:Probe.add(1)}}, {name: local, Probe: "
      "{}}]");
  Probe& keeper = at<Probe>("keeper");
  Ref<Probe> instance;
  // A claim succeeds while the reference is empty and is refused while another living probe holds
  // it. Once the scene with "local" is gone, the reference reads as null and keeper can claim it.
  EXPECT_TRUE(claim(instance, &at<Probe>("local")));
  EXPECT_FALSE(claim(instance, &keeper));

  load("[]");
  EXPECT_FALSE(keeper.other);
  EXPECT_TRUE(claim(instance, &keeper));
  // A call whose target is gone does nothing and logs nothing, since the one error expected below
  // comes from the update that follows the empty reference.
  keeper.call();

  Probe::script = {{"keeper.update", [](Probe& probe) { probe.other->add(1); }}};
  step();
  EXPECT_THAT(
      take_logged_errors(),
      testing::ElementsAre("/keeper:Probe: the Probe that it needs is not set, or is gone"));
}

TEST_F(Lifecycle, TheLoaderGoesOnAfterTheNewSceneStartsAndBeforeItsRoutines) {
  const auto change_scene = [](Probe& probe) -> Routine {
    co_await engine::stage().load_scene_async("Next");
    probe.note("loaded");
  };
  files.write("Scenes/Next.yaml", "[{name: b, Probe: {}}]");
  Probe::script = {{"a.create", [](Probe& probe) { probe.object().persist(); }},
                   {"b.enable", [](Probe& probe) { probe.start(probe.count_to(2)); }}};
  load("[{name: old, Probe: {}}, {name: a, Probe: {}}]");
  diary();

  at<Probe>("a").start(change_scene(at<Probe>("a")));
  step(60);
  // The persisted a is not disabled with its old scene. The new scene's b starts before the
  // waiting loader goes on, and b's own routine takes its second turn only after that.
  EXPECT_EQ(diary(), "old.disable b.create b.enable b.1 b.start a.loaded b.2");
  EXPECT_EQ(stage.scene_name(), "Next");
}

TEST_F(Lifecycle, ACopyOfATemplateRefersToItsOwnParts) {
  load(R"(
- {name: list}
- {name: row, active: false, Probe: {other: ~part}, children: [{name: part, Probe: {}}]})");
  const Ref<Object> copy = stage.instantiate(at("row"), at("list"));
  // "~part" is looked up again from the copy, so it leads to the copy's child and not to the
  // template's. The copy is also enabled, though the template is inactive.
  EXPECT_EQ(copy->get<Probe>()->other->object().path(), "/list/row/part");
  EXPECT_EQ(diary(), "row.create row.enable part.create part.enable");
}

TEST_F(Lifecycle, WorldPositionsFollowAnchorsAndSurviveAFlatScale) {
  load(R"(
- name: panel
  size: [400, 200]
  scale: [2, 2, 0]
  rotation: 90
  children:
    - {name: corner, anchor: top_right, position: [-10, 0]}
    - {name: strip, anchor: [0, 0, 1, 0], size: [-20, 30], pivot: bottom})");
  Object& corner = at("panel/corner");
  // The top right corner lies at (200, 100) from the centre, and the offset makes it (190, 100).
  // Doubled, that is (380, 200), and a quarter turn to the left brings it to (-200, 380).
  EXPECT_LT(distance(corner.world_position(), vec3(-200, 380, 0)), 0.01);
  // The panel's scale is 0 in depth and cannot be inverted there, yet setting a world position has
  // to work in the other two directions.
  corner.set_world_position({5, 7, 0});
  EXPECT_LT(distance(corner.world_position(), vec3(5, 7, 0)), 0.01);
  // The strip's anchors span the panel's width, so its size is added to that: 400 - 20 = 380. Its
  // height is not stretched and stays 30.
  EXPECT_EQ(at("panel/strip").rect().size(), vec2(380, 30));

  corner.set_euler({30, 200, -45});
  EXPECT_LT(distance(corner.euler(), vec3(30, 200, 315)), 0.01);
}

}  // namespace
