#include "device/services/mailbox.h"

#include <algorithm>

namespace device {

void Mailbox::post(Answer<> answer, int steps) {
  const std::scoped_lock lock(mutex_);
  if (answer) waiting_.emplace(step_ + std::max(steps, 1), std::move(answer));
}

void Mailbox::deliver() {
  {
    const std::scoped_lock lock(mutex_);
    ++step_;
  }
  // One at a time and unlocked: an answer may post the next, and one that throws loses no other.
  while (const Answer<> answer = take_due()) answer();
}

Answer<> Mailbox::take_due() {
  const std::scoped_lock lock(mutex_);
  if (waiting_.empty() || waiting_.begin()->first > step_) return nullptr;
  return std::move(waiting_.extract(waiting_.begin()).mapped());
}

}  // namespace device
