/*
 * Turns touches on a card into a drag: moving_card takes it from at_home to held and, on release,
 * to waiting, from where it goes home unless dropped_at says it was played. Derived cards decide
 * what picking up, carrying and dropping mean. While held, the card is kept inside the screen and
 * scrolls the field at its sides.
 */
#include "screens/battle/scene/dragged_card.h"

#include <algorithm>

namespace quorin::battle {
namespace {

constexpr double glide_step = 0.1;  // Of the screen's width.
constexpr double retired_size = 10;
constexpr Millis retire_time = 300;

}  // namespace

DraggedCard::DraggedCard(Stage& stage, ui::Kit& kit, Battlefield& field, const char* label)
    : View(stage, kit), field_(field), label_(label) {
  finger_ = on_touch([this](const Touch& touch) {
    moving_card(touch);
    return true;
  });
}

void DraggedCard::set_home(Point centre) {
  if (state_ == State::at_home || position() == home_) move_to(centre);
  home_ = centre;
}

void DraggedCard::return_home() {
  if (state_ == State::retired) return;
  state_ = State::at_home;
  move_to(home_);
}

void DraggedCard::retire() {
  state_ = State::retired;
  // The scales are worked out from the card's own size: one 80 points wide shrinks to 0.125, which
  // is 10 points.
  animate({.time = retire_time,
           .x_scale = retired_size / own_bounds().width,
           .y_scale = retired_size / own_bounds().height,
           .on_complete = [this] { hide(); }});
}

void DraggedCard::centre_on_pictures() {
  set_anchor(Anchor::centre);
}

void DraggedCard::start_drag(DragType type, const Touch& touch) {
  field_.DragMgr.doDrag({.origin = *this, .proxy = *this, .drag_type = type}, touch);
}

void DraggedCard::moving_card(const Touch& touch) try {
  if (touch.began() && state_ == State::at_home) {
    state_ = State::held;
    start_edge_ = edge_at(touch.position);
    take_focus();
    to_front().parent()->to_front();
    picked_up(touch);
    // Comes after picked_up, since a start_drag there puts the card at the bare touch point, which
    // may leave it partly off the screen.
    follow(touch.position);
  } else if (state_ == State::held && touch.moved()) {
    follow(touch.position);
    carried_to(touch.position);
    scroll_at_edge(touch);
  } else if (state_ == State::held && touch.over()) {
    // Leaving `held` first lets dropped_at retire the card, and return_home then leaves a retired
    // one alone.
    wait();
    if (!touch.ended() || !dropped_at(touch.position)) return_home();
    let_go();
  }
} catch (...) {
  errors_.report(label_);
}

void DraggedCard::follow(Point finger) {
  // A card 80 wide on a screen of 480 keeps its centre between 40 and 440. The card must not be
  // larger than the screen, or the clamp's limits would cross.
  const Size size = bounds().size();
  move_to(std::clamp(finger.x, size.width / 2, W - size.width / 2),
          std::clamp(finger.y, size.height / 2, H - size.height / 2));
}

// -1 at the left edge, 1 at the right one.
int DraggedCard::edge_at(Point finger) const {
  return finger.x <= width() ? -1 : finger.x >= W - width() ? 1 : 0;
}

void DraggedCard::scroll_at_edge(const Touch& touch) {
  const int edge = edge_at(touch.position);
  if (const auto nudge = field_.style.edge_nudge) {
    field_.scroll->scroll_by(-edge * *nudge);
    return;
  }

  last_move_ = touch;
  // A card picked up at the left edge starts with -1 and does not slide the field there. Once the
  // finger reaches the middle this becomes 0, and coming back to the left slides it.
  if (edge != start_edge_) start_edge_ = 0;
  if (edge == start_edge_) return;
  // The field has moved under a finger that may have kept still: roads and targets must look again.
  field_.scroll->automatic_slide_bg(edge * glide_step * W, [card = Handle(*this)] {
    // The card may be gone or let go by now. A copy is delivered because the touch comes back here
    // and is stored in `last_move_`; a finger resting at the edge thus asks for the next slide.
    if (card && card->state_ == State::held) card->deliver(Touch(card->last_move_));
  });
}

}  // namespace quorin::battle
