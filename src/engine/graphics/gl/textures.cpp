#include "engine/graphics/gl/textures.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

// Ahead of need, no more is begun once either is reached: two large pictures, or many small ones.
constexpr int kMostDecodingAhead = 8;
constexpr std::size_t kBytesDecodingAhead = std::size_t{12} << 20;
/// Handing over a whole screen's worth takes about as long as drawing a frame. Ahead of need, a
/// frame hands over no more than this, counting what it needed itself. A frame that needed none
/// hands over the pictures of an expected model whatever their size: its view may open in the next
/// frame, which has its model to draw for the first time.
constexpr std::size_t kUploadedAheadPerFrame = std::size_t{2} << 20;

std::vector<Bitmap> decode_file(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return decode_levels(bytes.view());
}

std::size_t bytes_for(glm::ivec2 size) {
  const auto pixels = static_cast<std::size_t>(size.x * size.y);
  return pixels <= kLargestWithCopies ? 4 * pixels * 4 / 3 : 4 * pixels;
}

/// The size of a picture inside a model is known only once it is decoded; a guess will do.
constexpr std::size_t kGuessedPixelsPerByte = 10;

Textures::Wish wish_of(const Sprite& sprite) {
  return {sprite.path(), bytes_for(sprite.size()),
          [path = sprite.path()] { return decode_aside([path] { return decode_file(path); }); },
          sprite.size()};
}

Textures::Wish wish_of(const Textures::Embedded& picture) {
  return {picture->name, 4 * kGuessedPixelsPerByte * picture->file_bytes.size(), [picture] {
            if (picture->decoding.valid()) return std::move(picture->decoding);
            return decode_aside([picture] { return decode_levels(picture->file_bytes); });
          }};
}

}  // namespace

bool Textures::Entry::is_decoded() const {
  return decoding.valid() &&
         decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Textures::Entry& Textures::request(const Wish& wish) {
  Entry& entry = entries_[wish.name];
  if (!entry.texture && !entry.decoding.valid()) {
    entry.expected_bytes = wish.expected_bytes;
    entry.expected_size = wish.size;
    entry.decoding = wish.begin();
  }
  return entry;
}

void Textures::announce(const Sprite& sprite) {
  Entry& entry = entries_[sprite.path()];
  if (std::exchange(entry.last_shown, frame_) == frame_) return;
  if (!entry.texture && !entry.is_decoded()) ++awaited_;
  if (!entry.texture && !entry.decoding.valid()) request(wish_of(sprite));
}

Texture& Textures::of(const Sprite& sprite) {
  announce(sprite);
  Entry& entry = entries_[sprite.path()];
  if (!entry.texture) upload(sprite.path(), entry, entry.decoding.get());
  return *entry.texture;
}

void Textures::announce(const std::shared_ptr<const EmbeddedPicture>& picture) {
  Entry& entry = entries_[picture->name];
  if (std::exchange(entry.last_shown, frame_) == frame_) return;
  if (!entry.texture && !entry.is_decoded()) ++awaited_;
  if (!entry.texture && !entry.decoding.valid()) request(wish_of(picture));
  set_aside_spare_decoding(picture, entry);
}

Texture& Textures::of(const std::shared_ptr<const EmbeddedPicture>& picture) {
  announce(picture);
  Entry& entry = entries_[picture->name];
  if (!entry.texture) upload(picture->name, entry, entry.decoding.get());
  return *entry.texture;
}

Texture& Textures::of(const std::shared_ptr<GlyphSheet>& sheet) {
  const glm::ivec2 size = sheet->size();
  const auto [place, is_new] =
      sheets_.try_emplace(sheet, size, Texture::Channels::one, sheet->pixels().data());
  const auto [first, end] = sheet->take_changed_rows();
  if (!is_new && first < end) {
    place->second.bind({});
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &sheet->pixels()[static_cast<std::size_t>(first) * size.x]);
  }
  return place->second;
}

void Textures::upload(const std::string& name, Entry& entry, Levels levels) {
  entry.is_faulty = levels.empty();
  if (entry.is_faulty) {
    log_error("{} is not a sound picture", name);
    levels.push_back({{1, 1}, {0, 0, 0, 0}});
  }
  if (entry.storage && entry.storage->fits(levels)) {
    entry.storage->replace(levels);
    entry.texture = std::move(entry.storage);
  } else {
    entry.texture.emplace(levels);
  }
  entry.storage.reset();
  uploaded_ += entry.texture->bytes();
}

void Textures::wish_for(const std::vector<Embedded>& pictures, const std::vector<Sprite>& sprites) {
  std::size_t spent = 0;
  for (auto& [name, entry] : entries_) {
    entry.is_wished_for = entry.texture && entry.last_shown == frame_;
    entry.rank = kUnranked;
    if (entry.is_wished_for) spent += entry.texture->bytes();
  }

  wishes_.clear();
  ranked_ = 0;
  for (const Embedded& picture : pictures) {
    wish(wish_of(picture), spent);
    set_aside_spare_decoding(picture, entries_[picture->name]);
  }
  ranked_in_models_ = ranked_;
  for (const Sprite& sprite : sprites) wish(wish_of(sprite), spent);
  std::ranges::reverse(wishes_);
}

void Textures::wish(Wish wish, std::size_t& spent) {
  Entry& entry = entries_[wish.name];
  const std::size_t cost = entry.texture ? entry.texture->bytes() : wish.expected_bytes;
  if (entry.is_wished_for || spent + cost > budget_) return;
  spent += cost;
  entry.is_wished_for = true;
  entry.rank = ranked_++;
  if (!entry.texture) wishes_.push_back(std::move(wish));
}

// A model that is read again decodes its pictures again, though the textures may still be held.
void Textures::set_aside_spare_decoding(const Embedded& picture, const Entry& entry) {
  if (picture->decoding.valid() && (entry.texture || entry.decoding.valid())) {
    spare_decodings_.push_back(std::move(picture->decoding));
  }
}

void Textures::end_frame() {
  std::erase_if(spare_decodings_, [](const std::future<Levels>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  work_ahead();
  keep_to_budget();
  std::erase_if(sheets_, [](const auto& sheet) { return sheet.first.expired(); });
  awaited_before_ = std::exchange(awaited_, 0);
  uploaded_ = 0;
  ++frame_;
}

void Textures::work_ahead() {
  hand_over_ahead();
  int decoding = 0;
  std::size_t underway = 0;
  for (const auto& [name, entry] : entries_) {
    if (!entry.decoding.valid()) continue;
    ++decoding;
    underway += entry.expected_bytes;
  }
  for (; decoding < kMostDecodingAhead && underway < kBytesDecodingAhead && !wishes_.empty();
       ++decoding) {
    underway += request(wishes_.back()).expected_bytes;
    wishes_.pop_back();
  }
  // A model's pictures are decoded as its file is read, and may be ready as soon as they are
  // wished for.
  hand_over_ahead();
}

void Textures::hand_over_ahead() {
  if (awaited_ > 0) return;
  std::vector<std::pair<const std::string*, Entry*>> decoded;
  for (auto& [name, entry] : entries_) {
    if (entry.is_decoded()) decoded.emplace_back(&name, &entry);
  }
  std::ranges::sort(decoded, {}, [](const auto& one) { return one.second->rank; });
  const bool needed_none = uploaded_ == 0;
  for (const auto& [name, entry] : decoded) {
    const bool is_urgent = needed_none && entry->rank < ranked_in_models_;
    if (uploaded_ >= kUploadedAheadPerFrame && !is_urgent) return;
    upload(*name, *entry, entry->decoding.get());
  }
}

// Pictures that are being decoded, or wait to be handed over, hold as much memory as textures, so
// they count against the budget too.
void Textures::keep_to_budget() {
  std::size_t spent = bytes();
  for (const auto& [name, entry] : entries_)
    spent += entry.decoding.valid() ? entry.expected_bytes : 0;
  if (spent <= budget_) return;

  std::vector<Entry*> spare;
  for (auto& [name, entry] : entries_) {
    if (entry.texture && !entry.is_faulty && entry.last_shown < frame_) spare.push_back(&entry);
  }
  // The pictures of a model that is expected go last: its view may open in the next frame.
  std::ranges::sort(spare, {}, [this](const Entry* any) {
    return std::tuple(any->is_wished_for, any->rank < ranked_in_models_, any->last_shown);
  });
  for (auto entry = spare.begin(); entry != spare.end() && spent > budget_; ++entry) {
    spent -= (*entry)->texture->bytes();
    pass_on(*std::exchange((*entry)->texture, std::nullopt));
  }
}

// The picture being decoded counts against the budget already, as the texture that this storage
// becomes. Both the storage and the decoded picture are held until it is handed over, as a new
// texture and the decoded picture would be while it is.
void Textures::pass_on(Texture texture) {
  const glm::ivec2 size = texture.size();
  const bool has_copies = size.x * size.y <= kLargestWithCopies;
  if (texture.has_copies() != has_copies) return;
  for (auto& [name, entry] : entries_) {
    if (entry.decoding.valid() && !entry.texture && !entry.storage && entry.expected_size == size) {
      entry.storage = std::move(texture);
      return;
    }
  }
}

std::size_t Textures::bytes() const {
  std::size_t sum = 0;
  for (const auto& [name, entry] : entries_) sum += entry.texture ? entry.texture->bytes() : 0;
  return sum;
}

bool Textures::is_working_ahead() const {
  return std::ranges::any_of(entries_, [](const auto& any) { return any.second.decoding.valid(); });
}

}  // namespace engine::gl
