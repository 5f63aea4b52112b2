// Walking and mending UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorin::engine {

// `text` fit to be drawn: broken bytes become U+FFFD and control characters spaces, but for line feeds.
std::string printable(std::string_view text);

// The offsets at which the character after and the character before `offset` begin, kept within the text.
std::size_t next_character(std::string_view text, std::size_t offset);
std::size_t previous_character(std::string_view text, std::size_t offset);

// The longest beginning of `text` that has at most `bytes` bytes and splits no character.
std::string_view whole_characters(std::string_view text, std::size_t bytes);

}  // namespace quorin::engine
