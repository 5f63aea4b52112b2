/*
 * Links the magic cards to the server and to the units on the field. A cast only sends a request;
 * speeds, radii and effect pictures change when make_magic_request handles the answer. While a
 * mass card is dragged, lit_ holds the units it would reach, and make_magic reads that list, so a
 * mass cast has to arrive before the card is let go.
 */
#include "screens/battle/magic_play.h"

#include <algorithm>
#include <utility>
#include "player/magic.h"

namespace quorin::battle {
namespace {

// Neither a speed nor a reach makes sense below 0 or beyond the field.
void add_to(int& value, int damage) {
  // The sum is taken in 64 bits, so it cannot overflow before it is clamped: 3 with a damage of -5
  // gives 0.
  value = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + damage, 0, maps::field_columns));
}

}  // namespace

MagicPlay::MagicPlay(const ui::Game& game, MagicStack& cards, const Troops& troops)
    : game_(game), troops_(troops) {
  cards.on_cast = [this](const MagicCard& card, std::optional<int> target_id) {
    return make_magic(card, target_id);
  };
  cards.card_picked_up.connect(cards.lifetime(), [this](const MagicCard& card) {
    if (card.is_mass()) light_targets(card);
  });
  cards.card_let_go.connect(cards.lifetime(), [this](const MagicCard&) {
    // lit_ is emptied at once, and the loop clears the glow of the units taken out of it.
    for (const auto& unit : std::exchange(lit_, {})) unit->glow({});
  });
}

void MagicPlay::make_magic_request(const protocol::reply::MakeMagicRequest& answer) try {
  game_.USER.used_magic.push_back(answer.id);
  if (answer.delete_magic) player::magic::remove_magic_card(game_.USER, answer.id);

  const std::string effect = effect_name(answer.parameter, answer.index_of_damage, answer.target_type);
  for (const auto& [target_id, damage] : answer.units) {
    game_.kit.sounds.play_sound_new({game_.kit.sounds.all_magic});
    const Handle<Figure> unit = troops_.figure(target_id);
    const bool is_warrior = troops_.men.contains(target_id);
    // A unit that is gone, dead or of the other kind is passed over, and the rest still get their
    // effect.
    if (!unit || unit->dead() || is_warrior != (answer.target_type == protocol::UnitType::warrior)) continue;
    change_parameter(answer.parameter, target_id, damage);
    unit->sprite_magic(effect);
  }
} catch (...) {
  game_.kit.errors.report("Battle.magic_stack:make_magic_request");
}

void MagicPlay::light_targets(const MagicCard& card) {
  using enum protocol::BattleMagic::Target;
  const protocol::BattleMagic& magic = card.record;
  lit_ = troops_.all(magic.unit_type);
  // Magic for the opponent drops the player's own units, and magic for one's own drops the
  // enemy's. With any other target both sides stay lit.
  std::erase_if(lit_,
                [&](const auto& unit) { return magic.target_type == (unit->is_own() ? opponent : own); });
  const Color all_aura_color = magic.index_of_damage == -1  ? harming_aura
                               : magic.index_of_damage == 1 ? healing_aura
                                                            : Color::white;
  for (const auto& unit : lit_) unit->glow(all_aura_color);
}

bool MagicPlay::make_magic(const MagicCard& card, std::optional<int> target_id) const try {
  // A mass card that reaches nobody is not sent, and false tells the stack that the cast did not
  // happen.
  if (card.is_mass() && lit_.empty()) return false;
  game_.link.send_request_to_server(protocol::request::MakeMagic{card.record.id, target_id});
  return true;
} catch (...) {
  game_.kit.errors.report("Battle.magic_stack:make_magic");
  return false;
}

// The other values matter only to the server.
void MagicPlay::change_parameter(const std::string& parameter, int object_id, int damage) const {
  const Handle<Warrior> warrior = living(troops_.men, object_id);
  if (parameter == "speed" && warrior) add_to(warrior->speed, damage);
  // Without a living warrior of this id the unit is taken to be a turret, and at() throws if there
  // is none.
  if (parameter == "radius")
    add_to(warrior ? warrior->radius : troops_.turrets.at(object_id)->radius, damage);
}

}  // namespace quorin::battle
