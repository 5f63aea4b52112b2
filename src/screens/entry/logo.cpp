#include "screens/entry/logo.h"

namespace quorin::entry {
namespace {

constexpr Millis show_time = 3000;
constexpr Millis fade_time = 700;

}  // namespace

// Without its picture the logo is a black screen for as long, and the game goes on.
Logo::Logo(Stage& stage, ui::Kit& kit, Action on_end) : View(stage, kit), on_end_(std::move(on_end)) {
  add_rect(kit.metrics.screen, Color::black);
  after(show_time, [this] { hide_logo(); });
  try {
    statr_screen_ =
        add_image("images/menu/start_bg.png", Rect::around(kit.metrics.screen.centre(), {0.8 * W, 0.1 * H}));
  } catch (...) {
    errors_.report("start_logo");
  }
}

void Logo::hide_logo() {
  const auto end = [this] {
    remove();
    on_end_();
  };
  if (statr_screen_) statr_screen_->animate({.time = fade_time, .alpha = 0, .on_complete = end});
  else after(fade_time, end);
}

}  // namespace quorin::entry
