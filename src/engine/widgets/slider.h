// A handle on a track, for a whole number from 0 to 100.
#pragma once

#include "engine/scene/group.h"

namespace quorin::engine {

struct SliderLook {
  Size size;
  Size handle_size;
};

class Slider : public Group {
 public:
  // With its centre at (0, 0). Its parts are drawn by the caller, each into its own group: the track over
  // `track_area()`, the fill over it too, of which only what lies left of the handle shows, and the handle
  // over `handle_area()`, which travels with it.
  Slider(Stage& stage, const SliderLook& look, int value);

  Group& track() const { return *track_group_; }
  Group& fill() const { return *fill_; }
  Group& handle() const { return *handle_; }
  const Rect& track_area() const { return track_; }
  Rect handle_area() const { return Rect::around({}, handle_size_); }

  int value() const { return value_; }
  void set_value(int value);

  // Hears every event of a touch on the slider, with the value that it leaves.
  Listener on_change(std::function<void(int value, Phase phase)> listener);

  Rect own_bounds() const override { return track_; }

 private:
  void follow(const Touch& touch);

  Rect track_;
  Size handle_size_;
  double travel_;
  int value_ = 0;
  Handle<Group> track_group_;
  Handle<Group> fill_;
  Handle<Group> handle_;
  Signal<void(int, Phase)> changes_;
};

}  // namespace quorin::engine
