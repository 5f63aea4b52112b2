// The frame around every message: five decimal digits of length, then that many bytes of JSON.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::protocol {

inline constexpr std::size_t header_size = 5;
inline constexpr std::size_t max_body_size = 99'999;

// The byte length of `text`, padded with zeros to five digits; a longer number is returned whole.
std::string return_bytes(std::string_view text);

// Header and body. Throws an Error for a body that five digits cannot describe.
std::string frame(std::string_view body);

// Cuts a stream of bytes, arriving in any portions, back into bodies.
class FrameReader {
 public:
  void feed(std::string_view bytes) { buffer_ += bytes; }

  // Takes the oldest whole body. A header that is not five digits leaves no way to find the next frame:
  // everything buffered is dropped and an Error thrown.
  std::optional<std::string> next();

  std::size_t buffered() const { return buffer_.size(); }

 private:
  std::string buffer_;
};

}  // namespace quorin::protocol
