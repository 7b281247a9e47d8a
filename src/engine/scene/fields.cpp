/*
 * Looks up a component's or record's listed fields by name, fills them from a scene map and prints
 * them as JSON. read() makes two passes: the first sets a field for each entry of the map, the
 * second looks for required fields that the map left out. Each value goes through the field's own
 * FieldType.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include "engine/scene/problems.h"

namespace engine {

const Field* Fields::find(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : &*found;
}

const Operation* Fields::find_operation(std::string_view name) const {
  const auto found = std::ranges::find(operations_, name, &Operation::name);
  return found == operations_.end() ? nullptr : &*found;
}

void Fields::read(const Node& map, const ReadContext& context) const {
  // A node that is neither a map nor null throws here, outside attempt(), so that error goes to
  // the caller.
  for (const Entry& entry : map.entries()) {
    context.problems.attempt([&] {
      const Field* field = find(entry.key.text());
      // A readout counts as unknown to a scene, and so the error does not offer its name.
      if (field && field->use != Field::Use::Readout) {
        return field->type->read(entry.value, field->address, context);
      }
      std::vector<std::string_view> names;
      for (const Field& other : fields_) {
        if (other.use != Field::Use::Readout) names.push_back(other.name);
      }
      entry.key.fail(fmt::format("there is no field '{}' here, only: {}", entry.key.text(),
                                 fmt::join(names, ", ")));
    });
  }
  for (const Field& field : fields_) {
    const Node* value = map.find(field.name);
    // A key written with no value counts as not set.
    if (field.use == Field::Use::Required && (!value || value->is_null())) {
      context.problems.add(map.where(), fmt::format("'{}' must be set", field.name));
    }
  }
}

std::string Fields::print() const {
  std::vector<std::pair<std::string, std::string>> members;
  members.reserve(fields_.size());
  for (const Field& field : fields_) members.emplace_back(field.name, field.print());
  return json_object(members);
}

}  // namespace engine
