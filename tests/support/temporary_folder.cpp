/*
 * Makes a uniquely named folder in the system's temporary directory, and deletes it with its
 * contents when the object goes.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/storage/resources.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "latchkey-XXXXXX") {
  // mkdtemp creates the folder and replaces the six X in place, so path_ holds the real name
  // afterwards.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, remove_all does not throw for a file it cannot delete; an exception
  // leaving a destructor would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::string& name, const std::string& content) const {
  const fs::path file = fs::path(path_) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string TemporaryFolder::read(const std::string& name) const {
  return engine::Resources({path_}).read(name).value_or("");
}
