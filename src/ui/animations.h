// Small animations that any screen may use. Each ends with the object it moves.
#pragma once

#include "core/vocabulary.h"

namespace quorin::ui {

Task colorTransition(Node& object, Color from, Color to, engine::Timing timing = {1000},
                     Action on_complete = {});

// One full turn a second, for ever.
void tran(Node& object);

}  // namespace quorin::ui
