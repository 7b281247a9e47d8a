/*
 * Checks when posted handlers run, in what order and on which thread.
 */
#include "device/services/mailbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(MailboxTest, DeliversInOrderAndNeverInTheStepThatPosted) {
  device::Mailbox mailbox;
  std::string heard;
  mailbox.post([&] { heard += "c"; }, 2);
  mailbox.post([&] {
    heard += "a";
    // Posted during a delivery, so even with a delay of 0 it waits for the next, where it comes
    // after the older "c".
    mailbox.post([&] { heard += "d"; }, 0);
  });
  mailbox.post([&] { heard += "b"; });

  mailbox.deliver();
  EXPECT_EQ(heard, "ab");
  mailbox.deliver();
  EXPECT_EQ(heard, "abcd");
}

TEST(MailboxTest, HandsAnswersOfOtherThreadsToTheOneThatDelivers) {
  constexpr int kEach = 2000;
  device::Mailbox mailbox;
  std::vector<std::thread::id> handled_on;
  const auto answer_all = [&] {
    for (int i = 0; i < kEach; ++i) {
      mailbox.post([&] { handled_on.push_back(std::this_thread::get_id()); });
    }
  };
  {
    const std::jthread first(answer_all), second(answer_all);
    for (int i = 0; i < kEach; ++i) mailbox.deliver();
  }
  // Both threads were joined at the end of the block, so this takes whatever is left. handled_on
  // needs no lock, as the handlers run on this thread alone.
  mailbox.deliver();
  EXPECT_EQ(handled_on, std::vector(2 * kEach, std::this_thread::get_id()));
}

}  // namespace
