// One battle and its rules: what each side may play, what each client is told, and who wins.
#pragma once

#include <optional>

#include "server/battle/herald.h"

namespace quorin::server::battle {

inline constexpr int queue_places = 3;

struct Verdict {
  Side winner = 0;  // 0 when nothing tells the sides apart.
  bool surrendered = false;
};

class Duel {
 public:
  Duel(int id, Terrain terrain, BySide<Army> armies, std::int64_t started_ms);
  Duel(const Duel&) = delete;

  // Shows the battle to the client of a side, from now on.
  void enter(Side side, Outlet outlet);
  // The side's units fight on without it.
  void leave(Side side) { heralds_[side].reset(); }
  bool is_watched_by(Side side) const { return heralds_[side].has_value(); }

  // These two throw protocol::Error for a card that the side does not hold. A taken spot is refused.
  void play(Side side, const protocol::request::MakeWarrior& request);
  void play(Side side, const protocol::request::MakeTurret& request);
  // Whether the card was spent. It is not when its targets have fallen in the meantime.
  bool play(Side side, const protocol::request::MakeMagic& request);
  void surrender(Side side) { verdict_ = Verdict{.winner = other(side), .surrendered = true}; }

  bool is_due(std::int64_t now_ms) const;
  void tick();

  int id() const { return id_; }
  const Field& field() const { return field_; }
  // The side's name, its castle's full health, and the cards that it has yet to play.
  const Army& army(Side side) const { return armies_[side]; }
  int waiting_warriors(Side side) const { return static_cast<int>(coming_births(side).size()); }
  const std::optional<Verdict>& verdict() const { return verdict_; }

 private:
  std::vector<Troop>::iterator card_in_hand(Side side, int card_id, protocol::UnitType type);
  void enlist(Side side, std::vector<Troop>::iterator card, int place, Tick from, int number);
  std::vector<Tick> coming_births(Side side) const;
  bool is_over() const;
  Side leader() const;

  int id_;
  std::int64_t started_ms_;
  BySide<Army> armies_;
  Field field_;
  BySide<std::optional<Herald>> heralds_;
  std::optional<Verdict> verdict_;
};

}  // namespace quorin::server::battle
