// Every battle on the server: finds opponents, runs the duels on the clock and closes them.
// This is the battles' only door.
#pragma once

#include <list>

#include "protocol/tutorial.h"
#include "server/battle/accounts.h"
#include "server/battle/opponents.h"

namespace quorin::server::battle {

// The login reply's `in_battle_id` and `battle_status`.
struct OpenBattle {
  int id = 0;
  bool running = false;
};

class Arena {
 public:
  static constexpr int search_ms = 4000;   // How long a player waits for another before the bot steps in.
  static constexpr int verdict_ms = 2500;  // How long the verdict stands before the result page.

  Arena(Accounts& accounts, Dice dice, std::int64_t now_ms)
      : accounts_(accounts), dice_(dice), now_ms_(now_ms) {}

  // Runs everything that is due. Requests act at the time last given here.
  void advance(std::int64_t now_ms);

  // Call at each login. The new client hears nothing of a running battle until it asks to re-enter.
  OpenBattle welcome(int user_id);

  // Serves a request of the player logged in on its connection; false when it is neither a battle's nor the
  // tutorial's. A bad one throws protocol::Error. A move that comes just after the end is dropped.
  bool handle(int user_id, const protocol::Message& request);

 private:
  struct Match {
    Match(int id, Terrain terrain, BySide<Army> armies, std::int64_t started_ms)
        : duel(id, std::move(terrain), std::move(armies), started_ms) {}

    Duel duel;
    Outcome outcome;  // Filled in as the battle goes.
    std::optional<Bot> bot;
  };

  struct Seat {
    Match* match;
    Side side;
  };

  struct Search {
    int user_id;
    int battle_id;
    std::int64_t ends_ms;
  };

  struct ResultPage {
    int user_id;
    std::int64_t due_ms;
    protocol::reply::WinCalculation message;
  };

  template <class Request>
  bool route(int user_id, const protocol::Message& message);
  void serve(int user_id, const protocol::request::MakeRequest& request);
  void serve(int user_id, const protocol::request::MakeWarrior& request);
  void serve(int user_id, const protocol::request::MakeTurret& request);
  void serve(int user_id, const protocol::request::MakeMagic& request);
  void serve(int user_id, const protocol::request::Surrender& request);
  void serve(int user_id, const protocol::request::TutorialSetBattleArray& request);
  void serve(int user_id, const protocol::request::CreateTurret& request);
  void serve(int user_id, const protocol::request::CreateWarrior& request);
  void serve(int user_id, const protocol::request::TutorialEnd& request);

  void seek_opponent(int user_id);
  void start_against(int battle_id, int user_id, const Opponent& opponent, int campaign_level);
  Match& start(int battle_id, protocol::BattleMap map, BySide<int> user_ids, const BySide<Loadout>& loadouts);
  void enter(Seat seat);
  void close_decided_matches();
  void close(Match& match);
  protocol::reply::WinCalculation result_page(const Outcome& outcome, Side side, const Progress& before,
                                              const Spoils& spoils);
  std::optional<Seat> seat_of(int user_id);

  Accounts& accounts_;
  Dice dice_;
  std::int64_t now_ms_;
  int last_battle_id_ = 0;
  std::optional<Search>
      search_;  // A second seeker is paired with the first, so there is never more than one.
  std::list<Match> matches_;
  std::vector<ResultPage> result_pages_;
};

}  // namespace quorin::server::battle
