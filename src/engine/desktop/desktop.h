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

// Shows the line with which the program ends where its player will see it: on the terminal, and in a box of
// its own when there is none.
void tell_of_failure(const std::string& line);

class Desktop {
 public:
  // Throws, with one clear line, when there is no display, or a folder is unusable or in use by another.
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
