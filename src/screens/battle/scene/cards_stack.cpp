#include "screens/battle/scene/cards_stack.h"

#include <algorithm>

namespace quorin::battle {
namespace {

constexpr Color cover_color{10, 10, 10};
constexpr Millis flash_time = 100;

}  // namespace

void CardsStack::add_card(const Card& card, Millis time) {
  const Size size = menu_.queue_places.at(waiting_.size())->bounds().size();
  const auto unit = add_group();
  unit->add_image(card.picture())->fit_height(size.height).place(Anchor::top, size.width / 2, 0);
  const auto cover = unit->add_rect({0, 0, size.width, size.height}, cover_color);
  cover->set_alpha(0.9).set_anchor(Anchor::top).animate({.time = time, .y_scale = 0.001});
  waiting_.push_back({card.record.number_card, unit, cover});
  move_cards();
}

void CardsStack::remove_card(int card_id) {
  const auto place = std::ranges::find(waiting_, card_id, &Place::card_id);
  if (place == waiting_.end()) return;
  place->unit.remove();
  waiting_.erase(place);
  move_cards();
}

void CardsStack::isfull() {
  for (Place& place : waiting_) {
    const auto cover = place.zalivka;
    cover->set_color(Color::red);
    place.red_timer.replace(cover->after(flash_time, [cover] { cover->set_color(cover_color); }));
  }
}

void CardsStack::move_cards() {
  for (std::size_t slot = 0; slot < menu_.queue_places.size(); ++slot) {
    Image& empty = *menu_.queue_places[slot];
    empty.set_visible(slot >= waiting_.size());
    if (slot < waiting_.size()) waiting_[slot].unit->move_to(empty.bounds().at(Anchor::top_left));
  }
}

}  // namespace quorin::battle
