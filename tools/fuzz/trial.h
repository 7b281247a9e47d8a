// One input of a fuzzer, laid into a player's data folder, and the rules that reading it must keep.
//
// The first byte of an input chooses a file, and the rest is what that file holds. All other files
// are as in the folder that LATCHKEY_FUZZ_DATA names, which has a save of episode 1.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace fuzz {

enum class Reader { slot, journal, hints, timer, achievements, preferences };

/// Replaces `folder` by a copy of the sound one.
void lay_sound_files(const std::filesystem::path& folder);

class Trial {
 public:
  /// `input` is not empty.
  Trial(std::span<const std::uint8_t> input, std::filesystem::path folder);

  Reader reader() const { return reader_; }

  /// Aborts if the game has destroyed a file that it could not read, can no longer write to the
  /// folder, or has stumbled over what it read.
  void judge() const;

 private:
  bool is_kept() const;

  std::filesystem::path folder_;
  Reader reader_;
  std::string name_;
  std::string bytes_;
};

}  // namespace fuzz
