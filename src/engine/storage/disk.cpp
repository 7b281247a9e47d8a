#include "engine/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// The player's umask narrows both.
constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;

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
  const Descriptor out(call("create", file, [&] {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  }));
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
  if (gate_ && !gate_(name, path)) throw failure(EIO);
  while (true) {
    if (const long result = run(); result >= 0) return result;
    if (errno != EINTR) throw failure(errno);
  }
}

}  // namespace engine
