// What lies in front at a place on the screen. Text fields need to know, since nothing can be drawn over
// them.
#pragma once

#include "ui/input.h"

namespace quorin::ui {

// Whether what the player sees at `point` is a part of `screen`.
bool is_in_front(const Node& screen, Point point);

// Hides the input for as long as anything covers its place on `screen`, which must outlive it. The top bar
// stays in reach over most screens, so any number of others can open over one, and close in any order.
void hide_while_covered(const Input& input, const Node& screen);

}  // namespace quorin::ui
