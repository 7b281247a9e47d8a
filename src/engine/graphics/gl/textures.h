// The textures of pictures: decoded on other threads, ahead of need where possible, and dropped
// again when the budget is spent.
//
// What a frame shows is always there: a picture that is not ready is waited for. A faulty one logs
// one error and is transparent.
#pragma once

#include <functional>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gl/objects.h"
#include "engine/graphics/glyph_sheet.h"
#include "engine/graphics/model_file.h"
#include "engine/graphics/sprite.h"

namespace engine::gl {

class Textures {
 public:
  explicit Textures(std::size_t budget) : budget_(budget) {}

  /// Begins to decode a picture of this frame, so that several need not wait for each other.
  void announce(const Sprite& sprite);
  void announce(const std::shared_ptr<const EmbeddedPicture>& picture);

  // Good until the end of the frame. Each may change which texture is bound.
  Texture& of(const Sprite& sprite);
  Texture& of(const std::shared_ptr<const EmbeddedPicture>& picture);
  Texture& of(const std::shared_ptr<GlyphSheet>& sheet);

  using Embedded = std::shared_ptr<const EmbeddedPicture>;
  /// A picture and its smaller copies, if it gets any. None at all of a faulty file.
  using Levels = std::vector<Bitmap>;
  /// A picture to decode ahead of need.
  struct Wish {
    std::string name;
    std::size_t expected_bytes;
    std::function<std::future<Levels>()> begin;  ///< Its decoding.
    glm::ivec2 size{0};                          ///< If it is known before decoding.
  };

  /// What to have ready: as many from the front as the budget leaves room for, the pictures inside
  /// models first.
  void wish_for(const std::vector<Embedded>& pictures, const std::vector<Sprite>& sprites);

  /// Gets on with the wishes and keeps to the budget.
  void end_frame();

  std::size_t bytes() const;
  bool is_working_ahead() const;
  /// How many pictures of the last frame were not ready ahead of need.
  int awaited() const { return awaited_before_; }

 private:
  struct Entry {
    std::future<Levels> decoding;
    std::size_t expected_bytes = 0;
    glm::ivec2 expected_size{0};
    std::optional<Texture> texture;
    /// Let go of by another picture of the same size, for this one to be laid into.
    std::optional<Texture> storage;
    std::int64_t last_shown = -1;
    /// Its place among the wishes of the last guess, the most urgent first.
    int rank = kUnranked;
    bool is_wished_for = false;
    bool is_faulty = false;

    bool is_decoded() const;
  };

  static constexpr int kUnranked = std::numeric_limits<int>::max();

  Entry& request(const Wish& wish);
  /// Unless it has been wished for already, or is beyond the budget.
  void wish(Wish wish, std::size_t& spent);
  /// The most urgent of the pictures that are decoded first.
  void hand_over_ahead();
  void upload(const std::string& name, Entry& entry, Levels levels);
  void work_ahead();
  void keep_to_budget();
  /// Lets go of the picture's own decoding if the texture has another, or is there already.
  void set_aside_spare_decoding(const Embedded& picture, const Entry& entry);
  /// Hands the storage of a picture that is let go of to one of its size that is being decoded.
  void pass_on(Texture texture);

  std::size_t budget_;
  std::unordered_map<std::string, Entry> entries_;
  std::vector<Wish> wishes_;  ///< Not yet begun; the most urgent last.
  /// Not needed, and kept until they are done, which their ends would otherwise wait for.
  std::vector<std::future<Levels>> spare_decodings_;
  int ranked_ = 0;            ///< Of the last guess.
  int ranked_in_models_ = 0;  ///< The pictures inside models, which come first.
  std::map<std::weak_ptr<GlyphSheet>, Texture, std::owner_less<>> sheets_;
  std::int64_t frame_ = 0;
  int awaited_ = 0;
  int awaited_before_ = 0;
  std::size_t uploaded_ = 0;  ///< Bytes, in this frame.
};

}  // namespace engine::gl
