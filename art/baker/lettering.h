// Words as outlines, as large as a box allows.
#pragma once

#include <string>

namespace quorin::art {

struct Lettering {
  std::string text;  // "|" starts a new line.
  std::string font;  // A family; its bold face is used.
  double x = 0, y = 0, width = 0, height = 0;
  double align = 0.5;  // 0 is left, 1 is right.
};

// SVG path data. Capitals fill the box's height unless the words would then be too wide; tails hang below.
std::string outline(const Lettering& lettering);

}  // namespace quorin::art
