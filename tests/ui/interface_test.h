// A stage with a camera and a canvas on a screen of 960x540, so that a pixel is not a unit, and a
// hand to work it. The tests give places in the world.
#pragma once

#include <sstream>

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "support/stage_test.h"

/// Notes the numbers that controls call it with.
class Listener : public engine::Component {
 public:
  std::vector<int> heard;

  void hear(int number) { heard.push_back(number); }
  void describe(engine::Fields& fields) override { OPERATION(hear); }
};

class InterfaceTest : public StageTest {
 protected:
  using Kind = engine::InputEvent::Kind;

  InterfaceTest() {
    [[maybe_unused]] static const bool is_known = engine::register_component<Listener>("Listener");
    engine::service<engine::Screen>().size = {960, 540};
  }

  /// `children` is the list of objects on the canvas "/ui".
  void load_interface(const std::string& children) {
    std::string scene =
        "- {name: camera, Camera: {clear_color: '#000000'}}\n"
        "- name: ui\n  Canvas: {}\n  Listener: {}\n  children:\n";
    std::istringstream lines(children);
    for (std::string line; std::getline(lines, line);) scene += "    " + line + "\n";
    load(scene);
  }

  static engine::vec2 on_screen(engine::vec2 place) {
    return engine::Camera::main()->world_to_screen({place, 0});
  }

  void act(Kind kind, engine::vec2 place, float notches = 0) {
    engine::service<engine::Input>().post(
        {.kind = kind, .position = on_screen(place), .notches = notches});
    step();
  }

  void drag(engine::vec2 from, engine::vec2 to) {
    act(Kind::Press, from);
    act(Kind::Move, to);
    act(Kind::Release, to);
  }

  void tap(engine::vec2 place) { drag(place, place); }

  /// Since the last time of asking.
  std::vector<int> heard() { return std::exchange(at<Listener>("/ui").heard, {}); }
};
