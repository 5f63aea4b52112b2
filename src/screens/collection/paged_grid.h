// Cards in pages that a swipe turns, mostly between two arrows that say whether there are more.
#pragma once

#include <optional>

#include "ui/card_face.h"
#include "ui/pager.h"

namespace quorin::collection {

// Like Node::on_release, but the touch that ends a swipe picks nothing.
Listener on_pick(ui::Kit& kit, Node& control, Action action);

// Its coordinates are the screen's.
class PagedGrid : public ui::View {
 public:
  // Of the screen's height, before the page's scale.
  static constexpr double card_height = 0.465;
  static constexpr double small_card_height = 0.4;
  static constexpr double page_scale = 0.74 * 0.95;

  // Two rows of five or six cards in the middle of the panel.
  PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel);
  // One row of small cards, as many as fit, from `top` down. Without `arrows` only a swipe says there are
  // more.
  PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel, double top, bool arrows = true);

  // Where the upper of two rows begins.
  static double top_of_rows(const Rect& panel, double H);

  // Puts a bare picture into the next cell. The first one decides how many make a row.
  Handle<ui::CardFace> add_tile(std::string_view picture);
  const std::vector<Handle<ui::CardFace>>& tiles() const { return tiles_; }

  ui::Pager& pager() const { return *pager_; }

 private:
  PagedGrid(Stage& stage, ui::Kit& kit, const Rect& panel, double top, int rows, bool arrows);
  void create_sliding_rows(double y);
  void fit_rows(double picture_width);

  const Rect panel_;
  const double top_;
  const int rows_;
  const double tile_height_;
  std::optional<double> row_room_;  // Between the arrows, when there are arrows.
  int columns_ = 0;
  double tile_scale_ = page_scale;
  Handle<ui::Pager> pager_;
  Handle<Group> last_page_;
  std::vector<Handle<ui::CardFace>> tiles_;
};

}  // namespace quorin::collection
