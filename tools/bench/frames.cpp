#include "bench/frames.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <thread>
#include <utility>

#include "bench/screens.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kStepsToAFrame = 30;
constexpr std::chrono::microseconds kPeriod{16'667};
/// By then a screen has come to rest, and its pictures are there.
constexpr std::size_t kDrawnBeforeAShot = 3;

}  // namespace

void draw_frame() {
  service<Renderer>().draw();
  glFinish();
}

void Frames::take_step(Stage& stage) {
  if (is_in_real_time_) std::this_thread::sleep_until(next_frame_);
  const Clock::time_point start = Clock::now();
  stage.step();
  const double step_ms = milliseconds_since(start);
  if (stage.scene_name() == "Play_EP1") steps_of_episode_1_us.add(step_ms * 1000);

  // The first view of an episode comes with its scene, and counts as loading.
  const std::string before = std::exchange(view_, open_view());
  const bool has_opened = view_ != before && !view_.empty() && !before.empty();
  // A hint that came in this step gets the frames that follow it, as in play.
  is_in_real_time_ = is_in_real_time_ || service<Renderer>().statistics().is_working_ahead;
  if (!has_opened && !is_in_real_time_ && stage.frame() % kStepsToAFrame != 0) return;

  const Clock::time_point drawing = Clock::now();
  draw_frame();
  const double frame_ms = step_ms + milliseconds_since(drawing);
  if (has_opened) {
    view_changes[view_].add(frame_ms);
    all_view_changes.add(frame_ms);
  } else if (const auto [screen, is_room] = showing_now(); !screen.empty()) {
    Series& frames = (is_room ? rooms : other_screens)[screen];
    frames.add(frame_ms);
    shoot(screen, frames.size());
  }
  is_in_real_time_ = service<Renderer>().statistics().is_working_ahead;
  next_frame_ = start + kPeriod;
}

void Frames::shoot(const std::string& screen, std::size_t times_drawn) {
  if (shots.empty() || times_drawn != kDrawnBeforeAShot) return;
  std::string name = screen;
  for (char& c : name) {
    if (c == '/' || c == ' ') c = '_';
  }
  const std::string file = shots + "/" + name + ".png";
  if (!save_png(service<Renderer>().capture(), file)) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace bench
