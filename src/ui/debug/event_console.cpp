/*
 * Keeps a scrolling log in the stage's system group, with a small button that toggles it. Lines
 * are added whether the log is visible or not.
 */
#include "ui/debug/event_console.h"

#include <fmt/chrono.h>

#include "engine/scene/stage.h"

namespace quorin::ui {
namespace {

constexpr double font_size = 24;
constexpr Millis raise_period = 10;

}  // namespace

EventConsole::EventConsole(Stage& stage, const engine::Clock& clock)
    : clock_(clock), layer_(stage.system().add_group()) {
  auto log = layer_->add_group();
  log->add_rect(stage.area(), {0, 0, 0, 210});
  lines_ = log->add<engine::ScrollView>(stage.area());
  log->hide();
  add_activator(log);
  // Keeps the layer above whatever else is added to the system group later.
  layer_->every(raise_period, [this] { layer_->to_front(); });
}

void EventConsole::add_activator(const Handle<Group>& log) {
  constexpr double reach = 60;
  constexpr double radius = 15;
  auto activator = layer_->add_group();
  activator->move_to(layer_->stage().area().centre().x, 2 * radius);
  // The nearly invisible outer circle widens the touch area to four times the radius of the drawn
  // button.
  activator->add_circle({}, reach, Color::white)->set_alpha(0.05);
  activator->add_circle({}, radius, Color::white)->set_stroke(5, {200, 50, 50});
  activator->add_text("C", 16, {0, 0, 255})->set_font("sans-serif");
  activator->on_touch([log](const Touch& touch) {
    if (touch.began()) log->set_visible(!log->visible());
    return true;
  });
}

void EventConsole::write(std::string_view text, Color color, std::string_view tag) {
  // After disable() the layer's handle is empty, and this test keeps lines_ from being used.
  if (!layer_) return;
  Group& rows = lines_->content();
  // The number of rows gives the next free place: with two rows present, the third starts at 48.
  const double y = font_size * static_cast<double>(rows.size());
  const std::tm now = fmt::localtime(static_cast<std::time_t>(clock_.wall() / 1000));
  rows.add_text(fmt::format("{:%Y/%m/%d  %H:%M:%S} >{}> {}", now, tag, text), font_size, color)
      ->limit(lines_->width())
      .place(Anchor::top_left, 0, y);
}

}  // namespace quorin::ui
