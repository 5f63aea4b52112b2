#include "screens/collection/paged_grid.h"

#include <algorithm>

namespace quorin::collection {
namespace {

constexpr double gap = 3 * PagedGrid::page_scale;

}  // namespace

Listener on_pick(ui::Kit& kit, Node& control, Action action) {
  return control.on_release([&kit, action = std::move(action)] {
    if (!kit.paging.inmoving_group()) action();
  });
}

PagedGrid::PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel)
    : PagedGrid(stage, kit, panel, top_of_rows(panel, kit.metrics.H), 2) {}

PagedGrid::PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel, double top)
    : PagedGrid(stage, kit, panel, top, 1) {}

PagedGrid::PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel, double top, int rows)
    : View(stage, kit),
      panel_(panel),
      top_(top),
      rows_(rows),
      tile_height_((rows == 1 ? small_card_height : card_height) * H),
      pager_(add<ui::Pager>(kit, Rect{0, top, W, H - top})),
      last_page_(pager_->add_page()) {
  create_sliding_rows(top + rows * tile_height_ * page_scale / 2);
}

double PagedGrid::top_of_rows(const Rect& panel, double H) {
  return panel.centre().y - card_height * page_scale * H;
}

Handle<ui::CardFace> PagedGrid::add_tile(std::string_view picture) {
  auto tile = last_page_->add<ui::CardFace>(kit_, picture, tile_height_);
  tile->set_scale(page_scale);
  if (tiles_.empty()) columns_ = columns_for(tile->width());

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
  tile->move_to(left + column * step.width, top_ + row * step.height);
  return tile;
}

void PagedGrid::create_sliding_rows(double y) {
  const auto previous = add_image("images/game/editor/str.png");
  const auto next = add_image("images/game/editor/str.png");
  previous->mirror().move_to(previous->width(), y);
  next->move_to(W - next->width(), y);
  pager_->set_sliding_rows(previous, next);
}

int PagedGrid::columns_for(double tile_width) const {
  const int fitting = static_cast<int>(panel_.width / tile_width);
  return rows_ == 1 ? std::max(fitting, 1) : std::clamp(fitting, 5, 6);
}

}  // namespace quorin::collection
