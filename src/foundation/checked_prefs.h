// Integers among the preferences that must resist editing: energy, episodes, counted item uses.
//
// Beside a key K lie "K_encryption_check", a digest of the value and of two secret strings, and
// "K_used_key", which tells which of the integrity strings went into it. The three reach the disk
// together. A value that does not match its digest reads as 0.
#pragma once

#include <string>
#include <vector>

namespace game {

class CheckedPrefs {
 public:
  /// Before any other use; Manager_Game does it. Other strings make every stored value read as 0.
  static void install_keys(std::string private_string, std::vector<std::string> integrity_strings);

  /// Whether the value is sound or not.
  static bool has(const std::string& key);
  static int get_int(const std::string& key);
  static void set_int(const std::string& key, int value);
};

}  // namespace game
