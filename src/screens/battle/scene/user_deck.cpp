/*
 * Builds the column of hand cards and turns a finger's movement into a play. The deck makes its
 * cards hidden, then shows and places those that hold a slot, and does so again after a card is
 * retired. A turret card finds its place through the field's drag manager, a warrior card by the
 * road under the finger. Both end in the deck's on_play, with 0 standing for no place.
 */
#include "screens/battle/scene/user_deck.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "maps/cell.h"
#include "ui/card_face.h"

namespace quorin::battle {
namespace {

constexpr double slot_pitch = 1.1;  // In card heights.

}  // namespace

Card::Card(Stage& stage, ui::Kit& kit, Battlefield& field, UserDeck& deck, const protocol::HandCard& card,
           int number_in_deck, double room)
    : DraggedCard(stage, kit, field, "Battle.card.moving_card"),
      record(card),
      number(number_in_deck),
      deck_(deck) {
  const auto image = add_image(picture());
  // Guarded on its own, so that a level mark that cannot be drawn does not cost the deck the whole
  // card.
  kit.runtime.guard("editor.card_level_image", [&] {
    ui::card_level_image(*this, *image, record.deck, static_cast<int>(record.c_type), record.level);
  });
  // With a share of 0.1, a screen 1000 wide and a picture 200 wide, the scale is 0.5.
  if (const auto share = field.style.hand_card_width) set_scale(*share * W / image->width());
  else fill_hand(room);
  centre_on_pictures();
}

std::string Card::picture() const {
  return fmt::format("images/game/battle/cards/{}/{}.png", record.deck, record.file);
}

// A quarter of what is left of the room once the gaps between the cards are taken from it.
void Card::fill_hand(double room) {
  const auto quarter = [&](double card_height) { return (room - 0.4 * card_height) / UserDeck::slots; };
  const Size natural = own_bounds().size();
  const double card_height = quarter(natural.height) * natural.width / natural.height;
  stretch(quarter(card_height), card_height);
}

// A missing radius counts as 0. The radius has to be in the field before the drag starts, since
// the build spots read it when the card enters them.
void Card::picked_up(const Touch& touch) {
  if (!is_turret()) return;
  field_.card_turret_radius = std::clamp(record.radius.value_or(0), 0, maps::field_columns);
  start_drag(DragType::turret_position, touch);
}

// A finger exactly on the line where the roads begin changes nothing. Past it, the light shows the road that
// the card would be played on.
void Card::carried_to(Point finger) {
  if (is_turret()) return;
  if (finger.x > roads_begin()) field_.road_lights_on = true;
  else if (finger.x < roads_begin() && field_.road_lights_on) {
    field_.light_road(0);
    field_.road_lights_on = false;
  }
  if (field_.road_lights_on) field_.light_road(field_.road_under(finger));
}

// Without a place, or with no on_play set, the answer is false and the card goes back to the hand.
// The test of on_play also keeps an empty function from being called.
bool Card::dropped_at(Point finger) {
  const int place = is_turret() ? field_.DragMgr.mark().value_or(0) : road_at(finger);
  return place != 0 && deck_.on_play && deck_.on_play(*this, place);
}

void Card::let_go() {
  if (is_turret()) field_.card_turret_radius = 0;
  else field_.light_road(0);
}

// 0 over the hand.
int Card::road_at(Point finger) const {
  return finger.x <= roads_begin() ? 0 : field_.road_under(finger);
}

UserDeck::UserDeck(Stage& stage, ui::Kit& kit, Battlefield& field,
                   const std::vector<protocol::HandCard>& records, double top, double bottom)
    : View(stage, kit), top_(top) {
  // The number goes up outside the guards, so a card that fails leaves a gap instead of shifting
  // those after it. If the second of three fails, the deck holds 1 and 3.
  for (int number = 1; const auto& record : records) {
    kit.runtime.guard("Battle.card._Create", [&] {
      cards_.push_back(add<Card>(kit, field, *this, record, number, bottom - top));
      cards_.back()->hide();
    });
    kit.runtime.guard("Battle:load_sprites", [&] { field.sheets.load_sprites(record); });
    ++number;
  }
  lay_out();
}

// Searched by number because the gaps left by failed cards make a number useless as an index.
Card& UserDeck::card(int number) const {
  const auto found = std::ranges::find(cards_, number, [](const auto& card) { return card->number; });
  if (found == cards_.end()) throw std::out_of_range(fmt::format("the deck has no card {}", number));
  return **found;
}

// With cards 1 to 8 and card 2 retired, the hand is 1, 3, 4 and 5. Near the end of the deck it has
// fewer than four cards, and may be empty.
std::vector<Handle<Card>> UserDeck::hand() const {
  std::vector<Handle<Card>> hand;
  for (const auto& card : cards_)
    if (hand.size() < slots && card->state() != Card::State::retired) hand.push_back(card);
  return hand;
}

// The card must be retired before the layout, because hand leaves out retired cards and so frees
// the slot.
void UserDeck::move_cards(int number) {
  card(number).retire();
  lay_out();
}

// A home is a card's centre. With the top at 50 and cards 100 high, the centres lie at 100, 210,
// 320 and 430.
void UserDeck::lay_out() {
  double y = top_;
  for (const auto& card : hand()) {
    card->set_home({card->width() / 2, y + card->height() / 2});
    card->show();
    y += slot_pitch * card->height();
  }
}

}  // namespace quorin::battle
