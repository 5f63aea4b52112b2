/*
 * Shows a numbered list of 48 backgrounds and, at a tap, the landscape behind one number. List and
 * picture share one view: each page clears it and builds itself anew. The picture's number travels
 * in the button handlers, so no current page is stored.
 */
#include "screens/battle/map_viewer.h"

#include <fmt/core.h>

#include "screens/battle/scene/landscape.h"

namespace quorin::battle {
namespace {

constexpr int combinations = 8;  // Of each land.

// The ground changes slowest.
protocol::BattleMap map_of(int picture) {
  // Reads the number as digits, with `third` changing fastest. Picture 14 gives n = 13: type 13 /
  // 8 + 1 = 2, first 3 % 2 + 1 = 2, second 6 % 2 + 1 = 1 and third 13 % 2 + 1 = 2.
  const int n = picture - 1;
  return {.type = n / combinations + 1, .first = n / 4 % 2 + 1, .second = n / 2 % 2 + 1, .third = n % 2 + 1};
}

}  // namespace

MapViewer::MapViewer(Stage& stage, ui::Kit& kit, Action on_back)
    : View(stage, kit), on_back_(std::move(on_back)) {
  show_map_list();
}

void MapViewer::show_map_list() {
  clear();
  // A throwaway label, removed once it has given the size of a two-digit number in this font. The
  // whole grid is spaced by it.
  const auto measure = add_label("20");
  const Size cell = measure->bounds().size();
  measure->remove();

  const double top = 0.12 * H + 0.02 * W;
  for (int picture = 1; picture <= picture_count; ++picture) {
    // Eight to a row, so a row shows one type: picture 14 stands in the second row, sixth column.
    const auto [row, column] = std::div(picture - 1, combinations);
    add_label(fmt::format(" {}", picture))
        ->place(Anchor::top_left, 2 * (column + 1) * cell.width, top + (row + 1) * cell.height)
        .on_release([this, picture] { show_maps(picture); });
  }
  add_label(kit_.languages("settings", "return_btn"))
      ->place(Anchor::bottom_right, W, 0.95 * H)
      .on_release([this] {
        remove();
        on_back_();
      });
}

void MapViewer::show_maps(int picture) {
  clear();
  const protocol::BattleMap map = map_of(picture);
  add<Landscape>(kit_, map, Landscape::Backdrops::natural);
  // The arrows go round: after 48 comes 48 % 48 + 1 = 1, and before 1 comes 48.
  add_arrow(Anchor::top_right, W, picture % picture_count + 1);
  add_arrow(Anchor::top_left, 0, picture == 1 ? picture_count : picture - 1);

  const std::string caption =
      fmt::format("type: {}; bg element 1: {}.1; bg element 2: {}.2; bg element 3: {}.3. Pic. {}", map.type,
                  map.first, map.second, map.third, picture);
  add_label(caption)
      ->set_font_size(kit_.metrics.header_text_size / 2)
      .limit(0.72 * W)
      .place(Anchor::bottom, W / 2, H);
  add_label(kit_.languages("settings", "return_btn"))->place(Anchor::bottom_right, W, H).on_release([this] {
    show_map_list();
  });
}

Handle<Text> MapViewer::add_label(const std::string& text) {
  const auto label = add_text(text, kit_.metrics.header_text_size);
  label->emboss();
  return label;
}

void MapViewer::add_arrow(Anchor anchor, double x, int picture) {
  add_image("images/game/shop/arrows.png")->place(anchor, x, H / 2).on_release([this, picture] {
    show_maps(picture);
  });
}

}  // namespace quorin::battle
