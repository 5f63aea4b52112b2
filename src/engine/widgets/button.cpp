#include "engine/widgets/button.h"

namespace quorin::engine {
namespace {

constexpr double label_share = 0.86;  // Of the button's width.

}  // namespace

Button::Button(Stage& stage, std::string_view normal, std::string_view pressed)
    : Group(stage), normal_(add_image(normal)), face_(normal_->bounds()) {
  pressed_ = add_image(pressed, face_);
  show_pressed(false);
  finger_ = on_touch([this](const Touch& touch) {
    follow(touch);
    return true;
  });
}

Button& Button::set_label(std::string_view text, double size, Color color) {
  label_.remove();
  label_ = add_text(text, size, color);
  label_->limit(label_share * face_.width).emboss();
  return *this;
}

void Button::set_enabled(bool enabled) {
  finger_.set_enabled(enabled);
  if (!enabled) show_pressed(false);
}

void Button::follow(const Touch& touch) {
  if (touch.began()) take_focus();
  if (!has_focus() && !touch.synthetic) return;

  const bool inside = touch.synthetic || face_.contains(from_screen(touch.position));
  show_pressed(inside && !touch.over());
  if (touch.began()) presses_.emit();
  if (touch.ended() && inside) clicks_.emit();
}

void Button::show_pressed(bool pressed) {
  normal_->set_visible(!pressed);
  pressed_->set_visible(pressed);
}

}  // namespace quorin::engine
