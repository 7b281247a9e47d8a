// Finds the mistakes in the content without playing it.
//
// Every scene is built, though never run, and each component checks itself. What spans scenes and
// tables is a rule, in a source file of this folder:
//
//     CONTENT_RULE(every_item_has_a_picture) {
//       if (!content.resources.has(picture)) content.problems.add(...);
//     }
//
// A file counts as used once a scene or a rule has asked the resources for it, so a rule also asks
// for each file that the code finds by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/problems.h"
#include "engine/storage/resources.h"

namespace content_check {

struct Content {
  const engine::Resources& resources;
  engine::Problems problems;
  std::map<std::string, std::vector<std::unique_ptr<engine::Object>>> scenes;  ///< By name.

  /// Those of one scene, shown or not.
  template <class T>
  std::vector<engine::Ref<T>> all_in(const std::string& scene) const;
  /// Those of all scenes.
  template <class T>
  std::vector<engine::Ref<T>> all() const;

  /// Reports the file as missing unless it ships. `user` says what needs it.
  void require(const std::string& file, std::string_view user);
};

/// A line for each mistake, which begins with the file. An error that is logged meanwhile is one.
std::vector<std::string> find_mistakes(std::vector<std::string> resource_folders);

/// The result only serves to run this before main().
bool register_rule(std::string_view name, void (*rule)(Content&));

#define CONTENT_RULE(name)                                  \
  static void name(::content_check::Content& content);      \
  [[maybe_unused]] static const bool name##_is_registered = \
      ::content_check::register_rule(#name, name);          \
  static void name(::content_check::Content& content)

template <class T>
std::vector<engine::Ref<T>> Content::all_in(const std::string& scene) const {
  std::vector<engine::Ref<T>> found;
  if (!scenes.contains(scene)) return found;
  for (const auto& root : scenes.at(scene)) {
    for (const auto& match : root->find_all_below<T>(engine::Among::All)) found.push_back(match);
  }
  return found;
}

template <class T>
std::vector<engine::Ref<T>> Content::all() const {
  std::vector<engine::Ref<T>> found;
  for (const auto& scene : scenes) {
    for (const auto& match : all_in<T>(scene.first)) found.push_back(match);
  }
  return found;
}

}  // namespace content_check
