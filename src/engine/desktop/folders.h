// Where the application's files are on a desktop.
#pragma once

#include "engine/host/files.h"

namespace quorin::engine::desktop {

// Documents and caches lie under `data_dir`, or in the XDG folders when that is empty; they are made if need
// be. The resources are found from the program's own place. Throws when any of the three is unusable.
Files open_folders(const std::string& application, const std::string& data_dir);

// The folder "assets", two levels above the program's.
std::string resource_folder();

}  // namespace quorin::engine::desktop
