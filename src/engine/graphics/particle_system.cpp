/*
 * Moves and draws the particles of one object. on_animate() calls advance(), which ages them,
 * removes the old, and lets emit() add what the rate has earned; begin() restarts the clock and
 * gives the burst. draw() changes nothing: it works out size and opacity from each particle's age.
 * Steps have the fixed length kFrameTime, so prewarming can simply run advance() many times.
 */
#include "engine/graphics/particle_system.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kLongestPrewarm = 30;

/// Where the object is and how large, but turned to the camera.
mat4 facing(const Camera& camera, const mat4& to_world) {
  if (camera.projection == Camera::Projection::orthographic) return to_world;
  // Only the lengths of the object's axes are taken, so its own turn is dropped in favour of the
  // camera's.
  mat4 turned = glm::scale(glm::mat4_cast(camera.object().world_rotation()),
                           vec3(glm::length(to_world[0]), glm::length(to_world[1]), 1));
  turned[3] = to_world[3];
  return turned;
}

// A length of 0 means no fade, and avoids dividing by it.
float ramp(float value, float length) { return length > 0 ? clamp01(value / length) : 1; }

}  // namespace

void ParticleSystem::play() {
  for (const auto& system : object().find_all_below<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
  for (const auto& system : object().find_all_below<ParticleSystem>()) system->is_emitting_ = false;
}

bool ParticleSystem::is_playing() const {
  return std::ranges::any_of(object().find_all_below<ParticleSystem>(), [](const auto& system) {
    return system->is_emitting_ || !system->particles_.empty();
  });
}

void ParticleSystem::begin() {
  if (!is_live()) return;
  is_emitting_ = true;
  time_ = 0;
  owed_ = 0;
  emit(burst);
  if (!prewarm) return;
  // The longest lifetime is enough for births and deaths to balance. Without `loop`, a system
  // whose duration is shorter than this has already stopped emitting when it is first seen.
  const auto frames = static_cast<int>(std::min(lifetime.y, kLongestPrewarm) / kFrameTime);
  for (int i = 0; i < frames; ++i) advance();
}

void ParticleSystem::emit(int count) {
  const auto pick = [&](vec2 range) { return chance_.real(range.x, range.y); };
  // With 1990 alive, a call for 50 adds 10; the rest are dropped, not postponed.
  for (count = std::min(count, kMostParticles - particle_count()); count > 0; --count) {
    // The draws from chance_ follow the order written here, so adding or moving one changes every
    // later particle.
    const float heading = glm::radians(pick(direction));
    particles_.push_back({.position = area * vec2{pick({-0.5F, 0.5F}), pick({-0.5F, 0.5F})},
                          .velocity = pick(speed) * vec2(std::cos(heading), std::sin(heading)),
                          .size = pick(size),
                          .angle = pick(angle),
                          .spin = pick(spin),
                          .lifetime = std::max(pick(lifetime), kFrameTime)});
  }
}

void ParticleSystem::advance() {
  for (Particle& particle : particles_) {
    // The clamp lets a strong drag stop a particle but never turn it back.
    particle.velocity = particle.velocity * clamp01(1 - drag * kFrameTime) + gravity * kFrameTime;
    particle.position += particle.velocity * kFrameTime;
    particle.angle += particle.spin * kFrameTime;
    particle.age += kFrameTime;
  }
  // Done before emitting, to free places under the limit. It also keeps age / lifetime below 1 in
  // draw().
  std::erase_if(particles_, [](const Particle& old) { return old.age >= old.lifetime; });
  if (!is_emitting_) return;

  // At 0.4 a step, the third step reaches 1.2: one is born and 0.2 is carried on. The limit keeps
  // the conversion to int in range.
  owed_ = std::min<float>(owed_ + rate * kFrameTime, kMostParticles);
  emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);

  time_ += kFrameTime;
  if (time_ < duration) return;
  time_ = 0;
  is_emitting_ = loop;
  // A loop with no duration gets here at every step, so it must not repeat the burst.
  if (loop && duration > 0) emit(burst);
}

void ParticleSystem::draw(Painter& painter) const {
  if (particles_.empty()) return;
  const mat4 to_world = facing(painter.camera(), object().world_matrix());
  const Paint paint{
      .sprite = sprite, .is_additive = is_additive, .is_on_top = true, .is_speck = true};
  const vec2 shape = sprite ? sprite.size() / std::max(sprite.size().x, sprite.size().y) : vec2(1);

  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // Fast at first, then slower: at half its life a particle has made 0.75 of its growth.
    const float eased = life * (2 - life);
    const vec2 half = shape * (particle.size * std::lerp(1.0F, growth, eased) / 2);
    const float opacity = ramp(life, fade_in) * ramp(1 - life, fade_out);
    painter.set_transform(glm::rotate(glm::translate(to_world, vec3(particle.position, 0)),
                                      glm::radians(particle.angle), vec3(0, 0, 1)));
    painter.draw(paint, Quad{.rect = {-half, half}, .color = {vec3(color), color.a * opacity}});
  }
}

void ParticleSystem::describe(Fields& fields) {
  Drawable::describe(fields);
  FIELD(sprite);
  FIELD(color);
  FIELD(is_additive);
  FIELD(autoplay);
  FIELD(burst);
  FIELD(rate);
  FIELD(duration);
  FIELD(loop);
  FIELD(prewarm);
  FIELD(area);
  FIELD(lifetime);
  FIELD(size);
  FIELD(speed);
  FIELD(direction);
  FIELD(angle);
  FIELD(spin);
  FIELD(gravity);
  FIELD(drag);
  FIELD(growth);
  FIELD(fade_in);
  FIELD(fade_out);
  OPERATION(play);
  OPERATION(stop);
}

// Seeded once from the path, so systems elsewhere do not move alike, and playing again goes on
// with new numbers.
void ParticleSystem::on_create() { chance_ = Random(std::hash<std::string>()(object().path())); }

void ParticleSystem::on_enable() {
  Drawable::on_enable();
  if (autoplay) begin();
}

void ParticleSystem::on_disable() {
  Drawable::on_disable();
  is_emitting_ = false;
  particles_.clear();
}

void ParticleSystem::on_animate() { advance(); }

REGISTER_COMPONENT(ParticleSystem);

}  // namespace engine
