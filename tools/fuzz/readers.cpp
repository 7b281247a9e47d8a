// The quick fuzzer: episode 1 keeps running, and each input goes to the one reader of its file.
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "foundation/save_files.h"
#include "fuzz/trial.h"
#include "play/hints/text_hints.h"
#include "playtest/playtest.h"
#include "services/achievements.h"
#include "services/charge_timer.h"

namespace {

using namespace game;
using fuzz::Reader;
using playtest::Playtest;

/// What is read piles up in a running game.
constexpr int kInputsToALaunch = 500;
constexpr int kStepsAfterReading = 3;

/// Some managers read their files only when they start.
struct Restart : Component {
  static void of(Component& manager) { (manager.*&Restart::on_start)(); }
};

void enter_the_episode(Playtest& game, const std::string& folder) {
  game.quit();
  fuzz::lay_sound_files(folder);
  game.options.data = folder;
  game.options.scene = "Play_EP1";
  game.launch();
  game.wait(2);
}

void read(Reader reader, Playtest& game) {
  switch (reader) {
    case Reader::slot:
      Json_Parser::instance->restore_slot(LoadDataType::AutoSave);
      return;
    case Reader::journal:
      // Only a start reads it, and the running game holds the folder until it dies.
      game.kill();
      return;
    case Reader::hints:
      return Restart::of(*Manager_Hint::instance);
    case Reader::timer:
      Manager_Services::instance->Init();
      game.away(1);  // Coming back works out the charge...
      game.away(1);  // ...and leaving saves it.
      return;
    case Reader::achievements:
      return Restart::of(*AchivementCtrl::instance);
    case Reader::preferences:
      Preferences(service<DataFolder>()).set_int("written", 1);
      return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const device::TemporaryFolder folder;
  static Playtest& game = *new Playtest;  // It would otherwise outlive the engine's own statics.
  static int inputs = 0;
  if (size == 0) return -1;

  set_log_level(LogLevel::Error);
  if (inputs++ % kInputsToALaunch == 0) enter_the_episode(game, folder.path() + "/data");
  const fuzz::Trial trial({bytes, size}, game.options.data);
  read(trial.reader(), game);
  game.step(kStepsAfterReading);
  trial.judge();
  return 0;
}
