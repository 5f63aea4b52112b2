/*
 * Takes battles from the search for an opponent to the result page. `handle` passes a request to
 * the `serve` for its type, and `MakeRequest` leads to `start`, through `seek_opponent` or
 * `start_against`. `advance` moves the clock: it ends a search that ran out, ticks the duels,
 * closes the decided ones and sends the pages that are due. The time it stores in `now_ms_` is the
 * one that requests act at. Decks, pay and messages all go through `accounts_`.
 */
#include "server/battle/arena.h"

#include <algorithm>

#include "protocol/error.h"
#include "protocol/escape.h"
#include "server/battle/tutorial.h"

namespace quorin::server::battle {

namespace request = protocol::request;

void Arena::advance(std::int64_t now_ms) {
  now_ms_ = now_ms;
  if (search_ && now_ms >= search_->ends_ms) {
    // Copied because the reset destroys the original. The battle keeps the id reserved when the
    // search began, which `welcome` may already have told the client; the final 0 marks an
    // ordinary battle.
    const Search search = *search_;
    search_.reset();
    start_against(search.battle_id, search.user_id,
                  sparring_opponent(accounts_.progress(search.user_id).level, dice_), 0);
  }

  for (Match& match : matches_) {
    // A loop, so that a late call catches up on each missed tick, with the bot thinking before
    // every one.
    while (match.duel.is_due(now_ms)) {
      if (match.bot) match.bot->think(match.duel);
      match.duel.tick();
    }
  }
  // Runs after the ticks, which may have decided a battle. Pages queued here fall due `verdict_ms`
  // later, so none goes out in this same call.
  close_decided_matches();

  // Sending and erasing share this test and the same time, so exactly the pages that were sent are
  // dropped.
  const auto is_due = [&](const ResultPage& page) { return now_ms >= page.due_ms; };
  for (const ResultPage& page : result_pages_)
    if (is_due(page)) accounts_.send(page.user_id, protocol::Message::of(page.message));
  std::erase_if(result_pages_, is_due);
}

OpenBattle Arena::welcome(int user_id) {
  // Pages still queued belong to a battle that the client before this login was shown.
  std::erase_if(result_pages_, [&](const ResultPage& page) { return page.user_id == user_id; });
  if (search_ && search_->user_id == user_id) return {search_->battle_id, false};
  const auto seat = seat_of(user_id);
  if (!seat) return {};
  seat->match->duel.leave(seat->side);
  // A client forgets its casts at a login and will not refill them.
  seat->match->outcome.fighters[seat->side].used_magic.clear();
  return {seat->match->duel.id(), true};
}

template <class Request>
bool Arena::route(int user_id, const protocol::Message& message) {
  // The request is parsed only after both area and name match, so a foreign message is left for
  // the next type to try.
  if (message.area() != Request::request.area || message.name() != Request::request.name) return false;
  serve(user_id, message.as<Request>());
  return true;
}

bool Arena::handle(int user_id, const protocol::Message& request) {
  // The arguments only carry their types. The fold tries them in order and stops at the first that
  // serves the request; if none does, the result is false. A new request needs both a `serve` and
  // a place in the list below.
  const auto route_any = [&]<class... Requests>(const Requests&...) {
    return (route<Requests>(user_id, request) || ...);
  };
  using namespace protocol::request;
  return route_any(MakeRequest{}, MakeWarrior{}, MakeTurret{}, MakeMagic{}, Surrender{},
                   TutorialSetBattleArray{}, CreateTurret{}, CreateWarrior{}, TutorialEnd{});
}

// A player who has a battle returns to it, whatever he asks for. One whose battle ended between his login
// and his re-entry gets a new one, as his client is already waiting.
void Arena::serve(int user_id, const request::MakeRequest& request) {
  if (const auto seat = seat_of(user_id)) return enter(*seat);
  // Without this, a second request from the waiting player would pair him with himself.
  if (search_ && search_->user_id == user_id) return;
  if (request.battle_type == protocol::BattleType::ordinary) return seek_opponent(user_id);

  if (request.battle_type != protocol::BattleType::campaign)
    throw protocol::Error("p.battle_type is unknown");
  const int level = request.company_level;
  // With `company_level` 3 a player may ask for levels 1 to 3, as long as `campaign_levels`
  // reaches that far; level 4 throws before any battle id is used up.
  if (level < 1 || level > std::min(campaign_levels, accounts_.progress(user_id).company_level))
    throw protocol::Error("p.company_level is not open");
  // Ids begin at 1, which leaves the 0 of a default `OpenBattle` to mean no battle.
  start_against(++last_battle_id_, user_id, campaign_opponent(level), level);
}

void Arena::serve(int user_id, const request::MakeWarrior& request) {
  if (const auto seat = seat_of(user_id)) seat->match->duel.play(seat->side, request);
}

void Arena::serve(int user_id, const request::MakeTurret& request) {
  if (const auto seat = seat_of(user_id)) seat->match->duel.play(seat->side, request);
}

void Arena::serve(int user_id, const request::MakeMagic& request) {
  const auto seat = seat_of(user_id);
  // Only a cast that the duel accepts is recorded and spent; a refused one costs the player
  // nothing.
  if (!seat || !seat->match->duel.play(seat->side, request)) return;
  seat->match->outcome.fighters[seat->side].used_magic.push_back(request.magic_id);
  accounts_.spend_magic(user_id, request.magic_id);
}

void Arena::serve(int user_id, const request::Surrender&) {
  if (const auto seat = seat_of(user_id)) seat->match->duel.surrender(seat->side);
  // Closes the battle at once, without waiting for the next `advance`.
  close_decided_matches();
}

void Arena::serve(int user_id, const request::TutorialSetBattleArray&) {
  // The tutorial's set-up, turrets and warriors are answered directly, with no `Match` or seat
  // behind them.
  accounts_.send(user_id, protocol::Message::of(tutorial_set_up()));
}

void Arena::serve(int user_id, const request::CreateTurret& request) {
  accounts_.send(user_id, protocol::Message::of(tutorial_turret(request)));
}

void Arena::serve(int user_id, const request::CreateWarrior& request) {
  for (const auto& warrior : tutorial_warriors(request))
    accounts_.send(user_id, protocol::Message::of(warrior));
}

// An accepted greeting changes nothing: a tutorial that is left halfway is offered again.
void Arena::serve(int user_id, const request::TutorialEnd& request) {
  if (request.answer == true) return;
  // Pay and the next level are given only while `company_level` is still 1; otherwise the tutorial
  // ends with empty spoils.
  const bool first_victory = !request.case_type && accounts_.progress(user_id).company_level == 1;
  accounts_.end_tutorial(
      user_id, first_victory ? Spoils{.silver = tutorial_silver, .opens_next_level = true} : Spoils{});
}

void Arena::seek_opponent(int user_id) {
  if (!search_) {
    // The first seeker waits: at time 10000 his search ends at 14000, when `advance` gives him a
    // bot.
    search_ = Search{user_id, ++last_battle_id_, now_ms_ + search_ms};
    return;
  }
  const Search first = *search_;
  search_.reset();
  // The one who waited takes side 1, and the battle takes the id reserved for his search.
  start(first.battle_id, random_map(dice_), {{first.user_id, user_id}},
        {{accounts_.loadout(first.user_id), accounts_.loadout(user_id)}});
}

void Arena::start_against(int battle_id, int user_id, const Opponent& opponent, int campaign_level) {
  // User id 0 stands for the computer, which takes side 2, the side its `Bot` plays below.
  Match& match =
      start(battle_id, opponent.map, {{user_id, 0}}, {{accounts_.loadout(user_id), opponent.loadout}});
  match.outcome.campaign_level = campaign_level;
  match.bot.emplace(2, opponent.skill, dice_.fork());
}

Arena::Match& Arena::start(int battle_id, protocol::BattleMap map, BySide<int> user_ids,
                           const BySide<Loadout>& loadouts) {
  // Braced values are evaluated from left to right, so side 1 is dealt before side 2.
  BySide<Army> armies{{deal(loadouts[1], dice_), deal(loadouts[2], dice_)}};
  // A list keeps its elements in place, so the `Match` pointers in seats and the returned
  // reference survive when other battles start or end.
  Match& match = matches_.emplace_back(battle_id, Terrain(map), std::move(armies), now_ms_);
  for (const Side side : both_sides) {
    match.outcome.fighters[side] = {user_ids[side], loadouts[side].name};
    // `enter` reads the user id from `outcome`, so the fighter has to be filled in first. The
    // computer has no connection to enter with.
    if (user_ids[side] != 0) enter({&match, side});
  }
  return match;
}

void Arena::enter(Seat seat) {
  const int user_id = seat.match->outcome.fighters[seat.side].user_id;
  // The sender holds the player's id and no connection, so each message goes to whatever
  // connection `accounts_` has for him then. It also holds `this`, so the arena must stay where it
  // is while duels run.
  seat.match->duel.enter(
      seat.side, [this, user_id](const protocol::Message& message) { accounts_.send(user_id, message); });
}

// Decided matches leave the list first, so that one which cannot be settled is not tried again and again.
void Arena::close_decided_matches() {
  const auto is_decided = [](const Match& match) { return match.duel.verdict().has_value(); };
  // The search begins anew each time, because `next` has by then moved to `closing` and its match
  // is gone.
  for (auto next = matches_.begin(); (next = std::ranges::find_if(matches_, is_decided)) != matches_.end();) {
    std::list<Match> closing;
    // Splicing moves the node without copying the match. `closing` destroys it at the end of the
    // round, even when `close` throws.
    closing.splice(closing.end(), matches_, next);
    close(closing.front());
  }
}

void Arena::close(Match& match) {
  const Duel& duel = match.duel;
  const auto& verdict = duel.verdict();
  if (!verdict) return;
  Outcome& outcome = match.outcome;
  outcome.winner = verdict->winner;
  outcome.seconds = seconds_in(duel.field().now());
  for (const Side side : both_sides) outcome.fighters[side].losses = duel.field().losses(side);
  // The loser's id after a surrender, otherwise 0.
  const int quitter = verdict->surrendered ? outcome.fighters[other(outcome.winner)].user_id : 0;

  BySide<Progress> before;
  BySide<Spoils> spoils;
  for (const Side side : both_sides) {
    if (outcome.fighters[side].user_id == 0) continue;
    // Has to be read before `settle` changes it: the spoils depend on the level open until now,
    // and the page shows the old level. The computer's side is skipped and keeps empty spoils.
    before[side] = accounts_.progress(outcome.fighters[side].user_id);
    spoils[side] = spoils_of(outcome, side, before[side].company_level);
  }
  // Comes before any message, so when it throws, no player is told of a result that was not
  // recorded.
  accounts_.settle(outcome, spoils);

  for (const Side side : both_sides) {
    // A side that is not watching gets neither the verdict nor a page, though it has been paid
    // above.
    if (!duel.is_watched_by(side)) continue;
    const int user_id = outcome.fighters[side].user_id;
    accounts_.send(user_id,
                   protocol::Message::of(protocol::reply::EndOfBattle{outcome.winner == side, quitter}));
    // The page is made now, with the figures as this battle left them, and only its sending waits
    // for `advance`.
    result_pages_.push_back(
        {user_id, now_ms_ + verdict_ms, result_page(outcome, side, before[side], spoils[side])});
  }
}

// The page shows the gain as `current_exp - old_exp`, which makes `old_exp` negative after a level-up.
protocol::reply::WinCalculation Arena::result_page(const Outcome& outcome, Side side, const Progress& before,
                                                   const Spoils& spoils) {
  const Outcome::Fighter& own = outcome.fighters[side];
  const Outcome::Fighter& enemy = outcome.fighters[other(side)];
  // Right only after `settle`, as it is taken for the progress with the spoils included.
  const Progress after = accounts_.progress(own.user_id);
  // Example: 90 of 100 at level 1 and a gain of 30 lead to level 2 with 20, so `old_exp` is 20 -
  // 30 = -10 and the page still shows a gain of 30.
  return {.win = outcome.winner == side,
          .battle_type =
              outcome.campaign_level > 0 ? protocol::BattleType::campaign : protocol::BattleType::ordinary,
          .level = after.level,
          .old_level = before.level,
          .current_exp = after.current_exp,
          .old_exp = after.current_exp - spoils.experience,
          .max_exp = after.max_exp,
          .cur_max_exp = after.max_exp,
          .added_silver = spoils.silver,
          .silver = after.silver,
          .gold = after.gold,
          .rating = after.rating,
          .time_in_battle = outcome.seconds,
          .cards_count_in_deck = after.cards_count_in_deck,
          .company_level = after.company_level,
          .my_loose = own.losses,
          .oponent_loose = enemy.losses,
          .oponent_id = enemy.user_id,
          .oponent_name = protocol::for_wire(enemy.name),
          .isFriend = accounts_.is_friend(own.user_id, enemy.user_id)};
}

std::optional<Arena::Seat> Arena::seat_of(int user_id) {
  // A decided battle still counts until it is closed. Id 0 must not be asked for, as the
  // computer's side of a bot battle would match it. The seat's pointer is good only while its
  // match is in the list.
  for (Match& match : matches_)
    for (const Side side : both_sides)
      if (match.outcome.fighters[side].user_id == user_id) return Seat{&match, side};
  return std::nullopt;
}

}  // namespace quorin::server::battle
