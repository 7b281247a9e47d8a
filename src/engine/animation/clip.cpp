/*
 * Moves a playhead along a clip's keys and calls. The constructor reads both and settles the
 * length; each advance() then adds a step, shows the tracks and makes the calls now due. Tracks
 * and calls can reach back into the clip, so both jumps raise jumps_, and a loop that sees it
 * change quits.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace engine {
namespace {

/// A clip as its scene file has it.
struct ClipText {
  bool loop = false;
  Ease ease = Ease::smooth;
  std::optional<float> length;
  Node tracks;
  Node calls;

  void describe(Fields& fields) {
    FIELD(loop);
    FIELD(ease);
    FIELD(length);
    FIELD(tracks);
    FIELD(calls);
  }
};

}  // namespace

Clip::Clip(const Node& node, const ReadContext& context) {
  const auto text = read_as<ClipText>(node, context);
  loops_ = text.loop;
  ease_ = text.ease;

  float last_key = 0;
  Angles angles;
  for (const Entry& track : text.tracks.entries()) {
    context.problems.attempt(
        [&] { last_key = std::max(last_key, tracks_.emplace_back(track, angles, context).end()); });
  }
  context.problems.attempt([&] {
    const std::vector<float> times = read_times(text.calls);
    for (std::size_t i = 0; i < times.size(); ++i) {
      cues_.push_back({times[i], read_as<Call>(text.calls.entries()[i].value, context)});
      last_key = std::max(last_key, times[i]);
    }
  });

  // With the last key at 1.5, a length of 2 holds the final pose for another 0.5, while a length
  // of 1 is reported and 1.5 stands.
  length_ = std::max(last_key, text.length.value_or(0));
  if (text.length && *text.length < last_key) {
    context.problems.add(node.at("length").where(), "the clip ends before its last key");
  }
}

void Clip::go_to_start() {
  playhead_ = 0;
  next_cue_ = 0;
  ++jumps_;
}

void Clip::go_to_end() {
  playhead_ = length_;
  next_cue_ = cues_.size();
  ++jumps_;
}

void Clip::show() {
  const unsigned jumps = jumps_;
  for (const Track& track : tracks_) {
    if (jumps_ == jumps) track.show(static_cast<float>(playhead_), ease_);
  }
}

bool Clip::advance() {
  const unsigned jumps = jumps_;
  playhead_ += speed_ * kFrameTime;
  if (loops_ && length_ > 0 && has_reached(playhead_, length_)) {
    // Calls still due at the end come before the wrap, because resetting next_cue_ would lose
    // them.
    if (!make_due_calls()) return true;
    // With a length of 1, a playhead of 1.02 goes on at 0.02. The tolerance may already wrap at
    // 0.99995, and max() keeps that from going below 0.
    playhead_ = std::fmod(std::max(playhead_ - length_, 0.0), length_);
    next_cue_ = 0;
  }
  show();
  const bool is_undisturbed = jumps_ == jumps && make_due_calls();
  // A disturbed step counts as not finished; otherwise ClipPlayer would stop the clip that a call
  // has just started.
  return !is_undisturbed || loops_ || !has_reached(playhead_, length_);
}

// False if one of them has moved the playhead.
bool Clip::make_due_calls() {
  const unsigned jumps = jumps_;
  while (jumps_ == jumps && next_cue_ < cues_.size() &&
         has_reached(playhead_, cues_[next_cue_].time)) {
    // The index moves on before the call, which may itself set next_cue_ by a jump.
    cues_[next_cue_++].call();
  }
  return jumps_ == jumps;
}

void Codec<std::shared_ptr<Clip>>::read(const Node& node, std::shared_ptr<Clip>& clip,
                                        const ReadContext& context) {
  clip = std::make_shared<Clip>(node, context);
}

std::string Codec<std::shared_ptr<Clip>>::print(const std::shared_ptr<Clip>& clip) {
  return json_object({{"length", Codec<float>::print(clip->length())}});
}

}  // namespace engine
