#include "protocol/frame.h"

#include <fmt/core.h>

#include "protocol/error.h"

namespace quorin::protocol {

std::string return_bytes(std::string_view text) {
  return fmt::format("{:05}", text.size());
}

std::string frame(std::string_view body) {
  if (body.size() > max_body_size) throw Error(fmt::format("{} bytes do not fit a frame", body.size()));
  return return_bytes(body).append(body);
}

std::optional<std::string> FrameReader::next() {
  if (buffer_.size() < header_size) return std::nullopt;

  std::size_t length = 0;
  for (const char digit : buffer_.substr(0, header_size)) {
    if (digit < '0' || digit > '9') {
      buffer_.clear();
      throw Error("a frame's header is not five digits");
    }
    length = length * 10 + static_cast<std::size_t>(digit - '0');
  }
  if (buffer_.size() < header_size + length) return std::nullopt;

  std::string body = buffer_.substr(header_size, length);
  buffer_.erase(0, header_size + length);
  return body;
}

}  // namespace quorin::protocol
