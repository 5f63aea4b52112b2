/*
 * Measures the time between frames and rewrites three lines of text on each one: memory in
 * textures, heap in use, and frame rate with its recent minimum.
 */
#include "ui/debug/performance_output.h"

#include <fmt/core.h>

#include <utility>

#include "core/lib.h"
#include "engine/host/device.h"
#include "engine/host/renderer.h"
#include "engine/scene/stage.h"

namespace quorin::ui {
namespace {

constexpr Size box{240, 100};
constexpr double margin = 4;
constexpr double text_size = 28;
// Above the highest rate that update() can compute, 1000, so unfilled slots do not affect the
// minimum while measured ones exist.
constexpr Millis unmeasured_rate = 10'000;

std::string megabytes(std::size_t bytes, int decimals) {
  return core::number_text(core::roundTo(static_cast<double>(bytes) / (1 << 20), decimals));
}

}  // namespace

Handle<PerformanceOutput> PerformanceOutput::new_(Stage& stage) {
  // The stage's own children serve as the register of the overlay, so no static pointer is kept.
  for (const auto& child : stage.system().children()) {
    if (auto* overlay = dynamic_cast<PerformanceOutput*>(child.get())) return *overlay;
  }
  return stage.system().add<PerformanceOutput>();
}

PerformanceOutput::PerformanceOutput(Stage& stage) : Group(stage) {
  last_rates_.fill(unmeasured_rate);
  move_to(100, 20).set_alpha(0.7);
  add_rect({0, 0, box.width, box.height}, Color::black);
  const auto add_row = [this](int row, const char* first_text) {
    auto text = add_text(first_text, text_size);
    text->set_font("Helvetica").limit(box.width - 2 * margin);
    text->place(Anchor::left, margin, (row + 0.5) * box.height / 3);
    return text;
  };
  memory_ = add_row(0, "0/10");
  script_memory_ = add_row(1, "0");
  frame_rate_ = add_row(2, "0");
  each_frame([this] { update(); });
}

void PerformanceOutput::update() {
  const Millis now = stage().scheduler().now();
  // Whole-number division: 16 ms between frames gives 62. The lower bound of 1 prevents division
  // by zero when two frames share a time.
  const Millis rate = 1000 / std::max<Millis>(now - std::exchange(previous_frame_, now), 1);
  // A ring of 30 rates: frame 30 overwrites slot 0, so the minimum covers the last 30 frames.
  last_rates_[frames_++ % last_rates_.size()] = rate;

  frame_rate_->set_text(fmt::format("FPS: {}(min: {})", rate, std::ranges::min(last_rates_)));
  memory_->set_text(fmt::format("TMem: {} mb", megabytes(stage().renderer().usage().texture_bytes, 0)));
  script_memory_->set_text(fmt::format("LMem: {} mb", megabytes(stage().device().heap_in_use(), 2)));
  to_front();
}

}  // namespace quorin::ui
