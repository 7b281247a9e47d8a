/*
 * Runs one clip at a time and keeps its name in playing_, which is empty when none runs. play()
 * sets the name, on_animate() advances that clip, and stop() clears the name and puts the clip
 * back at its start. Each clip has its own playhead, so one that was sent to its end stays there
 * until it is played or rewound.
 */
#include "engine/animation/clip_player.h"

#include <utility>

#include "engine/animation/clip.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace engine {

void ClipPlayer::play() { play(std::string_view()); }

void ClipPlayer::play(std::string_view name) {
  // Not is_live(): a parent that is being switched on may call before this player has been told.
  if (!is_enabled() || !object().is_shown()) return;
  Clip* clip = find(name);
  // An unknown name leaves the running clip alone, and so does the name of the running clip
  // itself.
  if (!clip || is_playing(name_or_default(name))) return;
  stop();
  playing_ = name_or_default(name);
  clip->show();
}

void ClipPlayer::restart() { restart(std::string_view()); }

void ClipPlayer::restart(std::string_view name) {
  if (Clip* clip = find(name)) {
    // Without this, play() would take the clip for running and return. go_to_start() is still
    // needed for a clip that jump_to_end() left at its end.
    stop();
    clip->go_to_start();
    play(name);
  }
}

void ClipPlayer::stop() {
  if (is_playing()) find(std::exchange(playing_, {}))->go_to_start();
}

void ClipPlayer::rewind(std::string_view name) {
  if (Clip* clip = find(name)) {
    stop();
    clip->go_to_start();
    clip->show();
  }
}

void ClipPlayer::jump_to_end(std::string_view name) {
  if (Clip* clip = find(name)) {
    stop();
    // Has to follow stop(), which sends this clip back to its start if it was the one running.
    clip->go_to_end();
    clip->show();
  }
}

Routine ClipPlayer::finish() {
  while (is_playing()) co_await next_frame();
}

Routine ClipPlayer::play_through(std::string name) {
  play(name);
  co_await finish();
}

bool ClipPlayer::will_finish() const { return is_playing() && !find(playing_)->loops(); }

float ClipPlayer::length(std::string_view name) const {
  const Clip* clip = find(name);
  return clip ? clip->length() : 0;
}

void ClipPlayer::set_speed(std::string_view name, float speed) {
  if (Clip* clip = find(name)) clip->set_speed(std::max(speed, 0.0F));
}

void ClipPlayer::describe(Fields& fields) {
  fields.add("clips", clips_, Field::Use::Required);
  fields.add("default", default_);
  fields.add("autoplay", autoplay_);
  fields.add("playing", playing_, Field::Use::Readout);
  OPERATION(play);
  OPERATION(restart);
  OPERATION(stop);
}

void ClipPlayer::check(Problems& problems) const {
  // Autoplay with two clips and no default looks up an empty name and is reported; a single clip
  // needs no default.
  if ((autoplay_ || !default_.empty()) && !has_clip(name_or_default({}))) {
    problems.add(where(), "'default' must name one of the clips");
  }
}

void ClipPlayer::on_enable() {
  // A clip that was started while the object was being switched on keeps running instead of giving
  // way to the default.
  if (autoplay_ && !is_playing()) play();
}

void ClipPlayer::on_disable() { stop(); }

void ClipPlayer::on_animate() {
  if (is_playing() && !find(playing_)->advance()) stop();
}

std::string_view ClipPlayer::name_or_default(std::string_view name) const {
  if (!name.empty()) return name;
  return default_.empty() && clips_.size() == 1 ? clips_.begin()->first : default_;
}

Clip* ClipPlayer::find(std::string_view name) const {
  name = name_or_default(name);
  if (const auto found = clips_.find(name); found != clips_.end() && !name.empty()) {
    return found->second.get();
  }
  log_error("{}: {} has no {}", where().to_string(), label(),
            name.empty() ? "default clip" : fmt::format("clip '{}'", name));
  return nullptr;
}

REGISTER_COMPONENT(ClipPlayer);

}  // namespace engine
