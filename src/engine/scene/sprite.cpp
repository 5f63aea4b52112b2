/*
 * Plays named sequences of frames cut from one picture. Starting a sequence notes the time and
 * sets a task for each frame of the display; that task works out from the elapsed time which steps
 * are due, shows each one and tells the listeners. The constructors reject sheets and sequences
 * that do not fit, and the later arithmetic relies on this.
 */
#include "engine/scene/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/host/renderer.h"
#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

constexpr int most_frames = 4096;

}  // namespace

ImageSheet::ImageSheet(Stage& stage, std::string_view path, Size frame_size, int frame_count)
    : path_(path), picture_(stage.load_picture(path)), frame_size_(frame_size), frame_count_(frame_count) {
  int rows = 0;
  // A frame size below 1 leaves no columns or rows, so the test below throws whatever the count.
  // Cut-off frames at the right and bottom edges do not count: a width of 100 holds 3 frames of
  // 32.
  if (frame_size.width >= 1 && frame_size.height >= 1) {
    columns_ = static_cast<int>(picture_->size().width / frame_size.width);
    rows = static_cast<int>(picture_->size().height / frame_size.height);
  }
  if (frame_count < 1 || frame_count > std::min(columns_ * rows, most_frames)) {
    throw std::runtime_error(fmt::format("{} does not hold {} frames of {}x{}", path, frame_count,
                                         frame_size.width, frame_size.height));
  }
}

Rect ImageSheet::frame(int number) const {
  // With 3 columns, frame 5 gives 4 / 3: row 1, column 1, both counted from 0.
  const auto [row, column] = std::div(number - 1, columns_);
  return {column * frame_size_.width, row * frame_size_.height, frame_size_.width, frame_size_.height};
}

std::vector<int> frame_range(int first, int count) {
  // Checked before the vector is allocated; the limits also keep the last number far from
  // overflow.
  if (count < 1 || count > most_frames || first < 1 || first > most_frames) {
    throw std::runtime_error(fmt::format("no sheet has {} frames from frame {}", count, first));
  }
  std::vector<int> frames(static_cast<std::size_t>(count));
  std::iota(frames.begin(), frames.end(), first);
  return frames;
}

Sprite::Sprite(Stage& stage, ImageSheet sheet, std::vector<Sequence> sequences)
    : Image(stage, sheet.path()), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
  const auto on_sheet = [this](int frame) { return 1 <= frame && frame <= sheet_.frame_count(); };
  // Playing divides by the time and by the number of frames, so neither may be zero.
  const auto sound = [&](const Sequence& sequence) {
    return !sequence.frames.empty() && sequence.time > 0 && std::ranges::all_of(sequence.frames, on_sheet);
  };
  if (sequences_.empty() || !std::ranges::all_of(sequences_, sound)) {
    throw std::runtime_error(fmt::format("a sequence does not fit the sheet {}", path()));
  }
  show_frame(1);
}

void Sprite::play(std::string_view name) {
  const auto found = std::ranges::find(sequences_, name, &Sequence::name);
  // Thrown before anything changes, so a sequence already playing goes on.
  if (found == sequences_.end()) throw std::runtime_error(fmt::format("{} has no sequence {}", path(), name));
  current_ = static_cast<std::size_t>(found - sequences_.begin());
  started_ = stage().scheduler().now();
  steps_ = 0;
  show_frame(1);
  ticker_.replace(each_frame([this] { advance(); }));
}

void Sprite::set_frame(int frame) {
  pause();
  show_frame(std::clamp(frame, 1, static_cast<int>(sequences_[current_].frames.size())));
}

Listener Sprite::on_frame(std::function<void(const SpriteEvent&)> listener) {
  return frame_events_.connect(lifetime(), std::move(listener));
}

void Sprite::advance() {
  using enum SpriteEvent::Kind;
  const Sequence& sequence = sequences_[current_];
  const Millis length = std::ssize(sequence.frames);
  // Multiplied before the whole-number division: with 4 frames in 1000 ms, 600 ms gives 2400 /
  // 1000 = 2, so steps 0, 1 and 2 are due.
  const Millis due = (stage().scheduler().now() - started_) * length / sequence.time;

  // A listener may pause the sprite, start another sequence or remove it: each ends this run.
  for (const Task run = ticker_; run.pending() && steps_ <= due;) {
    // Counted before listeners are called, so that a restart from one of them keeps its own count
    // of 0.
    const Millis step = steps_++;
    if (step == length && !sequence.loops) {
      // Stopped before the announcement; the other way round, a sequence started by the listener
      // would be cancelled.
      pause();
      announce(ended);
    } else {
      show_frame(static_cast<int>(step % length) + 1);
      announce(step == 0 ? began : frame_ == 1 ? loop : next);
    }
  }
}

void Sprite::show_frame(int frame) {
  // Must come first, because sheet_frame reads it.
  frame_ = frame;
  set_source(sheet_.frame(sheet_frame()));
}

void Sprite::announce(SpriteEvent::Kind kind) const {
  if (!frame_events_.empty()) frame_events_.emit({kind, sequence(), frame_, sheet_frame()});
}

}  // namespace quorin::engine
