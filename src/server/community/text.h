// Makes what players type fit to keep, to compare and to send.
#pragma once

#include <string>
#include <string_view>

#include "protocol/escape.h"

namespace quorin::server {

// In characters. The lengths of the lists in replies are chosen so that, with these, each fits a frame.
inline constexpr int max_name_length = 40;
inline constexpr int max_text_length = 500;

// Valid UTF-8 on one line, without blanks at its ends, cut to `max_length` characters.
std::string tidy(std::string_view text, int max_length);

// The same, but only line breaks become blanks: other control characters stay, to leave escaped. For the
// lines that players write to each other.
std::string one_line(std::string_view text, int max_length);

// Latin and Cyrillic capitals made small.
std::string fold_case(std::string_view text);

using protocol::for_wire;

}  // namespace quorin::server
