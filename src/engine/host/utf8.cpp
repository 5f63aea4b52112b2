/*
 * Turns arbitrary bytes into drawable UTF-8 and steps through text without splitting a character,
 * by passing over continuation bytes, those of the form 10xxxxxx.
 */
#include "engine/host/utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace quorin::engine {
namespace {

bool continues_character(std::string_view text, std::size_t offset) {
  return offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80;
}

}  // namespace

std::string printable(std::string_view text) {
  // The space keeps a character that is cut off at the very end from being an error of its own.
  const std::string padded = std::string(text) + ' ';
  std::string valid;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
  // Takes the padding space off again; being valid by itself, it is still the last byte.
  valid.pop_back();
  std::ranges::replace_if(
      valid, [](unsigned char c) { return (c < ' ' && c != '\n') || c == 127; }, ' ');
  return valid;
}

std::size_t next_character(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  ++offset;
  while (continues_character(text, offset)) ++offset;
  return offset;
}

std::size_t previous_character(std::string_view text, std::size_t offset) {
  return offset == 0 ? 0 : whole_characters(text, offset - 1).size();
}

// Backs up while the byte just after the cut continues a character: for "aé", 3 bytes long, a
// limit of 2 gives "a".
std::string_view whole_characters(std::string_view text, std::size_t bytes) {
  while (bytes > 0 && continues_character(text, bytes)) --bytes;
  return text.substr(0, bytes);
}

}  // namespace quorin::engine
