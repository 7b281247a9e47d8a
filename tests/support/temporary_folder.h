// A fresh folder for one test's files, removed with everything in it afterwards.
#pragma once

#include <string>

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

  /// `name` is relative to the folder; folders on the way are made.
  void write(const std::string& name, const std::string& content) const;
  /// Empty if there is no such file.
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};
