// The explorer is only worth its runs if it fails on content that has a dead end.
#include "playtest/explore/explorer.h"

#include "engine/storage/resources.h"
#include "playtest/lookup.h"
#include "support/game_test.h"

namespace {

class ExplorerTest : public GameTest {
 protected:
  /// Lays a copy of a shipped file over it, with one passage replaced.
  void spoil(const std::string& file, const std::string& passage, const std::string& replacement) {
    std::string text = *engine::Resources({"resources"}).read(file);
    ASSERT_THAT(text, testing::HasSubstr(passage));
    files.write(file, text.replace(text.find(passage), passage.size(), replacement));
  }

  /// Returns the last automatic save.
  std::string explore_to_a_dead_end() {
    constexpr int kPatience = 400;
    playtest::Explorer explorer(*this, 1, /*is_restless=*/true);
    launch();
    EXPECT_THAT([&] { explorer.reach_an_ending(kPatience); },
                testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("a dead end")));
    return data.read("Episode1/AutoSave_PlayData.json");
  }
};

TEST_F(ExplorerTest, CatchesAnItemThatIsSpentTooEarly) {
  // The clock swallows the crank as well as its key, and the winch never turns.
  spoil("Scenes/Rooms/door.yaml", "MyState: {tap: [Dialogue: 1113]}",
        "MyState: {use: {4: [AutoSaveGame]}}");
  EXPECT_THAT(explore_to_a_dead_end(), testing::HasSubstr(R"("myRoom": 1,)"));
}

TEST_F(ExplorerTest, CatchesAClueThatIsGoneAfterALoad) {
  // The webs light up but stay dark too, and a save remembers only the first of two looks.
  spoil("Scenes/Rooms/entrance.yaml", "- Look: {obj_webs: lit, ",
        "- StateChanger: {show: ~obj_webs/lit}\n                  - Look: {");
  EXPECT_THAT(explore_to_a_dead_end(), testing::HasSubstr(R"("myRoom": 2,)"));
}

}  // namespace
