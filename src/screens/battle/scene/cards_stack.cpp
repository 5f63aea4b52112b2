/*
 * Keeps up to three waiting cards in the bottom panel, the taken places first and the empty ones
 * behind them. A place counts as taken while its `unit` exists: add_card makes that group and
 * hides the empty picture, and remove_card undoes both and has move_cards close the gap. The order
 * of `places_` is the order on the screen, and `slot_x_` gives the x that a shifted place moves
 * to.
 */
#include "screens/battle/scene/cards_stack.h"

#include <algorithm>
#include <stdexcept>

namespace quorin::battle {
namespace {

constexpr Color cover_color{10, 10, 10};
constexpr Millis flash_time = 100;

}  // namespace

CardsStack::CardsStack(Stage& stage, ui::Kit& kit, const BottomMenu& menu, const Style& style)
    : View(stage, kit) {
  const Rect panel = menu.panel();
  for (std::size_t slot = 0; slot < places_.size(); ++slot) {
    places_[slot].image = menu.queue_places.at(slot);
    slot_x_[slot] = places_[slot].image->bounds().left();
  }
  // Closed up, the slots keep the places' pitch, from a margin of their own.
  if (style.queue_closing_margin) {
    const double pitch = places_[0].image->width() + BottomMenu::gap;
    // With places 40 wide and a gap of 3, the slots lie 0, 43 and 86 points from the margin. The
    // pictures stay put for now: a place takes its slot's x only when move_cards shifts it.
    for (std::size_t slot = 0; slot < slot_x_.size(); ++slot)
      slot_x_[slot] =
          panel.left() + *style.queue_closing_margin * panel.width + pitch * static_cast<double>(slot);
  }
}

int CardsStack::waiting() const {
  return static_cast<int>(std::ranges::count_if(places_, &Place::holds_card));
}

void CardsStack::add_card(const Card& card, Millis time) {
  const auto place = std::ranges::find_if_not(places_, &Place::holds_card);
  if (place == places_.end()) throw std::logic_error("the queue is full");
  const Rect empty = place->image->bounds();
  place->image->hide();
  place->card_id = card.record.number_card;
  place->unit = add_group();
  place->unit->move_to(empty.at(Anchor::top_left));
  place->unit->add_image(card.picture())->fit_height(empty.height).place(Anchor::top_left, 0, 0);
  place->zalivka = place->unit->add_rect({0, 0, empty.width, empty.height}, cover_color);
  place->zalivka->set_alpha(0.9).set_anchor(Anchor::top).animate({.time = time, .y_scale = 0.001});
}

void CardsStack::remove_card(int card_id) {
  const auto place = std::ranges::find_if(
      places_, [card_id](const Place& place) { return place.holds_card() && place.card_id == card_id; });
  if (place == places_.end()) return;
  place->unit.remove();
  place->red_timer.cancel();
  place->card_id = 0;
  place->image->show();
  move_cards(static_cast<std::size_t>(place - places_.begin()));
}

void CardsStack::isfull() {
  for (Place& place : places_) {
    if (!place.holds_card()) continue;
    const auto cover = place.zalivka;
    cover->set_color(Color::red);
    // Replacing the task restarts a flash under way. The task holds the cover, not the place,
    // since move_cards may swap places meanwhile.
    place.red_timer.replace(cover->after(flash_time, [cover] { cover->set_color(cover_color); }));
  }
}

// The emptied place trades slots with each waiting one behind it, so that it ends behind them all.
void CardsStack::move_cards(std::size_t emptied) {
  for (std::size_t slot = emptied; slot + 1 < places_.size(); ++slot) {
    if (!places_[slot + 1].holds_card()) continue;
    move_to_slot(places_[slot + 1], slot);
    move_to_slot(places_[slot], slot + 1);
    // If A leaves A, B, C, slot 0 takes B, then slot 1 takes C, and the emptied place ends in slot
    // 2.
    std::swap(places_[slot], places_[slot + 1]);
  }
}

void CardsStack::move_to_slot(Place& place, std::size_t slot) const {
  place.image->set_x(place.image->x() + slot_x_.at(slot) - place.image->bounds().left());
  if (place.holds_card()) place.unit->set_x(slot_x_.at(slot));
}

}  // namespace quorin::battle
