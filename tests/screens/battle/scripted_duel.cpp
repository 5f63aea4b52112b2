#include "screens/battle/scripted_duel.h"

#include "app/session.h"
#include "server/battle/army.h"

namespace quorin::test {
namespace {

server::battle::Troop troop(Kind kind) {
  return server::battle::Troop({.id = kind});
}

protocol::BattleMagic magic(Spell spell) {
  return server::battle::magic_card(*catalogue::find_magic(spell));
}

}  // namespace

void ask_for_battle(Phone& phone, int battle_type, int company_level) {
  const ui::Screens& screens = phone.session().screens;
  screens.hub->hide_profile();
  screens.hub->remove_top_info_bar();
  screens.battle->show_battle(battle_type, company_level);
}

battle::Battle& battle_of(const Phone& phone) {
  return *phone.session().battles.battle();
}

Point centre_of(const Node& node) {
  return node.screen_bounds().centre();
}

void look_at(Phone& phone, double x) {
  const double W = phone.display.width;
  const Node& scroll = *battle_of(phone).field->scroll;
  // The scroll position that brings x to the middle, kept one pixel off both ends, less the
  // present position. With W at 1000 and x at 1300 the goal is -800; from -200 that is a step of
  // -600.
  const double step = std::clamp(W / 2 - x, 1 - W, -1.0) - scroll.x();
  const Point from{W / 2, 0.25 * phone.display.height};
  phone.finger(Phase::began, from);
  phone.finger(Phase::moved, from + Point{step, 0});
  phone.world.frame();
  phone.finger(Phase::ended, from + Point{step, 0});
}

reply::SetOponent opening(int player_id, const std::vector<Kind>& deck) {
  reply::SetOponent message{.player_id = player_id,
                            .battle_id = 77,
                            .health = 1000,
                            .oponent_health = 500,
                            .oponent_login = "Morgana",
                            .magic = {{1, magic(fireball)}, {3, magic(frost)}, {4, magic(far_sight)}},
                            .oponents_magic = {magic(tailwind)}};
  for (const Kind kind : deck) {
    message.cards.push_back(troop(kind).card);
    // The size already counts the card just added, so the first card gets 10 and the second 20.
    message.cards.back().number_card = 10 * static_cast<int>(message.cards.size());
  }
  for (const Kind kind : {swordsman, archer, watchtower, goblin})
    message.oponents_cards.push_back(troop(kind).card);
  return message;
}

protocol::UnitRecord unit(Kind kind, int object_id, int road_or_spot, int current_pos) {
  protocol::UnitRecord record = troop(kind).record;
  record.object_id = object_id;
  // The owner is read off the id: 200 is a turret of player 2, 1000 a warrior of player 1 and 2001
  // a warrior of player 2.
  record.player_id = object_id / (object_id < protocol::first_warrior_id ? 100 : 1000);
  record.road_index = road_or_spot;
  record.current_pos = current_pos;
  return record;
}

reply::WinCalculation victory() {
  return {.win = true,
          .level = 3,
          .old_level = 3,
          .current_exp = 150,
          .old_exp = 108,
          .max_exp = 200,
          .cur_max_exp = 200,
          .added_silver = 135,
          .silver = 935,
          .gold = 7,
          .rating = 1020,
          .time_in_battle = 91,
          .cards_count_in_deck = 9,
          .my_loose = 14,
          .oponent_loose = 26,
          .oponent_id = 55,
          .oponent_name = "Morgana",
          .isFriend = false};
}

ScriptedDuel::ScriptedDuel(Display display, const std::string& resources)
    : phone(world, std::move(display), {}, resources) {
  phone.log_in();
  phone.wire.scripted = true;
}

void ScriptedDuel::start(const reply::SetOponent& message) {
  ask_for_battle(phone);
  phone.feed(message);
}

std::vector<int> ScriptedDuel::hand() const {
  auto shown = duel().user_deck->cards();
  // The deck lists more cards than the slots show, so hidden and retired ones are removed before
  // the rest are ordered from the top.
  std::erase_if(shown, [](const auto& card) {
    return !card->showing() || card->state() == battle::Card::State::retired;
  });
  std::ranges::sort(shown, {}, [](const auto& card) { return card->y(); });
  std::vector<int> numbers;
  for (const auto& card : shown) numbers.push_back(card->number);
  return numbers;
}

battle::Warrior& ScriptedDuel::add_warrior(const protocol::UnitRecord& record) {
  phone.feed(reply::DoTouchCreateWarrior{record, now()});
  // Throws when the record made no unit, so only records that the battle accepts fit here.
  return *duel().troops().men.at(record.object_id);
}

battle::Turret& ScriptedDuel::add_turret(const protocol::UnitRecord& record) {
  phone.feed(reply::DoTouchCreateTurret{{true, 2, record}, now()});
  return *duel().troops().turrets.at(record.object_id);
}

}  // namespace quorin::test
