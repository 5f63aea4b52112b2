// A list of listeners, called in the order in which they were added.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/time/lifetime.h"

namespace quorin::engine {

// One listener's place on a Signal. Letting go of it changes nothing.
class Listener {
 public:
  struct State {
    Lifetime owner;
    bool enabled = true;
  };

  Listener() = default;
  explicit Listener(std::weak_ptr<State> state) : state_(std::move(state)) {}

  // A disabled listener keeps its turn for when it is enabled again.
  void set_enabled(bool enabled) const {
    if (const auto state = state_.lock()) state->enabled = enabled;
  }
  void cancel() const {
    if (const auto state = state_.lock()) state->owner = {};
  }

 private:
  std::weak_ptr<State> state_;
};

template <class Signature>
class Signal;

// `Result` is void, or bool for "handled".
template <class Result, class... Arguments>
class Signal<Result(Arguments...)> {
 public:
  using Function = std::function<Result(Arguments...)>;

  Listener connect(Lifetime owner, Function function) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner.alive(); });
    slots_.push_back(std::make_shared<Slot>(Slot{{std::move(owner)}, std::move(function)}));
    return Listener(slots_.back());
  }

  bool empty() const { return slots_.empty(); }

  // Calls every listener and tells whether any handled the event. One added meanwhile waits for the next.
  bool emit(Arguments... arguments) const {
    bool handled = false;
    for (const auto& slot : std::vector(slots_)) {
      if (!slot->enabled || !slot->owner.alive()) continue;
      if constexpr (std::is_void_v<Result>) slot->function(arguments...);
      else handled = slot->function(arguments...) || handled;
    }
    return handled;
  }

 private:
  struct Slot : Listener::State {
    Function function;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace quorin::engine
