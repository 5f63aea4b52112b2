// The device the application runs on, and the small favours it does.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/geometry.h"

namespace quorin::engine {

struct DeviceInfo {
  std::string id;
  std::string name;
  std::string model;
  std::string platform_name;
  std::string platform_version;
  std::string platform_build;
  std::string architecture;
  std::string language;
  bool simulator = false;
};

enum class KeyboardType { text, email };

// Where text is being typed, and on which keyboard.
struct TextInput {
  Rect field;
  KeyboardType keyboard;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceInfo info() const = 0;
  virtual std::size_t heap_in_use() const = 0;

  virtual void set_status_bar_visible(bool visible) = 0;
  virtual void set_idle_timer(bool enabled) = 0;
  virtual void set_text_input(const std::optional<TextInput>& input) = 0;

  virtual std::string clipboard() const = 0;
  virtual void set_clipboard(const std::string& text) = 0;

  // Writes a line to the console.
  virtual void log(std::string_view line) = 0;
  virtual void open_url(const std::string& url) = 0;
  // The application ends after this frame.
  virtual void quit() = 0;
};

}  // namespace quorin::engine
