// The desktop as a Host: one window, and the loop that runs a Runtime in it.
#pragma once

#include <memory>
#include <string>

#include "engine/host/geometry.h"
#include "engine/host/host.h"

namespace quorin::engine {
class Runtime;
}

namespace quorin::engine::desktop {

struct DesktopOptions {
  std::string name;  // Of the application's folders.
  std::string title;
  std::string icon;  // In the resource folder.
  Size size{1280, 720};
  bool fullscreen = false;
  std::string data_dir;
};

class Desktop {
 public:
  // Throws, with one clear line, when there is no display or a folder is unusable.
  explicit Desktop(const DesktopOptions& options);
  ~Desktop();

  Host host() const;

  // Until the window is closed, the process is told to end, or the application quits. Sleeps between frames.
  void run(Runtime& runtime) const;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace quorin::engine::desktop
