// A scripted player who knows only what a client is told, and plays the way a new player does: a card
// whenever one is ready, on the road where the enemy comes, a turret on a free spot of his own half, a
// fireball at a warrior who storms his castle and healing for a badly hurt one. Or he does nothing at all.
//
// It speaks in messages, so it plays against the arena in the tests and against the whole server in the
// benchmark alike.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "maps/cell.h"
#include "protocol/battle.h"
#include "server/battle/dice.h"

namespace quorin::server::battle {

class Newcomer {
 public:
  struct Style {
    double look_seconds = 1;  // How often he looks at his hand and plays what is ready.
    bool idle = false;        // He plays nothing.
    std::uint32_t seed = 1;   // For the choices that are his whim.
  };

  // What he saw of one battle.
  struct Result {
    bool won = false;
    int seconds = 0;                  // The battle's length, from the result page.
    std::optional<double> dry_after;  // Seconds into the battle when nothing was left to play.
    int cards_dealt = 0;
    int cards_played = 0;
  };

  explicit Newcomer(Style style) : style_(style), dice_(style.seed) {}

  // What the server sent him, read at `now_ms`.
  void hear(const protocol::Message& message, std::int64_t now_ms);
  // What he sends at `now_ms`: a move at most, and only when he looks.
  std::vector<protocol::Message> act(std::int64_t now_ms);

  bool in_battle() const { return started_ms_.has_value() && !result_; }
  // Once the result page has come.
  const std::optional<Result>& result() const { return result_; }

 private:
  enum class State { ready, waiting, played };

  struct Card {
    protocol::HandCard record;
    State state = State::ready;
  };

  struct Warrior {
    int road = 0;
    std::int64_t born_ms = 0;
    double health = 0;
    double start_health = 0;
    bool storms = false;  // It strikes at the enemy's castle.
  };

  void start(const protocol::reply::SetOponent& opening, std::int64_t now_ms);
  void born(const protocol::reply::DoTouchCreateWarrior& birth);
  void built(const protocol::reply::DoTouchCreateTurret& answer);
  void wounded(const protocol::reply::GetDamage& report);
  std::optional<protocol::Message> cast(std::int64_t now_ms);
  std::optional<protocol::Message> play(std::int64_t now_ms);
  std::vector<Card*> hand();
  std::vector<int> free_spots() const;
  int road_to_send(std::int64_t now_ms);
  bool has_nothing_to_play() const;

  Style style_;
  Dice dice_;
  std::optional<std::int64_t> started_ms_;
  std::int64_t next_look_ms_ = 0;
  int side_ = 0;
  std::vector<maps::Cell> spots_;
  std::set<int> taken_spots_;
  std::vector<Card> cards_;
  std::map<int, protocol::BattleMagic> magic_;  // By place.
  // His warriors that wait to be born, by card id, with their birth once it is told.
  std::map<int, std::optional<std::int64_t>> queue_;
  std::map<int, Warrior> warriors_;  // Living warriors of both sides, by object id.
  std::optional<Result> result_;
  bool won_ = false;
  std::optional<double> dry_after_;
};

}  // namespace quorin::server::battle
