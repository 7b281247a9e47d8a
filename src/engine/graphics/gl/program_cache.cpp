#include "engine/graphics/gl/program_cache.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/md5.h"

namespace engine::gl {
namespace {

constexpr std::string_view kFirstLine = "latchkey program 1";
constexpr int kLinesBeforeBytes = 5;
/// Far more than any program of ours; a larger file is not one of them.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{16} << 20;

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

}  // namespace

ProgramCache::ProgramCache(std::string folder) {
  if (folder.empty()) return;
  const std::filesystem::path path(folder);
  disk_.emplace(path.parent_path());
  folder_ = path.filename();
}

std::string ProgramCache::file_of(std::string_view source) const {
  return disk_ ? disk_->path_of(name_of(source)) : "";
}

std::string ProgramCache::name_of(std::string_view source) const {
  return fmt::format("{}/{}.program", folder_, md5_hex(source));
}

// What stands in the folder's place and is not the player's own was not made here, and nothing in
// it is to be trusted: the programs are compiled again, into a folder of their own.
bool ProgramCache::is_usable() const {
  if (!disk_ || is_refused_) return false;
  if (is_checked_) return true;
  is_checked_ = true;
  try {
    if (disk_->entry(folder_) == Disk::Entry::Foreign) {
      const std::string aside = disk_->free_name_beside(folder_);
      disk_->rename(folder_, aside);
      log_warning("{} is a link, or is not the player's own: it is not used, and is kept as {}",
                  disk_->path_of(folder_), disk_->path_of(aside));
    }
  } catch (const std::runtime_error& error) {
    log_warning("compiled programs are not kept: {}", error.what());
    is_refused_ = true;
  }
  return !is_refused_;
}

bool ProgramCache::load(GLuint program, std::string_view source) const {
  if (!is_usable()) return false;
  std::optional<std::string> file;
  try {
    file = disk_->read(name_of(source), kLargestFile);
  } catch (const std::runtime_error& error) {
    log_info("{}, so the program is compiled again", error.what());
  }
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
  if (length <= 0 || !is_usable()) return;
  std::string bytes(static_cast<std::size_t>(length), '\0');
  GLenum format = 0;
  glGetProgramBinary(program, length, &length, &format, bytes.data());
  bytes.resize(static_cast<std::size_t>(length));

  // A name of this process's own, which another copy of the game does not write at the same time;
  // renaming replaces the old file whole. It can be compiled again, so it is not worth a wait.
  const std::string file = name_of(source);
  const std::string draft = fmt::format("{}.{}.draft", file, ::getpid());
  try {
    disk_->make_folder(folder_);
    disk_->write(draft, header(source, format, bytes) + bytes, /*durable=*/false);
    disk_->rename(draft, file);
  } catch (const std::runtime_error& error) {
    try {
      disk_->remove(draft);
    } catch (const std::runtime_error&) {
      // Nothing more can be done for it.
    }
    log_info("compiled programs cannot be kept: {}", error.what());
  }
}

}  // namespace engine::gl
