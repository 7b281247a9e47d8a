// The live components of one kind, in the order of the scene file.
//
// A system keeps one so that its cost follows what is switched on, not the size of the scene.
// Members join in on_enable and leave in on_disable: `service<Roster<Camera>>().add(*this)`.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Roster {
 public:
  void add(T& member) {
    const auto place = first_from(member.serial());
    if (place == members_.end() || *place != &member) members_.insert(place, &member);
  }

  void remove(T& member) {
    const auto place = first_from(member.serial());
    if (place != members_.end() && *place == &member) members_.erase(place);
  }

  /// For looking only: nothing may be switched while this is walked.
  const std::vector<T*>& members() const { return members_; }

  /// `visit` may switch anything: who leaves is skipped, who joins further on is visited.
  void for_each(auto&& visit) {
    for (auto place = members_.begin(); place != members_.end();) {
      T& member = **place;
      const auto next_serial = member.serial() + 1;
      visit(member);
      place = first_from(next_serial);
    }
  }

 private:
  auto first_from(auto serial) {
    return std::ranges::lower_bound(members_, serial, {}, &T::serial);
  }

  std::vector<T*> members_;
};

}  // namespace engine
