#include "server/battle/arena.h"

#include <algorithm>

#include "protocol/error.h"

namespace quorin::server::battle {

namespace request = protocol::request;

void Arena::advance(std::int64_t now_ms) {
  now_ms_ = now_ms;
  if (search_ && now_ms >= search_->ends_ms) {
    const Search search = *std::exchange(search_, std::nullopt);
    start_against(search.battle_id, search.user_id, sparring_opponent(players_.loadout(search.user_id).level, dice_), 0);
  }

  for (Match& match : matches_) {
    while (match.duel.is_due(now_ms)) {
      if (match.bot) match.bot->think(match.duel);
      match.duel.tick();
    }
  }
  close_decided_matches();

  const auto is_due = [&](const ResultPage& page) { return now_ms >= page.due_ms; };
  for (const ResultPage& page : result_pages_)
    if (is_due(page)) players_.send(page.user_id, protocol::Message::of(page.message));
  std::erase_if(result_pages_, is_due);
}

OpenBattle Arena::welcome(int user_id) {
  std::erase_if(result_pages_, [&](const ResultPage& page) { return page.user_id == user_id; });
  if (search_ && search_->user_id == user_id) return {search_->battle_id, false};
  const auto seat = seat_of(user_id);
  if (!seat) return {};
  seat->match->duel.leave(seat->side);
  // A client forgets its casts at a login and will not refill them.
  seat->match->outcome.fighters[seat->side].used_magic.clear();
  return {seat->match->duel.id(), true};
}

// A player who has a battle returns to it, whatever he asks for. One whose battle ended between his login
// and his re-entry gets a new one, as his client is already waiting.
void Arena::handle(int user_id, const request::MakeRequest& request) {
  if (const auto seat = seat_of(user_id)) return enter(*seat);
  if (search_ && search_->user_id == user_id) return;
  if (request.battle_type == protocol::BattleType::ordinary) return seek_opponent(user_id);

  if (request.battle_type != protocol::BattleType::campaign) throw protocol::Error("p.battle_type is unknown");
  const int level = request.company_level;
  if (level < 1 || level > std::min(campaign_levels, players_.company_level(user_id)))
    throw protocol::Error("p.company_level is not open");
  start_against(++last_battle_id_, user_id, campaign_opponent(level), level);
}

void Arena::handle(int user_id, const request::MakeWarrior& request) {
  if (const auto seat = seat_of(user_id)) seat->match->duel.play(seat->side, request);
}

void Arena::handle(int user_id, const request::MakeTurret& request) {
  if (const auto seat = seat_of(user_id)) seat->match->duel.play(seat->side, request);
}

void Arena::handle(int user_id, const request::MakeMagic& request) {
  const auto seat = seat_of(user_id);
  if (!seat || !seat->match->duel.play(seat->side, request)) return;
  seat->match->outcome.fighters[seat->side].used_magic.push_back(request.magic_id);
  players_.spend_magic(user_id, request.magic_id);
}

void Arena::handle(int user_id, const request::Surrender&) {
  if (const auto seat = seat_of(user_id)) seat->match->duel.surrender(seat->side);
  close_decided_matches();
}

void Arena::seek_opponent(int user_id) {
  if (!search_) {
    search_ = Search{user_id, ++last_battle_id_, now_ms_ + search_ms};
    return;
  }
  const Search first = *std::exchange(search_, std::nullopt);
  start(first.battle_id, random_map(dice_), {{first.user_id, user_id}},
        {{players_.loadout(first.user_id), players_.loadout(user_id)}});
}

void Arena::start_against(int battle_id, int user_id, const Opponent& opponent, int campaign_level) {
  Match& match = start(battle_id, opponent.map, {{user_id, 0}}, {{players_.loadout(user_id), opponent.loadout}});
  match.outcome.campaign_level = campaign_level;
  match.bot.emplace(2, opponent.skill, dice_.fork());
}

Arena::Match& Arena::start(int battle_id, protocol::BattleMap map, BySide<int> user_ids, const BySide<Loadout>& loadouts) {
  BySide<Army> armies{{deal(loadouts[1], dice_), deal(loadouts[2], dice_)}};
  Match& match = matches_.emplace_back(battle_id, Terrain(map), std::move(armies), now_ms_);
  for (const Side side : both_sides) {
    match.outcome.fighters[side] = {user_ids[side], loadouts[side].name};
    if (user_ids[side] != 0) enter({&match, side});
  }
  return match;
}

void Arena::enter(Seat seat) {
  const int user_id = seat.match->outcome.fighters[seat.side].user_id;
  seat.match->duel.enter(seat.side, [this, user_id](const protocol::Message& message) { players_.send(user_id, message); });
}

// Decided matches leave the list first, so that one which cannot be settled is not tried again and again.
void Arena::close_decided_matches() {
  const auto is_decided = [](const Match& match) { return match.duel.verdict().has_value(); };
  for (auto next = matches_.begin(); (next = std::ranges::find_if(matches_, is_decided)) != matches_.end();) {
    std::list<Match> closing;
    closing.splice(closing.end(), matches_, next);
    close(closing.front());
  }
}

void Arena::close(Match& match) {
  const Duel& duel = match.duel;
  Outcome& outcome = match.outcome;
  outcome.winner = duel.verdict()->winner;
  outcome.seconds = seconds_in(duel.field().now());
  for (const Side side : both_sides) outcome.fighters[side].losses = duel.field().losses(side);
  const int quitter = duel.verdict()->surrendered ? outcome.fighters[other(outcome.winner)].user_id : 0;

  const auto pages = players_.settle(outcome);
  for (const Side side : both_sides) {
    if (!duel.is_watched_by(side)) continue;
    const int user_id = outcome.fighters[side].user_id;
    players_.send(user_id, protocol::Message::of(protocol::reply::EndOfBattle{outcome.winner == side, quitter}));
    result_pages_.push_back({user_id, now_ms_ + verdict_ms, pages[side]});
  }
}

std::optional<Arena::Seat> Arena::seat_of(int user_id) {
  for (Match& match : matches_)
    for (const Side side : both_sides)
      if (match.outcome.fighters[side].user_id == user_id) return Seat{&match, side};
  return std::nullopt;
}

}  // namespace quorin::server::battle
