/*
 * Plays generated tones and checks both the game's view of a sound and the samples that come out.
 * AudioTest writes three Ogg files, loads a scene with one speaker and counts game steps, which
 * needs no sound output. MixingTest puts in a loopback output, takes turns between stepping the
 * game and rendering, and measures the recorded left channel by pitch. The rising tone changes
 * from kLow to kHigh after one second, so its pitch tells how far playback has come.
 */
#include <sndfile.h>

#include <complex>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/audio/openal_output.h"
#include "engine/audio/played_sounds.h"
#include "support/stage_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRate = OpenAlOutput::kLoopbackRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kToneLevel = 0.5F;
// Both pitches make whole turns in the tenth of a second that gain_of() looks at, 20 and 90, so
// neither tone shows up in the measurement of the other.
constexpr int kLow = 200;
constexpr int kHigh = 900;

class AudioTest : public StageTest {
 protected:
  AudioTest() {
    write_tone("low", 1, kLow, kLow);
    write_tone("high", 0.5, kHigh, kHigh);
    write_tone("rising", 2, kLow, kHigh);
    load("- {name: speaker, AudioSource: {clip: low}}");
  }

  /// A stereo sine that changes its pitch half way.
  void write_tone(const std::string& name, double length, int first_pitch, int second_pitch) {
    const int frames = static_cast<int>(length * kRate);
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
      const int pitch = i < frames / 2 ? first_pitch : second_pitch;
      samples.insert(samples.end(), 2, kToneLevel * std::sin(kTurn * pitch * i / kRate));
    }
    SF_INFO info{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open((files.path() + "/" + name + ".ogg").c_str(), SFM_WRITE, &info);
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
  }

  AudioSource& source() { return at<AudioSource>("speaker"); }

  int frames_until_silent() {
    int frames = 0;
    // The limit of 1000 makes a sound that never ends fail its test instead of hanging it.
    for (; source().is_playing() && frames < 1000; ++frames) step();
    return frames;
  }
};

TEST_F(AudioTest, PlayingFollowsGameTime) {
  EXPECT_EQ(source().clip_length(), 1);
  source().play();
  step(20);
  source().pause();
  step(100);
  // Setting the clip it already has must not rewind it: 20 of the 60 steps were played before the
  // pause, so 40 are left.
  source().set_clip("low");
  source().play();
  EXPECT_EQ(frames_until_silent(), 40) << "it goes on after a pause";

  source().play();
  step(20);
  source().play();
  EXPECT_EQ(frames_until_silent(), 60) << "and otherwise begins anew";

  source().set_looping(true);
  source().play();
  // 130 steps are two rounds of 60 and 10 steps of the third, which leaves 50 once looping is off.
  step(130);
  source().set_looping(false);
  EXPECT_EQ(frames_until_silent(), 50);

  source().play();
  at("speaker").hide();
  EXPECT_FALSE(source().is_playing());
}

TEST_F(AudioTest, WhatIsPlayedIsRecordedWithItsVolumeInRange) {
  source().set_volume(-1);
  // Gives 0.25 only if the -1 was raised to 0 first; otherwise it would be -0.75.
  source().set_volume(source().volume() + 0.25F);
  source().play();
  source().play_one_shot("high", 3);
  EXPECT_THAT(service<PlayedSounds>().take(), ElementsAre(testing::FieldsAre("low", 0.25, false, 1),
                                                          testing::FieldsAre("high", 1, false, 1)));
}

TEST_F(AudioTest, AMissingOrDamagedClipIsNoClip) {
  files.write("noise.ogg", "not a sound");
  for (const char* name : {"absent", "noise"}) {
    source().set_clip("low");
    source().play();
    source().set_clip(name);
    source().play();
    source().play_one_shot(name, 1);
    EXPECT_FALSE(source().has_clip() || source().is_playing());
    EXPECT_EQ(source().clip_length(), 0);
  }
  // The damaged file is reported once although it was asked for three times, and the absent one
  // not at all.
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("noise.ogg")));
}

TEST_F(AudioTest, TheGameRunsTheSameWithOrWithoutASoundCard) {
  stage.services().emplace<AudioOutput, OpenAlOutput>();
  source().set_muted(true);
  source().play();
  EXPECT_EQ(frames_until_silent(), 60);
}

class MixingTest : public AudioTest {
 protected:
  /// Lets the game and the mixer run side by side, and keeps the left channel.
  void listen(int tenths) {
    for (int i = 0; i < tenths; ++i) {
      // Six steps are a tenth of a second of game time, the same length as is rendered next, so
      // the two clocks stay together.
      step(6);
      const std::vector<float> stereo = output.render(0.1F);
      for (std::size_t j = 0; j < stereo.size(); j += 2) heard.push_back(stereo[j]);
    }
  }

  /// How much of this pitch the last tenth of a second held, as a share of a tone's own level.
  double gain_of(int pitch) {
    constexpr int kWindow = kRate / 10;
    std::complex<double> sum;
    // Correlates the window with a turning unit vector, from the newest sample back; the direction
    // changes just the phase, which abs drops. A tone played at 0.4 has an amplitude of 0.2, so
    // the sum comes to 0.1 * kWindow and the result to 2 * 0.1 / 0.5 = 0.4.
    for (int i = 0; i < kWindow; ++i) {
      sum += std::polar(1.0, kTurn * pitch * i / kRate) * double{heard.at(heard.size() - 1 - i)};
    }
    return 2 * std::abs(sum) / kWindow / kToneLevel;
  }

  float largest_jump() const {
    float largest = 0;
    for (std::size_t i = 1; i < heard.size(); ++i) {
      largest = std::max(largest, std::abs(heard[i] - heard[i - 1]));
    }
    return largest;
  }

  OpenAlOutput& output =
      stage.services().emplace<AudioOutput, OpenAlOutput>(OpenAlOutput::Device::Loopback);
  std::vector<float> heard;
};

TEST_F(MixingTest, AOneShotMixesOverTheClipAtItsOwnVolume) {
  source().set_volume(0.4F);
  source().play();
  source().play_one_shot("high", 0.8F);
  listen(2);
  EXPECT_NEAR(gain_of(kLow), 0.4, 0.02);
  EXPECT_NEAR(gain_of(kHigh), 0.8, 0.02);

  source().set_muted(true);
  listen(2);
  EXPECT_LT(gain_of(kLow) + gain_of(kHigh), 0.001);

  source().set_muted(false);
  // Time runs on while muted: 0.7 seconds have now passed, so the one-shot of half a second is
  // over and the clip of one second is not.
  listen(3);
  EXPECT_NEAR(gain_of(kLow), 0.4, 0.02);
  EXPECT_LT(gain_of(kHigh), 0.01);
  listen(5);
  EXPECT_LT(gain_of(kLow), 0.001);
}

TEST_F(MixingTest, ASuspendedOutputHoldsItsVoices) {
  source().set_clip("rising");
  source().play();
  listen(2);
  service<AudioOutput>().set_suspended(true);
  listen(3);
  EXPECT_LT(gain_of(kLow), 0.001);

  service<AudioOutput>().set_suspended(false);
  listen(2);
  EXPECT_NEAR(gain_of(kLow), 1, 0.05);
}

TEST_F(MixingTest, AStreamKeepsItsPlaceOverAPauseAndLoops) {
  source().set_clip("rising");
  source().set_looping(true);
  source().play();
  listen(7);
  source().pause();
  // The pause comes at 0.7 seconds. If the place moved on during this second, playback would
  // resume at 1.7, in the high half, and not reach 0.9 in the low one.
  listen(10);
  EXPECT_LT(gain_of(kLow) + gain_of(kHigh), 0.001);

  source().play();
  listen(2);
  EXPECT_NEAR(gain_of(kLow), 1, 0.05);
  listen(3);
  EXPECT_NEAR(gain_of(kHigh), 1, 0.05);
  // From 1.2 seconds this leads past the end at 2 and 0.2 into the next round, where the tone is
  // low again.
  listen(10);
  EXPECT_NEAR(gain_of(kLow), 1, 0.05);

  stage.set_paused(true);
  listen(2);
  EXPECT_LT(gain_of(kLow), 0.001);
}

TEST_F(MixingTest, NeitherALoopNorAChangeOfVolumeNorAStopClicks) {
  write_tone("hum", 1, 107, 107);  // At each tenth of a second it is far from a zero crossing.
  source().set_clip("hum");
  source().set_looping(true);
  source().play();
  listen(11);
  // Makes sure the hum was heard at all, as silence would pass the check for jumps.
  EXPECT_GT(std::ranges::max(heard), 0.45);
  for (const float volume : {0.1F, 1.0F}) {
    source().set_volume(volume);
    listen(1);
  }
  source().pause();
  listen(2);
  source().play();
  listen(1);
  source().stop();
  listen(2);
  EXPECT_EQ(heard.back(), 0);
  EXPECT_LT(largest_jump(), 0.05);
}

}  // namespace
