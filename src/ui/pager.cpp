/*
 * Turns touches into page changes. `intercept` feeds `screenMotion`, which starts, follows or
 * releases a drag; a release may select a neighbour and then slides to `rest_x`, where `settle`
 * ends the movement. `select` alone changes the index, and `settle` brings position, arrows and
 * the shared `moving` handle into line with it.
 */
#include "ui/pager.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {
namespace {

constexpr double drag_threshold = 5;
constexpr Millis coreSwipeTime = 300;
constexpr double core_swipe_share = 0.1;  // Of the screen's width.
constexpr double page_slide_time = 1000;

}  // namespace

Handle<Group> Pager::add_page() {
  auto page = add_group();
  // The new page is already counted: the first lands at 0, the third at two slide distances.
  page->set_x(maxSlideIndex() * kit_.metrics.slideDist);
  return page;
}

void Pager::jump_to(int page) {
  select(page);
  settle();
}

void Pager::set_sliding_rows(const Handle<Node>& previous, const Handle<Node>& next) {
  previous_arrow_ = previous;
  next_arrow_ = next;
  settle();
}

// Watching from here, it follows a touch to its end even when a tile holds the focus or the finger leaves it.
bool Pager::intercept(const Touch& touch) {
  // `enabled_` matters only as a touch begins; one already under way is still followed to its
  // release.
  if (touch.began() ? enabled_ : inTouch_) screenMotion(touch);
  return false;
}

bool Pager::pick_self(Point own, std::vector<Handle<Node>>& found) {
  return Group::pick_self(own, found) || swipe_area_.contains(own + position());
}

void Pager::screenMotion(const Touch& touch) {
  if (touch.moved()) return follow(touch);
  if (touch.over()) return release(touch);
  inTouch_ = true;
  // A touch may catch a page in mid-slide; its release starts a new slide, which settles instead.
  slideTrans_.cancel();
  lastPos_ = touch.position.x;
  touchTime_ = touch.time;
}

void Pager::follow(const Touch& touch) {
  const bool dragged = std::abs(touch.position.x - touch.start.x) > drag_threshold;
  kit_.paging.moving = dragged ? Handle<Node>(*this) : Handle<Node>();

  const double delta = touch.position.x - lastPos_;
  resisting_ = (slideIndex_ == 0 && delta > 0) || (slideIndex_ >= maxSlideIndex() && delta < 0);
  // `lastPos_` stays behind, so the row moves again only once the finger has come back past that
  // point.
  if (resisting_) return;
  move_by(delta, 0);
  lastPos_ = touch.position.x;
}

void Pager::release(const Touch& touch) {
  inTouch_ = false;
  if (turns_page(touch)) {
    select(slideIndex_ + (touch.position.x < touch.start.x ? 1 : -1));
    sounds_.play(sounds_.slide_sound);
  }
  slide_to_rest();
  kit_.paging.released.emit();
}

// By a quick swipe, or by a slow drag past half a page.
bool Pager::turns_page(const Touch& touch) const {
  const double distance = std::abs(touch.position.x - touch.start.x);
  if (resisting_ || distance == 0) return false;
  // A quick swipe that is too short ends here and never reaches the half-page test.
  if (touch.time - touchTime_ <= coreSwipeTime) return distance >= core_swipe_share * W;
  return std::abs(x() - rest_x()) >= kit_.metrics.slideDist / 2;
}

void Pager::slide_to_rest() {
  // Time is proportional to the way left: half a page takes 500 ms.
  const auto time = static_cast<Millis>(std::abs(x() - rest_x()) / kit_.metrics.slideDist * page_slide_time);
  slideTrans_.replace(animate(
      {.time = time, .easing = easing::out_quad, .x = rest_x(), .on_complete = [this] { settle(); }}));
}

void Pager::settle() {
  slideTrans_.cancel();
  set_x(rest_x());
  if (previous_arrow_) previous_arrow_->set_alpha(slideIndex_ > 0 ? 1 : 0);
  if (next_arrow_) next_arrow_->set_alpha(slideIndex_ < maxSlideIndex() ? 1 : 0);
  // Another pager's entry is left alone.
  if (kit_.paging.moving.get() == this) kit_.paging.moving = {};
}

void Pager::select(int page) {
  // The lower bound comes last, so that with no pages, where the maximum is -1, the index is 0.
  slideIndex_ = std::max(std::min(page, maxSlideIndex()), 0);
}

}  // namespace quorin::ui
