/*
 * Feeds frame lengths to the pacer and checks how many game steps each gives, which comes to 60 a
 * second.
 */
#include "app/pacer.h"

#include <gtest/gtest.h>

namespace {

using Seconds = app::Pacer::Seconds;

TEST(Pacer, GameTimeKeepsItsPaceAtAnyFrameRate) {
  for (const int rate : {24, 50, 60, 144}) {
    app::Pacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.steps_for(Seconds(1.0 / rate));
    EXPECT_EQ(steps, 600) << rate;
  }
}

TEST(Pacer, JitterNeitherDropsNorDoublesAStep) {
  app::Pacer pacer;
  for (int frame = 0; frame < 100; ++frame) {
    // Even frames last about 12.7 ms and odd ones 20.7 ms, yet each must give exactly one step.
    EXPECT_EQ(pacer.steps_for(Seconds(1.0 / 60 + (frame % 2 ? 0.004 : -0.004))), 1);
  }
}

TEST(Pacer, AStallIsNotReplayed) {
  app::Pacer pacer;
  EXPECT_EQ(pacer.steps_for(Seconds(3600)), app::Pacer::kMostStepsAtOnce);
  EXPECT_EQ(pacer.steps_for(Seconds(1.0 / 60)), 1);
}

}  // namespace
