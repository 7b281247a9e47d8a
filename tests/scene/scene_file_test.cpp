/*
 * Writes small YAML scenes, loads them and checks the objects, or the logged errors, that come
 * out. The constructor puts down a shared Parts file whose slot takes parameters and whose loop
 * contains itself. The first test combines prefabs, includes, looks and calls in one scene, and
 * the others feed in mistakes and check how much of the scene survives.
 */
#include "scene/probe.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SceneFiles : public ProbeTest {
 protected:
  SceneFiles() {
    files.write("Scenes/Parts.yaml", R"(
slot:
  parameters: {index: null, mood: Calm}
  name: slot_$index
  Probe: {number: $index, mood: $mood, text: $(index)_up, other: icon}
  children:
    - {name: icon, Probe: {number: 1, text: kept}, children: [{name: dot}]}
loop: {children: [{prefab: Parts#loop}]})");
  }
};

TEST_F(SceneFiles, PrefabsIncludesAndLooksAreSpelledOut) {
  files.write("Scenes/Looks/hall.yaml", "mat: {position: [3, 4], layer: Puzzle}");
  // The two entries under each make two slots. A child named like one in the prefab is merged with
  // it, so icon gets number 2 and keeps its text, while extra is added as a new child. The key
  // ~dot reaches an object below icon without its full path.
  files.write("Scenes/Bar.yaml", R"(
- prefab: Parts#slot
  each: [{index: 0, x: 10}, {index: 1, x: 20, mood: Cross}]
  position: [$x, 0]
  children: [{name: icon, Probe: {number: 2}}, {name: extra}]
  change: {~dot: {active: false}})");
  load(R"(
- {name: bar, layer: UI, children: [{include: Bar}]}
- name: mat
  look: {is: hall/mat, name: target}
  Probe: {color: "#ff000080", call: [~slot_1:Probe.add(5), Probe.add(2)]})");

  // The call holds two operations: slot_1 goes from 1 to 1 + 5 = 6, and the one without a path
  // acts on mat itself, 0 + 2 = 2.
  at<Probe>("mat").call();
  EXPECT_EQ(Fields::of(at<Probe>("bar/slot_1")).print(),
            R"({"number":6,"mood":"Cross","color":[0,0,0,0],"text":"1_up",)"
            R"("other":"/bar/slot_1/icon","call":[]})");
  EXPECT_EQ(at("bar/slot_1").position.x, 20);
  EXPECT_EQ(at<Probe>("bar/slot_0/icon").number, 2);
  EXPECT_EQ(at<Probe>("bar/slot_0/icon").text, "kept");
  EXPECT_FALSE(at("bar/slot_0/icon/dot").is_active());
  // extra names no layer of its own and takes the one of bar, through the include.
  EXPECT_EQ(at("bar/slot_0/extra").layer, find_layer("UI"));
  EXPECT_EQ(at("mat/target").position, vec3(3, 4, 0));
  EXPECT_EQ(at<Probe>("mat").number, 2);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(at<Probe>("mat").color, Color(1, 0, 0, 128 / 255.0F));
}

TEST_F(SceneFiles, EachMistakeIsNamedWithItsLineAndTheRestRuns) {
  const std::pair<std::string, std::string> cases[] = {
      {"Probe: {nmber: 1}", "Test.yaml:3: there is no field 'nmber' here, only: number, mood"},
      {"Probe: {number: 1.5}", "Test.yaml:3: '1.5' is not a whole number"},
      {"Probe: {mood: Glad}", "Test.yaml:3: 'Glad' is not one of: Calm, Cross"},
      {"Probe: {other: ../nowhere}", "Test.yaml:3: the scene has no child 'nowhere'"},
      {"Probe: {other: ../../..}", "Test.yaml:3: '..' leads out of the scene"},
      {"Probe: {other: /sound/twin}", "Test.yaml:3: /sound/twin has no Probe"},
      {"Probe: {other: ~twin}", "Test.yaml:3: '~twin' could be"},
      {"Probe: {call: Probe.add}", "Test.yaml:3: 'add' takes a whole number"},
      {"Probe: {call: Probe.hop}", "Test.yaml:3: /faulty:Probe has no operation 'hop'"},
      {"Probe: 7", "Test.yaml:3: expected keys with values here"},
      {"Prob: {}", "Test.yaml:3: no key or component is called 'Prob'"},
      {"children: [3]", "Test.yaml:3: expected keys with values here"},
      {"position: [1, 2, 3, 4]", "Test.yaml:3: expected 3 numbers"},
      {"look: ''", "Test.yaml:3: there is no Scenes/Looks.yaml"},
      {"prefab: ../../etc/passwd", "Test.yaml:3: there is no Scenes/../../etc/passwd.yaml"},
      {"prefab: Parts#slot", "Test.yaml:3: Parts#slot needs 'with: {index: ...}'"},
      {"prefab: Parts#loop", "Parts.yaml:8: Parts#loop contains itself"},
  };
  for (const auto& [line, error] : cases) {
    load("- {name: sound, Probe: {}, children: [{name: twin}, {name: twin}]}\n- name: faulty\n  " +
         line);
    // A single matcher demands exactly one error, so a mistake may not set off others.
    EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr(error)));
    EXPECT_TRUE(at<Probe>("sound").is_live()) << line;
  }
}

TEST_F(SceneFiles, AFileThatIsNoSceneGivesOneErrorAndAnEmptyStage) {
  // An unclosed brace, a mapping in place of a list, an alias inside its own anchor and a repeated
  // key. These spoil the file as a whole, so no object is kept.
  for (const char* text : {"- {name: a", "name: a", "- &a [*a]", "- {name: a, name: b}"}) {
    load(text);
    EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("Scenes/Test.yaml:1: "))) << text;
    EXPECT_TRUE(stage.roots().empty());
  }
}

}  // namespace
