/*
 * Starts coroutine routines on two probes, advances the stage by frames and compares the order of
 * the diary entries. Reading the diary empties it, so an expectation covers what happened since
 * the one before. Script actions run inside note(), which lets a test stop or break a routine in
 * the middle of its own step.
 */
#include "scene/probe.h"

using namespace engine;

namespace {

class Routines : public ProbeTest {
 protected:
  void SetUp() override {
    load("[{name: a, Probe: {}}, {name: b, Probe: {}}]");
    a = &at<Probe>("a");
    b = &at<Probe>("b");
    // Drops what loading noted, such as the create entries.
    diary();
  }

  Ref<Probe> a;
  Ref<Probe> b;
};

Routine then_note(Probe& probe, Routine first) {
  co_await first;
  probe.note("after");
}

Routine note_after(Probe& probe, float time) {
  co_await seconds(time);
  probe.note("woke");
}

TEST_F(Routines, WakeInTheOrderTheyBeganToWait) {
  // b has waited five frames when a begins, yet both come due in the same step. b wakes first
  // because it began first, although a stands first in the scene.
  b->start(note_after(*b, 0.1F));
  step(5);
  a->start(note_after(*a, 0));
  EXPECT_EQ(diary(), "");
  step();
  EXPECT_EQ(diary(), "b.woke a.woke");
}

TEST_F(Routines, CanBeStoppedFromInside) {
  Routine held;
  const std::function<void(Probe&)> ways[] = {
      [&](Probe&) { std::exchange(held, {}).stop(); },
      [](Probe& probe) { probe.stop_routines(); },
      [](Probe& probe) { probe.object().hide(); },
  };
  for (const auto& way : ways) {
    // The action runs while count_to is noting 2 and then_note waits for it, so neither a.3 nor
    // a.after may follow. Hiding adds a.disable, hence the two accepted diaries.
    Probe::script = {{"a.2", way}};
    held = a->start(then_note(*a, a->count_to(3)));
    step(5);
    EXPECT_THAT(diary(), testing::AnyOf("a.1 a.2", "a.1 a.2 a.disable"));
    EXPECT_FALSE(held.is_running());
  }
}

TEST_F(Routines, ALaterRunnerResumesAStoppedOneAndPassesAFinishedOne) {
  const Routine fade = a->count_to(3);
  a->start(then_note(*a, fade));
  step();
  a->stop_routines();
  step(5);
  EXPECT_EQ(diary(), "a.1 a.2");

  // fade stopped after 2, so the new runner takes it up there and it notes 3, still under a's
  // name. Starting runs up to the first wait at once, so no step is needed.
  b->start(then_note(*b, fade));
  EXPECT_EQ(diary(), "a.3 b.after");
  b->start(then_note(*b, fade));
  EXPECT_EQ(diary(), "b.after");
}

TEST_F(Routines, OneStartedElsewhereOutlivesItsWaiter) {
  // b runs the counting itself, so hiding a ends the waiter alone and a.after is missing.
  a->start(then_note(*a, b->start(b->count_to(3))));
  a->object().hide();
  step(5);
  EXPECT_EQ(diary(), "b.1 a.disable b.2 b.3");
}

TEST_F(Routines, AWaiterIsNeverLeftHanging) {
  a->start(then_note(*a, b->start(b->count_to(9))));
  b->stop_routines();
  step();
  EXPECT_EQ(diary(), "b.1 a.after");

  // b's other refers to nothing, so the action fails inside count_to. The error is logged once and
  // the waiter goes on.
  Probe::script = {{"b.2", [](Probe& probe) { probe.other->add(1); }}};
  a->start(then_note(*a, b->count_to(9)));
  step();
  EXPECT_EQ(diary(), "b.1 b.2 a.after");
  EXPECT_EQ(take_logged_errors().size(), 1);
}

TEST_F(Routines, NeverOutliveTheComponentThatMadeThem) {
  a->start(b->count_to(9));
  // b.2 precedes b.disable: the destroyed object still gets one turn before it goes.
  b->object().destroy();
  step(5);
  EXPECT_EQ(diary(), "b.1 b.2 b.disable");
}

}  // namespace
