/*
 * Builds objects from their descriptions in two passes. The first makes the tree with its
 * components and queues each component's values; the second, read_fields, reads those values once
 * the tree stands, so a field can refer to an object that comes later. Mistakes are collected per
 * key and per component, so one does not hide the next.
 */
#include "engine/scene/scene_builder.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/problems.h"

namespace engine {
namespace {

// Counts scene objects and copies alike, and does not go down when objects are destroyed.
std::uint64_t built = 0;

vec2 read_point(const Node& node, const ReadContext& context) {
  static constexpr std::array<std::string_view, 9> kNames{"bottom_left", "bottom", "bottom_right",
                                                          "left",        "center", "right",
                                                          "top_left",    "top",    "top_right"};
  if (!node.is_text()) return read_as<vec2>(node, context);
  const int index = read_choice(node, kNames);
  // The names run in rows from the bottom left: "top" has index 7, so column 1 and row 2, which
  // halve to (0.5, 1).
  return vec2(index % 3, index / 3) / 2.0F;
}

void read_anchor(const Node& node, Frame& frame, const ReadContext& context) {
  const bool fills = node.is_text() && node.text() == "fill";
  // Four numbers are the lower left and the upper right anchor. Any other form sets both anchors
  // to one point, so the size no longer depends on the parent's.
  if (fills || (node.is_list() && node.items().size() == 4)) {
    const vec4 corners = fills ? vec4(0, 0, 1, 1) : read_as<vec4>(node, context);
    frame.anchor_min = {corners.x, corners.y};
    frame.anchor_max = {corners.z, corners.w};
  } else {
    frame.anchor_min = frame.anchor_max = read_point(node, context);
  }
}

Layer read_layer(const Node& node) {
  const std::optional<Layer> layer = find_layer(node.text());
  if (!layer) node.fail(fmt::format("there is no layer '{}'", node.text()));
  return *layer;
}

}  // namespace

class SceneBuilder {
 public:
  SceneBuilder(const Resources& resources, Problems& problems)
      : resources_(resources), problems_(problems) {}

  std::unique_ptr<Object> make_object(const std::shared_ptr<const Node>& source, Object* parent) {
    auto object = std::make_unique<Object>("", parent);
    ++built;
    object->source_ = source;
    // Set before the keys are read, so the object's own "layer" wins. Children are made after the
    // keys, and so inherit the final layer.
    if (parent) object->layer = parent->layer;
    for (const Entry& entry : source->entries()) {
      problems_.attempt([&] { read_key(*object, entry); });
    }
    if (const Node* children = source->find("children")) {
      for (const Node& child : children->items()) {
        // The pointer made here aims at the child but shares ownership of the whole document,
        // which therefore lives as long as an object built from it.
        object->children_.push_back(make_object({source, &child}, object.get()));
      }
    }
    return object;
  }

  // Works from the description, not from the present state of `original`: what has changed in it
  // since it was built is not copied.
  Object& make_copy(const Object& original, Object& parent) {
    std::unique_ptr<Object> copy = make_object(original.source_, &parent);
    return *parent.children_.emplace_back(std::move(copy));
  }

  void read_fields(Roots roots) {
    for (const auto& [component, values] : unread_) {
      const ReadContext context{component->object(), roots, resources_, problems_};
      Fields fields = Fields::of(*component);
      // Added here, so that every component takes "enabled" without declaring it.
      fields.add("enabled", component->is_enabled_);
      problems_.attempt([&, values = values] { fields.read(*values, context); });
    }
  }

 private:
  void read_key(Object& object, const Entry& entry) {
    // There are no roots to offer yet, because the tree is still being made.
    const ReadContext context{object, {}, resources_, problems_};
    const std::string& key = entry.key.text();
    const Node& value = entry.value;
    // The first of "size", "anchor" and "pivot" to appear creates the frame, and the others add to
    // it in whatever order they come.
    const auto frame = [&]() -> Frame& {
      return object.frame ? *object.frame : object.frame.emplace();
    };

    if (key == "name") {
      object.name = value.text();
    } else if (key == "active") {
      object.is_active_ = value.flag();
    } else if (key == "tag") {
      object.tag = value.text();
    } else if (key == "layer") {
      object.layer = read_layer(value);
    } else if (key == "position") {
      Codec<vec3>::read(value, object.position, context);
    } else if (key == "rotation") {
      // A lone number is a turn about z: 90 stands for (0, 0, 90).
      object.set_euler(value.is_text() ? vec3(0, 0, value.number())
                                       : read_as<vec3>(value, context));
    } else if (key == "scale") {
      Codec<vec3>::read(value, object.scale, context);
    } else if (key == "size") {
      frame().size = read_as<vec2>(value, context);
    } else if (key == "anchor") {
      read_anchor(value, frame(), context);
    } else if (key == "pivot") {
      frame().pivot = read_point(value, context);
    } else if (key != "children") {
      // Whatever is no key of the object is taken for a component name, so a misspelt key fails
      // there. Children are left to make_object.
      add_components(object, entry);
    }
  }

  void add_components(Object& object, const Entry& entry) {
    // Shared by all builders, so serials keep rising from scene to copy and no two components have
    // the same one. Roster sorts by them.
    static std::uint64_t next_serial = 0;

    const ComponentKind* kind = find_component_kind(entry.key.text());
    if (!kind) entry.key.fail(fmt::format("no key or component is called '{}'", entry.key.text()));
    // A list makes one component for each item, which is how an object gets several of a kind; an
    // empty list makes none.
    for (const Node& values :
         entry.value.is_list() ? std::span(entry.value.items()) : std::span(&entry.value, 1)) {
      Component& component = *object.components_.emplace_back(kind->make());
      component.object_ = &object;
      component.where_ = entry.key.where();
      component.serial_ = next_serial++;
      unread_.emplace_back(&component, &values);
    }
  }

  const Resources& resources_;
  Problems& problems_;
  // Both pointers stay good while the vectors grow: objects own their components through
  // unique_ptr, and their source_ keeps the nodes alive.
  std::vector<std::pair<Component*, const Node*>> unread_;
};

std::vector<std::unique_ptr<Object>> build_scene(Node objects, const Resources& resources,
                                                 Problems& problems) {
  const auto document = std::make_shared<const Node>(std::move(objects));
  SceneBuilder builder(resources, problems);
  std::vector<std::unique_ptr<Object>> roots;
  for (const Node& root : document->items()) {
    roots.push_back(builder.make_object({document, &root}, nullptr));
  }
  // Must wait until the last root is made, or paths to later roots would find nothing.
  builder.read_fields(roots);
  return roots;
}

Object& build_copy(const Object& original, Object& parent, Roots roots, const Resources& resources,
                   Problems& problems) {
  SceneBuilder builder(resources, problems);
  Object& copy = builder.make_copy(original, parent);
  // By now the copy hangs below its parent, so a search from the roots can find it too.
  builder.read_fields(roots);
  return copy;
}

std::uint64_t objects_built() { return built; }

}  // namespace engine
