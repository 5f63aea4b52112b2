// The text that describes a scenery, cut into steps. README.md beside this file describes the language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baker/templates.h"
#include "curve.h"

namespace quorin::art {

// One line: `verb subject name=value ...`.
struct Step {
  std::string verb;
  std::string subject;
  Params values;

  std::string text(std::string_view name) const;  // Empty when it is not given.
  double number(std::string_view name, double otherwise = 0) const;
  Range range(std::string_view name, Range otherwise = {}) const;  // "2..5", or one number.
};

// The steps above the first heading, then those under "[section]" that hold for this variant.
std::vector<Step> read_script(const std::string& script, std::string_view section, int variant = 1);

std::vector<std::string> split(const std::string& text, char separator);

}  // namespace quorin::art
