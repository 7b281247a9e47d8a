// One run of the game, from launch to quit: the resources, the stage and its services.
//
// The window and a playtest both drive this class, so that what is tested is what is played. One
// that is destroyed without quit() ends like a process that is killed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/device.h"
#include "engine/scene/stage.h"
#include "engine/storage/resources.h"

namespace app {

inline constexpr const char* kIconFile = "Image/icon.webp";

struct Options {
  std::vector<std::string> resources;  ///< The first folder that has a file supplies it.
  std::string data;
  std::string services;
  std::string cache;  ///< What the window's drawing can make again. Without one it keeps nothing.
  std::string notifier;  ///< The program that shows notifications. Without one they are recorded.
  std::string scene = "Title";
  std::uint64_t seed = 1;
  glm::ivec2 size{1920, 1080};
  device::Kind device = device::Kind::Desktop;
};

class Application {
 public:
  /// Throws std::runtime_error with a sentence for the player, naming the path, if the game cannot
  /// start with these: resources without its first scene, or a folder that cannot be made or
  /// written, or that another copy of the game is using. It holds nothing afterwards.
  static void expect_startable(const Options& options);

  /// The first scene begins in the first step. The device must outlive the application. Throws as
  /// expect_startable() does, before anything in the folders is read.
  Application(const Options& options, device::Device& device);

  engine::Stage& stage() { return stage_; }

  /// Tells the game of a change only. Whoever drives it takes no steps while it is paused.
  void set_paused(bool is_paused);

 private:
  engine::Resources resources_;
  engine::Stage stage_;
  bool is_paused_ = false;
};

}  // namespace app
