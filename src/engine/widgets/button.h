// A picture that shows another while it is held, with an optional embossed label.
#pragma once

#include "engine/scene/group.h"

namespace quorin::engine {

class Button : public Group {
 public:
  // With its centre at (0, 0). The pressed picture is stretched to the size of the normal one.
  Button(Stage& stage, std::string_view normal, std::string_view pressed);

  // `size` is in pixels of the picture, so the label scales with the button.
  Button& set_label(std::string_view text, double size, Color color = Color::white);

  // A disabled button lets touches through.
  void set_enabled(bool enabled);
  bool pressed() const { return pressed_->visible(); }

  Listener on_press(Action action) { return presses_.connect(lifetime(), std::move(action)); }
  // When the finger is lifted over the button, or a synthetic touch ends.
  Listener on_click(Action action) { return clicks_.connect(lifetime(), std::move(action)); }

  Rect own_bounds() const override { return face_; }

 private:
  void follow(const Touch& touch);
  void show_pressed(bool pressed);

  Handle<Image> normal_;
  Handle<Image> pressed_;
  Handle<Text> label_;
  Rect face_;
  Listener finger_;
  Signal<void()> presses_;
  Signal<void()> clicks_;
};

}  // namespace quorin::engine
