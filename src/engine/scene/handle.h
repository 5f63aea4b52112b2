// A checked reference to a display object: false once the object is removed, and throwing if then used.
#pragma once

#include <concepts>

#include "engine/time/lifetime.h"

namespace quorin::engine {

[[noreturn]] void throw_stale_handle();

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), lifetime_(object.lifetime()) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
      : object_(other.get()), lifetime_(other) {}

  explicit operator bool() const { return lifetime_.alive(); }
  // A handle can own timers and listeners in its object's name.
  operator Lifetime() const { return lifetime_; }

  T* get() const { return lifetime_.alive() ? object_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifetime_.alive()) throw_stale_handle();
    return *object_;
  }

  // Removes the object from the scene, if it is still there.
  void remove() const {
    if (T* object = get()) object->remove();
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace quorin::engine
