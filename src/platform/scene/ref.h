#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "scene/object.h"

namespace holdout {

/// Thrown when an empty handle is followed. The frame loop catches it, logs and goes on.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void ThrowMissingReference(const char* type);

/// A generation-checked handle to a node or component: it reads as empty once its target is destroyed.
/// Memory is freed only between frames, so a handle never touches freed memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object)          // NOLINT(google-explicit-constructor)
      : object_(object), slot_(object ? object->Slot() : 0), generation_(object ? object->Generation() : 0) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : Ref(other.Get()) {}

  /// The target, or null when there is none or it is gone.
  T* Get() const { return Alive() ? object_ : nullptr; }
  bool Alive() const { return object_ != nullptr && ObjectTable::Generation(slot_) == generation_; }
  explicit operator bool() const { return Alive(); }

  T* operator->() const { return &operator*(); }
  T& operator*() const {
    if (!Alive()) ThrowMissingReference(typeid(T).name());
    return *object_;
  }

  /// The same target seen as another type, empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  /// Handles are equal when they name the same target; every empty handle equals null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* object_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace holdout
