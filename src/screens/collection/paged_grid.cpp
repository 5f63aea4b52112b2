/*
 * Deals card pictures into cells, row by row, and opens a new page when one is full. The arrows
 * are made in the constructor, because the first tile reads the room between them to settle
 * columns and scale for the whole grid. Later tiles reuse both, so the pictures should share one
 * width.
 */
#include "screens/collection/paged_grid.h"

#include <algorithm>

namespace quorin::collection {
namespace {

constexpr double gap = 3 * PagedGrid::page_scale;

}  // namespace

// The pager is asked at the moment of release, not when the listener is made. The kit is held by
// reference and must outlive the control.
Listener on_pick(ui::Kit& kit, Node& control, Action action) {
  return control.on_release([&kit, action = std::move(action)] {
    if (!kit.paging.inmoving_group()) action();
  });
}

PagedGrid::PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel)
    : PagedGrid(stage, kit, panel, top_of_rows(panel, kit.metrics.H), 2, true) {}

PagedGrid::PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel, double top, bool arrows)
    : PagedGrid(stage, kit, panel, top, 1, arrows) {}

// last_page_ is made from pager_, so pager_ must stay declared before it.
PagedGrid::PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel, double top, int rows, bool arrows)
    : View(stage, kit),
      panel_(panel),
      top_(top),
      rows_(rows),
      tile_height_((rows == 1 ? small_card_height : card_height) * H),
      pager_(add<ui::Pager>(kit, Rect{0, top, W, H - top})),
      last_page_(pager_->add_page()) {
  if (arrows) create_sliding_rows(top + rows * tile_height_ * page_scale / 2);
}

double PagedGrid::top_of_rows(const Rect& panel, double H) {
  return panel.centre().y - card_height * page_scale * H;
}

Handle<ui::CardFace> PagedGrid::add_tile(std::string_view picture) {
  auto tile = last_page_->add<ui::CardFace>(kit_, picture, tile_height_);
  // Measured before the tile is scaled, because fit_rows() applies the scale itself.
  if (tiles_.empty()) fit_rows(tile->width());
  tile->set_scale(tile_scale_);

  // With two rows of five, tile 10 gets cell 0 and starts the second page. Tile 0 does not, as the
  // constructor has already made the first page.
  const int cell = static_cast<int>(tiles_.size()) % (rows_ * columns_);
  if (cell == 0 && !tiles_.empty()) {
    last_page_ = pager_->add_page();
    last_page_->insert(*tile);
    pager_->jump_to(pager_->slideIndex());
  }
  tiles_.push_back(tile);

  const Size step{tiles_.front()->width() + gap, tile->height() + gap};
  const double left = panel_.centre().x - columns_ * step.width / 2 + 0.0025 * panel_.width;
  const auto [row, column] = std::div(cell, columns_);
  // Tiles drawn smaller move down by half the height they lose, to stay level with the arrows: one
  // row 400 high at 0.603 instead of 0.703 starts 20 lower.
  const double top = top_ + rows_ * tile_height_ * (page_scale - tile_scale_) / 2;
  tile->move_to(left + column * step.width, top + row * step.height);
  return tile;
}

void PagedGrid::create_sliding_rows(double y) try {
  const auto previous = add_image("images/game/editor/str.png");
  const auto next = add_image("images/game/editor/str.png");
  previous->mirror().move_to(previous->width(), y);
  next->move_to(W - next->width(), y);
  pager_->set_sliding_rows(previous, next);
  // If a picture fails before this, the room stays unset and the tiles keep the full page scale.
  row_room_ = next->bounds().left() - previous->bounds().right();
} catch (...) {
  errors_.report("editor.create_sliding_rows");
}

// Where a full row would reach under the arrows, its cards are drawn a little smaller.
void PagedGrid::fit_rows(double picture_width) {
  const int fitting = static_cast<int>(panel_.width / (picture_width * page_scale));
  // At least one column, since add_tile() divides by this count. For a panel 1000 wide and
  // pictures 200 wide, 7 fit: one row takes 7, two rows take 6.
  columns_ = rows_ == 1 ? std::max(fitting, 1) : std::clamp(fitting, 5, 6);
  if (row_room_) tile_scale_ = std::min(page_scale, (*row_room_ / columns_ - 2 * gap) / picture_width);
}

}  // namespace quorin::collection
