// A row of pages, each a screen wide, that a swipe turns. It watches touches and never consumes one.
#pragma once

#include "ui/view.h"

namespace quorin::ui {

class Pager : public View {
 public:
  // A swipe may begin on anything on the pages, or anywhere in `swipe_area` of the parent's coordinates.
  Pager(Stage& stage, Kit& kit, const Rect& swipe_area = {}) : View(stage, kit), swipe_area_(swipe_area) {}

  // A new last page, whose coordinates are the parent's while it is the page shown.
  Handle<Group> add_page();
  int page_count() const { return static_cast<int>(size()); }

  // Counted from 0.
  int slideIndex() const { return slideIndex_; }
  // Shows the nearest page that exists, at once. Call it too when pages were added or removed.
  void jump_to(int page);

  // The arrows that say whether there is a page before and after; the pager sets their alpha.
  void set_sliding_rows(const Handle<Node>& previous, const Handle<Node>& next);
  void set_enabled(bool enabled) { enabled_ = enabled; }

  bool intercept(const Touch& touch) override;

 private:
  bool pick_self(Point own, std::vector<Handle<Node>>& found) override;
  void screenMotion(const Touch& touch);
  void follow(const Touch& touch);
  void release(const Touch& touch);
  bool turns_page(const Touch& touch) const;
  void slide_to_rest();
  void settle();
  void select(int page);
  double rest_x() const { return -slideIndex_ * kit_.metrics.slideDist; }
  int maxSlideIndex() const { return page_count() - 1; }

  Rect swipe_area_;
  bool enabled_ = true;
  int slideIndex_ = 0;
  bool inTouch_ = false;
  bool resisting_ = false;  // The last move pushed outwards at the first or the last page.
  double lastPos_ = 0;
  Millis touchTime_ = 0;
  Task slideTrans_;
  Handle<Node> previous_arrow_;
  Handle<Node> next_arrow_;
};

}  // namespace quorin::ui
