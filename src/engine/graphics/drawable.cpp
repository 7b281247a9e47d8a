/*
 * Joins the stage's roster of drawables when enabled and leaves it when disabled; `order` is
 * described as a field.
 */
#include "engine/graphics/drawable.h"

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace engine {

void Drawable::describe(Fields& fields) { FIELD(order); }

void Drawable::on_enable() { service<Roster<Drawable>>().add(*this); }

void Drawable::on_disable() { service<Roster<Drawable>>().remove(*this); }

}  // namespace engine
