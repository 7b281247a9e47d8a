// Small pictures that are born, drift, and fade: sparkles, marks, smoke, rain.
//
// Particles live in their object's own space and face the camera. They move with game time and by
// a chance of their own, so they never disturb a replay. Switching the object off removes them.
// A pair of numbers is a range, from which each particle draws its own value.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

class ParticleSystem : public Drawable {
 public:
  Sprite sprite;  ///< May be replaced at any time. Without one, particles are plain squares.
  Color color = kWhite;
  bool is_additive = false;

  // When they are born.
  bool autoplay = false;  ///< Plays whenever it is switched on.
  int burst = 1;          ///< So many at once, at the beginning...
  float rate = 0;         ///< ...and so many a second...
  float duration = 0;     ///< ...for this many seconds.
  bool loop = false;      ///< Until it is stopped; the burst repeats after each `duration`.
  bool prewarm = false;   ///< Begins as if it had been playing for a lifetime.

  // How they begin.
  vec2 area{0};            ///< Anywhere in a box of this size around the object.
  vec2 lifetime{1};        ///< Seconds.
  vec2 size{100};          ///< The longer side.
  vec2 speed{0};           ///< Units a second.
  vec2 direction{0, 360};  ///< Degrees counter-clockwise from the right.
  vec2 angle{0};
  vec2 spin{0};  ///< Degrees a second.

  // How they change.
  vec2 gravity{0};
  float drag = 0;        ///< The share of its speed that a particle loses in a second, roughly.
  float growth = 1;      ///< Its last size over its first.
  float fade_in = 0.1F;  ///< Shares of its life.
  float fade_out = 0.5F;

  // These three include the systems on the shown objects below, so that several make one effect.

  /// From the beginning; particles that are still alive stay.
  void play();
  /// No more are born; the living ones live out their time.
  void stop();
  /// True while any are alive or still to be born.
  bool is_playing() const;

  int particle_count() const { return static_cast<int>(particles_.size()); }

  void draw(Painter& painter) const override;
  void describe(Fields& fields) override;

 protected:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_animate() override;

 private:
  struct Particle {
    vec2 position;
    vec2 velocity;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  void begin();
  void advance();
  void emit(int count);

  std::vector<Particle> particles_;
  Random chance_{0};
  bool is_emitting_ = false;
  float time_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that `rate` has earned so far.
};

}  // namespace engine
