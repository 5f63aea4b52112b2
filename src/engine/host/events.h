// What the host tells the application.
#pragma once

#include <string>
#include <variant>

#include "engine/host/geometry.h"

namespace quorin::engine {

enum class Phase { began, moved, ended, cancelled };

struct FingerEvent {
  Phase phase;
  Point position;
  // The how-manieth of quick clicks at one place this touch is, as the system counts them: 2 for the second
  // of a double click.
  int clicks = 1;
};

struct WheelEvent {
  Point position;
  double notches;  // Positive is away from the player: towards the top of a list.
};

struct BackKeyEvent {
  bool down;
};

// A key that edits text rather than types it.
struct EditEvent {
  enum class Key { left, right, home, end, backspace, erase, enter, select_all, copy, cut, paste };
  Key key;
  bool shift = false;
};

struct TextEvent {
  std::string text;
  bool composing = false;  // An input method's draft, which the next event replaces.
};

enum class LifeEvent { suspend, resume };

// The window's contents were lost or resized.
struct RedrawEvent {};

using Event =
    std::variant<FingerEvent, WheelEvent, BackKeyEvent, EditEvent, TextEvent, LifeEvent, RedrawEvent>;

}  // namespace quorin::engine
