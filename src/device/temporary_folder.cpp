/*
 * Has mkdtemp create the folder and write its unique name over the X's in path_, which the
 * destructor later removes.
 */
#include "device/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace device {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "latchkey-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  // A failed removal is dropped, since an exception must not leave a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace device
