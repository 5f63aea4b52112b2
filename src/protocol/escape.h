// The escaping that logins, passwords and names wear on the wire.
#pragma once

#include <string>
#include <string_view>

namespace quorin::protocol {

// Percent-encodes "&", "=", "+" and control characters, then turns spaces into "+". "%" stays as it is.
std::string escape(std::string_view text);

// Escapes so that `unescape` gives back exactly `text`, percent signs included.
std::string for_wire(std::string_view text);

// Turns "+" into a space and "%" with two hexadecimal digits into that byte.
std::string unescape(std::string_view text);

// `unescape`, with every CR LF turned into LF.
std::string urldecode(std::string_view text);

}  // namespace quorin::protocol
