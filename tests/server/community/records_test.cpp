/*
 * Checks what is kept of finished duels: the history, the ratings by period and the achievements.
 * Tests record duels with fight, move the virtual clock by hand and then read pages by request, or
 * take the announcements out of the inbox. Because the clock stands still between duels, durations
 * and dates are exact and can be added up.
 */
#include "protocol/records.h"

#include "protocol/error.h"
#include "server/community/town.h"

namespace quorin::server {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::Pair;

class Records : public Town {
 protected:
  // The second value is how many rows the player has already been shown, so 0 asks for the first
  // page and 10 for the second.
  auto history(int shown) { return ask<reply::HistoryResponse>(ann, request::HistoryRequest{ann, shown}); }

  auto rating_page(RatingPeriod period, int shown) {
    return ask<reply::RatingResponse>(ann, request::RatingRequest{period, shown});
  }

  std::vector<std::pair<int, int>> rating(RatingPeriod period) {
    const auto page = rating_page(period, 0);
    EXPECT_EQ(page.case_type, period);
    std::vector<std::pair<int, int>> rows;
    for (const RatingRecord& row : *page.data) rows.emplace_back(row.user_id, row.rating);
    return rows;
  }

  // Empties the inbox of announcements, so a second call returns just those that came since the
  // first.
  std::vector<int> announced(int player) {
    std::vector<int> ids;
    for (const auto& bonus : take<reply::SendBonus>(player)) ids.push_back(bonus.achive);
    return ids;
  }
};

TEST_F(Records, HistoryIsPagedFromTheNewestAndEndsWithoutAnEmptyPage) {
  for (int i = 0; i < 19; ++i) fight(ann, yana);
  // All 20 duels carry the same time, so the newest can't be told by its time alone.
  fight(bot_opponent_id, ann);
  const auto first = history(0);
  ASSERT_EQ(first.data.size(), 10U);
  EXPECT_FALSE(first.row_ends);
  EXPECT_EQ(
      std::tie(first.data[0].user_id, first.data[0].user_name, first.data[0].winner, first.data[0].timef),
      std::tuple(bot_user_id, "Old Oak", bot_user_id, "15.3.2026 09:05"));
  EXPECT_EQ(first.data[1].winner, ann);
  EXPECT_EQ(history(10).data.size(), 10U);
  // Twenty duels fill two pages exactly, and the second must already say that it is the last.
  EXPECT_TRUE(history(10).row_ends);
  EXPECT_THROW(tell(bob, request::HistoryRequest{ann, 0}), Error);
}

TEST_F(Records, EachRatingCountsTheDuelsOfItsOwnPeriod) {
  for (int i = 0; i < 3; ++i) fight(yana, bot_opponent_id);
  clock += 20 * day;
  for (int i = 0; i < 2; ++i) fight(bob, bot_opponent_id);
  clock += day;
  fight(ann, bot_opponent_id);
  // A campaign win, which adds nothing: she is missing from the day's rating and keeps 75 for the
  // year.
  fight(yana, bot_opponent_id, 200, 1);
  EXPECT_THAT(rating(RatingPeriod::day), ElementsAre(Pair(ann, 25)));
  // The clock stands at 5 April. Yana's wins of 15 March are 21 days old and yet left out, so a
  // month is that of the calendar and not the last 30 days.
  EXPECT_THAT(rating(RatingPeriod::month), ElementsAre(Pair(bob, 50), Pair(ann, 25)));
  EXPECT_THAT(rating(RatingPeriod::year), ElementsAre(Pair(yana, 75), Pair(bob, 50), Pair(ann, 25)));

  tell(bob, request::HideShowProfileRequest{1});
  EXPECT_THAT(rating(RatingPeriod::month), ElementsAre(Pair(ann, 25)));
  clock += 300 * day;
  // It is now 30 January of the next year, so wins less than 365 days old no longer count.
  EXPECT_THAT(rating(RatingPeriod::year), ElementsAre());
  EXPECT_THROW(rating(RatingPeriod{4}), Error);
}

TEST_F(Records, RatingsArePagedAndNeverFallBelowZero) {
  for (int i = 0; i < 10; ++i) fight(enrol("Rival"), ann);
  EXPECT_EQ(community.rating(ann), 0);
  EXPECT_FALSE(rating_page(RatingPeriod::day, 0).row_ends);
  // Ten rivals and Ann make 11 rows, which leaves her alone on the second page.
  const auto last = rating_page(RatingPeriod::day, 10);
  EXPECT_TRUE(last.row_ends);
  EXPECT_EQ(last.data->at(0).login, "Ann Lee");
}

TEST_F(Records, AnAchievementIsPaidAndAnnouncedOnce) {
  fight(ann, bob);
  fight(ann, bob);
  EXPECT_THAT(announced(ann), ElementsAre(1));
  EXPECT_THAT(announced(bob), ElementsAre());
  // Grants are added up, so a second payment would show as 200.
  EXPECT_THAT(granted[ann], ElementsAre(Pair(BonusType::silver, 100)));
  EXPECT_EQ(holdings_sent[ann], 1);

  int place = 0;
  // A new Community on the same database must find the achievement there, not in the memory of the
  // first.
  for (const AchiveRecord& record : Community(db, *this).standing(ann).achive) {
    EXPECT_EQ(record.achive_id, ++place);
    EXPECT_EQ(record.date.has_value(), place == 1);
  }
}

TEST_F(Records, ADefeatBreaksAStreakAndMagicComesWithItsPicture) {
  // The run of wins goes 1, 2, 0, 1, 2, and the next duel makes it 3, which earns achievement 6.
  for (const bool won : {true, true, false, true, true}) won ? fight(ann, bob) : fight(bob, ann);
  EXPECT_THAT(announced(ann), ElementsAre(1, 4));
  fight(ann, bob);
  const auto streak = take<reply::SendBonus>(ann).at(0);
  EXPECT_EQ(std::tie(streak.achive, streak.bonus_card.at(0).file), std::tuple(6, "prize"));
}

TEST_F(Records, SpeedCampaignTimeAndLevelEarnTheirAchievements) {
  fight(bot_opponent_id, ann, 60, 6);
  EXPECT_THAT(announced(ann), ElementsAre());
  fight(ann, bot_opponent_id, 60, 6);
  EXPECT_THAT(announced(ann), ElementsAre(1, 7, 9));
  accounts[ann].level = 5;
  // Together with the two duels of 60 seconds this makes 3600, a full hour. It counts although she
  // loses.
  fight(bob, ann, 3480);
  EXPECT_THAT(announced(ann), ElementsAre(8, 12));
}

TEST_F(Records, WorkThatFailsHalfwayLeavesNoTraceAndSaysNothing) {
  granting_fails = true;
  EXPECT_THROW(tell(ann, request::AddToFriends{{bob, "Bob"}}), std::runtime_error);
  EXPECT_TRUE(inbox[ann].empty());
  granting_fails = false;
  // Had the first attempt left the friendship or the achievement behind, this one would not
  // announce 14.
  tell(ann, request::AddToFriends{{bob, "Bob"}});
  EXPECT_THAT(announced(ann), ElementsAre(14));
}

}  // namespace
}  // namespace quorin::server
