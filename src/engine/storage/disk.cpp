/*
 * Reaches files by descriptor rather than by whole path: open_folder walks down from the top one
 * part at a time, opening each folder from the one above and checking its owner, and open_parent
 * hands back the last folder with the name left to use in it. Calls that change something go
 * through call(), which reports to the process-wide CallWatch, asks the gate, retries after a
 * signal and turns a negative result into an exception. Reads skip call(), so they are neither
 * numbered nor gated. Statuses are judged by foreign(), whose answer becomes the text of a
 * Refused.
 */
#include "engine/storage/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
namespace {

// What the player has done is no one else's business.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

// With O_NOFOLLOW the open fails on a link. The top is opened without this flag, since it may be a
// link.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

/// Tells the environment's tools about each call: see the header.
class CallWatch {
 public:
  // Runs once, at the first call of the process, so later changes to the environment have no
  // effect.
  CallWatch() {
    if (const char* fatal = std::getenv("LATCHKEY_KILL_AT_DISK_CALL")) {
      // "N", or "N CALL PATH" for the Nth of those calls alone.
      const std::string_view chosen = fatal;
      // "3 sync /a/b" gives 3, as strtol stops at the space, and the call "sync /a/b". A bare "3"
      // leaves fatal_call_ empty, and then all calls count.
      const std::size_t space = chosen.find(' ');
      fatal_ = std::strtol(fatal, nullptr, 10);
      if (space != chosen.npos) fatal_call_ = chosen.substr(space + 1);
    }
    // Opened for appending, so a later run adds to the list instead of wiping it.
    if (const char* list = std::getenv("LATCHKEY_DISK_CALLS")) list_ = std::fopen(list, "ae");
  }

  void see(std::string_view name, std::string_view path) {
    const long number = ++calls_;
    if (list_) {
      fmt::print(list_, "{} {} {}\n", number, name, path);
      // SIGKILL gives stdio no chance to empty its buffer, so the line must be out before the
      // raise below.
      std::fflush(list_);
    }
    if (!fatal_call_.empty() && fatal_call_ != fmt::format("{} {}", name, path)) return;
    // The count is 1 at the first matching call, so a fatal_ of 0, the default, never matches.
    if (++chosen_calls_ == fatal_) std::raise(SIGKILL);
  }

 private:
  std::atomic<long> calls_ = 0;
  std::atomic<long> chosen_calls_ = 0;
  long fatal_ = 0;
  std::string fatal_call_;
  std::FILE* list_ = nullptr;
};

// One watch serves all disks, which makes the numbers run through the whole process.
CallWatch& call_watch() {
  static CallWatch watch;
  return watch;
}

// The error comes as an argument, so errno is read before the formatting in here can change it.
std::system_error failure(int error, std::string_view what, std::string_view path) {
  return {error, std::generic_category(), fmt::format("{} {}", what, path)};
}

/// Why what stands at `path`, whose status this is, is not the player's own file or folder.
std::optional<std::string> foreign(const struct stat& status, std::string_view path) {
  // Only a status taken without following links can show one; the status of an open descriptor
  // never does.
  if (S_ISLNK(status.st_mode)) return fmt::format("{} is a link, which is not followed", path);
  if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
    return fmt::format("{} is neither a file nor a folder", path);
  }
  if (status.st_uid != ::geteuid()) return fmt::format("{} belongs to another user", path);
  return {};
}

}  // namespace

Disk::Descriptor::~Descriptor() {
  // -1 marks a failed open or a descriptor that has been moved from; neither has anything to
  // close.
  if (number_ >= 0) ::close(number_);
}

Disk::Disk(std::string top) : top_(std::move(top)) {
  while (top_.size() > 1 && top_.ends_with('/')) top_.pop_back();
}

std::string Disk::path_of(std::string_view name) const {
  return name.empty() ? top_ : fmt::format("{}/{}", top_, name);
}

Disk::Entry Disk::entry(std::string_view name) const {
  // The top is looked at with stat, which follows a link, and its owner is not checked.
  if (name.empty()) {
    struct stat status {};
    if (::stat(top_.c_str(), &status) != 0) return Entry::None;
    return S_ISDIR(status.st_mode) ? Entry::Folder : Entry::Foreign;
  }
  const auto parent = open_parent(name, /*make=*/false);
  struct stat status {};
  if (!parent || ::fstatat(parent->first.number(), parent->second.c_str(), &status,
                           AT_SYMLINK_NOFOLLOW) != 0) {
    return Entry::None;
  }
  if (foreign(status, name)) return Entry::Foreign;
  return S_ISDIR(status.st_mode) ? Entry::Folder : Entry::File;
}

std::optional<std::uintmax_t> Disk::size_of(std::string_view name) const {
  const auto parent = open_parent(name, /*make=*/false);
  struct stat status {};
  // The order matters: the parent must exist before it is used, and the status must be filled
  // before it is judged.
  if (!parent ||
      ::fstatat(parent->first.number(), parent->second.c_str(), &status, AT_SYMLINK_NOFOLLOW) !=
          0 ||
      foreign(status, name) || !S_ISREG(status.st_mode)) {
    return {};
  }
  return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::string> Disk::read(std::string_view name, std::uintmax_t most_bytes) const {
  const std::string path = path_of(name);
  const auto parent = open_parent(name, /*make=*/false);
  if (!parent) return {};
  // Without waiting, in case what stands there is a pipe that no one writes to.
  const Descriptor file(::openat(parent->first.number(), parent->second.c_str(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.number() < 0 && errno == ENOENT) return {};
  // ELOOP is how O_NOFOLLOW reports a link as the last part of the name.
  if (file.number() < 0 && errno == ELOOP) {
    throw Refused(fmt::format("{} is a link, which is not followed", path));
  }
  struct stat status {};
  // The checks look at the open file, not at its name, so what is checked is what is read even if
  // the name changes hands meanwhile. A folder opens for reading without an error, hence the test
  // for one.
  if (file.number() < 0 || ::fstat(file.number(), &status) != 0) throw failure(errno, "read", path);
  if (const auto why = foreign(status, path); why || S_ISDIR(status.st_mode)) {
    throw Refused(why.value_or(path + " is a folder"));
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  // Tested before the buffer is made, so a huge file costs no memory. A size of exactly most_bytes
  // is accepted.
  if (size > most_bytes) {
    throw TooLarge(fmt::format("{} takes {} bytes, more than any such file", path, size));
  }
  std::string bytes(size, '\0');
  // One read may give fewer bytes than asked for, so the loop goes on until the size seen above is
  // reached. Bytes added to the file after that are left out.
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.number(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw failure(errno, "read", path);
    if (got == 0) break;  // It has been cut short meanwhile.
    done += static_cast<std::size_t>(got);
  }
  // If 100 bytes were expected and the file ended after 60, the 40 filler zeros are dropped here.
  bytes.resize(done);
  return bytes;
}

std::vector<std::string> Disk::names_in(std::string_view folder) const {
  // The listing gets a duplicate of this descriptor, because closedir closes the one it was given
  // and `opened` closes its own.
  std::optional<Descriptor> opened = open_folder(folder, /*make=*/false);
  if (!opened) return {};
  // The listing takes the descriptor over.
  DIR* listing = ::fdopendir(::dup(opened->number()));
  if (!listing) throw failure(errno, "list", path_of(folder));
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  // In the order in which the file system gives them, which is not sorted.
  return names;
}

void Disk::write(std::string_view file, std::string_view bytes, bool durable) const {
  const std::string path = path_of(file);
  const auto parent = open_parent(file, /*make=*/false);
  if (!parent) throw failure(ENOENT, "create", path);
  const int folder = parent->first.number();
  const char* name = parent->second.c_str();
  // O_EXCL fails if the name is taken, even by a link, so the bytes go into a new file with
  // kFileMode and never into an existing one.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  // Removing and trying again happen inside one call, so the gate is asked once. unlinkat without
  // flags does not remove a folder, so a folder of that name ends in an exception.
  const Descriptor out(call("create", path, [&]() -> long {
    const int made = ::openat(folder, name, kFlags, kFileMode);
    // What holds the name is a leftover, or something planted: it goes, whatever it points at.
    if (made < 0 && errno == EEXIST && ::unlinkat(folder, name, 0) == 0) {
      return ::openat(folder, name, kFlags, kFileMode);
    }
    return made;
  }));
  // A write may take only part: of 10 bytes with 4 taken, 6 remain for the next pass. Each pass is
  // a call of its own to the gate and the watch.
  while (!bytes.empty()) {
    bytes.remove_prefix(
        call("write", path, [&] { return ::write(out.number(), bytes.data(), bytes.size()); }));
  }
  // This covers the file's contents; its name in the folder is made durable by sync_folder.
  if (durable) call("sync", path, [&] { return ::fsync(out.number()); });
}

void Disk::append(std::string_view file, std::string_view bytes) const {
  const std::string path = path_of(file);
  const auto parent = open_parent(file, /*make=*/false);
  if (!parent) throw failure(ENOENT, "append to", path);
  const int folder = parent->first.number();
  const char* name = parent->second.c_str();
  // An existing file is opened first, and only ENOENT leads to making one, so a link fails with
  // ELOOP and is not written through.
  const Descriptor out(call("append", path, [&]() -> long {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
    const int opened = ::openat(folder, name, kFlags);
    if (opened >= 0 || errno != ENOENT) return opened;
    return ::openat(folder, name, kFlags | O_CREAT | O_EXCL, kFileMode);
  }));
  // Checked before the first byte is added, so a file of another user's stays unchanged.
  struct stat status {};
  if (::fstat(out.number(), &status) != 0) throw failure(errno, "append to", path);
  if (const auto why = foreign(status, path); why || !S_ISREG(status.st_mode)) {
    throw Refused(why.value_or(path + " is a folder"));
  }
  while (!bytes.empty()) {
    bytes.remove_prefix(
        call("write", path, [&] { return ::write(out.number(), bytes.data(), bytes.size()); }));
  }
}

// Both ends are given relative to open folders, so neither path is walked again. The call is
// reported under the new name.
void Disk::rename(std::string_view from, std::string_view to) const {
  const auto old_parent = open_parent(from, /*make=*/false);
  const auto new_parent = open_parent(to, /*make=*/false);
  if (!old_parent || !new_parent) throw failure(ENOENT, "rename", path_of(from));
  call("rename", path_of(to), [&] {
    return ::renameat(old_parent->first.number(), old_parent->second.c_str(),
                      new_parent->first.number(), new_parent->second.c_str());
  });
}

void Disk::remove(std::string_view file) const {
  const auto parent = open_parent(file, /*make=*/false);
  if (!parent) return;
  // ENOENT counts as success, so removing twice is harmless. The gate is still asked when the name
  // is absent, but not when its folder is.
  call("remove", path_of(file), [&] {
    return ::unlinkat(parent->first.number(), parent->second.c_str(), 0) == 0 || errno == ENOENT
               ? 0
               : -1;
  });
}

void Disk::make_folder(std::string_view folder) const { open_folder(folder, /*make=*/true); }

void Disk::sync_folder(std::string_view folder) const {
  const std::string path = path_of(folder);
  std::optional<Descriptor> names;
  // The descriptor is kept outside the lambda because the sync below needs it. An absent folder
  // sets errno by hand, since call() builds its exception from errno.
  call("open", path, [&]() -> long {
    names = open_folder(folder, /*make=*/false);
    return names ? names->number() : (errno = ENOENT, -1);
  });
  // Some file systems cannot sync a folder, and say so with EINVAL.
  call("sync", path, [&] { return ::fsync(names->number()) == 0 || errno == EINVAL ? 0 : -1; });
}

// With "x.json.damaged" taken, it tries "x.json.damaged-2", then "-3". A Foreign entry counts as
// taken too. Nothing reserves the name, so it is free only as of the last look.
std::string Disk::free_name_beside(std::string_view name) const {
  std::string aside = fmt::format("{}.damaged", name);
  for (int n = 2; entry(aside) != Entry::None; ++n) aside = fmt::format("{}.damaged-{}", name, n);
  return aside;
}

Disk::Lock Disk::lock(std::string_view file) const {
  const std::string path = path_of(file);
  make_top();
  const Descriptor top(::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (top.number() < 0) throw failure(errno, "open", top_);
  // Opened without truncation, so the contents of an existing lock file are kept.
  Lock held(static_cast<int>(call("lock", path, [&]() -> long {
    return ::openat(top.number(), std::string(file).c_str(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  })));
  struct stat status {};
  if (::fstat(held.number(), &status) != 0) throw failure(errno, "lock", path);
  if (const auto why = foreign(status, path); why || !S_ISREG(status.st_mode)) {
    throw Refused(why.value_or(path + " is a folder"));
  }
  // LOCK_NB makes a held lock fail at once instead of waiting. flock ties the lock to this opening
  // of the file, so a second lock() in the same process also gets InUse while the first is held.
  while (::flock(held.number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) throw InUse(fmt::format("{} is held by another process", path));
    if (errno != EINTR) throw failure(errno, "lock", path);
  }
  return held;
}

void Disk::expect_writable() const {
  if (::access(top_.c_str(), W_OK | X_OK) != 0) throw failure(errno, "write in", top_);
}

// `run` must return a negative number and set errno to fail; 0 and above is the result. The watch
// comes before the gate, so a refused call is numbered too. A refusal shows as EIO, like a failing
// disk, and `run` is then not started.
long Disk::call(std::string_view name, std::string_view path,
                const std::function<long()>& run) const {
  call_watch().see(name, path);
  if (gate_ && !gate_(name, std::string(path))) throw failure(EIO, name, path);
  // Only `run` is repeated after a signal, so an interrupted call is still counted once.
  while (true) {
    if (const long result = run(); result >= 0) return result;
    if (errno != EINTR) throw failure(errno, name, path);
  }
}

std::optional<std::pair<Disk::Descriptor, std::string>> Disk::open_parent(std::string_view name,
                                                                          bool make) const {
  // "Episode1/x.json" gives "Episode1" and "x.json". Without a slash the folder is the top, and
  // npos + 1 wraps to 0, so the whole name is the last part.
  const std::size_t slash = name.rfind('/');
  const std::string_view folder = slash == name.npos ? "" : name.substr(0, slash);
  std::optional<Descriptor> opened = open_folder(folder, make);
  if (!opened) return {};
  return std::pair(std::move(*opened), std::string(name.substr(slash + 1)));
}

std::optional<Disk::Descriptor> Disk::open_folder(std::string_view folder, bool make) const {
  if (make) make_top();
  Descriptor current(::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (current.number() < 0 && errno == ENOENT) return {};
  if (current.number() < 0) throw failure(errno, "open", top_);

  std::size_t end = 0;
  // For "a/b", the first pass takes "a" and moves `end` to 2, past the slash; the second takes "b"
  // and moves it to 4, which ends the loop. An empty folder skips the loop and gives the top.
  while (end < folder.size()) {
    const std::size_t start = end;
    end = std::min(folder.find('/', start), folder.size());
    const std::string part(folder.substr(start, end - start));
    const std::string path = path_of(folder.substr(0, end));
    ++end;
    Descriptor next(::openat(current.number(), part.c_str(), kFolderFlags));
    if (next.number() < 0 && errno == ENOENT) {
      if (!make) return {};
      call("make", path, [&] { return ::mkdirat(current.number(), part.c_str(), kFolderMode); });
      // The folder above is synced before going deeper, so a crash cannot lose the new name while
      // things are being put under it.
      call("sync", path_of(folder.substr(0, start)),
           [&] { return ::fsync(current.number()) == 0 || errno == EINVAL ? 0 : -1; });
      next = Descriptor(::openat(current.number(), part.c_str(), kFolderFlags));
    }
    struct stat status {};
    // Something stands there but would not open as a folder; its status, taken without following a
    // link, supplies the reason.
    if (next.number() < 0 &&
        ::fstatat(current.number(), part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
      throw Refused(foreign(status, path).value_or(path + " is not a folder"));
    }
    if (next.number() < 0) throw failure(errno, "open", path);
    if (::fstat(next.number(), &status) != 0) throw failure(errno, "open", path);
    if (const auto why = foreign(status, path)) throw Refused(*why);
    // Assignment swaps the two, so the folder above is closed when `next` goes at the end of this
    // pass.
    current = std::move(next);
  }
  return current;
}

// The top may be made by others on the way, and what leads to it is the player's to arrange.
void Disk::make_top() const {
  std::error_code absent;
  // This follows links, so a link to a folder will do as the top.
  if (std::filesystem::is_directory(top_, absent)) return;
  if (std::filesystem::exists(top_, absent)) throw Refused(top_ + " is a file, not a folder");
  const std::string parent = std::filesystem::absolute(top_).parent_path();
  // Goes up until a folder exists; the root is its own parent, which ends it. The Disk made here
  // has no gate, so these calls are seen by the watch only.
  if (parent != top_) Disk(parent).make_top();
  call("make", top_, [&] { return ::mkdir(top_.c_str(), kFolderMode); });
  const Descriptor above(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  call("sync", parent, [&] {
    return above.number() >= 0 && (::fsync(above.number()) == 0 || errno == EINVAL) ? 0 : -1;
  });
}

}  // namespace engine
