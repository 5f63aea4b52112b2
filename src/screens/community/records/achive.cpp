/*
 * Fills a window with a line for each achievement in the user's data, without asking the server.
 * The window and the list are made first, since the lines are appended to that list.
 */
#include "screens/community/records/achive.h"

#include <fmt/core.h>

namespace quorin::community {
namespace {

constexpr Color icon_tint{0, 0, 200};

// Null for a kind that has no word.
const char* word_for(protocol::BonusType kind) {
  switch (kind) {
    case protocol::BonusType::silver: return "bonus_silver";
    case protocol::BonusType::gold: return "bonus_gold";
    case protocol::BonusType::card: return "bonus_card";
    case protocol::BonusType::magic: return "bonus_magic";
    // Null leaves the right column empty, without the amount either.
    default: return nullptr;
  }
}

}  // namespace

void AchiveClass::create_achive_stage() try {
  create_window(languages_("achive", "achive"));
  list_ = add_list(line_y, "AchiveClass:achive_onRowRender");
  for (const protocol::AchiveRecord& achievement : game_.USER.achive) achive_onRowRender(achievement);
} catch (...) {
  errors_.report("AchiveClass:create_achive_stage");
}

// Catches for itself, so a record that fails costs its own line and the rest still follow.
void AchiveClass::achive_onRowRender(const protocol::AchiveRecord& achievement) try {
  // No date means not earned: achievement 12 then takes its icon from unactive/12.png instead of
  // 12.png, and is written in white instead of the highlight.
  const bool earned = achievement.date.has_value();
  const char* kind = word_for(achievement.bonus_type);
  list_->append({
      .icon = fmt::format("images/game/achieves/{}{}.png", earned ? "" : "unactive/", achievement.achive_id),
      .icon_tint = icon_tint,
      .left = languages_("battle", "bonus", achievement.achive_id),
      .right = kind ? fmt::format("{}: {}", languages_("battle", kind), achievement.bonus) : "",
      .color = earned ? RecordList::highlight : Color::white,
  });
} catch (...) {
  errors_.report("AchiveClass:achive_onRowRender");
}

}  // namespace quorin::community
