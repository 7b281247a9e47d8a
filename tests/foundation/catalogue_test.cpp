/*
 * Loads an item catalogue written in Korean together with a file of translations, and checks which
 * texts come out in each language. The language is a shared setting, so load_in() sets it before
 * every load.
 */
#include "foundation/item_catalogue.h"
#include "frontend/localisation/localisation.h"
#include "support/core_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CatalogueTest : public CoreTest {
 protected:
  CatalogueTest() {
    // The ids are out of order to show that the items keep the order of the file. A missing field,
    // a null and an unknown one are all accepted.
    files.write("Data/Item_kor.json", R"([
      {"id": 9, "itemName": "열쇠", "hintText1": "녹슬었다", "hintText2": "문", "weight": 3},
      {"id": 5, "itemName": "쪽지", "imageName": "note", "hintText3": null}])");
  }

  static ItemMap load_in(GameLanguage language) {
    UI_Localization_Manager::instance->myLanguage = language;
    return ItemParser::ItemJosnLoad();
  }
};

TEST_F(CatalogueTest, TranslatesNameAndDescriptionAndLeavesTheRestKorean) {
  // Id 77 matches no item and must not add one; item 5 has no translation and keeps its Korean
  // name.
  files.write("Data/item_Localization.json", R"([{"id": 77, "name_de": "Geist"}, {"id": 9,
    "name_eng": "1", "name_jap": "2", "name_cht": "3", "name_de": "4", "name_es": "5",
    "name_chs": "6", "contents_eng": "c1", "contents_jap": "c2", "contents_cht": "c3",
    "contents_de": "c4", "contents_es": "c5", "contents_chs": "c6"}])");
  load_core();
  for (int language = 1; language <= 7; ++language) {
    const ItemMap items = load_in(static_cast<GameLanguage>(language));
    // The texts carry the number of their language, so 4 expects "4" and "c4". Language 7 has no
    // column and falls back to the first, English.
    const std::string column = std::to_string(language == 7 ? 1 : language);
    ASSERT_THAT(items.keys(), ElementsAre(9, 5));
    EXPECT_EQ(items.find(9)->itemName, column);
    EXPECT_EQ(items.find(9)->hintText1, "c" + column);
    EXPECT_EQ(items.find(9)->hintText2, "문");
    EXPECT_EQ(items.find(5)->itemName, "쪽지");
  }
}

TEST_F(CatalogueTest, AMalformedTranslationIsReportedAndNoneOfItIsUsed) {
  // The first entry is sound, but the second has an id that is no number, so "Tür" is not used
  // either.
  files.write("Data/item_Localization.json", R"([{"id": 9, "name_de": "Tür"}, {"id": "five"}])");
  load_core();
  EXPECT_EQ(load_in(GameLanguage::Korean).find(9)->itemName, "열쇠");
  EXPECT_THAT(take_logged_errors(), testing::IsEmpty());
  EXPECT_EQ(load_in(GameLanguage::German).find(9)->itemName, "열쇠");
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("item_Localization")));
}

}  // namespace
}  // namespace game
