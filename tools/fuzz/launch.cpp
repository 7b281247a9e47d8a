// The thorough fuzzer: each input is met by a whole launch, from the title into the saved episode.
#include "engine/core/log.h"
#include "fuzz/trial.h"
#include "playtest/playtest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return -1;
  engine::set_log_level(engine::LogLevel::Error);
  const device::TemporaryFolder folder;
  playtest::Playtest game;
  game.options.data = folder.path() + "/data";
  const fuzz::Trial trial({bytes, size}, game.options.data);

  // A failed command is an uncaught exception: the game has hung, or offers nothing to tap.
  game.launch();
  game.run("settle \n until touch_to_start:shown false tap 960 900");
  if (playtest::find_object("episode_1/~continue").is_shown()) {
    game.run("tap episode_1/~continue \n until scene Play_EP1 \n settle");
  }
  game.quit();
  trial.judge();
  return 0;
}
