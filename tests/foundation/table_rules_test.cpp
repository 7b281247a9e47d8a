/*
 * Writes small faulty tables to a folder and checks that find_mistakes names each fault with its
 * file and, for a fault in a row, its line.
 */
#include "check_content/content_check.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(TableRules, EachMistakeIsReportedWithItsFileAndLine) {
  TestFolder files;
  files.write("Data/UI_Localization.json",
              "[\n"
              R"({"key": "a", "Korean": "가", "English": "🗝"},)"
              "\n"
              R"({"key": "a"}])");
  files.write("Data/Item_kor.json",
              "[\n"
              R"({"id": 0, "itemName": "가", "imageName": "lost", "modelName": "gone"}])");
  files.write("Data/Dialogue_kor.json", R"([{"group_id": 1, "talk": "가", "voice": "mute"}])");
  // The Korean dialogue is the measure: German has group 2 where it has 1, Spanish has no rows,
  // and no Japanese file is written at all.
  files.write("Data/Dialogue_de.json", R"([{"group_id": 2, "talk": ""}])");
  files.write("Data/Dialogue_es.json", "[]");

  const auto mistakes = content_check::find_mistakes({files.path()});
  for (const char* mistake : {
           "UI_Localization.json:2: German has no text",
           "UI_Localization.json:2: the fonts lack '🗝' of English",
           "UI_Localization.json:3: an earlier row has key a",
           "Item_kor.json:2: id 0",
           "Item_kor.json:2: hintText1 has no text",
           "Item_kor.json:2: Data/item_Localization lacks this item",
           "Image/Item/lost.webp: missing",
           "Models/gone.glb: missing",
           "Dialogue_de.json:1: group_id differs",
           "Dialogue_de.json:1: talk has no text",
           "Dialogue_es.json: has 0 rows",
           "Dialogue_jap.json: missing",
           "Audio/Voice_eng/mute.ogg: missing",
       }) {
    EXPECT_THAT(mistakes, Contains(HasSubstr(mistake)));
  }
  EXPECT_THAT(mistakes, testing::Not(Contains(HasSubstr("json:2: Korean"))));
}

}  // namespace
