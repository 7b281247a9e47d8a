// What the components of a stage share, found by its type: input, preferences, the sound card, a
// roster. Whoever sets the stage up provides those that need arguments; any other is made on first
// use. They outlive every object, and go in the reverse order of their making.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  ~Services() {
    while (!owned_.empty()) owned_.pop_back();
  }

  /// Lends one that the caller keeps alive. Name an interface as T to provide its implementation.
  template <class T>
  T& provide(T& service) {
    slot<T>() = &service;
    return service;
  }

  template <class T, class Implementation = T, class... Args>
  Implementation& emplace(Args&&... args) {
    const auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    owned_.push_back(service);
    provide<T>(*service);
    return *service;
  }

  template <class T>
  T& get() {
    if (void* service = slot<T>()) return *static_cast<T*>(service);
    if constexpr (std::is_default_constructible_v<T>) {
      return emplace<T>();
    } else {
      throw_null_reference(typeid(T*));
    }
  }

 private:
  template <class T>
  void*& slot() {
    static const std::size_t index = kinds_++;
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
  }

  static inline std::size_t kinds_ = 0;

  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace engine
