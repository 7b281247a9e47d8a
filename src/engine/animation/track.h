// One field's course through a clip: its keys, bound to the field when the scene is loaded.
//
// A track whose object has been destroyed does nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

/// How numbers move from one key to the next.
enum class Ease { linear, smooth, in, out, back };

/// The Euler angles that a clip gives each object that it turns. Its tracks share them, because
/// angles taken back from a rotation are not the ones that went in.
using Angles = std::map<const Object*, std::shared_ptr<vec3>>;

/// Sets the field to what lies `blend` of the way from one key to the next.
using ShowKey = std::function<void(std::size_t key, float blend)>;

class Track {
 public:
  /// From "PATH:field: {seconds: value, ...}". Throws SceneError.
  Track(const Entry& entry, Angles& angles, const ReadContext& context);

  /// Before the first key its value holds, and after the last key that one's.
  void show(float time, Ease ease) const;
  float end() const { return times_.back(); }

 private:
  Ref<Object> target_;
  std::vector<float> times_;
  ShowKey show_key_;
};

/// The keys of a map as seconds, each later than the one before. Throws SceneError.
std::vector<float> read_times(const Node& map);

/// Whether a clip's playhead has come to a moment, give or take the rounding of both.
bool has_reached(double playhead, float moment);

}  // namespace engine
