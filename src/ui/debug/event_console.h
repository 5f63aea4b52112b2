// A log on the screen, for developers. A small button at the top shows and hides it.
#pragma once

#include "core/vocabulary.h"
#include "engine/widgets/scroll_view.h"

namespace quorin::ui {

class EventConsole {
 public:
  EventConsole(Stage& stage, const engine::Clock& clock);
  EventConsole(const EventConsole&) = delete;
  EventConsole& operator=(const EventConsole&) = delete;
  ~EventConsole() { disable(); }

  void print(std::string_view text) { write(text, Color::white, ""); }
  void error(std::string_view text) { write(text, Color::red, "E"); }
  void warning(std::string_view text) { write(text, {255, 235, 55}, "W"); }
  void info(std::string_view text) { write(text, {0, 255, 0}, "I"); }
  void debug(std::string_view text) { write(text, {147, 180, 255}, "D"); }
  void write(std::string_view text, Color color, std::string_view tag);

  // For good: it leaves the screen, and later lines are dropped.
  void disable() { layer_.remove(); }

 private:
  void add_activator(const Handle<Group>& log);

  const engine::Clock& clock_;
  Handle<Group> layer_;
  Handle<engine::ScrollView> lines_;
};

}  // namespace quorin::ui
