// Where the application's files are on a desktop.
#pragma once

#include "engine/host/files.h"

namespace quorin::engine::desktop {

// Documents and caches lie under `data_dir`, or in the XDG folders when that is empty; they are made if need
// be. The resources are found from the program's own place. Throws when any of the three is unusable.
Files open_folders(const std::string& application, const std::string& data_dir);

// Keeps a folder for this process while it lives, so that a second client started on it cannot overwrite what
// the first keeps there. Released by the system however the process ends.
class FolderLock {
 public:
  // Throws, with one clear line, when another process holds it.
  explicit FolderLock(const Folder& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

// The folder "assets", two levels above the program's.
std::string resource_folder();

}  // namespace quorin::engine::desktop
