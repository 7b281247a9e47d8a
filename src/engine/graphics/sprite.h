// A picture among the resources, as a value that is cheap to copy and compare.
//
// It knows the picture's name and size only; the pixels are the renderer's business.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/codec.h"

namespace engine {

inline constexpr float kSpritePixelsPerUnit = 100;

class Sprite {
 public:
  /// No picture.
  Sprite() = default;

  /// "Image/Item/crank". No picture if there is no such file; a faulty file also logs an error.
  static Sprite load(std::string_view name);

  explicit operator bool() const { return file_ != nullptr; }
  friend bool operator==(const Sprite& a, const Sprite& b) { return a.name() == b.name(); }

  // Empty and zero for no picture.
  const std::string& name() const { return file().name; }
  const std::string& path() const { return file().path; }
  /// In pixels.
  vec2 size() const { return file().size; }
  /// The file has no alpha channel, so the picture hides what is behind it.
  bool is_opaque() const { return file().is_opaque; }

 private:
  friend struct Codec<Sprite>;

  struct File {
    std::string name;
    std::string path;
    vec2 size{0};
    bool is_opaque = false;
  };

  static Sprite open(std::string name, std::string path);
  const File& file() const;

  std::shared_ptr<const File> file_;
};

DECLARE_CODEC(Sprite);  // Its name, or null.

}  // namespace engine
