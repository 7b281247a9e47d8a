/*
 * Expands a scene document into a list of root objects. `read_scene` parses the top document and
 * passes it to `expand_list`, which sends its entries through `expand_entry` and `expand_object`;
 * these return to `expand_list` for children and to `document` for includes, prefabs and looks. A
 * mistake costs the entry of the nearest list around it, not the whole scene. The parsed documents
 * and the names being expanded are shared by the whole recursion.
 */
#include "engine/scene/scene_reader.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <utility>

#include "engine/scene/prefab.h"
#include "engine/scene/problems.h"
#include "engine/scene/registry.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

class SceneReader {
 public:
  SceneReader(const Resources& resources, Problems& problems)
      : resources_(resources), problems_(problems) {}

  Node expand_list(Node list) {
    Node objects(Node::Kind::List, list.where());
    for (Node& entry : list.items()) {
      problems_.attempt([&] { expand_entry(std::move(entry), objects.items()); });
    }
    return objects;
  }

  /// "UI/widgets" or "UI/widgets#button", as `asker` names it.
  const Node& document(const std::string& name, const Node& asker) {
    // For "UI/widgets#button" the file is Scenes/UI/widgets.yaml and the part is "button". Without
    // a '#', `hash` is npos, so `substr` takes the whole name and the whole document is returned.
    const std::size_t hash = name.find('#');
    const std::string file = "Scenes/" + name.substr(0, hash) + ".yaml";
    if (!documents_.contains(file)) {
      const std::optional<std::string> text = resources_.read(file);
      if (!text) asker.fail(fmt::format("there is no {} among the resources", file));
      // Elements of a std::map stay put when others are added, so a reference returned earlier
      // survives the documents that nested expansion loads.
      documents_.emplace(file, parse_yaml(*text, file));
    }
    const Node& whole = documents_.at(file);
    const Node* part = hash == name.npos ? &whole : whole.find(name.substr(hash + 1));
    if (!part) asker.fail(fmt::format("{} has no '{}'", file, name.substr(hash + 1)));
    return *part;
  }

 private:
  /// Notes that a document is being spelled out, which it must not be already.
  class Visit {
   public:
    Visit(SceneReader& reader, const Node& name) : open_(reader.open_documents_) {
      // Names are compared in full, part included, so one part of a file may use another. The
      // check throws before the push, and then no destructor runs to pop.
      if (std::ranges::count(open_, name.text()) > 0) name.fail(name.text() + " contains itself");
      open_.push_back(name.text());
    }
    Visit(const Visit&) = delete;
    ~Visit() { open_.pop_back(); }

   private:
    std::vector<std::string>& open_;
  };

  void expand_entry(Node entry, std::vector<Node>& objects) {
    if (const Node include = entry.take("include"); !include.is_null()) {
      const Node changes = entry.take("change");
      if (!entry.entries().empty()) entry.fail("only 'change' can go with 'include'");
      const Visit visit(*this, include);
      Node included;
      // The included list becomes the children of a temporary object, so that `change` paths can
      // start from it. Its items are moved out after the changes succeed; a failed change
      // therefore drops the whole include.
      Node& list = included.set("children", expand_list(document(include.text(), include)));
      apply_changes(included, changes);
      std::ranges::move(list.items(), std::back_inserter(objects));
    } else if (const Node each = entry.take("each"); !each.is_null()) {
      for (const Node& values : each.items()) {
        objects.push_back(expand_object(substitute(entry, values), values));
      }
    } else {
      objects.push_back(expand_object(std::move(entry)));
    }
  }

  /// `offered` holds values for the prefab's parameters, and maybe others.
  Node expand_object(Node own, const Node& offered = {}) {
    Node object = take_base(own, offered);
    const Node changes = own.take("change");
    const Node look = own.take("look");
    Node children = expand_list(own.take("children"));
    if (!look.is_null()) children.items().insert(children.items().begin(), expand_look(look));
    if (!children.items().empty()) own.set("children", std::move(children));

    // The base comes first, already expanded with its own changes, then this object's keys, then
    // its `change` entries, whose paths may lead to children added here.
    lay_over(object, std::move(own));
    apply_changes(object, changes);
    return object;
  }

  void apply_changes(Node& object, const Node& changes) {
    for (const auto& [path, change] : changes.entries()) {
      lay_over(descendant(object, path), expand_object(change));
    }
  }

  /// What the object starts from. The keys that say so leave `own`.
  Node take_base(Node& own, const Node& offered) {
    const Node given = own.take("with");
    if (const Node prefab = own.take("prefab"); !prefab.is_null()) {
      const Visit visit(*this, prefab);
      return expand_object(fill_in(document(prefab.text(), prefab), given, offered, prefab));
    }
    if (!given.is_null()) given.fail("'with' needs a 'prefab'");
    for (const auto& [key, value] : own.entries()) {
      if (const ObjectSource* source = find_object_source(key.text())) {
        // Taking the entry alters the list being walked, so the key is copied first and the loop
        // ends here.
        return (*source)(own.take(std::string(key.text())), resources_);
      }
    }
    return {Node::Kind::Map, own.where()};
  }

  Node expand_look(Node look) {
    const Node name = look.is_text() ? std::exchange(look, {}) : look.take("is");
    std::string address = "Looks/" + name.text();
    // "stone/wet" becomes "Looks/stone#wet", the part "wet" of Scenes/Looks/stone.yaml. A plain
    // "wet" becomes "Looks#wet"; the prefix guarantees that there is a slash to replace.
    address[address.rfind('/')] = '#';
    Node object = document(address, name);
    object.set("name", {"look", name.where()});
    lay_over(object, expand_object(std::move(look)));
    return object;
  }

  const Resources& resources_;
  Problems& problems_;
  std::map<std::string, Node> documents_;
  std::vector<std::string> open_documents_;
};

}  // namespace

Node read_scene(const Resources& resources, const std::string& name, Problems& problems) {
  SceneReader reader(resources, problems);
  const Node asker(name, {std::make_shared<std::string>(name), 1});
  Node objects;
  problems.attempt([&] {
    if (!name.ends_with(".yaml")) {
      objects = reader.expand_list(reader.document(name, asker));
      return;
    }
    const std::filesystem::path file = std::filesystem::absolute(name);
    // The file's own folder serves for this one read; includes and prefabs inside it still come
    // from `resources`.
    const auto text = Resources({file.parent_path()}).read(file.filename().string());
    if (!text) asker.fail("this file cannot be read");
    objects = reader.expand_list(parse_yaml(*text, name));
  });
  return objects;
}

}  // namespace engine
