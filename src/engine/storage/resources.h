// The files that ship with the game, by their path below the resource folder
// ("Data/Item_kor.json").
//
// A name never reaches outside the folders given. Safe to use from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  /// The first folder that has a file supplies it, so a test can lay fixtures over the content.
  explicit Resources(std::vector<std::string> folders) : folders_(std::move(folders)) {}

  /// Where the file is on disk, for libraries that open it themselves.
  std::optional<std::string> locate(std::string_view name) const;
  bool has(std::string_view name) const { return locate(name).has_value(); }
  std::optional<std::string> read(std::string_view name) const;

  /// The names of all files in and below `folder`; "" for everything.
  std::set<std::string> list(std::string_view folder) const;

  /// Every name that was asked for and found so far: what is not among them, nothing uses.
  std::set<std::string> used() const;

 private:
  std::vector<std::string> folders_;
  mutable std::mutex used_mutex_;
  mutable std::set<std::string> used_;
};

}  // namespace engine
