// A handle on a track, for a whole number from 0 to 100.
#pragma once

#include "engine/scene/group.h"

namespace quorin::engine {

struct SliderLook {
  Size size;
  std::string track;
  std::string fill;  // Shown left of the handle.
  std::string handle;
  Size handle_size;
};

class Slider : public Group {
 public:
  // With its centre at (0, 0).
  Slider(Stage& stage, const SliderLook& look, int value);

  int value() const { return value_; }
  void set_value(int value);

  // Hears every event of a touch on the slider, with the value that it leaves.
  Listener on_change(std::function<void(int value, Phase phase)> listener);

  Rect own_bounds() const override { return track_; }

 private:
  void follow(const Touch& touch);

  Rect track_;
  double travel_;
  int value_ = 0;
  Handle<Group> fill_;
  Handle<Image> handle_;
  Signal<void(int, Phase)> changes_;
};

}  // namespace quorin::engine
