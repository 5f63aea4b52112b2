// What SDL's events mean on a phone: the mouse is the finger, Escape the back key, minimising a suspend.
#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/host/events.h"

namespace quorin::engine::desktop {

// `to_screen` leads from the window's coordinates to the game's.
std::optional<Event> translate(const SDL_Event& event, const Transform& to_screen);

}  // namespace quorin::engine::desktop
