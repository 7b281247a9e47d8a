/*
 * Drives one Application frame by frame: gestures become input events, which a step then hands to
 * the game. step() passes game time, moves the virtual clock with it and ends the application when
 * the game asks, so code that goes on afterwards tests is_running() or gets a Failure. settle()
 * steps until why_busy() has been silent long enough, and reach() and talk() alternate gestures
 * with it. launch() must come first; the folders it picks serve later launches too.
 */
#include "playtest/playtest.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

#include "device/folders.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text/fonts.h"
#include "engine/scene/screen.h"
#include "engine/ui/survey.h"
#include "playtest/aim.h"
#include "playtest/game_state.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;
using enum InputEvent::Kind;

constexpr int kFramesPerSecond = 60;
constexpr int kGlideFrames = 12;
constexpr int kRestFrames = 20;
constexpr int kMostLines = 1000;
constexpr float kPinchSpread = 0.2F;  // Of the screen's height, from its middle to a finger.
// Set so far apart that neighbouring seeds do not share launches: with seed 5 the third launch
// draws from 5 + 2 * 1000003 = 2000011.
constexpr std::uint64_t kSeedsPerLaunch = 1'000'003;

// The game pauses for up to half a second between two things that it does of its own accord.
constexpr int kQuietFrames = 36;

constexpr int kFramesPerTextCheck = 20;
static_assert(kFramesPerTextCheck <= kQuietFrames, "whatever the game settles on is read");

void check_texts() {
  for (const auto& [object, text, fits] : visible_texts()) {
    if (const std::string missing = service<Fonts>().missing_glyphs(text); !missing.empty()) {
      throw Failure(fmt::format("the fonts lack '{}' in {}: {}", missing, object->path(), text));
    }
    if (!fits) throw Failure(fmt::format("the text of {} does not fit: {}", object->path(), text));
  }
}

}  // namespace

void Playtest::launch() {
  if (options.resources.empty()) options.resources = {device::shipped_resources_folder()};
  if (options.data.empty()) options.data = scratch_.path() + "/data";
  if (options.services.empty()) options.services = scratch_.path() + "/services";

  // The offset goes into a copy, so options.seed stays the one to replay with and the offsets do
  // not pile up.
  app::Options this_launch = options;
  this_launch.seed += kSeedsPerLaunch * launches_++;
  // Assigning alone would build the new application while the old one still lives.
  application_.reset();
  application_ = std::make_unique<app::Application>(this_launch, device);
  is_pressed_ = false;
  step();
}

void Playtest::quit() {
  if (application_) application_->stage().quit();
  application_.reset();
}

void Playtest::relaunch() {
  quit();
  launch();
}

// launch() drops the running application without calling the stage's quit(), which is the whole
// difference from relaunch().
void Playtest::kill() { launch(); }

void Playtest::away(double seconds) {
  require_running();
  application_->set_paused(true);
  // Moved between pause and resume, with no step taken, so the gap falls entirely into the pause.
  device.clock = device.clock.plus_seconds(seconds);
  application_->set_paused(false);
}

void Playtest::require_running() const {
  if (!is_running()) throw Failure("the game is not running");
}

Stage& Playtest::stage() {
  require_running();
  return application_->stage();
}

void Playtest::step(int frames) {
  require_running();
  for (int i = 0; i < frames && is_running(); ++i) {
    device.clock = device.clock.plus_seconds(1.0 / kFramesPerSecond);
    take_step(stage());
    if (checks_texts && ++frames_ % kFramesPerTextCheck == 0) check_texts();
    // Comes last, since quit() destroys the application; the loop condition then stops.
    if (stage().wants_to_quit()) quit();
  }
}

void Playtest::wait(double seconds) {
  // Rounds to whole frames: 0.02 seconds are 1.2 frames and give one step, 0.008 are 0.48 and give
  // none.
  const double frames = std::round(seconds * kFramesPerSecond);
  if (frames < 0 || frames > std::numeric_limits<int>::max()) {
    throw Failure(fmt::format("cannot wait for {} seconds", seconds));
  }
  step(static_cast<int>(frames));
}

void Playtest::wait_until(const std::function<bool()>& holds, std::string_view what) {
  for (int frames = 0; !holds(); ++frames) {
    if (frames == kPatience * kFramesPerSecond) {
      throw Failure(fmt::format("waited {} seconds in vain for {}", kPatience, what));
    }
    step();
  }
}

void Playtest::settle() {
  std::string_view activity;
  int quiet_frames = 0;
  for (int frames = 0; is_running() && quiet_frames < kQuietFrames; ++frames) {
    if (frames == kPatience * kFramesPerSecond) {
      throw Failure(fmt::format("after {} seconds, {}", kPatience, activity));
    }
    if (const std::optional<std::string_view> busy = why_busy()) {
      activity = *busy;
      // One busy frame starts the count over, so the game must be idle for 36 frames in a row, or
      // 0.6 seconds.
      quiet_frames = 0;
    } else {
      ++quiet_frames;
    }
    step();
  }
}

vec2 Playtest::point_on(std::string_view path) {
  require_running();
  const Aim aim = aim_at(find_object(path));
  if (!aim.point) throw Failure(fmt::format("cannot tap {}: {}", path, aim.obstacle));
  // Turned into pixels from the top, since send_pointer() flips them back.
  return flip(*aim.point);
}

void Playtest::send(const InputEvent& event) {
  stage().services().get<Input>().post(event);
  step();
}

void Playtest::send_pointer(InputEvent::Kind kind, vec2 point) {
  require_running();
  pointer_ = point;
  send({kind, flip(point), device.is_phone() ? 0 : InputEvent::kMouse});
}

void Playtest::tap(vec2 point) {
  press(point);
  // The press takes a step, in which the game may quit.
  if (is_running()) release();
}

void Playtest::press(vec2 point) {
  is_pressed_ = true;
  send_pointer(Press, point);
}

void Playtest::move(vec2 point) {
  // A finger that is not down cannot hover, but a mouse can.
  if (is_pressed_ || !device.is_phone()) send_pointer(Move, point);
}

void Playtest::release() {
  is_pressed_ = false;
  send_pointer(Release, pointer_);
}

void Playtest::drag(vec2 from, vec2 to) {
  press(from);
  for (int i = 1; i <= kGlideFrames; ++i) move(glm::mix(from, to, float(i) / kGlideFrames));
  step(kRestFrames);
  release();
}

void Playtest::pinch(float factor) {
  if (factor <= 0) throw Failure("the factor of a pinch must be above 0");
  const vec2 screen = stage().services().get<Screen>().size;
  // Spread 1 is a fifth of the screen's height: on 1080 pixels each finger starts 216 from the
  // middle, and with factor 2 it ends at 432.
  const auto finger = [&](InputEvent::Kind kind, int index, float spread) {
    const vec2 offset(screen.y * kPinchSpread * spread * (index == 0 ? -1 : 1), 0);
    return InputEvent{kind, screen / 2.0F + offset, index};
  };

  for (const int index : {0, 1}) send(finger(Press, index, 1));
  for (int i = 1; i <= kGlideFrames; ++i) {
    const float spread = std::lerp(1.0F, factor, float(i) / kGlideFrames);
    // Posted without a step, so both fingers move within the same frame.
    service<Input>().post(finger(Move, 0, spread));
    send(finger(Move, 1, spread));
  }
  for (const int index : {0, 1}) send(finger(Release, index, factor));
}

void Playtest::wheel(int notches) {
  for (int i = 0; i < std::abs(notches); ++i) {
    send({.kind = Wheel, .notches = notches > 0 ? 1.0F : -1.0F});
  }
}

void Playtest::back() { send({.kind = Back}); }

void Playtest::select(std::string_view model) {
  require_running();
  const engine::Ref<engine::Object> slot = slot_showing(model);
  if (!slot) throw Failure(fmt::format("no slot shows a {}", model));
  tap(slot->path());
}

void Playtest::reach(std::string_view path) {
  // Shares of the screen: once round at each of three heights, and back the other way.
  constexpr int kStepsRound = 10;
  constexpr std::array kSweeps{vec2(0.09F, 0), vec2(0.09F, 0.12F), vec2(-0.09F, 0.12F),
                               vec2(-0.09F, -0.4F)};

  require_running();
  const vec2 screen = options.size;
  // Beside the model, so that the drag presses nothing on it.
  const vec2 from = screen * vec2(0.2F, 0.5F);
  for (const vec2 sweep : kSweeps) {
    for (int i = 0; i < kStepsRound; ++i) {
      if (aim_at(find_object(path)).point) return;
      // The vertical share is dragged on a sweep's first step only, so the offsets add up to 0,
      // 0.12, 0.24 and -0.16 of the height.
      drag(from, from + screen * vec2(sweep.x, i == 0 ? sweep.y : 0));
      settle();
    }
  }
  // Throws with the obstacle, unless the last drag has brought the object into reach.
  point_on(path);
}

void Playtest::talk() {
  settle();
  // A tap or the settling may end the game, so is_running() is asked before the panel.
  for (int taps = 0; is_running() && talk_panel(); ++taps) {
    if (taps == kMostLines) throw Failure("the talk never ends");
    const Aim aim = aim_at(*talk_panel());
    if (!aim.point) throw Failure(fmt::format("cannot tap through the talk: {}", aim.obstacle));
    tap(flip(*aim.point));
    settle();
  }
}

Bitmap Playtest::capture() {
  // Made at the first capture and kept, so a run without pictures sets up no context here.
  if (!context_) context_.emplace(device::GlWindow::Place::OffScreen, glm::ivec2(1));
  return stage().services().get<Renderer>().capture();
}

void Playtest::shot(const std::string& file) {
  if (!save_png(capture(), file)) throw Failure(fmt::format("cannot write {}", file));
}

std::string Playtest::run(const std::string& script) {
  std::istringstream lines(script);
  std::ostringstream answers;
  // Runs on this same game, so its gestures carry on from the present state; if it throws, the
  // answers gathered so far are lost.
  Script(*this, answers).run(lines, "script");
  return answers.str();
}

}  // namespace playtest
