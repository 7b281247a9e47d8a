/*
 * Plays an episode turn by turn until the ending is shown. A turn may interrupt a busy game, and
 * otherwise tries in order a restless kill, the guide's advice, some mischief and a move from
 * open_moves(). The commands of all these pass through run(), which records each one and hands it
 * to the script. The turn counter is the clock for both the age of a move and the wait for
 * progress, and a Failure from any command ends the play.
 */
#include "playtest/explore/explorer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/data_folder.h"
#include "foundation/save_files.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "play/rooms/room_state.h"
#include "playtest/game_state.h"
#include "playtest/lookup.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;

// How often, in a turn that allows it.
constexpr float kMischief = 0.04F;
constexpr float kImpatience = 0.1F;  // Of doing something without waiting for the game.
constexpr float kIdleMove = 0.04F;
// In the remaining turns a progress move ranks with the worthwhile ones, so that doors and drawers
// are also tried while an item could be taken.
constexpr float kTakingProgress = 0.8F;
constexpr float kGoingBack = 0.1F;  // Of loading the player's own save, which is older.

struct Mischief {
  int weight;
  const char* command;
};

constexpr std::array kMischiefs{
    Mischief{6, "back"},     Mischief{3, "tap button_sweep"}, Mischief{3, "tap button_eye"},
    Mischief{2, "away 900"}, Mischief{1, "relaunch"},         Mischief{1, "kill"},
};

}  // namespace

// The script keeps to answers_, which is declared before it and so is built first. The seed is
// read here, so the options must be set before the explorer is made.
Explorer::Explorer(Playtest& game, int episode, bool is_restless)
    : game_(game),
      is_restless_(is_restless),
      script_(game, answers_),
      guide_(read_guides(episode, is_restless ? 0 : kGoingBack)),
      chance_(game.options.seed) {
  script_.fails_on_logged_errors = true;
}

void Explorer::reach_an_ending(int patience) {
  while (!game_.is_running() || !find_shown("EndingUI")) {
    // With a patience of 6000 and the last new item in turn 100, turn 6100 still passes and turn
    // 6101 throws.
    if (++turn_ - turn_of_last_progress_ > patience) {
      throw Failure(
          fmt::format("a dead end: no new item in {} turns; last {}", patience, situation_));
    }
    take_turn();
    if (!game_.is_running()) run("relaunch");  // A stray tap has quit the game.
    note_progress();
  }
  run("until scene Title");
}

void Explorer::take_turn() {
  // A dialogue, a cutscene or a fade may be under way: this is what interrupts them.
  if (why_busy() && happens(kImpatience)) {
    run(fmt::format("wait {:.2f}", chance_.real(0, 2)));
    return run(happens(0.02F) ? "kill" : "back");
  }
  run("talk");
  // Talking can end the game or bring up the ending, and the steps below need a running episode.
  if (!game_.is_running() || find_shown("EndingUI")) return;
  // The kill ends the turn, and reach_an_ending() then relaunches the game. The save is not read
  // at all unless the explorer is restless.
  if (is_restless_ && has_saved_progress()) return run("kill");
  if (follow_advice()) return;
  if (is_in_the_room() && !PlayCtrl::instance->isPlayTutorial && happens(kMischief)) {
    return make_mischief();
  }

  const std::vector<Move> moves = open_moves();
  if (moves.empty()) return run(happens(0.5F) ? "back" : "wait 1");
  const Move& move = choose(moves);
  // Noted before the commands run, since these may change the scene that the move came from.
  last_tried_[move.name] = turn_;
  transcript_ += "# " + move.name + '\n';
  for (const std::string& command : move.commands) run(command);
}

bool Explorer::follow_advice() {
  for (const Advice& advice : guide_) {
    // The chance is drawn first, which spares reading the conditions of advice that is passed
    // over. A chance of 0 never holds, and that is how a restless explorer is kept from loading
    // the older save.
    if (!happens(advice.chance) || !advice.applies(known_codes_)) continue;
    for (const std::string& command : advice.commands) run(command);
    // The code counts as known only after the commands have run without a Failure.
    if (!advice.learns.empty()) known_codes_.insert(advice.learns);
    return true;
  }
  return false;
}

void Explorer::make_mischief() {
  if (happens(0.4F)) return tap_wildly();
  int total = 0;
  for (const Mischief& mischief : kMischiefs) total += mischief.weight;
  // The weights add up to 16. A draw of 7 becomes 1 after "back" takes its 6, and then -2 after
  // the 3 of "tap button_sweep", which is the one to run.
  int draw = chance_.integer(0, total);
  for (const Mischief& mischief : kMischiefs) {
    if ((draw -= mischief.weight) < 0) return run(mischief.command);
  }
}

// It stops at a lock, because the guide's answers count on finding each as it was left.
void Explorer::tap_wildly() {
  const auto anywhere = [&] {
    const int x = chance_.integer(0, game_.options.size.x);
    return fmt::format("{} {}", x, chance_.integer(0, game_.options.size.y));
  };
  for (int taps = chance_.integer(1, 8); taps > 0 && game_.is_running() && !is_at_a_lock();
       --taps) {
    const std::string from = anywhere();
    run(happens(0.2F) ? "drag " + from + " " + anywhere() : "tap " + from);
    if (!game_.is_running()) return;  // It has tapped Quit, and the turn ends.
    run(fmt::format("wait {:.2f}", chance_.real(0, 0.3F)));
  }
}

// The move that has waited longest comes next, which in time goes through every door and drawer.
const Move& Explorer::choose(const std::vector<Move>& moves) {
  const bool takes_progress = happens(kTakingProgress);
  const bool idles = happens(kIdleMove);
  // The lowest rank wins. Idle moves come first in the few turns that idle and last in all others,
  // so they are still chosen when nothing else is open.
  const auto rank = [&](const Move& move) {
    if (move.promise == Move::Promise::Idle) return idles ? 0 : 3;
    return move.promise == Move::Promise::Progress && takes_progress ? 1 : 2;
  };

  const Move* best = nullptr;
  std::tuple<int, int, float> best_key;
  for (const Move& move : moves) {
    // A move never tried gets turn 0 from the map and so precedes those of its rank that have been
    // tried. The random number settles ties.
    const std::tuple key(rank(move), last_tried_[move.name], chance_.real(0, 1));
    if (!best || key < best_key) std::tie(best, best_key) = std::pair(&move, key);
  }
  return *best;
}

void Explorer::note_progress() {
  // The Ref reads as null once the PlayCtrl that the codes belong to is gone. This must be tested
  // before the next line replaces it, or codes from before a load would survive.
  if (!holder_of_codes_) known_codes_.clear();
  holder_of_codes_ = PlayCtrl::instance;
  if (!Inventory_Manager::instance) return;
  situation_ = fmt::format("in {} with", enum_name(RoomState::instance->myRoom));
  for (const auto& [id, item] : Inventory_Manager::instance->dic_myItems) {
    // Only an id never seen before counts as progress, so picking up an item again after a load
    // does not extend the patience.
    if (items_seen_.insert(id).second) turn_of_last_progress_ = turn_;
    situation_ += " " + item.modelName;
  }
}

bool Explorer::has_saved_progress() {
  if (!PlayCtrl::instance) return false;
  const std::string slot = Json_Parser::instance->EpidoseFolderPath().substr(1) + "AutoSave_";
  std::string progress;
  for (const char* file : {"RoomData.json", "ItemEventData.json"}) {
    // A file that does not exist yet counts as empty text.
    progress += service<DataFolder>().read(slot + file).value_or("");
  }
  // Stores the new text and compares the old one with it, so a change is reported once. A save
  // found at the first call counts as a change too.
  return std::exchange(saved_progress_, progress) != progress;
}

void Explorer::run(const std::string& command) {
  // Recorded before it runs, so that a command that throws is the last one in the transcript.
  transcript_ += command + '\n';
  std::istringstream line(command);
  script_.run(line, command);
}

}  // namespace playtest
