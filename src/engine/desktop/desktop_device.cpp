/*
 * Answers the engine's questions about the machine and passes its wishes on to SDL. The identity
 * comes from uname and a key derived for this machine and user. Quitting does not stop anything
 * here: it queues an event that the loop in Desktop::run picks up.
 */
#include "engine/desktop/desktop_device.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

#include "engine/desktop/machine_key.h"

namespace quorin::engine::desktop {

std::string platform_name(std::string_view kernel) {
  return kernel == "Darwin" ? "Mac OS X" : std::string(kernel);
}

DeviceInfo DesktopDevice::info() const {
  // Zeroed first, so the fields are empty strings if uname fails.
  utsname system{};
  uname(&system);
  const auto key = machine_key("device id");
  // The list is one allocation that ends with an entry without a language, so an empty list also
  // falls back to "en". The country is left out: Brazilian Portuguese gives "pt".
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // The id is the first 16 of the key's 32 bytes, written as 32 hexadecimal digits.
  return {
      .id = fmt::format("{:02x}", fmt::join(key.begin(), key.begin() + 16, "")),
      .name = system.nodename,
      .model = "Desktop",
      .platform_name = platform_name(system.sysname),
      .platform_version = system.release,
      .platform_build = system.version,
      .architecture = system.machine,
      .language = locales && locales->language ? locales->language : "en",
  };
}

std::size_t DesktopDevice::heap_in_use() const {
  // Large blocks are mapped outside malloc's arenas and counted apart in hblkhd, so both numbers
  // are needed for the total.
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void DesktopDevice::set_idle_timer(bool enabled) {
  // An enabled idle timer means that the screen may go dark by itself.
  if (enabled) SDL_EnableScreenSaver();
  else SDL_DisableScreenSaver();
}

void DesktopDevice::set_text_input(const std::optional<TextInput>& input) {
  if (!input) return SDL_StopTextInput();
  // An input method opens its list of candidates beside this rectangle.
  const Rect field = bounding(window_.to_window()(input->field));
  SDL_Rect area{static_cast<int>(field.x), static_cast<int>(field.y), static_cast<int>(field.width),
                static_cast<int>(field.height)};
  SDL_SetTextInputRect(&area);
  // When input is already active, a further call just moves the rectangle.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::string DesktopDevice::clipboard() const {
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopDevice::set_clipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::log(std::string_view line) {
  std::fputs(fmt::format("{}\n", line).c_str(), stdout);
  // Flushed line by line, so that the log is complete up to a crash even when it goes into a pipe.
  std::fflush(stdout);
}

void DesktopDevice::open_url(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

void DesktopDevice::quit() {
  // The current frame still finishes; the loop returns when it polls this event.
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
}

}  // namespace quorin::engine::desktop
