/*
 * Each fighter with an account gets his own row per battle, holding the points it brought him, and
 * the history, the rating and the ranking are queries over those rows. A rating is therefore a
 * sum, not a stored total. Points are fixed when the row is entered and depend on the sum so far,
 * so battles must be entered in the order they end. Both paged requests ask for one row more than
 * they show.
 */
#include "server/community/records.h"

#include <algorithm>

#include "protocol/error.h"
#include "server/community/calendar.h"
#include "server/community/text.h"

namespace quorin::server {

using namespace protocol;

namespace {

constexpr int points_for_victory = 25;
constexpr int points_for_defeat = -10;
constexpr int page_size = 10;

// Pages are read one row too long, to learn whether another follows. Returns true when none does.
template <class Row>
bool cut_to_page(std::vector<Row>& rows) {
  // With 11 rows read, the last is dropped and another page follows; with 10 or fewer this is the
  // end.
  const bool ends = std::ssize(rows) <= page_size;
  if (!ends) rows.pop_back();
  return ends;
}

// Only duels count, and no rating falls below zero.
int points_for(const Visit& visit, const FinishedBattle& battle, bool won) {
  if (battle.campaign_level != 0) return 0;
  // At a rating of 30 a defeat costs the full 10. At 4 the larger of -10 and -4 is taken, which
  // brings the rating to exactly 0.
  return won ? points_for_victory : std::max(points_for_defeat, -rating_of(visit.db, visit.me));
}

}  // namespace

int rating_of(Database& db, int player) {
  return db.number("SELECT sum(points) FROM battle_records WHERE player = ?", player);
}

void enter_battle(const Visit& visit, const FinishedBattle& battle) {
  const bool won = battle.winner.user_id == visit.me;
  const FinishedBattle::Fighter& opponent = won ? battle.loser : battle.winner;
  // The points are worked out before the row exists, so the rating they look at does not include
  // this battle. The opponent's name is stored as it was in the fight, since the bot's may differ
  // from one battle to the next.
  visit.db.run(
      "INSERT INTO battle_records (player, opponent, opponent_name, won, points, seconds, campaign_level, "
      "moment) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      visit.me, user_behind(opponent.user_id), tidy(opponent.name, max_name_length), won,
      points_for(visit, battle, won), battle.seconds, battle.campaign_level, visit.players.now());
}

void serve(const Visit& visit, const request::HistoryRequest& request) {
  if (request.user_id != visit.me) throw Error("p.user_id is not the player's own");

  std::vector<HistoryRecord> page;
  // The newest battles come first, and row_count is the number of rows to skip: 10 gives the
  // second page.
  Rows row = visit.db.query(
      "SELECT opponent, opponent_name, moment, won FROM battle_records WHERE player = ? "
      "ORDER BY id DESC LIMIT ? OFFSET ?",
      visit.me, page_size + 1, request.row_count);
  while (row.next()) {
    const int opponent = row.number(0);
    const std::string when = date_text(row.wide(2)) + " " + time_text(row.wide(2));
    // The last field is the id of the winner.
    page.push_back({opponent, row.text(1), when, row.number(3) ? visit.me : opponent});
  }
  const bool ends = cut_to_page(page);
  visit.answer(reply::HistoryResponse{page, ends});
}

void serve(const Visit& visit, const request::RatingRequest& request) {
  const RatingPeriod period = request.case_type;
  if (period < RatingPeriod::day || period > RatingPeriod::year) throw Error("p.case_type is not a period");

  std::vector<RatingRecord> page;
  // Only points won or lost within the period are summed: a victory and a defeat give 15, and a
  // sum below zero shows as 0. Players with equal gains are ordered by id, which keeps their
  // places steady from page to page.
  Rows row = visit.db.query(
      "SELECT player, max(sum(points), 0) AS gained FROM battle_records "
      "WHERE moment >= ? AND campaign_level = 0 AND player NOT IN (SELECT player FROM hidden_profiles) "
      "GROUP BY player ORDER BY gained DESC, player LIMIT ? OFFSET ?",
      start_of(period, visit.players.now()), page_size + 1, request.row_count);
  while (row.next()) page.push_back({row.number(0), visit.name_of(row.number(0)), row.number(1)});
  const bool ends = cut_to_page(page);
  visit.answer(reply::RatingResponse{period, page, ends});
}

}  // namespace quorin::server
