/*
 * Works out where the game's files belong, without making any folder. The player's folders come
 * from an XDG variable or else from HOME, while the shipped resources and the notifier are found
 * from the executable's own place, whatever the working folder is.
 */
#include "device/folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "device/device.h"

namespace device {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "latchkey";

/// A relative path in such a variable counts as none.
fs::path absolute_path_in(const char* variable) {
  const char* value = std::getenv(variable);
  // Unset, empty and relative values all give an empty path, which tells own_folder_in() to try
  // the next source.
  return value && value[0] == '/' ? value : "";
}

std::string own_folder_in(const char* variable, std::string_view below_home) {
  // XDG_DATA_HOME=/data gives /data/latchkey; without it, HOME=/home/me gives
  // /home/me/.local/share/latchkey.
  if (const fs::path base = absolute_path_in(variable); !base.empty()) return base / kFolderName;
  if (const fs::path home = absolute_path_in("HOME"); !home.empty()) {
    return home / below_home / kFolderName;
  }
  throw std::runtime_error(
      fmt::format("{} has nowhere to keep its files: set HOME or {}.", product_name(), variable));
}

fs::path program_folder() {
  std::error_code error;
  // The link names the executable itself, even when the program was started through a symbolic
  // link.
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

std::string default_data_folder() { return own_folder_in("XDG_DATA_HOME", ".local/share"); }

std::string default_services_folder() { return own_folder_in("XDG_STATE_HOME", ".local/state"); }

std::string default_cache_folder() { return own_folder_in("XDG_CACHE_HOME", ".cache"); }

std::string shipped_resources_folder() {
  std::error_code error;
  const fs::path beside = program_folder();
  // The build leaves a link to the source tree's resources beside its programs.
  for (const fs::path& folder : {beside / "resources", beside / LATCHKEY_INSTALLED_RESOURCES}) {
    // The first that exists wins, and a failed lookup counts as absent.
    if (fs::is_directory(folder, error)) return folder.lexically_normal();
  }
  throw std::runtime_error(
      fmt::format("{} cannot find its resources from {}.", product_name(), beside.string()));
}

std::string notifier_program() { return program_folder() / "latchkey-notifier"; }

}  // namespace device
