// Decisions read from a fuzzer's bytes, or from a seed that stands in for them.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string>

namespace quorin::test {

class Choices {
 public:
  explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool exhausted() const { return bytes_.empty(); }

  // Below `count`; 0 once the bytes have run out.
  std::size_t below(std::size_t count) {
    const std::size_t low = byte();
    return (count > 256 ? byte() << 8 | low : low) % count;
  }
  bool one_in(std::size_t count) { return below(count) == count - 1; }
  const auto& pick(const auto& list) {
    return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
  }

  std::string text(std::size_t longest) {
    std::string bytes(below(longest + 1), '\0');
    for (char& c : bytes) c = static_cast<char>(byte());
    return bytes;
  }

 private:
  std::size_t byte() {
    if (exhausted()) return 0;
    const std::size_t first = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return first;
  }

  std::span<const std::uint8_t> bytes_;
};

}  // namespace quorin::test
