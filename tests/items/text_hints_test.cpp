/*
 * Tests the paid text hints of items and close-ups: their order, their price, the file that
 * remembers them and the fit of their words. Reading a locked hint costs energy and records its
 * index under the item or close-up it belongs to; reading it again is free. The tests go through
 * the real buttons, then compare the energy and the saved file, in one case after the game has
 * been killed and started again.
 */
#include "play/hints/text_hints.h"

#include "engine/ui/text.h"
#include "frontend/localisation/localisation.h"
#include "items/item_test.h"

namespace {

using namespace game;

class TextHintsTest : public ItemTest {
 protected:
  static constexpr char kFile[] = "PlaySave_HintData.json";
  static constexpr int kPrice = 3;

  void read_hint(std::string_view button) {
    play(fmt::format("tap {} \n settle \n tap button_hint_close \n settle", button));
  }
};

TEST_F(TextHintsTest, HintsOpenInOrderAndArePaidForOnceAndForGood) {
  start_with({kBox});
  open(kBox);
  play("expect item_hint_2:touchable false");
  // The second hint, index 1, is asked for directly, past its untouchable button. The order must
  // hold there as well.
  Manager_Hint::instance->Show_HintData(1);
  EXPECT_FALSE(PlayCtrl::instance->isShowHint);
  for (const char* button : {"item_hint_1", "item_hint_1", "item_hint_2"}) read_hint(button);
  play("tap button_item_close \n settle \n tap obj_drain \n settle");
  read_hint("button_zoom_hint");
  // Four readings follow, but item_hint_1 comes twice, so three are paid for: 3 * 3 = 9 energy.
  EXPECT_EQ(energy(), kFirstEnergy - 3 * kPrice);
  // The whole text is compared, so the indentation, the order of the records and the ids written
  // as strings count as part of the format.
  EXPECT_EQ(data.read(kFile), R"([
  {
    "View_Id": "10",
    "View_UnLock": [
      0,
      1
    ]
  },
  {
    "View_Id": "zoom_fuse_box",
    "View_UnLock": [
      0
    ]
  }
])");

  // The unlocked hints must be in the file before this point. The items are handed over again
  // afterwards, because only the hints are under test.
  kill();
  settle();
  inventory().SetLoadItemData({kBox, kNote, kCrank});
  play("tap obj_drain \n settle \n expect button_zoom_hint/lock:shown false");
  read_hint("button_zoom_hint");
  open(kBox);
  // The second hint opens without the first being read again, since both indexes were stored.
  read_hint("item_hint_2");
  EXPECT_EQ(energy(), kFirstEnergy - 3 * kPrice);

  play("tap button_item_close \n settle");
  open(kNote);
  // Unlocking belongs to one item: the box's hints leave those of the note locked. The crank,
  // further down, shows no hint button.
  play("expect item_hint_1/lock:shown true \n expect item_hint_2:touchable false");
  play("tap button_item_close \n settle");
  open(kCrank);
  play("expect item_hint_1:shown false");
}

TEST_F(TextHintsTest, TheModelStandsStillUnderAHint) {
  start_with({kBox});
  open(kBox);
  // The point is worked out while the model is still uncovered. The same spot is tapped once the
  // hint lies over it, where a tap that got through would play the seal's sound.
  const vec2 seal = point_on("wren_box_seal");
  play("tap item_hint_1 \n settle");
  tap(seal);
  play("drag 600 500 1200 500 \n expect CameraMotionControls.xRotationAxis 0");
  EXPECT_EQ(times_played("sfx_interaction_nomal"), 0);
}

TEST_F(TextHintsTest, AShortfallLeavesTheHintLocked) {
  start_with({kBox});
  // One short of the price, so this is the highest balance that must still be refused.
  energy() = kPrice - 1;
  open(kBox);
  play("tap item_hint_1 \n wait 2");
  EXPECT_FALSE(is_view_open());
  EXPECT_EQ(state(), STATE::State_Pause);
  EXPECT_EQ(energy(), kPrice - 1);
  EXPECT_EQ(data.read(kFile), "");
}

TEST_F(TextHintsTest, ADamagedFileIsSetAsideAndNoneOfItIsUsed) {
  // The first record is sound and the second has a number for its id. The file is taken whole or
  // not at all, so hint 0 is paid for again and the old text is kept beside it under another name.
  const std::string damaged = R"([{"View_Id": "10", "View_UnLock": [0]}, {"View_Id": 5}])";
  data.write(kFile, damaged);
  start_with({kBox});
  EXPECT_FALSE(take_logged_errors().empty());
  open(kBox);
  read_hint("item_hint_1");
  EXPECT_EQ(energy(), kFirstEnergy - kPrice);
  EXPECT_EQ(data.read(std::string(kFile) + ".damaged"), damaged);
}

TEST_F(TextHintsTest, EveryHintAndEveryItemsWordsFitTheirBoxesInEveryLanguage) {
  const auto expect_fit = [](std::string_view path, const std::string& words) {
    Text& text = at<Text>(path);
    // The markup is replaced first, so that what is measured is what the player sees.
    text.text = Manager_Hint::Text_parser(words);
    EXPECT_TRUE(text.fits()) << path << ": " << words;
  };
  const auto expect_hint_to_fit = [&](const auto& hint) {
    expect_fit("hint_title", hint.object_title);
    expect_fit("hint_text", hint.object_contents);
  };

  launch("ItemBench");
  for (const GameLanguage language : enum_members<GameLanguage>()) {
    UI_Localization_Manager::instance->set_language(language);
    // The words are read from the inventory and the hint lists after the relaunch, once per
    // language, so they are those of the language just set.
    relaunch();
    for (const auto& [id, item] : inventory().dic_allItem) {
      for (const char* path : {"found_name", "item_title"}) expect_fit(path, item.itemName);
      for (const char* path : {"found_description", "item_description"}) {
        expect_fit(path, item.hintText1);
      }
      std::ranges::for_each(Manager_Hint::instance->Hint_Datas[id], expect_hint_to_fit);
    }
    std::ranges::for_each(Manager_Hint::instance->list_zoomhint, expect_hint_to_fit);
  }
}

TEST(HintMarkup, KnownTagsAreReplacedAndAllElseIsCopied) {
  // The first pair is spelled out so that the type of the others can be deduced. The awkward cases
  // are an unknown tag, a lone bracket, a tag left open, a bracket at the very end and an empty
  // tag; the parser must get past each without losing a character.
  for (const auto& [text, shown] : {
           std::pair("a <RED>빨강<END>.", "a <color=#ff0000>빨강</color>."),
           {"<BLUE>b", "<BLUE>b"},
           {"1 < 2", "1 < 2"},
           {"<RED>a<", "<color=#ff0000>a<"},
           {"<>", "<>"},
       }) {
    EXPECT_EQ(Manager_Hint::Text_parser(text), shown);
  }
}

}  // namespace
