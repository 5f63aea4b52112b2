/*
 * Measures feats from stored rows and pays out the achievements whose goal is met. A scan walks
 * the table, skips what is already recorded as earned, tallies the rest and awards those at or
 * past their goal. The row in earned_achievements both supplies the date to show and stops a
 * second payment. A feat must be stored before the scan that is to count it.
 */
#include "server/community/achievements.h"

#include "server/community/calendar.h"

namespace quorin::server {

using namespace protocol;

namespace {

std::optional<std::string> date_earned(Database& db, int player, const Achievement& achievement) {
  Rows row = db.query("SELECT moment FROM earned_achievements WHERE player = ? AND achievement = ?", player,
                      achievement.id);
  if (!row.next()) return std::nullopt;
  return date_text(row.wide(0));
}

void award(const Visit& visit, const Achievement& achievement) {
  const std::int64_t now = visit.players.now();
  visit.db.run("INSERT INTO earned_achievements VALUES (?, ?, ?)", visit.me, achievement.id, now);

  reply::SendBonus bonus{achievement.id, achievement.bonus_type, achievement.bonus, {}, date_text(now)};
  if (const auto card = visit.players.grant(visit.me, bonus.bonus_type, bonus.bonus))
    bonus.bonus_card = {*card};
  visit.answer(bonus);
  // The queued call outlives this function, so it holds its own copies of the visit and the bonus
  // type.
  visit.outbox.push_back([visit, type = bonus.bonus_type] { visit.players.send_holdings(visit.me, type); });
}

}  // namespace

int tally(Database& db, const Player& player, Feat feat) {
  const int id = player.id;
  switch (feat) {
    case Feat::wins: return db.number("SELECT sum(won) FROM battle_records WHERE player = ?", id);
    case Feat::battles: return db.number("SELECT count(*) FROM battle_records WHERE player = ?", id);
    case Feat::wins_in_a_row:
      // Counts the battles after the latest one not won, or all of them if there is none: won 3,
      // lost 4, won 5 and 6 gives 2.
      return db.number(
          "SELECT count(*) FROM battle_records WHERE player = ?1 AND id > "
          "(SELECT ifnull(max(id), 0) FROM battle_records WHERE player = ?1 AND NOT won)",
          id);
    case Feat::quick_wins:
      return db.number("SELECT sum(won) FROM battle_records WHERE player = ? AND seconds <= ?", id,
                       quick_win_seconds);
    case Feat::minutes_in_battle:
      // Seconds are summed before the division, so two battles of 90 seconds make 3 minutes.
      return db.number("SELECT sum(seconds) / 60 FROM battle_records WHERE player = ?", id);
    case Feat::campaign_levels_won:
      // The highest level won stands for the number of levels won.
      return db.number("SELECT max(campaign_level) FROM battle_records WHERE player = ? AND won", id);
    case Feat::level: return player.level;
    case Feat::friends: return db.number("SELECT count(*) FROM friends WHERE player = ?", id);
    case Feat::chat_lines: return db.number("SELECT count(*) FROM chat_lines WHERE author = ?", id);
    case Feat::clans_joined: return db.number("SELECT count(*) FROM clan_members WHERE player = ?", id);
  }
  return 0;
}

namespace {

void award_achievements(const Visit& visit, const std::function<bool(Feat)>& counted) {
  const Player player = visit.players.get(visit.me);
  for (const Achievement& achievement : achievement_table) {
    // The stored date is tested first, which spares the tally's query for achievements already
    // earned.
    if (!counted(achievement.feat) || date_earned(visit.db, player.id, achievement)) continue;
    // One scan can award several: a player with ten wins and nothing earned yet gets achievements
    // 1 and 2 together.
    if (tally(visit.db, player, achievement.feat) >= achievement.goal) award(visit, achievement);
  }
}

}  // namespace

void award_achievements(const Visit& visit) {
  award_achievements(visit, [](Feat) { return true; });
}

void award_achievements(const Visit& visit, Feat feat) {
  award_achievements(visit, [feat](Feat counted) { return counted == feat; });
}

std::vector<AchiveRecord> achievements_of(Database& db, int player) {
  std::vector<AchiveRecord> records;
  records.reserve(std::size(achievement_table));
  // Unearned achievements are listed too, without a date.
  for (const Achievement& each : achievement_table)
    records.push_back({each.id, date_earned(db, player, each), each.bonus_type, each.bonus, std::nullopt});
  return records;
}

}  // namespace quorin::server
