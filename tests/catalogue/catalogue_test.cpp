/*
 * Checks rules that the whole catalogue must keep, by walking over its real cards and magics. A
 * new entry is therefore covered without a change here, and a failure names the file of the entry
 * at fault.
 */
#include "catalogue/catalogue.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quorin::catalogue {
namespace {

TEST(Catalogue, CardsAreFoundByIdAndListedInTheOrderOfACollection) {
  for (const Card& card : cards()) {
    // Addresses are compared, so the lookup must return the listed entry itself, and two cards
    // with the same id would fail.
    EXPECT_EQ(find_card(card.id), &card) << card.file;
    EXPECT_NE(find_deck(card.deck_id), nullptr) << card.file;
  }
  for (const Magic& magic : magics()) EXPECT_EQ(find_magic(magic.id), &magic) << magic.file;
  EXPECT_EQ(find_card(0), nullptr);
  EXPECT_TRUE(std::ranges::is_sorted(cards(), {},
                                     [](const Card& card) { return std::pair(card.avail, card.weight()); }));
}

TEST(Catalogue, SequencesFillTheirSheetAndAStrikeEndsBeforeTheNext) {
  constexpr double seconds_a_frame = 0.12;
  for (const Card& card : cards()) {
    const Sheet& sheet = card.sheet();
    std::vector<int> used;
    for (const Frames& frames : {sheet.striking, sheet.standing, sheet.walking, sheet.dying})
      std::ranges::copy(frames.numbers(), std::back_inserter(used));
    // Laid end to end in this order, the four sequences must give 1 to frame_count with no gap,
    // overlap or frame left over.
    EXPECT_EQ(used, (Frames{1, sheet.frame_count}.numbers())) << card.file;
    EXPECT_THAT(sheet.striking.numbers(), testing::Contains(sheet.damage_start_frame)) << card.file;
    // At 0.12 s a frame, a strike of 8 frames lasts 0.96 s and needs a shoot_speed above that.
    EXPECT_LT(sheet.striking.count * seconds_a_frame, card.stats.shoot_speed) << card.file;
  }
}

TEST(Catalogue, EveryUpgradeMakesACardStronger) {
  for (const Card& card : cards()) {
    EXPECT_EQ(card.stats_at(1).health, card.stats.health) << card.file;
    for (int level = 2; level <= max_level; ++level) {
      EXPECT_GT(card.stats_at(level).attack, card.stats_at(level - 1).attack) << card.file << level;
      EXPECT_GT(card.stats_at(level).health, card.stats_at(level - 1).health) << card.file << level;
    }
  }
}

TEST(Catalogue, TheTutorialsMagicHurtsOneEnemyWarrior) {
  EXPECT_EQ(find_magic(5)->effect(), "health-");
  EXPECT_EQ(find_magic(5)->reach, Reach::single);
  EXPECT_EQ(find_magic(5)->target(), Target::opponent);
}

}  // namespace
}  // namespace quorin::catalogue
