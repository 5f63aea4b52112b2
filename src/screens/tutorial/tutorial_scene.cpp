/*
 * Builds the battle's scene from the server's set-up and locks every card at once, so that the
 * player can drag only what a later step unlocks. The unlocking methods search the scene's own
 * hand and magic stack and hand back the card for the caller to work with. The arrows over the
 * build spots share one group, so that a single removal takes them all away.
 */
#include "screens/tutorial/tutorial_scene.h"

#include <algorithm>

#include "screens/battle/scene/panels.h"
#include "ui/tour_arrow.h"

namespace quorin::tutorial {
namespace {

constexpr double spot_arrow_size = 0.05;  // Of the screen's width.

// The card's width is a share of the screen's width, and the limit takes over beyond a ratio of
// 1.9 to 1. At 1920 by 1080 the limit is about 0.107, so 0.1 holds; at 2400 by 1080 it is 0.0855,
// which is used.
battle::Style style_for(const core::Metrics& screen) {
  // On a very wide screen four cards of the usual size would not fit under each other.
  const double widest_card = 0.19 * screen.H / screen.W;
  return {.hp_line_stub = 10,
          .hp_line_outline = 0,
          .drags_by_sky = false,
          .edge_nudge = 5,
          .roads_begin_divisor = 5,
          .hand_card_width = std::min(0.1, widest_card),
          .queue_closing_margin = std::nullopt,
          .magic_card_gap = std::nullopt};
}

}  // namespace

TutorialScene::TutorialScene(Stage& stage, ui::Kit& kit, const protocol::reply::TutorialSetOponent& set_up,
                             const std::string& login, const Action& on_close)
    : BattleScene(stage, kit,
                  {.map = set_up.map,
                   .player_id = set_up.player_id,
                   .player = {login, set_up.health, set_up.health},
                   .oponent = {"Dark Lord", set_up.oponent_health, set_up.oponent_health},
                   .cards = set_up.cards,
                   .magic = set_up.magic,
                   .style = style_for(kit.metrics)}) {
  for (const auto& card : user_deck->cards()) card->set_locked(true);
  for (const auto& [place, card] : magic_stack->places()) card->set_locked(true);
  add_close_button(on_close);
}

// Looks through the hand alone, so a card of this type elsewhere in the deck stays locked and is
// not found. Nothing here locks a card again.
Handle<battle::Card> TutorialScene::unlock_card(protocol::UnitType type) const {
  for (const auto& card : user_deck->hand()) {
    if (card->record.c_type != type) continue;
    card->set_locked(false);
    return card;
  }
  return {};
}

Handle<battle::MagicCard> TutorialScene::unlock_magic(int id) const {
  for (const auto& [place, card] : magic_stack->places()) {
    if (card->record.id != id) continue;
    card->set_locked(false);
    return card;
  }
  return {};
}

// The first and last cards suffice, since those between them lie inside the united rectangle. An
// empty hand gives an empty one.
Rect TutorialScene::hand_area() const {
  const auto hand = user_deck->hand();
  return hand.empty() ? Rect{} : hand.front()->screen_bounds().united(hand.back()->screen_bounds());
}

void TutorialScene::point_at_spots() {
  turrets_arrow_ = field->scroll->add_group();
  for (int spot = 1; spot <= field->spot_count(); ++spot) {
    // The marker has no width and stands a tenth of the screen's height tall around the spot.
    const Rect marker = Rect::around(field->spot(spot).to_screen(), {0, 0.1 * H});
    const auto arrow = turrets_arrow_->add<ui::TourArrow>(kit_, spot_arrow_size);
    arrow->point_at(marker, ui::TourArrow::Pointing::down, -arrow->length() / 2);
  }
}

void TutorialScene::add_close_button(const Action& on_close) {
  const auto surrender = add_corner();
  const Size corner = surrender->bounds().size();
  const auto button = ui::add_close_control(kit_, *surrender, "images/game/settings/set_close", 0.1 * H,
                                            on_close, "tutorial_set_oponent");
  button->fit_height(0.1 * H).set_alpha(battle::panel_alpha);
  button->move_to(W - corner.width / 2.3, H - corner.height / 2.3);
  kit_.back_key.push(button);
}

}  // namespace quorin::tutorial
