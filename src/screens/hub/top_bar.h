// The strip across the top of every screen but the battle: level, name, experience, four buttons, money.
#pragma once

#include "ui/progress_bar.h"
#include "ui/screens/feature.h"

namespace quorin::hub {

// create() has to run first, because the other methods use the handles it fills, mostly without a
// check. The bar keeps no copy of the amounts or the name: each update reads them afresh from the
// player's record.
class TopBar : public ui::View {
 public:
  TopBar(Stage& stage, const ui::Game& game) : View(stage, game.kit), game_(game) {}

  void create(int unread);

  // These three show what the player's record now holds.
  void show_money();
  void show_login();
  // May be called again when the picture changes, as it replaces the one shown.
  void create_clan_logo();
  void remove_clan_logo();

  // Zero or less hides the badge.
  void show_unread(int count);

 private:
  void add_user_block(const Rect& badge);
  void add_money_block(const Rect& area);
  void add_slots(double left, double right);
  void add_envelope(const Rect& slot);
  Handle<Node> add_icon(const Rect& slot, const char* normal, const char* pressed, const char* key,
                        const Action& action);
  Handle<Node> add_column_icon(const Rect& slot, const char* normal, const char* pressed, const char* key,
                               const Action& action);
  double icon_height() const;
  void place_in_slot(Node& icon, const Rect& slot) const;
  void draw_vertical_border(double x);
  // A positive distance moves the left end to the right and narrows; a negative one undoes it.
  void moving_objects_in_head(double distance);
  void open_money_tab();

  const ui::Game game_;
  const double height_ = kit_.metrics.header_bg_height;
  const double step_ = kit_.metrics.header_step;

  Handle<Text> header_user_name_;
  Handle<ui::ProgressBarClass> header_exp_line_;
  Handle<Image> header_clan_picture_;

  Handle<Node> envelope_;
  Handle<Node> empty_envelope_;
  Handle<Group> unread_badge_;
  Handle<Text> unread_count_;
  // Kept so that the next count can cancel them.
  std::vector<Task> envelope_fades_;

  // Kept from create(), since show_money() centres the row in it at each change.
  Rect money_area_;
  Handle<Group> header_money_group_;
  Handle<Shape> touch_for_gold_;
  Handle<Shape> touch_for_silver_;
};

}  // namespace quorin::hub
