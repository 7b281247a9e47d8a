// A small map that keeps its entries in the order in which they came, for whatever the player sees
// or a file stores in that order: the catalogue, the held items, a room snapshot.
//
// An erased entry leaves its position free. The next key takes the position that was freed last,
// so a new item appears in the bar where the used one was.
#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>
#include <vector>

namespace game {

template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  /// Null if there is none. A value stays where it is until its own key is erased.
  Value* find(const Key& key) { return find_in(entries_, key); }
  const Value* find(const Key& key) const { return find_in(entries_, key); }
  bool contains(const Key& key) const { return find(key) != nullptr; }

  std::vector<Key> keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  /// False, and nothing changes, if the key is there already.
  bool add(const Key& key, Value value) {
    if (contains(key)) return false;
    auto place = entries_.end();
    if (!free_positions_.empty()) {
      const std::size_t position = free_positions_.back();
      free_positions_.pop_back();
      const auto gaps =
          std::ranges::count_if(free_positions_, [&](std::size_t free) { return free < position; });
      place = std::next(entries_.begin(), static_cast<std::ptrdiff_t>(position) - gaps);
    }
    entries_.emplace(place, key, std::move(value));
    return true;
  }

  /// False if there is no such key.
  bool erase(const Key& key) {
    std::size_t position = 0;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry, ++position) {
      while (std::ranges::count(free_positions_, position) > 0) ++position;
      if (entry->first != key) continue;
      entries_.erase(entry);
      free_positions_.push_back(position);
      return true;
    }
    return false;
  }

  void clear() {
    entries_.clear();
    free_positions_.clear();
  }

 private:
  static auto* find_in(auto& entries, const Key& key) {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    return entry == entries.end() ? nullptr : &entry->second;
  }

  std::list<Entry> entries_;
  std::vector<std::size_t> free_positions_;  ///< In the order in which they were freed.
};

}  // namespace game
