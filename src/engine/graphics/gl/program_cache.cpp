#include "engine/graphics/gl/program_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/md5.h"

namespace engine::gl {
namespace {

constexpr std::string_view kFirstLine = "latchkey program 1";
constexpr int kLinesBeforeBytes = 5;
/// Far more than any program of ours; a larger file is not one of them.
constexpr off_t kLargestFile = off_t{16} << 20;
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  int number() const { return number_; }
  explicit operator bool() const { return number_ >= 0; }

 private:
  int number_;
};

/// A binary is good only for the driver that made it.
std::string driver() {
  std::string name;
  for (const GLenum part : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
    const auto* text = reinterpret_cast<const char*>(glGetString(part));
    name += text ? text : "";
    name += ';';
  }
  return name;
}

std::string header(std::string_view source, GLenum format, std::string_view bytes) {
  return fmt::format("{}\n{}\n{}\n{}\n{}\n", kFirstLine, driver(), md5_hex(source), format,
                     md5_hex(bytes));
}

std::optional<std::string> read_file(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat about {};
  if (!file || ::fstat(file.number(), &about) != 0 || !S_ISREG(about.st_mode) ||
      about.st_size > kLargestFile) {
    return {};
  }
  std::string bytes(static_cast<std::size_t>(about.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t read = ::read(file.number(), bytes.data() + done, bytes.size() - done);
    if (read <= 0) return {};
    done += static_cast<std::size_t>(read);
  }
  return bytes;
}

/// Each parent is made if need be; the folder itself must not be a link.
bool make_folder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
  if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
  struct stat about {};
  return ::lstat(folder.c_str(), &about) == 0 && S_ISDIR(about.st_mode);
}

bool write_new(const std::string& path, std::string_view bytes) {
  const Descriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
  while (file && !bytes.empty()) {
    const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return static_cast<bool>(file);
}

}  // namespace

std::string ProgramCache::file_of(std::string_view source) const {
  return folder_ + "/" + md5_hex(source) + ".program";
}

bool ProgramCache::load(GLuint program, std::string_view source) const {
  if (folder_.empty()) return false;
  const std::optional<std::string> file = read_file(file_of(source));
  if (!file) return false;

  std::string_view rest = *file;
  std::array<std::string_view, kLinesBeforeBytes> lines;
  for (std::string_view& line : lines) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return false;
    line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
  }
  GLenum format = 0;
  const std::string_view format_line = lines[3];
  for (const char digit : format_line) {
    if (digit < '0' || digit > '9') return false;
    format = format * 10 + static_cast<GLenum>(digit - '0');
  }
  const std::string_view head = std::string_view(*file).substr(0, file->size() - rest.size());
  if (format_line.empty() || head != header(source, format, rest)) return false;

  glProgramBinary(program, format, rest.data(), static_cast<GLsizei>(rest.size()));
  GLint is_linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &is_linked);
  return is_linked == GL_TRUE;
}

void ProgramCache::keep(GLuint program, std::string_view source) const {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (folder_.empty() || length <= 0 || !make_folder(folder_)) return;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  GLenum format = 0;
  glGetProgramBinary(program, length, &length, &format, bytes.data());
  bytes.resize(static_cast<std::size_t>(length));

  // A new name, so that no link that lies in wait is followed; renaming replaces the old file
  // whole.
  const std::string path = file_of(source);
  const std::string draft = fmt::format("{}.{}.draft", path, ::getpid());
  ::unlink(draft.c_str());
  if (!write_new(draft, header(source, format, bytes) + bytes) ||
      std::rename(draft.c_str(), path.c_str()) != 0) {
    ::unlink(draft.c_str());
    log_info("compiled programs cannot be kept in {}", folder_);
  }
}

}  // namespace engine::gl
