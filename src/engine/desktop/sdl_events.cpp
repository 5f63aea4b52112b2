/*
 * Turns SDL's events into the game's finger, key, text, wheel and life events, or into nothing
 * where the game has no use for them. translate() sorts by type and hands keys and window changes
 * to their own helpers, while pointer positions pass through `to_screen`. No state is kept between
 * calls, so an event is judged by its own fields alone.
 */
#include "engine/desktop/sdl_events.h"

namespace quorin::engine::desktop {
namespace {

using Key = EditEvent::Key;

// Without `control` a binding matches whether or not Ctrl is held.
struct Binding {
  SDL_Scancode scancode;
  Key key;
  bool control = false;
};

// By the key's place, so that the shortcuts work under a Cyrillic layout too.
constexpr Binding bindings[] = {
    {SDL_SCANCODE_LEFT, Key::left},           {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_HOME, Key::home},           {SDL_SCANCODE_END, Key::end},
    {SDL_SCANCODE_BACKSPACE, Key::backspace}, {SDL_SCANCODE_DELETE, Key::erase},
    {SDL_SCANCODE_RETURN, Key::enter},        {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_A, Key::select_all, true},  {SDL_SCANCODE_C, Key::copy, true},
    {SDL_SCANCODE_X, Key::cut, true},         {SDL_SCANCODE_V, Key::paste, true},
};

// Back is reported on press and on release but not on repeat; the editing keys only on press,
// repeats included.
std::optional<Event> translate_key(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& pressed = event.keysym;
  const bool down = event.state == SDL_PRESSED;
  const bool back = pressed.sym == SDLK_ESCAPE || pressed.sym == SDLK_AC_BACK;
  if (back && !event.repeat) return BackKeyEvent{down};
  if (!down) return std::nullopt;

  // A letter's shortcut follows the layout as long as that is a Latin one.
  const bool latin = pressed.sym >= SDLK_a && pressed.sym <= SDLK_z;
  // SDL numbers letters alphabetically both as key codes and as scancodes, so the distance from A
  // carries over. On a French layout the key that types A sits at the scancode of Q, yet is looked
  // up as SDL_SCANCODE_A. A Cyrillic letter lies outside a to z and keeps its own scancode.
  const int scancode = latin ? SDL_SCANCODE_A + (pressed.sym - SDLK_a) : pressed.scancode;
  for (const Binding& binding : bindings) {
    if (binding.scancode != scancode || (binding.control && !(pressed.mod & KMOD_CTRL))) continue;
    return EditEvent{binding.key, (pressed.mod & KMOD_SHIFT) != 0};
  }
  return std::nullopt;
}

// Maximising also gives a resume, so one can arrive with no suspend before it.
std::optional<Event> translate_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return LifeEvent::suspend;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return LifeEvent::resume;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return RedrawEvent{};
    default: return std::nullopt;
  }
}

}  // namespace

// SDL reports the first finger on a touch screen as the left mouse button, so one path serves both.
std::optional<Event> translate(const SDL_Event& event, const Transform& to_screen) {
  const auto at = [&](int x, int y) {
    return to_screen(Point{static_cast<double>(x), static_cast<double>(y)});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return FingerEvent{event.button.state == SDL_PRESSED ? Phase::began : Phase::ended,
                         at(event.button.x, event.button.y), event.button.clicks};
    case SDL_MOUSEMOTION:
      // Without this check a mouse that merely hovers would count as a dragging finger.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return FingerEvent{Phase::moved, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: return WheelEvent{at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate_key(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    // The flag marks text that an input method is still composing.
    case SDL_TEXTEDITING: return TextEvent{event.edit.text, true};
    case SDL_WINDOWEVENT: return translate_window(event.window);
    default: return std::nullopt;
  }
}

}  // namespace quorin::engine::desktop
