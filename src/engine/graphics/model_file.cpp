/*
 * Turns a binary glTF file into shapes to draw and into an outline of its nodes for a scene.
 * ModelFile keeps the shapes, read on first use by shape() or beforehand by read_ahead(), until
 * release() drops them. outline_model() parses the file separately and names each mesh by the
 * number that shape() later takes. Both paths mirror z, so geometry and placement have to change
 * together. The helpers throw on a fault; read_shapes() turns that into a logged error and no
 * shapes, outline_model() into a failure of the scene's node.
 */
#include "engine/graphics/model_file.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/closed_shape.h"
#include "engine/scene/node.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

// Turns glTF's right-handed axes into left-handed ones. Corners keep their order in the index
// list, so where a file follows glTF's winding, the cross product of a triangle's edges points
// against its mirrored normal.
constexpr vec3 kMirror{1, 1, -1};

// A fault of the file is thrown as a std::exception, be it only by vector::at.

void require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

tinygltf::Model parse(const std::string& path) {
  tinygltf::TinyGLTF reader;
  // Keeps tinygltf from decoding pictures while it parses; parse_shapes() takes their bytes from
  // the buffer views instead.
  reader.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::Model model;
  std::string error;
  std::string warning;
  const bool is_read = reader.LoadBinaryFromFile(&model, &error, &warning, path);
  // The temporary string lives until require() returns, and std::runtime_error keeps its own copy
  // of the text.
  require(is_read, error.substr(0, error.find('\n')).c_str());
  return model;
}

template <int Length>
glm::vec<Length, float> vector_of(const std::vector<double>& numbers) {
  glm::vec<Length, float> vector;
  for (int i = 0; i < Length; ++i) vector[i] = static_cast<float>(numbers.at(i));
  return vector;
}

// The result points into the model's buffer and must not outlive it. An absent index of -1 becomes
// a huge one in at() and throws. An offset past the end throws too, but a length past the end is
// merely cut, so callers have to check the size.
std::string_view bytes_of(const tinygltf::Model& model, int view_index) {
  const tinygltf::BufferView& view = model.bufferViews.at(view_index);
  const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
  return std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size())
      .substr(view.byteOffset, view.byteLength);
}

/// Numbers that are narrower in the file are widened, as a little-endian machine reads them.
template <class T>
std::vector<T> read_values(const tinygltf::Model& model, int index) {
  const tinygltf::Accessor& accessor = model.accessors.at(index);
  const auto size =
      static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(accessor.componentType)) *
      tinygltf::GetNumComponentsInType(accessor.type);
  const bool is_float = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
  require(std::is_integral_v<T> ? !is_float && size <= sizeof(T) : is_float && size == sizeof(T),
          "its numbers are of a kind that the game does not read");

  const std::string_view bytes = bytes_of(model, accessor.bufferView).substr(accessor.byteOffset);
  const std::size_t stride = std::max(model.bufferViews[accessor.bufferView].byteStride, size);
  // The last value needs only its own bytes, not a full stride: 60 bytes with size 12 and stride
  // 16 hold (60 - 12) / 16 + 1 = 4 values. The first test keeps the unsigned subtraction from
  // wrapping.
  require(bytes.size() >= size && accessor.count <= (bytes.size() - size) / stride + 1,
          "its data is cut short");
  // The zeros matter for narrow numbers: a 16-bit index fills only the two low bytes of a 32-bit
  // one.
  std::vector<T> values(accessor.count, T(0));
  for (std::size_t i = 0; i < values.size(); ++i) std::memcpy(&values[i], &bytes[i * stride], size);
  return values;
}

void read_geometry(const tinygltf::Model& model, const tinygltf::Primitive& from, Surface& to) {
  require(from.mode == TINYGLTF_MODE_TRIANGLES, "it is not made of triangles");
  require(from.attributes.contains("POSITION") && from.attributes.contains("NORMAL"),
          "a mesh lacks positions or normals");
  const auto positions = read_values<vec3>(model, from.attributes.at("POSITION"));
  const auto normals = read_values<vec3>(model, from.attributes.at("NORMAL"));
  const auto uvs = from.attributes.contains("TEXCOORD_0")
                       ? read_values<vec2>(model, from.attributes.at("TEXCOORD_0"))
                       : std::vector(positions.size(), vec2(0));
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // Missing normals or texture coordinates make at() throw; surplus ones are ignored.
    to.vertices.push_back({positions[i] * kMirror, normals.at(i) * kMirror, uvs.at(i)});
  }

  if (from.indices >= 0) {
    to.indices = read_values<std::uint32_t>(model, from.indices);
  } else {
    to.indices.resize(positions.size());
    std::iota(to.indices.begin(), to.indices.end(), 0);
  }
  // read_shape() later looks up vertices by these indices without a check of its own, so this one
  // has to come first.
  require(to.indices.size() % 3 == 0 &&
              std::ranges::all_of(to.indices, [&](auto i) { return i < positions.size(); }),
          "a triangle lacks a corner");
}

vec3 glow_of(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
  if (primitive.material < 0) return vec3(0);
  const std::vector<double>& glow = model.materials.at(primitive.material).emissiveFactor;
  return glow.empty() ? vec3(0) : vector_of<3>(glow);
}

vec3 glow_of(const tinygltf::Model& model, const tinygltf::Mesh& mesh) {
  vec3 glow(0);
  // The maximum is taken for each channel, so a red and a blue primitive together give magenta.
  for (const auto& primitive : mesh.primitives) glow = glm::max(glow, glow_of(model, primitive));
  return glow;
}

using Pictures = std::vector<std::shared_ptr<const EmbeddedPicture>>;

void read_finish(const tinygltf::Model& model, const Pictures& pictures,
                 const tinygltf::Material& from, Surface& to) {
  const tinygltf::PbrMetallicRoughness& finish = from.pbrMetallicRoughness;
  to.color = vector_of<4>(finish.baseColorFactor);
  to.metalness = static_cast<float>(finish.metallicFactor);
  to.roughness = static_cast<float>(finish.roughnessFactor);
  // "MASK" counts as transparent just as "BLEND" does.
  to.is_transparent = from.alphaMode != "OPAQUE";
  to.is_two_sided = from.doubleSided;
  if (const int texture = finish.baseColorTexture.index; texture >= 0) {
    // A texture names its image by index, and the pictures stand in the order of the model's
    // images. A texture without a source throws here and so fails the whole model.
    to.picture = pictures.at(model.textures.at(texture).source);
  }
}

Shape read_shape(const tinygltf::Model& model, const Pictures& pictures,
                 const tinygltf::Mesh& mesh) {
  Shape shape;
  for (const tinygltf::Primitive& primitive : mesh.primitives) {
    Surface& surface = shape.surfaces.emplace_back();
    read_geometry(model, primitive, surface);
    if (primitive.material >= 0) {
      read_finish(model, pictures, model.materials.at(primitive.material), surface);
    }
    // If some primitive of the mesh glows, only the glowing ones take the emission; if none does,
    // all of them take it.
    surface.takes_emission =
        glow_of(model, primitive) != vec3(0) || glow_of(model, mesh) == vec3(0);
    for (const auto index : surface.indices) {
      shape.triangles.push_back(surface.vertices[index].position);
    }
  }
  // Starting from a real corner keeps the origin out of the box when the mesh lies away from it.
  if (!shape.triangles.empty()) shape.low = shape.high = shape.triangles.front();
  for (const vec3 corner : shape.triangles) {
    shape.low = glm::min(shape.low, corner);
    shape.high = glm::max(shape.high, corner);
  }
  shape.is_closed = is_closed(shape.surfaces);
  return shape;
}

std::vector<Shape> parse_shapes(const std::string& path) {
  const tinygltf::Model model = parse(path);
  Pictures pictures;
  for (const tinygltf::Image& image : model.images) {
    auto picture = std::make_shared<EmbeddedPicture>();
    picture->name = fmt::format("{}#{}", path, pictures.size());
    picture->file_bytes = bytes_of(model, image.bufferView);
    picture->decoding =
        decode_aside([bytes = picture->file_bytes] { return decode_levels(bytes); });
    pictures.push_back(std::move(picture));
  }
  std::vector<Shape> shapes;
  for (const tinygltf::Mesh& mesh : model.meshes)
    shapes.push_back(read_shape(model, pictures, mesh));
  return shapes;
}

/// Says in the terms of a scene file what a model's nodes are.
class Outliner {
 public:
  // The model is declared before the flags, so it is parsed by the time they are sized. The name
  // is held by reference and must outlive the outliner.
  Outliner(const std::string& path, const Node& name)
      : model_(parse(path)), name_(name), is_placed_(model_.nodes.size()) {}

  Node root() {
    Node root = map();
    // tinygltf gives -1 for a file without a default scene, and the first scene is used then.
    root.set("children", children(model_.scenes.at(std::max(model_.defaultScene, 0)).nodes));
    return root;
  }

 private:
  Node children(const std::vector<int>& nodes) {
    Node list(Node::Kind::List, name_.where());
    for (const int index : nodes) {
      // Since a node is marked before its children are visited, this also stops a cycle, which
      // would otherwise recurse without end.
      require(!is_placed_.at(index), "a node has more than one parent");
      is_placed_[index] = true;
      list.items().push_back(object(model_.nodes[index]));
    }
    return list;
  }

  Node object(const tinygltf::Node& node) {
    require(node.matrix.empty(), "a node has a matrix in place of translation, rotation and scale");
    Node object = map();
    object.set("name", text(node.name));
    if (!node.translation.empty()) {
      object.set("position", numbers(vector_of<3>(node.translation) * kMirror));
    }
    if (!node.rotation.empty()) {
      const vec4 turn = vector_of<4>(node.rotation);
      // Mirroring z reverses turns about x and y and keeps those about z: a quarter turn of +90
      // degrees about y becomes -90. glTF stores w last, while the constructor takes it first.
      // Scale needs no such change.
      object.set("rotation", numbers(to_euler(quat(turn.w, -turn.x, -turn.y, turn.z))));
    }
    if (!node.scale.empty()) object.set("scale", numbers(vector_of<3>(node.scale)));
    if (node.mesh >= 0) object.set("MeshRenderer", renderer(node.mesh));
    if (!node.children.empty()) object.set("children", children(node.children));
    return object;
  }

  Node renderer(int mesh) const {
    constexpr float kGamma = 2.2F;
    Node renderer = map();
    renderer.set("mesh", text(fmt::format("{}#{}", name_.text(), mesh)));
    if (const vec3 glow = glow_of(model_, model_.meshes.at(mesh)); glow != vec3(0)) {
      // The file's factor is linear and is brightened by the gamma curve here: 0.5 becomes about
      // 0.73.
      renderer.set("material", map())
          .set("emission", numbers(vec4(glm::pow(glow, vec3(1 / kGamma)), 1)));
    }
    return renderer;
  }

  Node map() const { return {Node::Kind::Map, name_.where()}; }
  Node text(std::string value) const { return {std::move(value), name_.where()}; }

  Node numbers(const auto& vector) const {
    Node list(Node::Kind::List, name_.where());
    for (int i = 0; i < vector.length(); ++i)
      list.items().push_back(text(fmt::to_string(vector[i])));
    return list;
  }

  tinygltf::Model model_;
  const Node& name_;
  std::vector<bool> is_placed_;
};

std::string not_a_model(std::string_view file, const std::exception& fault) {
  // The text of an std::out_of_range from at() speaks of containers, which would tell an author of
  // models nothing.
  const bool dangles = dynamic_cast<const std::out_of_range*>(&fault) != nullptr;
  return fmt::format("{} is not a sound model: {}", file,
                     dangles ? "it refers to something that it does not have" : fault.what());
}

// As the fault is caught here, it does not come out of reading_.get() in shape().
std::vector<Shape> read_shapes(const std::string& path) {
  try {
    return parse_shapes(path);
  } catch (const std::exception& fault) {
    log_error("{}", not_a_model(path, fault));
    return {};
  }
}

}  // namespace

const Shape& ModelFile::shape(int index) {
  static const Shape kEmpty;
  // Takes the result of a reading that was begun ahead, waiting if need be, or else reads on the
  // calling thread. References returned from here end when release() drops the shapes.
  if (!shapes_) shapes_ = reading_.valid() ? reading_.get() : read_shapes(path_);
  return index >= 0 && index < std::ssize(*shapes_) ? (*shapes_)[index] : kEmpty;
}

void ModelFile::read_ahead() {
  // A deferred task would never report itself ready, and is_read() would stay false; the async
  // policy rules that out.
  if (!shapes_ && !reading_.valid()) reading_ = std::async(std::launch::async, read_shapes, path_);
}

void ModelFile::release() {
  // Returns rather than waits while the file is still being read, so the shapes stay until a later
  // call.
  if (reading_.valid() && !is_read()) return;
  if (reading_.valid()) shapes_ = reading_.get();
  if (!shapes_) return;
  // A picture that is still being decoded would hold this thread until it is done.
  const auto is_decoding = [](const Surface& surface) {
    return surface.picture && surface.picture->decoding.valid() &&
           surface.picture->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  };
  for (const Shape& shape : shapes_.value()) {
    if (std::ranges::any_of(shape.surfaces, is_decoding)) return;
  }
  // An empty list is kept, so that a faulty file is not read and logged again at each request.
  if (!shapes_->empty()) shapes_.reset();
}

bool ModelFile::is_read() const {
  // Waiting for zero seconds only asks for the state and does not block.
  return shapes_ || (reading_.valid() &&
                     reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

Node outline_model(const Node& name, const Resources& resources) {
  const std::string file = name.text() + ".glb";
  const std::optional<std::string> path = resources.locate(file);
  if (!path) name.fail(fmt::format("there is no {} among the resources", file));
  try {
    // Parsing here yields only nodes and glow; neither triangles nor pictures are decoded for the
    // outline.
    return Outliner(*path, name).root();
  } catch (const std::exception& fault) {
    name.fail(not_a_model(file, fault));
  }
}

}  // namespace engine
