// Brings the assets folder up to date with a family's jobs.
#pragma once

#include <string>
#include <vector>

#include "baker/family.h"

namespace quorin::art {

struct Folders {
  std::string assets;
  std::string work;  // Stamps, and the sources of jobs that failed.
};

struct Batch {
  int baked = 0;
  int removed = 0;
  std::vector<std::string> failures;
};

// Runs, on all cores, the jobs whose source changed or whose file is gone, and removes the files that
// the family made earlier and no longer lists.
Batch bake(const Family& family, const Folders& folders);

}  // namespace quorin::art
