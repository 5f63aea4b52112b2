// The lines of a sound table, cut into words.
#pragma once

#include <string>
#include <vector>

namespace quorin::art {

using Line = std::vector<std::string>;

// Leaves out empty lines and whatever follows "//".
std::vector<Line> lines_of(const std::string& text);

// Throws unless the whole word is a number.
float number_in(const std::string& word);

}  // namespace quorin::art
