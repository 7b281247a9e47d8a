// A keyframed clip: its tracks and calls, bound to the objects of one scene, and its playhead.
//
// A track or a call may do anything, even stop or restart the clip that it belongs to. What is left
// of that step is then dropped.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/track.h"
#include "engine/scene/call.h"

namespace engine {

class Clip {
 public:
  /// A track with a mistake is reported and left out.
  Clip(const Node& node, const ReadContext& context);

  bool loops() const { return loops_; }
  float length() const { return length_; }
  void set_speed(float speed) { speed_ = speed; }

  void go_to_start();
  /// Without the calls on the way.
  void go_to_end();
  /// Gives every field its value at the playhead.
  void show();
  /// Moves on by one step, shows that frame and makes the calls that it has passed. False if that
  /// was its last step.
  bool advance();

 private:
  struct Cue {
    float time;
    Call call;
  };

  bool make_due_calls();

  std::vector<Track> tracks_;
  std::vector<Cue> cues_;
  float length_ = 0;
  bool loops_ = false;
  Ease ease_ = Ease::smooth;

  float speed_ = 1;
  double playhead_ = 0;
  std::size_t next_cue_ = 0;
  unsigned jumps_ = 0;  ///< Counts them, so that a step notices one that happens inside it.
};

DECLARE_CODEC(std::shared_ptr<Clip>);

}  // namespace engine
