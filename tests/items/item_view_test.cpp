/*
 * Drives the view in which a held item is turned, zoomed and worked, and checks how it opens,
 * closes and shares input with the room, the strip of other items and the notices. Most steps are
 * real taps and drags at screen points, so what lies in front and what is still moving decides who
 * receives them. Points on objects are taken before something covers or moves them. Layout is
 * checked by projecting models and labels to pixels.
 */
#include <functional>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/text.h"
#include "frontend/notices.h"
#include "items/item_test.h"
#include "play/item_view/orbit_camera.h"

namespace {

using namespace game;
using testing::ElementsAre;

class ItemViewTest : public ItemTest {
 protected:
  // The camera that circles the model: drags change its angles and zoom changes its field of view.
  static CameraMotionControls& orbit() { return at<CameraMotionControls>("item_camera"); }
  static vec3 angles() { return at("item_camera").euler(); }
};

TEST_F(ItemViewTest, ATapOnAButtonDoesNotReachTheModelBehindIt) {
  start_with({kBox, kRing});
  open(kBox);
  // Taken before the strip's button grows over it.
  const vec2 seal = point_on("wren_box_seal");
  at("strip_1").frame->size = vec2(5000);  // A model that is zoomed in reaches under the strip.
  tap(seal);
  // The strip leaves out the item on view, so its first entry is the ring. The unchanged energy
  // shows that the seal behind did not take the tap as well.
  EXPECT_EQ(ItemView_Inventory::instance->selectItemId, kRing);
  EXPECT_EQ(energy(), kFirstEnergy);
}

TEST_F(ItemViewTest, ClosingReturnsToTheCloseUpThatItWasOpenedFrom) {
  start_with({kNote, kBox, kRing});
  // Opens a close-up in the room first. Its close button must give way while the view is open and
  // come back afterwards.
  play("tap obj_drain \n settle");
  open(kBox);
  EXPECT_THAT(strip(), ElementsAre(kNote, kRing));
  play(R"(expect item_title:Text.text "Wren Box"
          expect button_zoom_close:shown false
          tap button_item_close
          settle
          expect models/wren_box:active false
          expect button_zoom_close:touchable true
          expect slot_1:touchable true)");
}

TEST_F(ItemViewTest, TheRoomTakesNoTapRightAfterTheClose) {
  start_with({kNote});
  // The point is fixed while the room can be seen; it is tapped again in the frames after the
  // close, where the drain must not react.
  const vec2 drain = point_on("obj_drain");
  open(kNote);
  tap("button_item_close");
  tap(drain);
  settle();
  EXPECT_FALSE(at("zoom_fuse_box").is_shown());
  play("tap obj_drain \n settle \n expect zoom_fuse_box:shown true");
}

TEST_F(ItemViewTest, AWaitingListPlaysOnceAndUnlocksInputHoweverTheViewCloses) {
  // Five ways to end the view, run for a short and a long list. The lambdas only run inside the
  // loop, when the gadget is open and a list is waiting.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"button", [&] { tap("button_item_close"); }},
      {"back key", [&] { back(); }},
      {"twice",
       [&] {
         tap("button_item_close");
         step(5);
         back();
       }},
      {"pickup", [&] { use(kWindingKey, "hole"); }},
      {"shortfall", [&] { parts().start(parts().LowEnergy_HideView(0)); }},
  };
  start_with({});
  for (const char* list : {"brief_list", "long_list"}) {
    for (const auto& [way, close] : ways) {
      SCOPED_TRACE(fmt::format("{}, {}", list, way));
      // The pickup round leaves a front key behind, which would otherwise still be held in the
      // next round.
      inventory().DeleteItem(kFrontKey);
      inventory().SetLoadItemData({kGadget, kWindingKey});
      open(kGadget);
      // Puts the list in waiting directly, as if a part had left it to be played after the close.
      parts()._play_evnet = &at<MyState>(list);
      close();
      for (int frame = 0; frame < 200; ++frame) {
        // Checked in each frame and not just at the end: the state and the flag must change
        // together, or input could stay locked by one of them.
        ASSERT_EQ(state() == STATE::State_DoEvent, PlayCtrl::instance->isDoEvent);
        step();
      }
      EXPECT_EQ(state(), STATE::State_Search);

      inventory().SetLoadItemData({kGadget});
      open(kGadget);
      play("tap button_item_close \n settle");
      // The count covers both closes since the last check, so 1 means that the list played after
      // the first and was not left waiting for the second.
      EXPECT_EQ(times_played("sfx_gowk"), 1);
    }
  }
}

TEST_F(ItemViewTest, TheStripsOwnUseTakesTheSelectedItemAndNoOther) {
  start_with({kNote, kBox, kRing});
  open(kBox);
  // Nothing is selected yet, so this first call must leave the strip as it is. The second one
  // takes the ring from both strip and bar.
  ItemView_Inventory::instance->UseItem();
  tap("strip_2");
  ItemView_Inventory::instance->UseItem();
  settle();
  EXPECT_THAT(strip(), ElementsAre(kNote));
  EXPECT_THAT(bar(), ElementsAre(kNote, kBox));
}

TEST_F(ItemViewTest, APickupCannotBeInterrupted) {
  start_with({kGadget, kWindingKey});
  open(kGadget);
  const vec2 toggle = point_on("toggle");
  // Stops in the middle of the pickup. The tap on the toggle and the back key must both be
  // ignored, or the lamp would light or the view close early.
  play("tap strip_1 \n tap hole \n wait 0.5");
  tap(toggle);
  back();
  EXPECT_TRUE(is_view_open());
  settle();
  EXPECT_FALSE(at("lamp").is_active());
  EXPECT_THAT(bar(), ElementsAre(kFrontKey));
}

TEST_F(ItemViewTest, ADragTurnsTheModelWithinThePitchLimitsOnEitherDevice) {
  for (const auto kind : {device::Kind::Desktop, device::Kind::Phone}) {
    options.device = kind;
    start_with({kGadget});
    open(kGadget);
    // Found anew for each device before the model is turned.
    const vec2 toggle = point_on("toggle");

    // It ends on the part where it began, but is no tap.
    press(toggle);
    // Moves 100 pixels aside and back, so press and release hit the same part and only the path
    // between them tells a drag from a tap.
    for (const float aside : {100, 0}) move(toggle + vec2(aside, 0));
    release();
    play("wait 1 \n expect lamp:active false");

    const float yaw = orbit().xRotationAxis;
    // Moves 600 pixels across and 600 up. The yaw may end between 100 and 200 degrees further on,
    // while the pitch runs into its upper limit of 80; the next drag takes it to the lower one, 5.
    play("drag 600 200 1200 800 \n wait 1");
    EXPECT_NEAR(orbit().xRotationAxis - yaw, 150, 50);
    EXPECT_NEAR(angles().x, 80, 0.1);
    play("drag 600 900 600 100 \n wait 1");
    EXPECT_NEAR(angles().x, 5, 0.1);
    // The next launch is the one that takes up the other device kind.
    quit();
  }
}

TEST_F(ItemViewTest, ASpinComesToAStandstillSoonAfterTheDrag) {
  start_with({kGadget});
  open(kGadget);
  play("drag 600 500 1100 500 \n wait 0.6");
  // After 0.6 the spin must be over, so the angles are compared exactly and not within a
  // tolerance.
  const vec3 rested = angles();
  play("wait 1");
  EXPECT_EQ(angles(), rested);
}

TEST_F(ItemViewTest, ZoomStaysInItsRangeAndEveryOpeningStartsFromTheFront) {
  options.device = device::Kind::Phone;
  start_with({kNote});
  open(kNote);
  const vec2 range = orbit().cameraZoomRangeFOV;
  // Three wide pinches go beyond the range, so the field of view must stop exactly at its lower
  // end, the closest zoom. The wheel then widens it to somewhere inside the range.
  play("repeat 3 pinch 4");
  EXPECT_EQ(orbit().cameraFieldOfView, range.x);
  wheel(-2);
  EXPECT_GT(orbit().cameraFieldOfView, range.x);
  EXPECT_LT(orbit().cameraFieldOfView, range.y);

  // Leaves the camera turned and zoomed; the next opening must have the widest view, yaw 0 and
  // pitch 5.
  play("drag 600 500 900 600 \n wait 2 \n tap button_item_close \n settle");
  open(kNote);
  EXPECT_EQ(orbit().cameraFieldOfView, range.y);
  EXPECT_NEAR(orbit().xRotationAxis, 0, 0.1);
  EXPECT_NEAR(angles().x, 5, 0.1);
}

TEST_F(ItemViewTest, APressAndAReleaseOnDifferentPartsIsNoTap) {
  start_with({kGadget});
  open(kGadget);
  // The parts are put side by side and the drag threshold is raised far above the distance between
  // them. The movement thus cannot pass for a drag, and only the change of part can prevent the
  // tap.
  at("catch").position = at("toggle").position + vec3(0.08F, 0, 0);
  orbit()._dragStartDistance = 1000;
  play("press catch \n move toggle \n release \n settle \n expect lamp:active false");
  // The same toggle does respond to a proper tap, so the silence above was not due to a dead part.
  play("tap toggle \n settle \n expect lamp:active true");
}

/// The box around an object on the screen, in pixels from the bottom left corner: around its frame,
/// or around every mesh below it that is shown.
Rect on_screen(const Object& object) {
  // Projects with the camera that shows the object's layer, so a model and a label drawn by
  // different cameras can be compared in the same pixels.
  const Camera& camera = *Camera::showing(object.layer);
  // Starts inside out, so the first point sets both corners. With nothing shown it stays that way.
  Rect box{vec2(std::numeric_limits<float>::max()), vec2(std::numeric_limits<float>::lowest())};
  const auto take = [&](const mat4& to_world, vec3 point) {
    const vec2 pixel = camera.world_to_screen(vec3(to_world * vec4(point, 1)));
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  };
  if (object.frame) {
    const Rect frame = object.rect();
    take(object.world_matrix(), vec3(frame.min, 0));
    take(object.world_matrix(), vec3(frame.max, 0));
  }
  for (const auto& mesh : object.find_all_below<MeshRenderer>()) {
    // Takes the triangles' own corners and not a box around the mesh, which would grow when the
    // model is turned.
    for (const vec3 corner : mesh->mesh.triangles()) take(mesh->object().world_matrix(), corner);
  }
  return box;
}

/// An item, and the taps that open it.
using Opening = std::pair<int, const char*>;
class OpenItem : public ItemViewTest, public testing::WithParamInterface<Opening> {};

// The taps are played before measuring, because an opened lid reaches further than a closed one.
// With y counted from the bottom, the model's top must lie below the title, and its left edge must
// lie right of the hints.
TEST_P(OpenItem, StaysClearOfTheTitleAndTheButtons) {
  const auto [item, taps] = GetParam();
  start_with({item}, "ItemShelf");
  open(item);
  play(taps);
  settle();
  const Rect model = on_screen(*Inventory_Manager::instance->viewItem);
  EXPECT_LT(model.max.y, on_screen(at("item_title")).min.y) << "it reaches into the title";
  EXPECT_GT(model.min.x, on_screen(at("item_hint_2")).max.x) << "it reaches under the hints";
}

INSTANTIATE_TEST_SUITE_P(, OpenItem,
                         testing::Values(Opening{15, "tap sewing_tin_catch"},
                                         Opening{37,
                                                 "repeat 2 tap dance_case_up \n settle \n"
                                                 "tap dance_case_left \n settle \n"
                                                 "repeat 2 tap dance_case_down \n settle \n"
                                                 "repeat 3 tap dance_case_right"},
                                         Opening{26, "tap green_safe_handle"}));

// One wing is put on after the other, and the title is read only when both are in place.
TEST_F(ItemViewTest, TheWrenIsNotCalledWinglessOnceItHasItsWings) {
  start_with({111, 112, 113}, "ItemShelf");
  open(111);
  play(R"(reach wingless_wren_back
          select left_wing
          tap wingless_wren_back
          settle
          select right_wing
          tap wingless_wren_back
          settle
          expect wingless_wren_right:shown true)");
  EXPECT_THAT(at<engine::Text>("item_title").text, testing::Not(testing::HasSubstr("Wingless")));
}

TEST_F(ItemViewTest, ANoticeHidesTheTitleThatItLiesOn) {
  start_with({kBox});
  open(kBox);
  // Lets notices from the start finish, so that the one shown next is what the captures contain.
  play("until Notices:NoticeCtrl.isPlay false");
  NoticeCtrl::instance->Show_Notice("Achievement earned", "Dance Steps");
  wait(1);
  // Two captures that differ only in the title under the notice. If the title showed through, the
  // changed text would change pixels.
  const Bitmap before = capture();
  at<engine::Text>("item_title").text = "Xxxxxxxx";  // As wide as the box's name, which it covers.
  const Bitmap after = capture();

  int most = 0;
  for (int y = 0; y < before.size.y; ++y) {
    for (int x = 0; x < before.size.x; ++x) {
      const glm::ivec4 change = glm::abs(after.at(x, y) - before.at(x, y));
      // Keeps the largest change of a colour channel over the whole picture; alpha is left out. Up
      // to 4 is allowed.
      most = std::max({most, change.r, change.g, change.b});
    }
  }
  EXPECT_LE(most, 4);
}

}  // namespace
