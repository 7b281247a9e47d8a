// Where the answers of the outside services wait for the main thread.
//
// Delays count steps of the game, not time on the wall, so a replay gets each answer in the same
// step. Answers that are due together come in the order in which they were posted.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include "device/services/answer.h"

namespace device {

class Mailbox {
 public:
  /// From any thread. An empty answer is passed over.
  void post(Answer<> answer, int steps = 1);
  /// On the main thread, once a step.
  void deliver();

 private:
  Answer<> take_due();

  std::mutex mutex_;
  std::multimap<std::int64_t, Answer<>> waiting_;  ///< By the step in which they are due.
  std::int64_t step_ = 0;
};

}  // namespace device
