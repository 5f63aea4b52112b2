// The debug build's overlay: the frame rate and the memory in use, in a corner of the screen.
#pragma once

#include <array>

#include "core/vocabulary.h"
#include "engine/scene/group.h"

namespace quorin::ui {

class PerformanceOutput : public Group {
 public:
  // The stage's one overlay, made at the first call. It lies outside the scene, and so outlives a reset.
  static Handle<PerformanceOutput> new_(Stage& stage);

  explicit PerformanceOutput(Stage& stage);

 private:
  void update();

  Handle<Text> memory_;
  Handle<Text> script_memory_;
  Handle<Text> frame_rate_;
  Millis previous_frame_ = 0;
  std::array<Millis, 30> last_rates_;
  std::size_t frames_ = 0;
};

}  // namespace quorin::ui
