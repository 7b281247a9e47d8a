#include "engine/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
namespace {

// What the player has done is no one else's business.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kOthersModes = 0077;

/// A link at the name is refused, never followed.
long create(const std::string& file) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const int made = ::open(file.c_str(), kFlags, kFileMode);
  // What holds the name is a leftover, or something planted: it goes, whatever it points at.
  if (made < 0 && errno == EEXIST && ::unlink(file.c_str()) == 0) {
    return ::open(file.c_str(), kFlags, kFileMode);
  }
  return made;
}

/// Tells the environment's tools about each call: see the header.
class CallWatch {
 public:
  CallWatch() {
    if (const char* fatal = std::getenv("LATCHKEY_KILL_AT_DISK_CALL")) {
      // "N", or "N CALL PATH" for the Nth of those calls alone.
      const std::string_view chosen = fatal;
      const std::size_t space = chosen.find(' ');
      fatal_ = std::strtol(fatal, nullptr, 10);
      if (space != chosen.npos) fatal_call_ = chosen.substr(space + 1);
    }
    if (const char* list = std::getenv("LATCHKEY_DISK_CALLS")) list_ = std::fopen(list, "ae");
  }

  void see(std::string_view name, const std::string& path) {
    const long number = ++calls_;
    if (list_) {
      fmt::print(list_, "{} {} {}\n", number, name, path);
      std::fflush(list_);
    }
    if (!fatal_call_.empty() && fatal_call_ != fmt::format("{} {}", name, path)) return;
    if (++chosen_calls_ == fatal_) std::raise(SIGKILL);
  }

 private:
  std::atomic<long> calls_ = 0;
  std::atomic<long> chosen_calls_ = 0;
  long fatal_ = 0;
  std::string fatal_call_;
  std::FILE* list_ = nullptr;
};

CallWatch& call_watch() {
  static CallWatch watch;
  return watch;
}

class Descriptor {
 public:
  explicit Descriptor(long number) : number_(static_cast<int>(number)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { ::close(number_); }

  int number() const { return number_; }

 private:
  int number_;
};

}  // namespace

void Disk::write(const std::string& file, std::string_view bytes) const {
  const Descriptor out(call("create", file, [&] { return create(file); }));
  while (!bytes.empty()) {
    bytes.remove_prefix(
        call("write", file, [&] { return ::write(out.number(), bytes.data(), bytes.size()); }));
  }
  call("sync", file, [&] { return ::fsync(out.number()); });
}

void Disk::rename(const std::string& from, const std::string& to) const {
  call("rename", to, [&] { return std::rename(from.c_str(), to.c_str()); });
}

void Disk::remove(const std::string& file) const {
  call("remove", file, [&] { return ::unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void Disk::make_folder(const std::string& folder) const {
  if (std::error_code absent; std::filesystem::is_directory(folder, absent)) return;
  const std::string parent = std::filesystem::absolute(folder).parent_path();
  make_folder(parent);
  call("make", folder, [&] { return ::mkdir(folder.c_str(), kFolderMode); });
  sync_folder(parent);
}

void Disk::make_private(const std::string& folder) const {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || (status.st_mode & kOthersModes) == 0) return;
  call("protect", folder, [&] { return ::chmod(folder.c_str(), status.st_mode & ~kOthersModes); });
}

void Disk::sync_folder(const std::string& folder) const {
  const Descriptor names(call(
      "open", folder, [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  // Some file systems cannot sync a folder, and say so with EINVAL.
  call("sync", folder, [&] { return ::fsync(names.number()) == 0 || errno == EINVAL ? 0 : -1; });
}

long Disk::call(std::string_view name, const std::string& path,
                const std::function<long()>& run) const {
  const auto failure = [&](int error) {
    return std::system_error(error, std::generic_category(), std::string(name) + " " + path);
  };
  call_watch().see(name, path);
  if (gate_ && !gate_(name, path)) throw failure(EIO);
  while (true) {
    if (const long result = run(); result >= 0) return result;
    if (errno != EINTR) throw failure(errno);
  }
}

}  // namespace engine
