/*
 * Lets many mesh values lean on one ModelFile: the codec finds the file by its path and keeps an
 * index into it, and the other methods pass on to that file. A mesh without a file has an empty
 * shape and counts as read.
 */
#include "engine/graphics/mesh.h"

#include <map>

#include "engine/graphics/model_file.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

/// The meshes of one model share its file, for as long as any of them lives.
std::shared_ptr<ModelFile> share(const std::string& path) {
  // Weak pointers keep this map from holding models in memory; an expired entry is filled again at
  // the next request.
  static std::map<std::string, std::weak_ptr<ModelFile>> files;
  std::shared_ptr<ModelFile> file = files[path].lock();
  if (!file) files[path] = file = std::make_shared<ModelFile>(path);
  return file;
}

}  // namespace

std::span<const vec3> Mesh::triangles() const { return shape().triangles; }

std::pair<vec3, vec3> Mesh::bounds() const { return {shape().low, shape().high}; }

const Shape& Mesh::shape() const {
  static const Shape kNone;
  return file_ ? file_->shape(index_) : kNone;
}

void Mesh::read_ahead() const {
  if (file_) file_->read_ahead();
}

bool Mesh::is_read() const { return !file_ || file_->is_read(); }

void Mesh::release() const {
  if (file_) file_->release();
}

void Codec<Mesh>::read(const Node& node, Mesh& value, const ReadContext& context) {
  const std::size_t hash = node.text().find('#');
  if (hash == std::string::npos) node.fail("a mesh is written as MODEL#NUMBER");
  const Node model(node.text().substr(0, hash), node.where());
  // For "Models/crank#0" this is 0. It is not compared with the file here: ModelFile::shape()
  // answers an index out of range with an empty shape.
  value.index_ = Node(node.text().substr(hash + 1), node.where()).integer();
  value.file_ = share(context.resources.locate(context.resource(model, ".glb") + ".glb").value());
  value.name_ = node.text();
}

std::string Codec<Mesh>::print(const Mesh& value) {
  return value ? json_string(value.name()) : "null";
}

}  // namespace engine
