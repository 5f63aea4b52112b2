// Keeps one client's picture of the field true, at a pace that the client can read.
//
// It remembers what the client was told and sends the most urgent difference, so news that goes stale while
// it waits is never sent, and a client that re-enters is simply one that was told nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "protocol/battle.h"
#include "server/battle/field.h"

namespace quorin::server::battle {

using Outlet = std::function<void(const protocol::Message&)>;

class Herald {
 public:
  Herald(const Field& field, std::int64_t started_ms, Outlet outlet);

  template <class Reply>
  void say(Reply reply) const {
    outlet_(protocol::Message::of(std::move(reply)));
  }

  // Announces the birth of a unit that has just been enlisted. `number` is its card's place in the hand.
  void introduce(const Unit& unit, int number);

  // Call after each tick of the field. Sends one message at most.
  void tick();

 private:
  struct Told {
    std::optional<double> health;
    int target = 0;
    Tick shown_at = 0;  // The client drops news of health that comes before it has made the unit.
  };

  bool report_health();
  bool recreate_a_unit();
  void name_a_target();
  const Unit* next_to_recreate() const;
  std::int64_t birth_time(const Unit& unit) const;

  const Field& field_;
  std::int64_t started_ms_;
  Outlet outlet_;
  std::map<int, Told> told_;  // By object id.
};

}  // namespace quorin::server::battle
