// The question that a new player gets on his first way into the shop or the editor.
#pragma once

#include "ui/screens/feature.h"

namespace quorin::hub {

// Runs `open` at once when the tours are not due, and after a "no" when they are. A "yes" opens the shop.
void offer_tour_or(const ui::Game& game, const Action& open);

}  // namespace quorin::hub
