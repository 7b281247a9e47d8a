/*
 * Binds an address such as "Lamp:position.y" to a function that shows one key of a track. The
 * constructor reads the times, finds the target and lets bind_to() choose: glide() for numbers,
 * flip() for flags, turn() for rotation, or a setter per key for other fields. show() then only
 * finds the current key and the blend towards the next. The functions point straight into their
 * target, so they must not run after it is gone.
 */
#include "engine/animation/track.h"

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr double kTimeTolerance = 1e-4;
constexpr int kAxisZ = 2;

float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7F;  // Passes the goal by a tenth of the way.
  const float rest = 1 - t;
  switch (ease) {
    case Ease::linear:
      return t;
    case Ease::smooth:
      return t * t * (3 - 2 * t);
    case Ease::in:
      return t * t;
    case Ease::out:
      return 1 - rest * rest;
    case Ease::back:
      // Starts at 0 and ends at 1 but gives 1.0875 at t = 0.5, so a blend may exceed 1 and mix()
      // then passes the goal.
      return 1 - rest * rest * (1 - (kOvershoot + 1) * t);
  }
  return t;
}

/// What a track drives of its object or component: "position.y" is a field and an axis.
struct Member {
  std::string field;
  std::optional<int> axis;
};

Member read_member(const std::string& text, const Node& where) {
  static constexpr std::array<std::string_view, 4> kAxes{"x", "y", "z", "a"};
  const std::size_t dot = text.find('.');
  if (dot == text.npos) return {text};
  return {text.substr(0, dot), read_choice({text.substr(dot + 1), where.where()}, kAxes)};
}

template <int Length>
std::span<float> numbers_of(glm::vec<Length, float>& vector) {
  return {glm::value_ptr(vector), Length};
}

/// Empty for a field that does not consist of reals.
std::span<float> numbers_of(const Field& field) {
  if (auto* number = field.as<float>()) return {number, 1};
  if (auto* vector = field.as<vec2>()) return numbers_of(*vector);
  if (auto* vector = field.as<vec3>()) return numbers_of(*vector);
  if (auto* vector = field.as<vec4>()) return numbers_of(*vector);
  return {};
}

// Pads to four numbers so that keys of every width share one type; glide() copies back only as
// many as the field has.
vec4 read_numbers(const Node& value, std::size_t count, const ReadContext& context) {
  if (count == 1) return vec4(value.number());
  if (count == 2) return {read_as<vec2>(value, context), 0, 0};
  if (count == 3) return {read_as<vec3>(value, context), 0};
  return read_as<vec4>(value, context);
}

ShowKey glide(std::span<float> numbers, std::optional<int> axis, const Entry& track,
              const ReadContext& context) {
  const std::vector<Entry>& keys = track.value.entries();
  const auto is_pair = [](const Entry& key) {
    return key.value.is_list() && key.value.items().size() == 2;
  };
  if (axis) {
    // Axis z has index 2, so it fails on a field of two numbers. On a field without numbers every
    // axis fails.
    if (*axis >= std::ssize(numbers)) track.key.fail("this field has no such part");
    numbers = numbers.subspan(*axis, 1);
  } else if (numbers.size() == 3 && std::ranges::any_of(keys, is_pair)) {
    numbers = numbers.first(2);  // As everywhere in a scene file, [x, y] leaves z alone.
  }

  std::vector<vec4> values;
  values.reserve(keys.size());
  for (const Entry& key : keys) values.push_back(read_numbers(key.value, numbers.size(), context));
  return [numbers, values](std::size_t key, float blend) {
    // Blend 0 must not touch key + 1, which does not exist for the last key. Otherwise 10 and 20
    // at 0.25 give 12.5.
    const vec4 value = blend == 0 ? values[key] : glm::mix(values[key], values[key + 1], blend);
    std::copy_n(glm::value_ptr(value), numbers.size(), numbers.begin());
  };
}

ShowKey flip(std::function<void(bool)> set, const Member& member, const Entry& track) {
  if (member.axis) track.key.fail("a flag has no parts");
  std::vector<bool> flags;
  for (const Entry& key : track.value.entries()) flags.push_back(key.value.flag());
  // The blend is ignored: a flag holds from its key until the next one.
  return [set = std::move(set), flags](std::size_t key, float) { set(flags[key]); };
}

ShowKey turn(Object& object, std::optional<int> axis, const Entry& track, Angles& all_angles,
             const ReadContext& context) {
  // Tracks on rotation.x and rotation.y of one object share this vector. Each writes its own part
  // and then sets the whole, so neither resets the other; parts without a track keep the angles
  // read here.
  std::shared_ptr<vec3>& angles = all_angles[&object];
  if (!angles) angles = std::make_shared<vec3>(object.euler());
  // Plain keys such as 90 turn about z; only the first key decides this for the track.
  if (!axis && track.value.entries().front().value.is_text()) axis = kAxisZ;
  const ShowKey set_angles = glide(numbers_of(*angles), axis, track, context);
  return [&object, angles, set_angles](std::size_t key, float blend) {
    set_angles(key, blend);
    object.set_euler(*angles);
  };
}

ShowKey bind_to(Object& object, const Member& member, const Entry& track, Angles& angles,
                const ReadContext& context) {
  const auto& [field, axis] = member;
  if (field == "position") return glide(numbers_of(object.position), axis, track, context);
  if (field == "scale") return glide(numbers_of(object.scale), axis, track, context);
  if (field == "rotation") return turn(object, axis, track, angles, context);
  if (field == "active") return flip([&object](bool on) { object.set_active(on); }, member, track);
  if (field != "size") {
    track.key.fail(fmt::format("'{}' is not position, rotation, scale, size or active", field));
  }
  if (!object.frame) track.key.fail(object.path() + " has no size");
  return glide(numbers_of(object.frame->size), axis, track, context);
}

ShowKey bind_to(Component& component, const Member& member, const Entry& track,
                const ReadContext& context) {
  if (member.field == "enabled") {
    return flip([&component](bool on) { component.set_enabled(on); }, member, track);
  }
  const Fields fields = Fields::of(component);
  const Field* field = fields.find(member.field);
  if (!field || field->use == Field::Use::Readout) {
    track.key.fail(fmt::format("{} has no field '{}'", component.label(), member.field));
  }
  // An axis on a field without numbers goes this way too, so that glide() rejects it.
  if (const auto numbers = numbers_of(*field); !numbers.empty() || member.axis) {
    return glide(numbers, member.axis, track, context);
  }

  std::vector<std::function<void()>> setters;
  for (const Entry& key : track.value.entries()) {
    setters.push_back(field->type->read_key(key.value, field->address, context));
    if (!setters.back()) track.key.fail("a clip cannot drive a list or a record");
  }
  // Values that cannot be blended change in jumps, each through the setter prepared for its key.
  return [setters](std::size_t key, float) { setters[key](); };
}

}  // namespace

Track::Track(const Entry& entry, Angles& angles, const ReadContext& context)
    : times_(read_times(entry.value)) {
  // Comes before the binding, since turn() and show() take a first key for granted.
  if (times_.empty()) entry.key.fail("a track needs at least one key");

  const std::string& address = entry.key.text();
  const std::size_t colon = address.rfind(':');
  if (colon == address.npos) entry.key.fail(fmt::format("'{}' is not PATH:field", address));
  const std::string member = address.substr(colon + 1);
  // A capital tells a component from the object's own fields: "Lamp:Light.color" against
  // "Lamp:position". The cast is there because isupper() is undefined for negative values.
  const bool names_component = std::isupper(static_cast<unsigned char>(member[0])) != 0;
  if (names_component) {
    const auto [component, rest] = context.member_at(address, entry.key);
    target_ = &component->object();
    show_key_ = bind_to(*component, read_member(rest, entry.key), entry, context);
  } else {
    target_ = &context.object_at(address.substr(0, colon), entry.key);
    show_key_ = bind_to(*target_, read_member(member, entry.key), entry, angles, context);
  }
}

void Track::show(float time, Ease ease) const {
  if (!target_) return;
  // Finds the first key not yet reached. With keys at 0, 1 and 3, time 1.5 finds the one at 3, so
  // the key at 1 is blended a quarter of the way, which Ease::smooth turns into 0.15625. Before
  // the first key and after the last, that key's value holds.
  const auto next =
      std::ranges::partition_point(times_, [&](float key) { return has_reached(time, key); });
  if (next == times_.begin()) return show_key_(0, 0);

  const std::size_t key = next - times_.begin() - 1;
  if (next == times_.end()) return show_key_(key, 0);
  // The tolerance lets time 0.99995 reach a key at 1, and the clamp turns the negative fraction
  // into 0.
  show_key_(key, eased(ease, clamp01((time - times_[key]) / (*next - times_[key]))));
}

std::vector<float> read_times(const Node& map) {
  std::vector<float> times;
  for (const Entry& entry : map.entries()) {
    const float time = entry.key.number();
    // Strictly rising times keep show() from dividing by zero, and its search and the clip's cues
    // rely on the order.
    if (time < 0 || (!times.empty() && time <= times.back())) {
      entry.key.fail("times start at 0 or later, and each is later than the one before");
    }
    times.push_back(time);
  }
  return times;
}

// Added steps may land just short of a key, so 0.49995 has reached 0.5, while 0.4998 has not.
bool has_reached(double playhead, float moment) { return playhead + kTimeTolerance >= moment; }

}  // namespace engine
