// A glTF model, turned into the game's left-handed space by negating z: its front faces a camera
// that looks along +z.
//
// A scene needs only the outline of the model's nodes. Shapes wait until they are first asked for,
// or are read ahead on another thread. Its pictures begin to decode as soon as the file is read,
// since whatever reads a model will draw it soon.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class Node;
class Resources;

/// A picture inside a model.
struct EmbeddedPicture {
  std::string name;  ///< The model's file and a number.
  std::string file_bytes;
  /// Begun as the file was read, for the first that needs the picture to take.
  mutable std::future<std::vector<Bitmap>> decoding;
};

/// The triangles of a shape that share one finish. Colours are linear light.
struct Surface {
  struct Vertex {
    vec3 position{0};
    vec3 normal{0};
    vec2 uv{0};
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  vec4 color{1};
  std::shared_ptr<const EmbeddedPicture> picture;
  float metalness = 0;
  float roughness = 1;
  bool takes_emission = true;
  bool is_transparent = false;
  bool is_two_sided = false;
};

struct Shape {
  std::vector<Surface> surfaces;
  std::vector<vec3> triangles;
  vec3 low{0};
  vec3 high{0};
  /// No triangle of it is seen from behind from outside: see closed_shape.h.
  bool is_closed = false;
};

class ModelFile {
 public:
  explicit ModelFile(std::string path) : path_(std::move(path)) {}

  /// Empty if the file is faulty, which is logged once, or has no such mesh. Waits for a reading
  /// that is underway.
  const Shape& shape(int index);

  /// Begins to read the file on another thread, unless that has begun already.
  void read_ahead();
  /// Forgets the shapes, which shape() then reads again, unless they are still being read or their
  /// pictures decoded. Those of a faulty file stay empty.
  void release();
  /// Whether shape() would not have to wait.
  bool is_read() const;

 private:
  std::string path_;
  std::future<std::vector<Shape>> reading_;
  std::optional<std::vector<Shape>> shapes_;
};

/// The object that `model: NAME` stands for: a child for each node. Throws SceneError.
Node outline_model(const Node& name, const Resources& resources);

}  // namespace engine
