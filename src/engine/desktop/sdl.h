// Ownership of SDL's objects and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quorin::engine::desktop {

template <auto destroy>
struct Destroy {
  void operator()(auto* object) const { destroy(object); }
};

// A pointer of a C library, with the function that frees it.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroy<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Throws SDL's own explanation for a null result.
template <class T>
T* or_throw(T* result, const std::string& attempt) {
  if (!result) throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
  return result;
}

// SDL counts the users of a subsystem, so several clients can share one process.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

  explicit operator bool() const { return flag_ != 0; }

 private:
  Uint32 flag_;
};

}  // namespace quorin::engine::desktop
