// The system calls that reach one of the game's own folders, each of which a test can make fail.
//
// A disk is the folder at the top, given as a whole path, which may be a link of the player's own;
// names below it are relative and tidy ("Episode1/x.json"). Below the top, no link is followed:
// each folder on the way is opened from the one above it, and a link, or a folder or file that
// belongs to another user, is refused. What the calls make is private to the player: folders 0700,
// files 0600. Every operation throws std::runtime_error with the whole path in its message; a
// refusal is a Disk::Refused.
//
// For tools that crash the game on purpose, two variables of the environment follow every call
// that changes something, in every disk of the process: LATCHKEY_DISK_CALLS names a file that
// lists them, one a line and numbered from 1, as "N CALL PATH", and LATCHKEY_KILL_AT_DISK_CALL=N
// stops the process with SIGKILL just before the Nth; set to "N CALL PATH", just before the Nth of
// the calls listed so.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Disk {
 public:
  /// Asked before each call that changes something, which fails if the answer is false. Refusing
  /// the nth call is a failure; refusing all from the nth on, and then opening the folder anew, is
  /// a crash.
  using Gate = std::function<bool(std::string_view call, const std::string& path)>;

  /// A link, something that is neither a file nor a folder, or what is not the player's own.
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  /// A file that is larger than the reader takes.
  struct TooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  /// The folder's lock is held by another process.
  struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// What stands at a name. Foreign is a link, a device, or something of another user's.
  enum class Entry { None, File, Folder, Foreign };

  /// A file or a folder, open for as long as this lives.
  class Descriptor {
   public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
      std::swap(number_, other.number_);
      return *this;
    }
    ~Descriptor();

    int number() const { return number_; }

   private:
    int number_;
  };
  /// Held by the kernel for as long as its descriptor is open, and no longer than the process.
  using Lock = Descriptor;

  explicit Disk(std::string top);

  const std::string& top() const { return top_; }
  /// The whole path of a name below the top; the top itself for "".
  std::string path_of(std::string_view name) const;

  void set_gate(Gate gate) { gate_ = std::move(gate); }

  /// None where nothing is; throws Refused if a folder on the way is a link or not the player's.
  Entry entry(std::string_view name) const;
  /// In bytes, of a file of the player's own; none for anything else.
  std::optional<std::uintmax_t> size_of(std::string_view name) const;
  /// None if there is nothing at the name. Throws Refused for anything but a file of the player's
  /// own, and TooLarge for one larger than `most_bytes`, of which nothing is read.
  std::optional<std::string> read(std::string_view name, std::uintmax_t most_bytes) const;
  /// The names in a folder; none for a folder that is absent.
  std::vector<std::string> names_in(std::string_view folder) const;

  /// Makes the file anew, in place of whatever has that name, and, if `durable`, waits until its
  /// bytes are on the disk. The folder it is in must be there.
  void write(std::string_view file, std::string_view bytes, bool durable = true) const;
  /// Adds to the end of a file of the player's own, which is made if there is none. It does not
  /// wait for the disk.
  void append(std::string_view file, std::string_view bytes) const;
  /// Replaces whatever has the new name.
  void rename(std::string_view from, std::string_view to) const;
  /// Does nothing if there is nothing at the name; a link goes, and nothing that it points at.
  void remove(std::string_view file) const;
  /// With those above it, the top too, durably.
  void make_folder(std::string_view folder) const;
  /// Waits until the names in the folder are on the disk.
  void sync_folder(std::string_view folder) const;
  /// The first of "NAME.damaged", "NAME.damaged-2" and so on that is free.
  std::string free_name_beside(std::string_view name) const;
  /// Makes the file if need be, in the top folder, and holds it for this process alone. Throws
  /// InUse if another holds it.
  Lock lock(std::string_view file) const;
  /// Throws unless this process may make and remove names in the top folder.
  void expect_writable() const;

 private:
  long call(std::string_view name, std::string_view path, const std::function<long()>& run) const;
  /// The folder that holds the name, and the name's last part; none if a folder on the way is
  /// absent and `make` is false.
  std::optional<std::pair<Descriptor, std::string>> open_parent(std::string_view name,
                                                                bool make) const;
  std::optional<Descriptor> open_folder(std::string_view folder, bool make) const;
  void make_top() const;

  std::string top_;
  Gate gate_;
};

}  // namespace engine
