// The pieces of the tutorial battle. They are the same for everyone, and the client runs the battle itself.
#pragma once

#include <array>

#include "protocol/tutorial.h"

namespace quorin::server::battle {

inline constexpr int tutorial_silver = 100;  // For the first victory.

protocol::reply::TutorialSetOponent tutorial_set_up();

// Refuses a spot that the map lacks. Both throw protocol::Error for a card that is not in the set-up's hand.
protocol::reply::TutorialDoTouchCreateTurret tutorial_turret(const protocol::request::CreateTurret& request);

// The player's warrior and the one that comes to meet him.
std::array<protocol::reply::TutorialDoTouchCreateWarrior, 2> tutorial_warriors(
    const protocol::request::CreateWarrior& request);

}  // namespace quorin::server::battle
