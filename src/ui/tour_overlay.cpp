/*
 * Dims the scene with a black layer and lights part of it by laying a masked still of the scene on
 * top. The first light() takes the still and later ones only move its mask, until darken() or
 * uncover() removes it and the next light() takes a new one.
 */
#include "ui/tour_overlay.h"

namespace quorin::ui {
namespace {

constexpr double darkness = 170.0 / 255;

}  // namespace

TourOverlay::TourOverlay(Stage& stage, Kit& kit)
    : View(stage, kit), bg_(add_rect(stage.area(), Color::black)), arrow_(add<TourArrow>(kit)) {
  bg_->set_alpha(darkness).hide().swallow_touches();
}

void TourOverlay::light(const Rect& area) {
  if (!combined_) {
    // Out of sight during the capture, or the darkness and the arrow would be in the still.
    hide();
    combined_ = add<Image>(stage().capture(kit_.scene()));
    combined_->stretch(W, H).move_to(W / 2, H / 2);
    // The still was added last and would cover the arrow.
    arrow_->to_front();
    show();
  }
  bg_->show();
  // The mask is measured in the still's own units: at a scale of 0.5, an area 100 wide needs a
  // mask 200 wide.
  const Point corner = combined_->from_screen(area.at(Anchor::top_left));
  const Size size{area.width / combined_->x_scale(), area.height / combined_->y_scale()};
  combined_->set_mask("images/game/tutorial/circlemask.png", {corner.x, corner.y, size.width, size.height});
}

std::optional<Rect> TourOverlay::spotlight() const {
  if (!combined_ || !bg_->showing()) return std::nullopt;
  return bounding(combined_->screen_transform()(combined_->mask_area()));
}

void TourOverlay::darken() {
  combined_.remove();
  bg_->show();
}

void TourOverlay::uncover() {
  combined_.remove();
  bg_->hide();
}

void TourOverlay::say(std::string_view title, std::string_view text, Action on_ok) {
  kit_.popups.pop_up_menu({languages_("tutorial", title),
                           languages_("tutorial", text),
                           {{Answer::ok, while_here(std::move(on_ok))}},
                           undimmed});
}

void TourOverlay::ask_to_leave(Action on_yes) {
  kit_.popups.pop_up_menu({languages_("tutorial", "exit"),
                           languages_("tutorial", "exit_text"),
                           {{Answer::yes, while_here(std::move(on_yes))}, {Answer::no}},
                           undimmed});
}

void TourOverlay::fail(const std::string& label) {
  errors_.report(label);
  uncover();
}

Action TourOverlay::while_here(Action action) {
  return [life = lifetime(), action = std::move(action)] {
    // The action may be empty, as say() has it by default.
    if (life.alive() && action) action();
  };
}

}  // namespace quorin::ui
