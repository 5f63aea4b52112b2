/*
 * Finds the folders for resources, documents and caches, and proves the last two writable before
 * anything relies on them. Failures become exceptions with one readable line. A FolderLock then
 * holds the kernel's lock on a file in a folder for as long as its descriptor is open.
 */
#include "engine/desktop/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quorin::engine::desktop {
namespace {

namespace fs = std::filesystem;

fs::path xdg_folder(const char* variable, const char* under_home) {
  // A relative or empty value is ignored, as the XDG rules ask. Without a usable XDG_DATA_HOME, a
  // HOME of /home/me gives /home/me/.local/share.
  if (const char* set = std::getenv(variable); set && *set == '/') return set;
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("HOME is not set: name a data folder");
  return fs::path(home) / under_home;
}

Folder writable(const fs::path& path) try {
  fs::create_directories(path);
  // Canonical paths need an existing folder, hence the creation first. Keyring entries are filed
  // under the root, so different spellings of one path must end up the same.
  Folder folder(fs::canonical(path));
  folder.write(".probe", "");
  folder.remove(".probe");
  return folder;
} catch (const std::exception&) {
  throw std::runtime_error("cannot write to the folder " + path.string());
}

}  // namespace

Files open_folders(const std::string& application, const std::string& data_dir) {
  const Folder resources(resource_folder());
  if (!resources.exists(""))
    throw std::runtime_error("the pictures and sounds are missing from " + resources.root());
  if (!data_dir.empty()) return {resources, writable(data_dir), writable(fs::path(data_dir) / "caches")};
  return {resources, writable(xdg_folder("XDG_DATA_HOME", ".local/share") / application),
          writable(xdg_folder("XDG_CACHE_HOME", ".cache") / application)};
}

// Close-on-exec keeps a child process from inheriting the descriptor, and the lock with it, beyond
// this process's end.
FolderLock::FolderLock(const Folder& folder)
    : descriptor_(open(folder.locate(".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (descriptor_ < 0) throw std::runtime_error("cannot write to the folder " + folder.root());
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // Closing may overwrite errno, so it is saved first. The descriptor is closed by hand because a
  // constructor that throws gets no destructor call.
  const int reason = errno;
  close(descriptor_);
  if (reason != EWOULDBLOCK) throw std::runtime_error("cannot lock the folder " + folder.root());
  throw std::runtime_error(
      "the data folder " + folder.root() +
      " is in use by another Quorin: close that one, or give this one another --data-dir");
}

FolderLock::~FolderLock() {
  close(descriptor_);
}

std::string resource_folder() {
  // For /opt/game/build/bin/game this gives /opt/game/assets, whatever the working directory is.
  return (fs::read_symlink("/proc/self/exe").parent_path() / "../../assets").lexically_normal();
}

}  // namespace quorin::engine::desktop
