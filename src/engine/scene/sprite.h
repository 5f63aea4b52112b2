// Frame-by-frame animation from an image sheet. Frames are counted from 1, row by row.
#pragma once

#include "engine/scene/image.h"

namespace quorin::engine {

// A picture cut into equal frames. Keeping a sheet keeps its picture loaded.
class ImageSheet {
 public:
  // Throws when the picture is missing or does not hold that many frames of that size.
  ImageSheet(Stage& stage, std::string_view path, Size frame_size, int frame_count);

  const std::string& path() const { return path_; }
  int frame_count() const { return frame_count_; }
  Rect frame(int number) const;

 private:
  std::string path_;
  std::shared_ptr<Picture> picture_;
  Size frame_size_;
  int frame_count_;
  int columns_ = 0;
};

struct Sequence {
  std::string name;
  std::vector<int> frames;
  Millis time = 1000;  // Of one pass through all its frames.
  bool loops = false;
};

// The frames `first`, `first` + 1 and so on, `count` in all.
std::vector<int> frame_range(int first, int count);

struct SpriteEvent {
  enum class Kind { began, next, loop, ended };

  Kind kind;
  std::string sequence;
  int frame;        // Within the sequence.
  int sheet_frame;  // Within the sheet.
};

class Sprite : public Image {
 public:
  // Rests on the first frame of the first sequence. Throws when a sequence names a frame that the sheet
  // lacks.
  Sprite(Stage& stage, ImageSheet sheet, std::vector<Sequence> sequences);

  // From its first frame. Throws when there is no such sequence.
  void play(std::string_view name);
  void pause() { ticker_.cancel(); }
  // Rests on a frame of the present sequence.
  void set_frame(int frame);

  bool playing() const { return ticker_.pending(); }
  const std::string& sequence() const { return sequences_[current_].name; }
  int frame() const { return frame_; }
  int sheet_frame() const { return sequences_[current_].frames[static_cast<std::size_t>(frame_ - 1)]; }

  // Hears of every frame, also of those that a slow device never draws.
  Listener on_frame(std::function<void(const SpriteEvent&)> listener);

 private:
  void advance();
  void show_frame(int frame);
  void announce(SpriteEvent::Kind kind) const;

  ImageSheet sheet_;
  std::vector<Sequence> sequences_;
  std::size_t current_ = 0;
  int frame_ = 1;
  Millis started_ = 0;
  Millis steps_ = 0;  // Frames entered since the start.
  Task ticker_;
  Signal<void(const SpriteEvent&)> frame_events_;
};

}  // namespace quorin::engine
