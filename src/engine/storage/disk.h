// The few system calls that change files, each of which a test can make fail.
//
// Paths are whole paths. Every operation throws std::system_error. What they make is private to the
// player, and none writes through a link.
//
// For tools that crash the game on purpose, two variables of the environment follow every call of
// the process: LATCHKEY_DISK_CALLS names a file that lists them, one a line and numbered from 1,
// and LATCHKEY_KILL_AT_DISK_CALL=N stops the process with SIGKILL just before the Nth; set to
// "N CALL PATH", just before the Nth of the calls listed so.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Disk {
 public:
  /// Asked before each system call, which fails if the answer is false. Refusing the nth call is a
  /// failure; refusing all from the nth on, and then opening the folder anew, is a crash.
  using Gate = std::function<bool(std::string_view call, const std::string& path)>;

  void set_gate(Gate gate) { gate_ = std::move(gate); }

  /// Makes the file anew, in place of whatever has that name, and waits until its bytes are on the
  /// disk.
  void write(const std::string& file, std::string_view bytes) const;
  void rename(const std::string& from, const std::string& to) const;
  /// Does nothing if there is no such file.
  void remove(const std::string& file) const;
  /// With those above it, durably.
  void make_folder(const std::string& folder) const;
  /// Takes from others whatever right they have to the folder.
  void make_private(const std::string& folder) const;
  /// Waits until the names in the folder are on the disk.
  void sync_folder(const std::string& folder) const;

 private:
  long call(std::string_view name, const std::string& path, const std::function<long()>& run) const;

  Gate gate_;
};

}  // namespace engine
