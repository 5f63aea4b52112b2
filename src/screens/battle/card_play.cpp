/*
 * Turns plays of the hand, by finger or by auto_play, into requests to the server. A warrior
 * leaves the hand as soon as its request is sent and joins the stack, while a turret card waits
 * until turret_answered settles it. Warriors inherited from before a re-entry are counted apart
 * from the stack, and warrior_in_stack adds the three counts up.
 */
#include "screens/battle/card_play.h"

#include <algorithm>
#include <cmath>

namespace quorin::battle {
namespace {

constexpr int most_waiting = 3;
// When no unit has been re-created for this long, all have been: whoever was not announced is born already.
constexpr Millis recreation_lull = 3000;

// Seconds become whole milliseconds, held within the battle: 2.5 gives 2500, -1 gives 0 and 400
// gives 300000.
Millis born_time(const Card& card) {
  return std::lround(1000 * std::clamp<double>(card.record.born_time, 0, BattleClock::battle_seconds));
}

}  // namespace

CardPlay::CardPlay(const ui::Game& game, BattleScene& scene, int inherited)
    : kit_(game.kit), link_(game.link), scene_(scene), unannounced_(std::clamp(inherited, 0, most_waiting)) {
  scene.user_deck->on_play = [this](Card& card, int place) {
    return card.is_turret() ? touch_create_turret(card, place, false)
                            : touch_create_warrior(card, place, false);
  };
  // Starts the lull without counting a unit, so the inherited warriors stop blocking the queue
  // even if none is ever announced.
  unit_recreated(false);
}

bool CardPlay::auto_play() {
  // A card held by the finger, or waiting for the server's answer, may still come back to the hand.
  const auto may_come = [this](const auto& card) {
    return card->state() != Card::State::retired && !auto_built_.contains(card->number);
  };
  if (std::ranges::none_of(scene_.user_deck->cards(), may_come)) return false;
  auto hand = scene_.user_deck->hand();
  std::erase_if(hand,
                [&](const auto& card) { return !may_come(card) || card->state() != Card::State::at_home; });

  for (const auto& card : hand)
    if (card->is_turret() && auto_build(*card)) return true;
  const auto warrior = std::ranges::find_if(hand, [](const auto& card) { return !card->is_turret(); });
  if (warrior == hand.end() ||
      !touch_create_warrior(**warrior, kit_.random.between(1, maps::road_count), true))
    scene_.cards_stack->isfull();
  // True even when nothing was played: a card is left that a later call may be able to play, for
  // example once a waiting warrior is born.
  return true;
}

void CardPlay::turret_answered(int number, bool accepted) {
  if (accepted) scene_.user_deck->move_cards(number);
  else if (Card& card = scene_.user_deck->card(number); card.state() == Card::State::waiting)
    card.return_home();
}

void CardPlay::unit_recreated(bool waits) {
  if (waits) {
    // Moves one warrior between the counts, so the sum stays the same: 2 unannounced and 0
    // recreated become 1 and 1.
    unannounced_ = std::max(unannounced_ - 1, 0);
    ++recreated_;
  }
  // Every report replaces the timer, so the lull runs from the latest one.
  lull_.replace(scene_.after(recreation_lull, [this] { unannounced_ = 0; }));
}

bool CardPlay::touch_create_warrior(Card& card, int road_index, bool abp) try {
  // Inherited warriors fill places too: one in the stack, one unannounced and one recreated make
  // three, and the play is refused.
  if (warrior_in_stack() >= most_waiting) return false;
  // Sent first: if this throws, the card is still in the hand and the stack is unchanged.
  link_.send_request_to_server(protocol::request::MakeWarrior{card.record.number_card, road_index, abp});
  scene_.cards_stack->add_card(card, born_time(card));
  scene_.user_deck->move_cards(card.number);
  return true;
} catch (...) {
  kit_.errors.report("Battle:touch_create_warrior");
  return false;
}

bool CardPlay::touch_create_turret(Card& card, int position_id, bool abp) try {
  link_.send_request_to_server(
      protocol::request::MakeTurret{card.record.number_card, position_id, card.number, abp});
  card.wait();
  return true;
} catch (...) {
  kit_.errors.report("Battle:touch_create_turret");
  return false;
}

bool CardPlay::auto_build(Card& card) {
  const Battlefield& field = *scene_.field;
  std::vector<int> free_spots;
  for (int spot = 1; spot <= field.spot_count(); ++spot)
    if (field.spot(spot).is_free()) free_spots.push_back(spot);
  if (free_spots.empty()) return false;

  const int spot = kit_.random.pick(free_spots);
  if (!touch_create_turret(card, spot, true)) return false;
  // Reached only after the request has gone out, so a failed send leaves the spot as it was.
  field.spot(spot).delete_position();
  auto_built_.insert(card.number);
  return true;
}

}  // namespace quorin::battle
