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
  std::vector<std::string> failures;
};

// Throws when two jobs would write one file.
void check_paths(const std::vector<Family>& families);

// Removes the files that the family made earlier and no longer lists. Every family is swept before any is
// baked, because a file may have moved from one to another.
void sweep(const Family& family, const Folders& folders);

// Runs, on all cores, the jobs whose source changed or whose file is gone.
Batch bake(const Family& family, const Folders& folders);

}  // namespace quorin::art
