// The Device that a Linux desktop is.
#pragma once

#include "engine/desktop/window.h"
#include "engine/host/device.h"

namespace quorin::engine::desktop {

// The operating system's name, from its kernel's: a Mac's kernel calls itself "Darwin".
std::string platform_name(std::string_view kernel);

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const Window& window) : window_(window) {}

  DeviceInfo info() const override;
  std::size_t heap_in_use() const override;
  void set_status_bar_visible(bool) override {}  // A window has none.
  void set_idle_timer(bool enabled) override;
  void set_text_input(const std::optional<TextInput>& input) override;
  std::string clipboard() const override;
  void set_clipboard(const std::string& text) override;
  void log(std::string_view line) override;
  void open_url(const std::string& url) override;
  void quit() override;

 private:
  const Window& window_;
};

}  // namespace quorin::engine::desktop
