/*
 * Finds WebP pictures and reads only their headers, for size and opacity; no pixels are decoded
 * here. load() and the codec both go through open(), which shares one File among the sprites of a
 * path. They differ in failure: load() returns an empty sprite, while the codec fails at the node.
 */
#include "engine/graphics/sprite.h"

#include <webp/decode.h>

#include <fstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".webp";

std::string not_a_picture(std::string_view name) {
  return fmt::format("{}{} is not a WebP picture", name, kExtension);
}

}  // namespace

Sprite Sprite::load(std::string_view name) {
  const auto path = resources().locate(std::string(name).append(kExtension));
  if (!path) return {};
  Sprite sprite = open(std::string(name), *path);
  if (!sprite) log_error("{}", not_a_picture(name));
  return sprite;
}

Sprite Sprite::open(std::string name, std::string path) {
  // A scene names some pictures hundreds of times.
  static std::unordered_map<std::string, std::weak_ptr<const File>> known;
  // Held weakly, so a file is forgotten with its last sprite and its header read again later.
  std::weak_ptr<const File>& file = known[path];
  Sprite sprite;
  sprite.file_ = file.lock();
  if (sprite) return sprite;

  std::array<char, 64> header{};
  std::ifstream stream(path, std::ios::binary);
  stream.read(header.data(), header.size());
  WebPBitstreamFeatures features;
  // A file that is missing or short gives a small gcount(), and so fails here. Nothing is stored,
  // so the next call tries again.
  if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(header.data()), stream.gcount(),
                      &features) != VP8_STATUS_OK) {
    return {};
  }
  file = sprite.file_ = std::make_shared<File>(File{
      std::move(name), std::move(path), {features.width, features.height}, !features.has_alpha});
  return sprite;
}

// An empty sprite answers with a blank File, so callers need no test.
const Sprite::File& Sprite::file() const {
  static const File kNone;
  return file_ ? *file_ : kNone;
}

void Codec<Sprite>::read(const Node& node, Sprite& value, const ReadContext& context) {
  value = {};
  if (node.is_null()) return;
  const auto path = context.resources.locate(node.text() + std::string(kExtension));
  if (!path)
    node.fail(fmt::format("there is no {}{} among the resources", node.text(), kExtension));
  value = Sprite::open(node.text(), *path);
  if (!value) node.fail(not_a_picture(node.text()));
}

// Gives the name without its extension, as read() expects it.
std::string Codec<Sprite>::print(const Sprite& value) {
  return value ? json_string(value.name()) : "null";
}

}  // namespace engine
