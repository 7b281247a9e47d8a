// A fresh folder among the system's temporary files, removed with everything in it afterwards.
#pragma once

#include <string>

namespace device {

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace device
