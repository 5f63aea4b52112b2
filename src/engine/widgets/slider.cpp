#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace quorin::engine {

Slider::Slider(Stage& stage, const SliderLook& look, int value)
    : Group(stage),
      track_(Rect::around({}, look.size)),
      handle_size_(look.handle_size),
      travel_(std::max(look.size.width - look.handle_size.width, 1.0)),
      track_group_(add_group()),
      fill_(add_group()),
      handle_(add_group()) {
  set_value(value);

  on_touch([this](const Touch& touch) {
    follow(touch);
    return true;
  });
}

void Slider::set_value(int value) {
  value_ = std::clamp(value, 0, 100);
  handle_->set_x((value_ / 100.0 - 0.5) * travel_);
  fill_->set_clip(Rect{track_.x, track_.y, handle_->x() - track_.x, track_.height});
}

Listener Slider::on_change(std::function<void(int, Phase)> listener) {
  return changes_.connect(lifetime(), std::move(listener));
}

void Slider::follow(const Touch& touch) {
  if (touch.began()) take_focus();
  if (!has_focus()) return;
  set_value(static_cast<int>(std::lround((from_screen(touch.position).x / travel_ + 0.5) * 100)));
  changes_.emit(value_, touch.phase);
}

}  // namespace quorin::engine
