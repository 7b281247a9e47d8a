// Plays an episode in an order of its own, mixed with everything that an impatient or unlucky
// player does, to find out whether the game can be brought to a dead end.
//
// It acts only through the commands of a script, so what it did can be replayed exactly. It knows a
// random code only from reading its clue, and forgets it when the game is loaded.
#pragma once

#include <map>
#include <set>
#include <sstream>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "playtest/explore/guide.h"
#include "playtest/explore/moves.h"
#include "playtest/script.h"

namespace playtest {

class Explorer {
 public:
  static constexpr int kUsualPatience = 6000;

  /// A restless one dies and continues after every automatic save that holds more than a change of
  /// room.
  Explorer(Playtest& game, int episode, bool is_restless);

  /// From the launched game to an ending. Throws a Failure if a command does not hold, an error is
  /// logged, or nothing new is seen for `patience` turns.
  void reach_an_ending(int patience = kUsualPatience);

  /// Every command so far.
  const std::string& transcript() const { return transcript_; }
  int turns() const { return turn_; }

 private:
  void take_turn();
  bool follow_advice();
  void make_mischief();
  void tap_wildly();
  const Move& choose(const std::vector<Move>& moves);
  void note_progress();
  bool has_saved_progress();
  void run(const std::string& command);
  bool happens(float chance) { return chance_.real(0, 1) < chance; }

  Playtest& game_;
  bool is_restless_;
  std::ostringstream answers_;
  Script script_;
  std::vector<Advice> guide_;
  engine::Random chance_;

  std::string transcript_;
  int turn_ = 0;
  int turn_of_last_progress_ = 0;
  std::map<std::string, int> last_tried_;  ///< The turn, by the move's name.
  std::set<int> items_seen_;
  std::string saved_progress_;
  std::string situation_;  ///< The room and the items, for the report of a dead end.
  std::set<std::string> known_codes_;
  engine::Ref<engine::Component> holder_of_codes_;  ///< They are good for as long as it lives.
};

}  // namespace playtest
