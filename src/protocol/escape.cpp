#include "protocol/escape.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>

namespace quorin::protocol {
namespace {

// The byte that `text` begins by spelling as "%XX".
std::optional<char> leading_escape(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

}  // namespace

std::string escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || c == '&' || c == '=' || c == '+') escaped += fmt::format("%{:02X}", byte);
    else escaped += c == ' ' ? '+' : c;
  }
  return escaped;
}

std::string for_wire(std::string_view text) {
  std::string guarded;
  for (const char byte : text) {
    guarded += byte;
    if (byte == '%') guarded += "25";
  }
  return escape(guarded);
}

std::string unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto byte = leading_escape(text);
    plain += byte.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}

std::string urldecode(std::string_view text) {
  std::string plain = unescape(text);
  for (auto at = plain.find("\r\n"); at != std::string::npos; at = plain.find("\r\n", at + 1))
    plain.erase(at, 1);
  return plain;
}

}  // namespace quorin::protocol
