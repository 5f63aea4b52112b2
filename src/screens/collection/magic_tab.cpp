/*
 * Shows the deck's magic places above a row of the owned magic, and turns taps into changes of the
 * working copy in USER. A full build goes from the places to the list to the faces and counts;
 * after a successful tap only the last of these is drawn again. A tile's index is also its badge's
 * index and its record's index in the working copy, so all three must keep the same order.
 */
#include "screens/collection/magic_tab.h"

#include <algorithm>

#include "player/magic.h"
#include "ui/screens/collection_screens.h"

namespace quorin::collection {
namespace {

constexpr double place_gap = 10;
constexpr double row_margin = 0.05;  // Above and below the places, as a share of their height.
constexpr double widest_row = 0.94;  // Of the panel.
constexpr Color count_color{0, 0, 55};

}  // namespace

// The order matters: the list hangs below the finished places, and the last step needs both places
// and badges. Were badges_ not emptied, a second build would leave more badges than records and
// cards.at() would throw.
void MagicTab::create_magic_layer() try {
  clear();
  magic_card_indeck_.clear();
  badges_.clear();
  cards_place();
  magic_cards();
  show_places_and_counts();
} catch (...) {
  errors_.report("editor.magic.create_magic_layer");
}

void MagicTab::cards_place() {
  const double height = PagedGrid::small_card_height * H;
  places_ = add_group();
  for (int pos = 1; pos <= protocol::MagicArray::places; ++pos) {
    Place& place = magic_card_indeck_[pos];
    place.unit = places_->add_group();
    place.empty = place.unit->add_image("images/game/editor/upgrade_place.png");
    place.empty->fit_height(height).place(Anchor::top_left, 0, 0);
    place.unit->set_x((pos - 1) * (place.empty->width() + place_gap));
    if (editable()) place.unit->on_release([this, pos] { remove_from_deck(pos); });
  }
  // A narrow screen would cut off the first level badge.
  places_->set_scale(std::min(1.0, widest_row * editor_.panel.width / places_->width()));
  places_->place(Anchor::top, editor_.panel.centre().x, editor_.panel.top() + row_margin * height);
}

void MagicTab::magic_cards() {
  list_ = add<PagedGrid>(kit_, editor_.panel, places_->bounds().bottom() + row_margin * places_->height());
  for (const protocol::MagicRecord& magic : magic_array().cards) {
    // Read before the tile is added, so the first tile gets 0, just as its record does.
    const std::size_t index = list_->tiles().size();
    const auto tile = list_->add_tile(ui::card_picture(magic));
    tile->card_name(magic);
    tile->card_info_button();
    tile->level_image(magic);
    add_count_badge(*tile);
    if (tile->info_btn) on_pick(kit_, *tile->info_btn, [this, index] { show_zoom_card(index); });
    if (editable()) on_pick(kit_, *tile, [this, index] { select_to_deck(index); });
  }
}

void MagicTab::add_count_badge(ui::CardFace& tile) {
  const double size = kit_.metrics.header_text_size;
  // With a text size of 20 on a picture 100 wide, the centre is at (86, 26) and the circle's
  // radius is 10. The text stays empty until show_places_and_counts() fills it.
  const Point centre{tile.image->width() - 0.7 * size, 1.3 * size};
  const auto circle = tile.add_circle(centre, size / 2, Color::white);
  circle->set_alpha(0.7);
  const auto count = tile.add_text("", size, count_color);
  count->limit(0.85 * size).move_to(centre);
  badges_.push_back({circle, count});
}

void MagicTab::show_places_and_counts() {
  for (auto& [pos, place] : magic_card_indeck_) {
    const auto held = magic_array().magic_in_deck.find(pos);
    const bool free = held == magic_array().magic_in_deck.end();
    // The old face goes on each pass, even if its card is unchanged, or faces would pile up in the
    // unit.
    place.face.remove();
    place.empty->set_visible(free);
    if (free) continue;
    place.face = place.unit->add<ui::CardFace>(kit_, ui::card_picture(held->second), place.empty->height());
    place.face->image->stretch(place.empty->width(), place.empty->height());
    place.face->level_image(held->second);
    place.face->card_name(held->second);
  }
  for (std::size_t index = 0; index < badges_.size(); ++index) {
    badges_[index].card_count->set_text(std::to_string(magic_array().cards.at(index).count));
  }
}

// A refusal changes nothing and only flashes: the card's own badge when no copy is left, or the
// face in each place when none is free, which relies on each place having a face then. The change
// is marked before the redraw, so it stays marked even if drawing throws.
void MagicTab::select_to_deck(std::size_t index) try {
  using enum player::magic::Placing;
  switch (player::magic::add_to_in_deck(editor_.game.USER, index)) {
    case no_stock: badges_.at(index).flash.start(badges_.at(index).card_count_bg); break;
    case no_place:
      for (auto& [pos, place] : magic_card_indeck_) place.flash.start(place.face->image);
      break;
    case placed: editor_.is_changed_magic = true; show_places_and_counts();
  }
} catch (...) {
  errors_.report("editor.magic.select_to_deck");
}

void MagicTab::remove_from_deck(int pos) try {
  if (!player::magic::remove_from_in_deck(editor_.game.USER, pos)) return;
  editor_.is_changed_magic = true;
  show_places_and_counts();
} catch (...) {
  errors_.report("editor.magic.remove_from_deck");
}

void MagicTab::show_zoom_card(std::size_t index) {
  sounds_.play(sounds_.button_click);
  // The qualifier is needed, since the member of the same name hides the free function.
  editor_.editor_zoom_in_card =
      collection::show_zoom_card(editor_.game, *this, magic_array().cards.at(index));
}

// Asked while the listeners are being attached, so a layer built during the tour stays view-only
// until create_magic_layer() runs again.
bool MagicTab::editable() const {
  return !editor_.game.screens.collection->get_begin_editor_tutorial;
}

}  // namespace quorin::collection
