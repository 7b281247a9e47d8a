/*
 * Tests how lists of room events run: their batches, fades, shakes, clips, music, counters and the
 * tutorial. Most tests load a small room, start a list by a tap or by play_list, wait for a chosen
 * moment and check sounds, positions or the controller's state. The controller stays in
 * State_DoEvent while batches run and returns to State_Search after them. Since many checks fall
 * in the middle of a list, the waits add up and their order matters.
 */
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "play/room_test.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

using EventTest = RoomTest;

// Two looks that lead to each other: dark fades to lit over one second and then sounds, lit goes
// back without a fade. The sound comes after the fade, so it tells whether the list got past it.
constexpr char kLamp[] = R"(
- name: obj_lamp
  ObjectData: {id: 1}
  children:
    - name: dark
      look: plain/thing
      MyState: {tap: [Look: {.: lit, fade: 1}, Sfx: sfx_switch]}
    - name: lit
      active: false
      look: plain/thing
      MyState: {tap: [Look: {.: dark, fade: 0}]}
)";

float alpha_of(std::string_view path) {
  return playtest::find_object(path).get<SpriteRenderer>()->color.a;
}

TEST_F(EventTest, ListsThatArriveDuringABatchFormTheNextOne) {
  enter_room(R"(
- {name: slow, MyState: {tap: [Sfx: sfx_hit, RoomSetting, DelayTime: 1, Sfx: sfx_cut]}}
- {name: second, MyState: {tap: [Sfx: sfx_dial]}}
- {name: third, MyState: {tap: [Sfx: sfx_dig]}}
)");
  play_list("slow");
  EXPECT_EQ(ctrl().state, STATE::State_DoEvent);
  wait(0.15);
  EXPECT_THAT(sounds("sfx_"), IsEmpty()) << "the cursor is seen first";

  // Both arrive while slow is still in its one-second delay. They must wait for it to end and then
  // run together, which is why their two sounds are expected in one check.
  play_list("second");
  play_list("third");
  wait(1.15);
  // Reading the sounds also clears them, so each check lists only the new ones.
  EXPECT_THAT(sounds("sfx_"), ElementsAre("sfx_hit", "sfx_cut"));
  wait(0.2);
  EXPECT_THAT(sounds("sfx_"), ElementsAre("sfx_dial", "sfx_dig"));
  EXPECT_EQ(ctrl().state, STATE::State_DoEvent) << "the third runner's batch is empty";
  wait(0.25);
  EXPECT_EQ(ctrl().state, STATE::State_Search);
}

TEST_F(EventTest, StoppingDropsEveryListButLetsFadesFinish) {
  enter_room(kLamp);
  play("tap dark \n wait 0.5");
  // Queued while the first run is still fading, so StopEvents has both a running list and a
  // waiting one to drop.
  play_list("dark");
  ctrl().StopEvents();
  EXPECT_EQ(ctrl().state, STATE::State_Search);

  wait(3);
  EXPECT_THAT(sounds("sfx_"), IsEmpty());
  // The fade goes on without its list. Otherwise the look would stay half transparent for good.
  EXPECT_EQ(alpha_of("lit/look"), 1);

  play_list("dark");
  settle();
  EXPECT_THAT(sounds("sfx_"), ElementsAre("sfx_switch"));
}

TEST_F(EventTest, LooksCrossFadeAndReturnOpaqueEvenOutOfSight) {
  enter_room(kLamp);
  play("tap dark \n wait 0.45");
  // The list starts about 0.2 seconds after the tap, so at 0.45 a quarter of the one-second fade
  // is done.
  EXPECT_NEAR(alpha_of("lit/look"), 0.25, 0.05);
  EXPECT_NEAR(alpha_of("dark/look"), 0.75, 0.05);
  settle();
  EXPECT_FALSE(at("dark").is_active());

  // With the view hidden nothing is seen to fade, yet dark, which had faded out, must be opaque
  // again when the view returns.
  at("view").hide();
  play_list("lit");
  settle();
  at("view").show();
  EXPECT_EQ(alpha_of("dark/look"), 1);
  EXPECT_FALSE(at("lit").is_active());
}

TEST_F(EventTest, ShakesMoveTheRightThingAndPutItBack) {
  enter_room(R"(
- name: obj_door
  position: [40, 30]
  prefab: Play/pieces#fixture
  with: {picture: plain/thing, tap: [ShakeObject: {time: 0.5}, ShakeScreen: {time: 0.5, amount: 50}]}
)");
  const Object& door = at("obj_door");
  const Object& rooms = at("/House/rooms");
  play("tap obj_door \n wait 0.4");
  // The object's shake goes sideways only, the screen's moves the rooms up or down. They run one
  // after the other: at 0.4 seconds the door is moving, at 0.9 it is back and the rooms are
  // moving.
  EXPECT_NE(door.position.x, 40);
  EXPECT_EQ(door.position.y, 30);
  wait(0.5);
  // An exact comparison: the place must be restored, not merely approached, or repeated shakes
  // would add up.
  EXPECT_EQ(door.position, vec3(40, 30, 0));
  EXPECT_NE(rooms.position.y, 0);
  settle();
  EXPECT_EQ(rooms.position, vec3(0));
}

TEST_F(EventTest, AClipHoldsUpItsListAndParticlesDoNot) {
  enter_room(R"(
- {name: steam, active: false, ParticleSystem: {lifetime: 5}}
- name: gears
  ClipPlayer: {clips: {turn: {tracks: {".:rotation.z": {0: 0, 1: 90}}}}}
  MyState: {tap: [ParticlePlay: ../steam, Animation: {object: ., sound: sfx_gears}, Sfx: sfx_hit]}
)");
  play_list("gears");
  // The clip lasts one second after a start of about 0.2, so at 1.1 sfx_hit is still held back and
  // at 1.3 it has played. The steam, with a lifetime of 5, is running all the while.
  wait(1.1);
  EXPECT_TRUE(at<ParticleSystem>("steam").is_playing());
  EXPECT_THAT(sounds("sfx_"), ElementsAre("sfx_gears"));
  wait(0.2);
  EXPECT_THAT(sounds("sfx_"), ElementsAre("sfx_hit"));
}

TEST_F(EventTest, ADialogueReturnsToTheMusicThatASaveWouldKeep) {
  enter_room(R"(
- name: talk
  MyState: {tap: [BgmChange: bgm_cellar, DelayTime: 2, Dialogue: {id: 1120, music: bgm_memory}]}
- {name: hush, MyState: {tap: [BgmChange: {track: bgm_attic, command: Mute}]}}
)");
  play_list("talk");
  // The dialogue plays bgm_memory, but myBGM keeps the room's track, so a game saved in mid-talk
  // would not come back with the dialogue's music.
  play("settle \n wait 2 \n expect PlayCtrl.myBGM bgm_cellar");
  EXPECT_THAT(hud_buttons(), IsEmpty());
  play("talk \n wait 3");
  EXPECT_THAT(sounds("bgm_"), ElementsAre("bgm_cellar", "bgm_memory", "bgm_cellar"));
  EXPECT_THAT(hud_buttons(), ElementsAre("pause"));

  play_list("hush");
  // A muted change still records its track.
  play("settle \n expect PlayCtrl.myBGM bgm_attic");
}

TEST_F(EventTest, UnlocksAreCountedAcrossLaunches) {
  // Written before the launch, so the game starts from 8. The first unlock makes 9, the second,
  // after a relaunch, makes 10 and earns the achievement.
  data.write("preferences.json", R"({"count.unlock_object": 8})");
  enter_room("- {name: lock, MyState: {tap: [UnlockCount]}}");
  const auto unlock = [&] {
    play_list("lock");
    settle();
    return is_achieved(7);
  };
  EXPECT_FALSE(unlock());
  relaunch();
  EXPECT_TRUE(unlock());
  EXPECT_EQ(service<Preferences>().get_int("count.unlock_object"), 10);
}

TEST_F(EventTest, AFinishedTutorialPaysAndStaysFinished) {
  enter_house();
  // The default of -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(service<Preferences>().get_int("Tutorial", -1), 0);
  EXPECT_FALSE(ctrl().isTutorialDone);

  ctrl().Tutorial_Done();
  EXPECT_EQ(energy(), kFirstEnergy + 50);
  EXPECT_TRUE(is_achieved(1));
  relaunch();
  EXPECT_TRUE(ctrl().isTutorialDone);
}

}  // namespace
