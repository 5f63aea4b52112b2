// Diagnostic output. Never give it a password, a recovery code or a receipt.
#pragma once

#include <string_view>

#include "engine/host/host.h"

namespace quorin::core {

// Writes a text to the console, safe for a terminal whatever the server put into it.
void print_r(const engine::Host& host, std::string_view text);

// Appends it, under a rule and the date, to a file in the documents folder.
void write_r(const engine::Host& host, std::string_view text);

}  // namespace quorin::core
