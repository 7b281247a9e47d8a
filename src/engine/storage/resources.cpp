/*
 * Finds files by searching the folders in order and taking the first match. Reading and has both
 * go through locate, so they too enter the name in the used set, while list walks the folders
 * without marking anything. The mutex guards that set alone, since the folders do not change after
 * construction.
 */
#include "engine/storage/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> Resources::locate(std::string_view name) const {
  const fs::path relative(name);
  // Refuses any ".." part, even in "a/../b", which would stay inside; a name like "a..b" passes.
  if (relative.is_absolute() || std::count(relative.begin(), relative.end(), "..") > 0) return {};

  for (const std::string& folder : folders_) {
    const fs::path file = folder / relative;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    if (std::error_code error; !fs::is_regular_file(file, error)) continue;
    const std::scoped_lock lock(used_mutex_);
    used_.emplace(name);
    return file.string();
  }
  return {};
}

std::optional<std::string> Resources::read(std::string_view name) const {
  const std::optional<std::string> file = locate(name);
  if (!file) return {};
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return {};
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::set<std::string> Resources::list(std::string_view folder) const {
  std::set<std::string> names;
  for (const fs::path root : folders_) {
    std::error_code absent;
    // A root without this folder reports through the error code and yields no entries.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
      // Relative to its root, a file present in two folders gives one name.
      if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).string());
    }
  }
  return names;
}

std::set<std::string> Resources::used() const {
  const std::scoped_lock lock(used_mutex_);
  return used_;
}

}  // namespace engine
