// OpenGL's objects as values that clean up after themselves.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace engine::gl {

template <auto Make, auto Delete>
class Name {
 public:
  Name() { Make(1, &name_); }
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Name() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Texture {
 public:
  enum class Channels { one, four };

  struct Sampling {
    bool is_shrunk = false;  ///< Reads from smaller copies, which are made if need be.
    bool repeats = false;
  };

  /// `pixels` may be null.
  Texture(glm::ivec2 size, Channels channels, const void* pixels);
  /// A picture, and either none of its smaller copies or all of them.
  explicit Texture(std::span<const Bitmap> levels);

  /// Whether replace() can take these: the same size, and copies if and only if it has them.
  bool fits(std::span<const Bitmap> levels) const;
  /// Lays a picture into the storage that this texture already has. Without a graphics card, that
  /// takes a fraction of the time of new storage, whose every page the system must first clear.
  void replace(std::span<const Bitmap> levels);

  void bind(Sampling sampling, int unit = 0);
  GLuint name() const { return name_; }
  glm::ivec2 size() const { return size_; }
  bool has_copies() const { return has_copies_; }
  /// With its smaller copies, if it has any.
  std::size_t bytes() const;

 private:
  /// Of the texture that is bound.
  void define_without_copies(const void* pixels);
  void lay_in(std::span<const Bitmap> levels);

  Name<glGenTextures, glDeleteTextures> name_;
  glm::ivec2 size_;
  Channels channels_;
  bool has_copies_ = false;
};

/// A texture to draw into.
struct Target {
  explicit Target(glm::ivec2 size);

  Texture texture;
  Framebuffer framebuffer;
};

class ProgramCache;

class Program {
 public:
  /// `switches` goes before both texts. A fault is logged, and the program then draws nothing. With
  /// a cache, what it keeps of the same texts is used in place of compiling them.
  Program(std::string_view switches, std::string_view vertex, std::string_view fragment,
          const ProgramCache* cache = nullptr);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void use() const { glUseProgram(name_); }

  // Of the program in use. One that it does not have is passed over.
  void set(const char* uniform, int value) const;
  void set(const char* uniform, float value) const;
  void set(const char* uniform, vec2 value) const;
  void set(const char* uniform, vec4 value) const;
  void set(const char* uniform, const mat4& value) const;

 private:
  GLuint name_;
};

/// Feeds an attribute straight from one member of the vertices in memory.
template <class Vertex, class Member>
void feed(GLuint location, const Vertex* vertices, Member Vertex::*member) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, Member::length(), GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        &(vertices->*member));
}

inline void set_enabled(GLenum capability, bool is_on) {
  is_on ? glEnable(capability) : glDisable(capability);
}

}  // namespace engine::gl
