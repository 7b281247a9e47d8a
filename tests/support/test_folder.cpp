/*
 * Adds file access by relative name to the temporary folder it derives from, which makes and owns
 * the directory.
 */
#include "support/test_folder.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/resources.h"

namespace fs = std::filesystem;

void TestFolder::write(const std::string& name, const std::string& content) const {
  const fs::path file = fs::path(path()) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string TestFolder::read(const std::string& name) const {
  return engine::Resources({path()}).read(name).value_or("");
}

std::map<std::string, std::string> TestFolder::files() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(path())) {
    const std::string name = fs::relative(entry.path(), path());
    // Folders get no entry of their own, so an empty one leaves no trace in the map.
    if (!entry.is_directory()) files[name] = read(name);
  }
  return files;
}

void TestFolder::write_huge(const std::string& name, const std::string& start,
                            std::uintmax_t size) const {
  // The file must exist before it can be resized. Growing it fills the rest with zeros, while a
  // size below that of `start` would cut it short.
  write(name, start);
  fs::resize_file(fs::path(path()) / name, size);
}
