// Asks a web address whether the internet is there at all.
#pragma once

namespace quorin::ui {

struct Kit;

// Without an answer, a popup offers to try again or to quit.
void check_connection(Kit& kit);

}  // namespace quorin::ui
