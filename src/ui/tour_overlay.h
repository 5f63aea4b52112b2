// What a tour lays over the screen that it explains: a dark layer with a spotlight, and an arrow.
#pragma once

#include <optional>

#include "ui/tour_arrow.h"
#include "ui/view.h"

namespace quorin::ui {

// Belongs directly in the scene, and shows nothing at first.
class TourOverlay : public View {
 public:
  TourOverlay(Stage& stage, Kit& kit);

  // Darkens the screen, which then takes no touches, but for the ellipse inside `area`. The ellipse shows a
  // still, taken as the screen goes dark: call this before opening the step's popup.
  void light(const Rect& area);
  // All dark.
  void darken();
  // Neither darkness nor spotlight.
  void uncover();

  TourArrow& arrow() const { return *arrow_; }
  // On the screen, the box round the ellipse that shows through the darkness; none while nothing does.
  std::optional<Rect> spotlight() const;

  // Both open an undimmed popup with texts of the section "tutorial". Its action is dropped when the overlay
  // is gone by then, so it may use whatever lives as long.
  void say(std::string_view title, std::string_view text, Action on_ok = {});
  void ask_to_leave(Action on_yes);

  // For a step that fails: reports it and lifts the darkness, so that the screen's own way out, which asks to
  // leave the tour, can be touched.
  void fail(const std::string& label);

 private:
  Action while_here(Action action);

  Handle<Node> bg_;
  Handle<Node> combined_;
  Handle<TourArrow> arrow_;
};

}  // namespace quorin::ui
