/*
 * Sets a material's fields by name, throwing std::invalid_argument for a name that does not go
 * with that kind of value, and lists the fields in describe().
 */
#include "engine/graphics/material.h"

#include <stdexcept>

#include "engine/scene/fields.h"

namespace engine {
namespace {

void expect_name(std::string_view name, std::string_view known) {
  if (name != known) throw std::invalid_argument("a material has no " + std::string(name));
}

// Yields a pointer to a member, which set_color() applies to its own object. Whatever is not
// "_Color" has to be "_EmissionColor", or expect_name() throws.
Color Material::*color_named(std::string_view name) {
  if (name == "_Color") return &Material::color;
  expect_name(name, "_EmissionColor");
  return &Material::emission;
}

}  // namespace

void Material::set_color(std::string_view name, Color value) { this->*color_named(name) = value; }

void Material::set_float(std::string_view name, float value) {
  expect_name(name, "_NoiseFactor");
  noise_factor = value;
}

void Material::set_keyword(std::string_view name, bool is_on) {
  expect_name(name, "_EMISSION");
  emits = is_on;
}

void Material::describe(Fields& fields) {
  FIELD(color);
  FIELD(emission);
  FIELD(emits);
  FIELD(noise_factor);
  FIELD(is_lit);
  FIELD(texture);
  FIELD(texture_scale);
  FIELD(texture_offset);
}

}  // namespace engine
