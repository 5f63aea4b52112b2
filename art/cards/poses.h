// The tables of poses.txt, whose rows move the units' drawings.
#pragma once

#include <vector>

#include "baker/templates.h"

namespace quorin::art {

class Poses {
 public:
  explicit Poses(const std::string& text);

  // The rows of a table, each with the values of `base` where it has no column of its own.
  std::vector<Params> rows(const std::string& table, const Params& base = {}) const;

 private:
  std::map<std::string, std::vector<Params>> tables_;
};

}  // namespace quorin::art
