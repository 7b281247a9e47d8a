// Checked references to objects and components.
//
// A Ref never dangles: once its target is destroyed it reads as null. Following a null Ref throws;
// the stage logs that as an error, abandons the one callback or routine, and the game goes on.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Base of whatever a Ref can point to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() = default;

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void throw_null_reference(const std::type_info& pointer_type);

/// T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Tracked*>(target)->life_;
  }
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const {
    if (life_.expired()) throw_null_reference(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

/// Publishes `candidate` as a class's static `instance` unless a living one holds that place.
/// True if it is the instance now.
template <class T>
bool claim(Ref<T>& instance, T* candidate) {
  if (!instance) instance = candidate;
  return instance.get() == candidate;
}

}  // namespace engine
