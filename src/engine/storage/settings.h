// What a publisher sets without touching the code: addresses, ids and keys, from the flat JSON
// object in the shipped settings.json. The game finds it as `service<Settings>()`.
//
// A key that is missing, or holds something else than was asked for, is logged and reads as empty.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class Settings {
 public:
  /// From the stage's resources.
  Settings();
  explicit Settings(const Resources& resources);

  std::string text(std::string_view key) const;
  std::vector<std::string> list(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

}  // namespace engine
