/*
 * Wraps textures, framebuffer targets and shader programs, and keeps what the driver holds in step
 * with the fields here. Texture calls act on whatever is bound, so the constructors and replace()
 * call bind() before they define or fill storage. has_copies_ records whether the smaller copies
 * exist, whether they were given as levels or generated by the first bind() that shrinks. A
 * Program asks its cache first, and compiles, links and stores only when that yields nothing.
 */
#include "engine/graphics/gl/objects.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/gl/program_cache.h"

namespace engine::gl {
namespace {

std::string source_of(std::string_view switches, std::string_view body) {
  // The version must stand first in the text, so the switches can go no earlier than here.
  // Fragment shaders have no default float precision, so one is declared.
  return fmt::format("#version 300 es\nprecision highp float;\n{}{}", switches, body);
}

void attach(GLuint program, GLenum stage, const std::string& source) {
  const char* text = source.c_str();

  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint is_compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &is_compiled);
  if (!is_compiled) {
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    // The log is cut off at 1023 characters. The faulty shader is still attached, so linking fails
    // as well and the constructor reports it.
    log_error("a shader does not compile: {}", reason.data());
  }
  glAttachShader(program, shader);
  // While attached, the shader is merely marked for deletion; it goes when the program does.
  glDeleteShader(shader);
}

}  // namespace

Texture::Texture(glm::ivec2 size, Channels channels, const void* pixels)
    : size_(size), channels_(channels) {
  bind({});
  define_without_copies(pixels);
}

// `levels` must not be empty, as its front gives the size.
Texture::Texture(std::span<const Bitmap> levels)
    : size_(levels.front().size), channels_(Channels::four), has_copies_(levels.size() > 1) {
  bind({});
  if (!has_copies_) {
    define_without_copies(levels.front().bytes.data());
    return;
  }
  // Storage for all the copies at once: given one at a time, the driver copies the earlier ones
  // over again as each arrives.
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, size_.x, size_.y);
  lay_in(levels);
}

bool Texture::fits(std::span<const Bitmap> levels) const {
  // replace() overwrites storage without resizing it, so the sizes must match exactly and both
  // sides must have copies or both lack them.
  return channels_ == Channels::four && !levels.empty() && levels.front().size == size_ &&
         has_copies_ == (levels.size() > 1);
}

void Texture::replace(std::span<const Bitmap> levels) {
  bind({});
  lay_in(levels);
}

void Texture::lay_in(std::span<const Bitmap> levels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0; const auto& [size, bytes] : levels) {
    glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bytes.data());
  }
}

// The driver sets aside room for all the smaller copies at once unless the filter says that none
// will be read. Without a graphics card, that room is a third more of memory that stays resident.
void Texture::define_without_copies(const void* pixels) {
  const bool is_single = channels_ == Channels::one;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Rows are packed without padding. A one-channel row 5 pixels wide takes 5 bytes, where the
  // default alignment of 4 would step by 8. The setting stays in force, and Textures::of() relies
  // on it when it updates rows of a glyph sheet.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, is_single ? GL_R8 : GL_RGBA8, size_.x, size_.y, 0,
               is_single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(Sampling sampling, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_);
  // The exchange runs only for a shrinking bind, so the copies are generated once, and not at all
  // for a texture that came with them.
  if (sampling.is_shrunk && !std::exchange(has_copies_, true)) glGenerateMipmap(GL_TEXTURE_2D);

  // Wrapping and filter belong to the texture, not to the unit, so each bind sets them anew in
  // case the last user wanted others.
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.is_shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

std::size_t Texture::bytes() const {
  const std::size_t whole = std::size_t{channels_ == Channels::one ? 1U : 4U} * size_.x * size_.y;
  // Each copy has a quarter of the pixels of the one before, and 1/4 + 1/16 + ... tends to 1/3. A
  // 256 by 256 picture of four channels takes 262144 + 87381 bytes.
  return has_copies_ ? whole + whole / 3 : whole;
}

Target::Target(glm::ivec2 size) : texture(size, Texture::Channels::four, nullptr) {
  // The new framebuffer stays bound afterwards. It has colour but no depth.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

Program::Program(std::string_view switches, std::string_view vertex, std::string_view fragment,
                 const ProgramCache* cache)
    : name_(glCreateProgram()) {
  const std::string vertex_source = source_of(switches, vertex);
  const std::string fragment_source = source_of(switches, fragment);
  // The zero byte marks where one text ends, so that moving characters from one text to the other
  // gives another key.
  const std::string both = vertex_source + '\0' + fragment_source;
  if (cache && cache->load(name_, both)) return;
  if (cache) {
    // What the driver refused may have left the program in any state.
    glDeleteProgram(name_);
    name_ = glCreateProgram();
    // Must come before linking to have effect; it asks the driver to keep the binary that keep()
    // fetches.
    glProgramParameteri(name_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  }

  attach(name_, GL_VERTEX_SHADER, vertex_source);
  attach(name_, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(name_);
  GLint is_linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &is_linked);
  if (!is_linked) {
    log_error("a shader does not link");
  } else if (cache) {
    cache->keep(name_, both);
  }
}

void Program::set(const char* uniform, int value) const {
  // A name that is not in use gives location -1, which OpenGL ignores. ModelPass can thus set
  // `finish` even for an unlit program, which does not read it.
  glUniform1i(glGetUniformLocation(name_, uniform), value);
}

void Program::set(const char* uniform, float value) const {
  glUniform1f(glGetUniformLocation(name_, uniform), value);
}

void Program::set(const char* uniform, vec2 value) const {
  glUniform2fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::set(const char* uniform, vec4 value) const {
  glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::set(const char* uniform, const mat4& value) const {
  // Both glm and OpenGL store matrices by columns, so nothing is transposed.
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
