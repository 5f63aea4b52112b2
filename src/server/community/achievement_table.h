// The achievements: what each asks for and what it gives.
//
// An achievement's id is also the number of its picture ("images/game/achieves/<id>.png") and its place in
// the list of names `battle.bonus`.
#pragma once

#include <array>

#include "protocol/achievements.h"

namespace quorin::server {

// What an achievement counts.
enum class Feat {
  wins,
  battles,
  wins_in_a_row,
  quick_wins,
  minutes_in_battle,
  campaign_levels_won,
  level,
  friends,
  chat_lines,
  clans_joined,
};

struct Achievement {
  int id;
  Feat feat;
  int goal;
  protocol::BonusType bonus_type;
  int bonus;  // How much silver or gold, or how many cards.
};

inline constexpr int quick_win_seconds = 120;

inline constexpr auto achievement_table = [] {
  using enum protocol::BonusType;
  return std::to_array<Achievement>({
      {1, Feat::wins, 1, silver, 100},                 // First victory
      {2, Feat::wins, 10, gold, 5},                    // Veteran: ten victories
      {3, Feat::wins, 50, card, 1},                    // Warlord: fifty victories
      {4, Feat::battles, 5, silver, 150},              // Recruit: five battles
      {5, Feat::battles, 100, gold, 20},               // Old soldier: a hundred battles
      {6, Feat::wins_in_a_row, 3, magic, 1},           // Unstoppable: three victories in a row
      {7, Feat::quick_wins, 1, magic, 1},              // Lightning strike: a victory within two minutes
      {8, Feat::minutes_in_battle, 60, silver, 500},   // The long watch: an hour in battle
      {9, Feat::campaign_levels_won, 6, silver, 400},  // Pathfinder: six campaign levels
      {10, Feat::campaign_levels_won, 12, card, 1},    // Conqueror: twelve campaign levels
      {11, Feat::campaign_levels_won, 18, gold, 50},   // The crown: the whole campaign
      {12, Feat::level, 5, gold, 10},                  // Rising star: level five
      {13, Feat::level, 10, card, 1},                  // Grand master: level ten
      {14, Feat::friends, 1, silver, 50},              // Brother in arms: a first friend
      {15, Feat::chat_lines, 10, silver, 50},          // Town crier: ten lines in the chat
      {16, Feat::clans_joined, 1, silver, 100},        // Under one banner: a member of a clan
  });
}();

}  // namespace quorin::server
