// A fresh folder for one test's files, removed with everything in it afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "device/temporary_folder.h"

class TestFolder : public device::TemporaryFolder {
 public:
  /// `name` is relative to the folder; folders on the way are made.
  void write(const std::string& name, const std::string& content) const;
  /// Empty if there is no such file.
  std::string read(const std::string& name) const;
  /// Every file below the folder, by its name there, with its bytes.
  std::map<std::string, std::string> files() const;
  /// Makes a file that size, of `start` and then zeros, which take no room on the disk.
  void write_huge(const std::string& name, const std::string& start, std::uintmax_t size) const;
};
