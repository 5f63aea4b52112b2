/*
 * Draws rows on demand through a table whose places map onto stored rows. Place 0 is a margin, the
 * next rows_.size() places are the rows, and one more follows while more_ is set. Every change has
 * to keep the table's count in step with rows_ and more_, since row_at() relies on it.
 */
#include "screens/community/records/record_list.h"

namespace quorin::community {

RecordList::RecordList(Stage& stage, ui::Kit& kit, const Rect& frame, std::string label)
    : View(stage, kit),
      label_(std::move(label)),
      width_(frame.width),
      row_height_(0.105 * H),
      text_size_(0.042 * H) {
  move_to(frame.x, frame.y);
  table_ = add<engine::TableView>(Rect{0, 0, width_, frame.height}, [this](Group& group, std::size_t place) {
    if (place > 0) draw_row(group, row_at(place));
  });
  table_->on_row_tap([this](std::size_t place) { tap(place); });
  // A margin takes place 0, so that the table counts its rows as the player does.
  table_->append_row(row_height_ / 2);
}

void RecordList::append(Row row) {
  note_.remove();
  // The "more" row holds the last place, which the new row is about to take.
  drop_more_row();
  // Stored before the table grows, so that row_at() finds it as soon as the place is drawn.
  rows_.push_back(std::move(row));
  table_->set_locked(false);
  table_->append_row(row_height_);
}

void RecordList::end_page(bool row_ends, const std::string& more, Action ask) {
  drop_more_row();
  if (row_ends) return;
  more_ = Row{.centre = more, .color = highlight, .on_tap = std::move(ask)};
  table_->append_row(row_height_);
}

void RecordList::note_if_empty(const std::string& text) {
  if (!rows_.empty() || note_) return;
  note_ = add_text(text, text_size_);
  note_->limit(0.9 * width_).move_to(width_ / 2, row_height_);
  // Nothing to scroll under the note; append() unlocks the table again.
  table_->set_locked(true);
}

void RecordList::remove_rows() {
  note_.remove();
  // Keeps the margin at place 0.
  table_->truncate(1);
  rows_.clear();
  more_.reset();
}

void RecordList::tap(std::size_t place) {
  if (place == 0) return;
  // A copy, because dropping the "more" row destroys the original, and the action may change the
  // list.
  const Action action = row_at(place).on_tap;
  // Gone before its action runs, so that a second tap cannot ask for the same page.
  if (place > rows_.size()) drop_more_row();
  if (action) action();
}

void RecordList::drop_more_row() {
  if (!more_) return;
  table_->truncate(rows_.size() + 1);
  more_.reset();
}

const RecordList::Row& RecordList::row_at(std::size_t place) const {
  // With 20 rows, place 20 is rows_.at(19) and place 21 the "more" row; without one, at() throws.
  return more_ && place > rows_.size() ? *more_ : rows_.at(place - 1);
}

void RecordList::draw_row(Group& group, const Row& row) const try {
  const double step = kit_.metrics.header_step;
  const double middle = row_height_ / 2;
  double left = 4 * step;
  double right = width_ - 4 * step;
  const auto write = [&](const std::string& text, Anchor anchor, double x) {
    auto line = group.add_text(text, text_size_, row.color);
    return line->limit(right - left, row_height_).place(anchor, x, middle).bounds();
  };

  group.add_image("images/game/rating/" + row.panel + ".png", {2 * step, 0, width_ - 4 * step, row_height_});
  if (!row.icon.empty()) {
    const double side = 0.1 * H;
    group.add_image(row.icon, {left, middle - side / 2, side, side})->set_color(row.icon_tint);
    left += side + 2 * step;
  }
  // Written before the left text, which then gets only the width that remains and cannot run into
  // it.
  if (!row.right.empty()) right = write(row.right, Anchor::right, right).left() - step;
  if (!row.left.empty()) write(row.left, Anchor::left, left);
  if (!row.centre.empty()) write(row.centre, Anchor::centre, width_ / 2);
} catch (...) {
  errors_.report(label_);
}

}  // namespace quorin::community
