// A window onto taller content, which follows the finger, coasts, springs back and obeys the mouse wheel.
// Its children may take touches as usual: the view takes a touch over once it turns into a drag.
#pragma once

#include "engine/scene/group.h"

namespace quorin::engine {

class ScrollView : public Group {
 public:
  // `frame` is in the parent's coordinates.
  ScrollView(Stage& stage, const Rect& frame);

  // What scrolls. Its (0, 0) is the window's top left corner when the view is at its top.
  Group& content() const { return *content_; }

  // Down to the lowest child, unless set.
  double content_height() const;
  void set_content_height(double height) { content_height_ = height; }

  // How far the content has moved up.
  double offset() const { return -content_->y(); }
  double max_offset() const;
  void scroll_to(double offset, Millis time = 0);
  void scroll_to_end(Millis time = 0) { scroll_to(max_offset(), time); }

  void set_locked(bool locked) { locked_ = locked; }
  Listener on_scroll(Action action) { return scrolls_.connect(lifetime(), std::move(action)); }

  Rect own_bounds() const override { return window_; }
  bool intercept(const Touch& touch) override;
  bool scroll_by_wheel(double notches) override;

 private:
  bool pick_self(Point own, std::vector<Handle<Node>>& found) override;
  void drag(const Touch& touch);
  void track_speed();
  void coast();
  double overshoot() const;
  void set_offset(double offset);

  Rect window_;
  Handle<Group> content_;
  std::optional<double> content_height_;
  bool locked_ = false;
  double finger_y_ = 0;
  double speed_ = 0;  // Of the offset, per millisecond.
  double target_ = 0;
  bool coasting_ = false;
  Task motion_;
  Signal<void()> scrolls_;
};

}  // namespace quorin::engine
