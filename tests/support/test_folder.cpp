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

void TestFolder::write_huge(const std::string& name, const std::string& start,
                            std::uintmax_t size) const {
  write(name, start);
  fs::resize_file(fs::path(path()) / name, size);
}
