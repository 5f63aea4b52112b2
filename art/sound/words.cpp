/*
 * Cuts text into lines of words and turns single words into numbers, throwing at a malformed
 * number instead of guessing.
 */
#include "sound/words.h"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace quorin::art {

std::vector<Line> lines_of(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // With no "//" in the line, find gives npos and substr keeps the whole of it.
    std::istringstream words(line.substr(0, line.find("//")));
    Line cut(std::istream_iterator<std::string>(words), {});
    if (!cut.empty()) lines.push_back(std::move(cut));
  }
  return lines;
}

float number_in(const std::string& word) {
  float number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // Checking `stop` refuses a word such as 1.5x, which from_chars would read as 1.5.
  if (error != std::errc() || stop != end) throw std::runtime_error(word + " is not a number");
  return number;
}

}  // namespace quorin::art
