// A growing list of lines of any height. It keeps their words, and display objects only for those in view.
#pragma once

#include "core/vocabulary.h"
#include "engine/widgets/table_view.h"

namespace quorin::community {

class Transcript : public engine::TableView {
 public:
  // Draws one line with its top left corner at (0, 0), no wider than `width`.
  using Line = std::function<void(Group& row, double width)>;

  Transcript(Stage& stage, const Rect& frame);

  void append(Line line);
  void clear_lines();
  void show_end();

 private:
  std::vector<Line> lines_;
};

// How wide the column of times is at a text size.
double time_column_width(const Stage& stage, double size);

}  // namespace quorin::community
