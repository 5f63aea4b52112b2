#include "screens/hub/company_map.h"

#include <algorithm>

#include "maps/campaign.h"
#include "ui/screens/battle_screens.h"
#include "ui/screens/entry_screens.h"
#include "ui/screens/hub_screens.h"
#include "ui/screens/tutorial_screens.h"

namespace quorin::hub {
namespace {

const std::string folder = "images/game/company/";

constexpr int level_count = maps::company_map_points.size();
constexpr int tutorial_level = 1;
constexpr int last_introduced_level = 2;
constexpr int campaign_battle = 2;
constexpr Size map_picture{2560, 1792};  // In its pixels.
const std::string label = "CompanyClass:create";

// Shares of the map's width.
constexpr double point_side = 0.015;
constexpr double current_point_side = 0.025;

Point place_of(int level, Size map) {
  const auto [x, y] = maps::company_map_points.at(static_cast<std::size_t>(level - 1));
  return {x * map.width, y * map.height};
}

// One axis of a drag. A step that would bring the map's edge into view waits for the finger to come back.
double follow(double position, double finger, double& reference, double overhang) {
  const double moved = position + finger - reference;
  if (moved <= -overhang || moved >= 0) return position;
  reference = finger;
  return moved;
}

}  // namespace

CompanyClass::CompanyClass(Stage& stage, const ui::Game& game)
    : GameDesignClass(stage, game.kit),
      game_(game),
      company_level_(std::max(game.USER.header.company_level, 1)) {}

// The map goes under the top bar, and its close button over it. Each part is built on its own, so that a map
// that cannot be drawn can still be closed, and its points still lead to their battles.
void CompanyClass::create(bool& show_alert_in_company) try {
  create_group({.y = kit_.metrics.header_bg_height});
  ui::build_each(
      kit_, label,
      {[this] { add_map(); }, [this] { centre_on_current_level(); }, [this] { add_close_button(); }});

  game_.screens.hub->hide_profile();
  game_.screens.hub->headerToFront();
  kit_.activity.progress_bar(false);

  if (company_level_ <= last_introduced_level && !show_alert_in_company) {
    show_alert_in_company = true;
    kit_.popups.notice("company", "company_text");
  }
} catch (...) {
  errors_.report(label);
}

// Laid out by the picture's size, whether it shows or not.
void CompanyClass::add_map() {
  sliding_group_ = create_group();
  ui::add_backdrop(kit_, *sliding_group_, folder + "Final_map.jpg",
                   {0, 0, map_picture.width, map_picture.height}, label);
  sliding_group_->on_touch([this](const Touch& touch) {
    company_unit_listner(touch);
    return true;
  });
  for (int level = 1; level <= level_count; ++level) add_point(level);
  sliding_group_->fit_width(2 * W);
}

// A point whose picture is missing is a plate that bears its level's number.
void CompanyClass::add_point(int level) {
  const bool current = level == company_level_;
  const char* state = current ? "current" : level < company_level_ ? "passed" : "unclimbed";
  const double side = (current ? current_point_side : point_side) * map_picture.width;
  ui::add_or_stand_in(
      kit_, *sliding_group_,
      [&] {
        return sliding_group_->add_image(folder + state + "_point.png", Rect::around({}, {side, side}));
      },
      {side, side}, std::to_string(level), label)
      ->move_to(place_of(level, map_picture))
      .on_release([this, level] {
        if (level == tutorial_level) tutorial_play_button_listner();
        else if (level <= company_level_) company_play_button_listner(level);
      });
}

// A finished campaign opens at the top left corner.
void CompanyClass::centre_on_current_level() {
  if (company_level_ > level_count) return;
  const Size map = sliding_group_->bounds().size();
  const Point centred = Point{W / 2, H / 2} - place_of(company_level_, map);
  sliding_group_->move_to(std::clamp(centred.x, -W, 0.0), std::clamp(centred.y, -map.height / 2, 0.0));
}

// Laid out by the screen's measures, whatever pictures are missing.
void CompanyClass::add_close_button() {
  const double backing_width = 0.13 * H;
  if (auto backing = create_image("images/game/battle/interface/header_name_block.png")) {
    // Mirrored, its top left corner is on the right.
    backing->fit_width(backing_width).mirror().move_to(W, 0).set_alpha(0.6);
  }
  close_control = ui::add_close_control(
      kit_, *unit, "images/game/main/close", 0.1 * H,
      [this] {
        game_.screens.hub->show_profile();
        hide();
        game_.screens.entry->PLAY_BG = false;
      },
      label);
  close_control->place(Anchor::top, W - backing_width / 2, 0);
  kit_.back_key.push(close_control);
}

void CompanyClass::company_unit_listner(const Touch& touch) try {
  Group& map = *sliding_group_;
  if (touch.began()) {
    map.take_focus();
    reference_ = touch.position;
  } else if (touch.moved() && map.has_focus()) {
    map.move_to(follow(map.x(), touch.position.x, reference_.x, map.width() - W),
                follow(map.y(), touch.position.y, reference_.y, map.height() - H));
  }
} catch (...) {
  errors_.report("CompanyClass:company_unit_listner");
}

void CompanyClass::company_play_button_listner(int level) try {
  hide();
  game_.screens.battle->show_battle(campaign_battle, level);
  game_.screens.hub->remove_top_info_bar();
} catch (...) {
  errors_.report("CompanyClass:company_play_button_listner");
}

void CompanyClass::tutorial_play_button_listner() try {
  game_.screens.tutorial->tutorial_start(ui::TutorialScreens::Case::company);
  hide();
} catch (...) {
  errors_.report("CompanyClass:tutorial_play_button_listner");
}

}  // namespace quorin::hub
