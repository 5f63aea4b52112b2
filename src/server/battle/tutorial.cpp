#include "server/battle/tutorial.h"

#include "protocol/error.h"
#include "server/battle/army.h"
#include "server/battle/terrain.h"

namespace quorin::server::battle {
namespace {

namespace reply = protocol::reply;

constexpr protocol::BattleMap meadow{};

// The swordsman, the watchtower, the archer and the hunter, against a goblin. A card's id is its place here.
constexpr std::array hand{1, 3, 2, 5};
constexpr int enemy_kind = 4;
constexpr int enemy_card_id = hand.size() + 1;

// He runs, so that the fight takes place on the screen that the player is looking at.
constexpr int enemy_speed = 44;
// The tutorial adds half a warrior's picture to his reach.
constexpr int blade_reach = 20;

// The script takes 25 a second from the enemy's castle.
constexpr double castle_health = 150;

Troop troop_of(int kind, int card_id) {
  Troop troop({kind});
  troop.card.number_card = card_id;
  return troop;
}

Troop card_in_hand(int card_id, protocol::UnitType type) {
  if (card_id >= 1 && card_id < enemy_card_id)
    if (Troop troop = troop_of(hand[card_id - 1], card_id); troop.card.c_type == type) return troop;
  throw protocol::Error("p.card_id is not in the hand");
}

reply::TutorialUnit sheet_of(const Troop& troop) {
  return {troop.card.c_type, troop.card.file, troop.card.frame_count};
}

protocol::UnitRecord placed(const Troop& troop, int object_id, int side, int place) {
  protocol::UnitRecord record = troop.record;
  record.object_id = object_id;
  record.player_id = side;
  record.road_index = place;
  record.speed /= 2;  // The tutorial's step covers the whole of `speed`.
  if (side == 2) record.speed = enemy_speed;
  // A duel measures a turret's muzzle from a third of the way down its picture, the tutorial from the top.
  if (troop.card.c_type == protocol::UnitType::turret) record.shot_height += 100.0 / 3;
  else record.radius = blade_reach;
  return record;
}

}  // namespace

reply::TutorialSetOponent tutorial_set_up() {
  reply::TutorialSetOponent set_up{meadow, 1, castle_health, castle_health};
  for (int card_id = 1; const int kind : hand) set_up.cards.push_back(troop_of(kind, card_id++).card);
  set_up.magic[1] = magic_card(*catalogue::find_magic(protocol::tutorial_magic_id));
  set_up.magic[1].real_id = protocol::tutorial_magic_id;
  return set_up;
}

reply::TutorialDoTouchCreateTurret tutorial_turret(const protocol::request::CreateTurret& request) {
  const Troop turret = card_in_hand(request.card_id, protocol::UnitType::turret);
  const int spot = request.position_id;
  const bool exists = spot >= 1 && spot <= Terrain(meadow).spot_count();
  return {{exists, request.number, placed(turret, protocol::tutorial_turret_id, 1, spot)}, sheet_of(turret)};
}

std::array<reply::TutorialDoTouchCreateWarrior, 2> tutorial_warriors(
    const protocol::request::CreateWarrior& request) {
  const int road = request.road_index;
  check_road(road);
  const Troop own = card_in_hand(request.card_id, protocol::UnitType::warrior);
  const Troop enemy = troop_of(enemy_kind, enemy_card_id);
  return {
      {{sheet_of(own), placed(own, protocol::tutorial_warrior_id, 1, road), request.card_id, false},
       {sheet_of(enemy), placed(enemy, protocol::tutorial_bot_warrior_id, 2, road), enemy_card_id, true}}};
}

}  // namespace quorin::server::battle
