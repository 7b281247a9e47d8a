// Late saves of the first release. Players have saves like these, so whatever changes in the
// content, they must load and finish: mend the content, never the fixture.
#include "engine/storage/resources.h"
#include "support/game_test.h"

namespace {

class OldSaveTest : public GameTest {
 protected:
  void finish(const std::string& episode, const std::vector<std::string>& parts) {
    const engine::Resources save({"tests/fixtures/Saves/" + episode});
    for (const std::string& file : save.list("")) data.write(file, *save.read(file));

    std::string script = "include tests/playthroughs/parts/launch.play\n";
    script += "tap " + episode + "/~continue\ntalk\n";
    for (const std::string& part : parts)
      script += "include tests/playthroughs/parts/" + part + "\n";
    launch();
    play(script);
  }
};

TEST_F(OldSaveTest, OfEpisode1) {
  finish("episode_1", {"ep1_second_disc.play", "ep1_last_lock.play"});
}

TEST_F(OldSaveTest, OfEpisode2) { finish("episode_2", {"ep2_attic.play", "ep2_bench.play"}); }

}  // namespace
