/*
 * Keeps each line as a function that draws it, called again when the table needs the row, so a
 * line must draw the same at every call.
 */
#include "screens/community/panels/transcript.h"

#include "engine/host/renderer.h"
#include "engine/scene/stage.h"

namespace quorin::community {

Transcript::Transcript(Stage& stage, const Rect& frame)
    : TableView(stage, frame,
                [this](Group& row, std::size_t index) { lines_[index](row, own_bounds().width); }) {}

void Transcript::append(Line line) {
  auto trial = add_group();
  trial->hide();
  // The table needs the height in advance, so the line is drawn once out of sight at its real
  // width; as it starts at 0, its bottom edge is its height.
  line(*trial, own_bounds().width);
  const double height = trial->own_bounds().bottom();
  trial.remove();
  lines_.push_back(std::move(line));
  append_row(height);
}

void Transcript::clear_lines() {
  // Rows go before their lines, so that none is left to index an empty vector.
  truncate(0);
  lines_.clear();
}

void Transcript::show_end() {
  constexpr Millis glide = 400;
  scroll_to_end(showing() ? glide : 0);
}

double time_column_width(const Stage& stage, double size) {
  return stage.renderer().measure("00:00 ", {stage.font, size}).width;
}

}  // namespace quorin::community
