// A phone in a duel whose server is played by the test.
#pragma once

#include <gmock/gmock.h>

#include "driver/phone.h"
#include "screens/battle/battle.h"

namespace quorin::test {

namespace reply = protocol::reply;
namespace request = protocol::request;
using engine::Phase;

// Cards and magic of the catalogue.
enum Kind { swordsman = 1, archer = 2, watchtower = 3, goblin = 4, hunter = 5, snapper = 6 };
enum Spell { healing = 1, tailwind = 2, frost = 3, far_sight = 4, fireball = 5 };

// A card's `number_card` is ten times its place in the deck.
reply::SetOponent opening(int player_id = 1, const std::vector<Kind>& deck = {swordsman, watchtower, archer,
                                                                              goblin, hunter, snapper});
protocol::UnitRecord unit(Kind kind, int object_id, int road_or_spot, int current_pos = 0);
reply::WinCalculation victory();

// Leaves the hub as its Play button does.
void ask_for_battle(Phone& phone, int battle_type = 1, int company_level = 0);
// Throws when there is none.
battle::Battle& battle_of(const Phone& phone);
Point centre_of(const Node& node);
// Drags the field until that x of it is on the screen.
void look_at(Phone& phone, double x);

class ScriptedDuel : public testing::Test {
 protected:
  explicit ScriptedDuel(Display display = {}, const std::string& resources = {});

  void start(const reply::SetOponent& message = opening());
  battle::Battle& duel() const { return battle_of(phone); }
  battle::Battlefield& field() const { return *duel().field; }
  battle::Card& card(int number) const { return duel().user_deck->card(number); }
  // The deck numbers of the cards in the slots, from the top.
  std::vector<int> hand() const;

  // Born at once.
  battle::Warrior& add_warrior(const protocol::UnitRecord& record);
  battle::Turret& add_turret(const protocol::UnitRecord& record);
  void play(int number, Point to) { phone.drag(centre_of(card(number)), to); }
  Millis now() const { return world.clock.wall(); }
  int heard(std::string_view file) const { return phone.host.audio.count(file); }

  World world;
  Phone phone;
  const double W = phone.display.width;
  const double H = phone.display.height;
};

}  // namespace quorin::test
