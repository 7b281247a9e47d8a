// The shape of one node of a model, as a value that is cheap to copy.
//
// The model's file is read when its triangles are first needed. A faulty one logs an error then,
// and its meshes are empty.
#pragma once

#include <memory>
#include <span>

#include "engine/scene/codec.h"

namespace engine {

class ModelFile;
struct Shape;

class Mesh {
 public:
  explicit operator bool() const { return file_ != nullptr; }

  /// Three corners for each triangle, in the object's own space.
  std::span<const vec3> triangles() const;
  /// The lowest and the highest corner of the box around them.
  std::pair<vec3, vec3> bounds() const;

  const std::string& name() const { return name_; }
  const Shape& shape() const;

  /// Begins to read the model's file on another thread, so that shape() need not wait for it.
  void read_ahead() const;
  bool is_read() const;
  /// Lets go of the shapes of the whole model, which are read again when next asked for.
  void release() const;
  /// The same for all meshes of one model.
  const ModelFile* file() const { return file_.get(); }

 private:
  friend struct Codec<Mesh>;

  std::shared_ptr<ModelFile> file_;
  std::string name_;
  int index_ = 0;
};

DECLARE_CODEC(Mesh);  // "Models/crank#0": the model, and which of its meshes.

}  // namespace engine
