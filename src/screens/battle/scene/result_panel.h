// What every page of results has: a panel in the middle of the screen, an experience bar, five figures
// that count up, and a layer that skips the counting when it is tapped. A page derives from it and fills
// `score_`.
#pragma once

#include <array>

#include "ui/progress_bar.h"

namespace quorin::battle {

class ResultPanel : public ui::View {
 public:
  // The share of the experience bar that is filled.
  double bar_fill() const { return bar_->green->x() / bar_->back->width(); }
  bool counting() const { return static_cast<bool>(touch_screen_); }

 protected:
  struct Counter {
    std::string label;
    int count;
    Millis timer_for_count;
    int lenght = 1;  // In digits, at least.
    Handle<Group> line;
    Handle<Text> name;
    Handle<Text> number;
  };

  // Plays the tune of victory or defeat.
  ResultPanel(Stage& stage, ui::Kit& kit, const std::string& picture, bool win);

  // Empty, centred across the panel. Returns its frame, in the panel's coordinates.
  Rect add_bar(double top);
  // Each ends the bar's movement before it.
  void move_bar(double share, Millis time, Action on_arrival = {});
  void set_bar(double share);
  // Fills the bar in `time`, calls `on_full` if there is one, and fills it again from nothing to `share` in
  // `second_time`.
  void pass_level(double share, Millis time, Millis second_time, const Action& on_full,
                  const Action& on_arrival = {});

  std::string label(const char* key) const { return languages_("battle", key) + " "; }
  // Gives each of the five counters its hidden line, the number right after the label, at the size that lets
  // the two columns stand side by side. A line's origin is the left end of its middle. `margin` is a share of
  // the panel's width. Returns the size.
  double draw_counters(double text_size, double margin);
  // Draws them in two columns of two, and the time below them. `rows` are the middles of the lines.
  void lay_out_counters(double text_size, double margin, const std::array<double, 3>& rows);
  // Where the lines of the right column begin.
  double right_column(double text_size) const;
  double width_of(const std::string& text, double size) const;
  // Shows and counts up that counter, and then each after it.
  void count_counting(std::size_t entry);

  void loop_sound(const core::Sound& sound) const;
  // The player has skipped: show all but the counters as it ends.
  virtual void show_totals() = 0;

  std::vector<Counter> array_of_counting_;
  Handle<Group> score_;  // Its origin is the panel's top left corner.
  Size size_;

 private:
  double fitting_text_size(double wanted, double margin) const;
  void skip();
  // Takes the skip layer away, and rings the closing sound in place of the counting one.
  void end_counting();

  Handle<Shape> touch_screen_;
  Handle<ui::ProgressBarClass> bar_;
  Task transition_win_page_;
  Task count_;
};

}  // namespace quorin::battle
