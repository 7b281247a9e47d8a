// Mistakes in the content, collected so that one run reports them all.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Problems {
 public:
  void add(const Location& where, std::string_view what) { add(SceneError(where, what).what()); }

  /// A mistake in a prefab is reported once, however often the prefab is used.
  void add(std::string line) {
    if (std::ranges::count(lines_, line) == 0) lines_.push_back(std::move(line));
  }

  /// Runs `work`; a SceneError ends it and is noted.
  void attempt(auto&& work) {
    try {
      work();
    } catch (const SceneError& error) {
      add(error.what());
    }
  }

  /// Each reads "file:line: what to mend".
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace engine
