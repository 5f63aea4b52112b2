// A display object: something with a place in the scene, that can be drawn, touched and animated.
//
// Its position is that of its anchor, in its parent's coordinates; it scales, mirrors and turns about that
// anchor. A picture, shape or text has its own origin, and its first anchor, at its centre; a group has both
// at its (0, 0).
#pragma once

#include <optional>
#include <string_view>

#include "engine/host/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/touch.h"
#include "engine/time/scheduler.h"
#include "engine/time/signal.h"

namespace quorin::engine {

class Group;
class Renderer;
class Stage;
class Stencil;

// The values that an object moves to; those not named stay as they are.
struct Transition {
  Millis time = 500;
  Millis delay = 0;
  Easing easing = easing::linear;
  std::optional<double> x, y, alpha, x_scale, y_scale, rotation;
  Action on_complete;
};

// What an object inherits from its ancestors while it is drawn.
struct Canvas {
  Renderer& renderer;
  Transform transform;  // From the object's own coordinates to the screen's.
  Color color;
  Rect visible;  // On the screen. What lies outside need not be drawn.
};

class Node {
 public:
  using TouchSignal = Signal<bool(const Touch&)>;

  explicit Node(Stage& stage);
  virtual ~Node();

  // --- Life

  Stage& stage() const { return stage_; }
  Group* parent() const { return parent_; }
  Lifetime lifetime() const { return life_; }
  bool alive() const { return life_.alive(); }

  // Takes it, with its children, off the scene. Its handles, timers, transitions and listeners end at once;
  // its memory lasts until the frame's end, so an object may remove itself and carry on to its `return`.
  void remove();
  // `other`, which lives elsewhere in the scene, is removed together with this object.
  void tie(const Handle<Node>& other) { tied_.push_back(other); }

  Node& to_front();
  Node& to_back();

  // --- Place

  double x() const { return position_.x; }
  double y() const { return position_.y; }
  Point position() const { return position_; }
  Node& set_x(double x) { return move_to(x, position_.y); }
  Node& set_y(double y) { return move_to(position_.x, y); }
  Node& move_to(double x, double y) { return move_to({x, y}); }
  Node& move_to(Point position) { return change(position_, position); }
  Node& move_by(double dx, double dy) { return move_to(position_ + Point{dx, dy}); }

  // Changes the anchor and leaves the object where it is. A group's is taken from its present bounds.
  Node& set_anchor(Anchor anchor);
  Node& place(Anchor anchor, double x, double y) { return set_anchor(anchor).move_to(x, y); }
  Node& place(Anchor anchor, Point position) { return set_anchor(anchor).move_to(position); }

  double x_scale() const { return scale_.x; }
  double y_scale() const { return scale_.y; }
  // A negative scale mirrors.
  Node& set_scale(double x_scale, double y_scale) { return change(scale_, {x_scale, y_scale}); }
  Node& set_scale(double scale) { return set_scale(scale, scale); }
  Node& mirror() { return set_scale(-scale_.x, scale_.y); }
  // These choose the scale that gives a size; the last three keep the object's proportions.
  Node& stretch(double width, double height);
  Node& fit_width(double width);
  Node& fit_height(double height);
  Node& fit_inside(double width, double height);

  double rotation() const { return rotation_; }
  Node& set_rotation(double degrees) { return change(rotation_, degrees); }

  // --- Measure. A group's bounds take in all its children, also hidden and masked ones.

  // In its own coordinates, before scaling.
  virtual Rect own_bounds() const = 0;
  // In its parent's coordinates.
  Rect bounds() const { return bounding(transform()(own_bounds())); }
  Rect screen_bounds() const { return bounding(screen_transform()(own_bounds())); }
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }

  Point to_screen(Point own = {}) const { return screen_transform()(own); }
  Point from_screen(Point screen) const { return screen_transform().inverse()(screen); }
  Transform transform() const;
  Transform screen_transform() const;

  // --- Look. An object that is invisible, or at alpha 0, is not touched either.

  double alpha() const { return alpha_; }
  Node& set_alpha(double alpha);
  bool visible() const { return visible_; }
  Node& set_visible(bool visible) { return change(visible_, visible); }
  Node& show() { return set_visible(true); }
  Node& hide() { return set_visible(false); }
  // Visible and above alpha 0, as are all its ancestors.
  bool showing() const;

  // The fill of a shape, the colour of a text, the tint of a picture or of a whole group.
  Color color() const { return color_; }
  Node& set_color(Color color) { return change(color_, color); }

  // Shows it, and lets it be touched, only through a mask picture laid over `area` of its own coordinates.
  Node& set_mask(std::string_view path, const Rect& area);
  Node& move_mask(const Rect& area) { return change(mask_area_, area); }
  Node& clear_mask() { return change(stencil_, {}); }
  const Rect& mask_area() const { return mask_area_; }
  // The same for a plain rectangle, which costs nothing to draw.
  Node& set_clip(std::optional<Rect> area) { return change(clip_, area); }

  // --- Touch. A touch goes to the objects under it from front to back, a group after its children, until one
  // has a listener that answers true. All listeners of one object are called, in the order they were added.

  Listener on_touch(TouchSignal::Function listener) { return touch_.connect(life_, std::move(listener)); }
  // Takes the focus when a touch begins on it, and acts when that touch ends, wherever that is.
  Listener on_release(Action action);
  // Acts when a touch begins and ends on it without travelling. Claims no touch, so it suits rows of lists.
  Listener on_tap(Action action) { return tap_.connect(life_, std::move(action)); }
  // Nothing behind it is touched or tapped.
  Listener swallow_touches();

  // The rest of the touch goes to this object alone. The focus ends with the touch.
  void take_focus();
  void release_focus();
  bool has_focus() const;

  // Calls its listeners; whether one handled the touch.
  bool deliver(const Touch& touch) const { return touch_.emit(touch); }
  bool send_synthetic_touch(Phase phase) const;
  bool deliver_tap() const;

  // Sees every touch that begins on it or its children before they do, and may answer true to take it over.
  virtual bool intercept(const Touch&) { return false; }
  // Whether it used a turn of the mouse wheel.
  virtual bool scroll_by_wheel(double /*notches*/) { return false; }

  // --- Time. All of these end with the object.

  Task after(Millis delay, Action action) const;
  Task every(Millis period, Action action) const;
  Task each_frame(Action action) const;
  Task animate(Transition transition);

  // --- For the stage

  void draw(const Canvas& parent) const;
  // Appends the objects under a point of the parent's coordinates, front first; whether there were any.
  bool pick(Point point, std::vector<Handle<Node>>& found);

 protected:
  virtual void draw_self(const Canvas& canvas) const = 0;
  virtual bool pick_self(Point own, std::vector<Handle<Node>>&) { return own_bounds().contains(own); }
  // The anchor in its own coordinates.
  virtual Point pivot() const { return own_bounds().at(anchor_); }
  virtual void anchor_at(Anchor anchor) { anchor_ = anchor; }
  virtual void end_life();

  // Asks for a new frame, unless the object cannot be seen.
  void redraw() const;

  template <class T>
  Node& change(T& property, const std::type_identity_t<T>& value) {
    if (property == value) return *this;
    redraw();
    property = value;
    redraw();
    return *this;
  }

 private:
  friend class Group;

  bool shown_through_mask(Point own) const;

  Stage& stage_;
  Group* parent_ = nullptr;
  Scope life_;
  std::vector<Handle<Node>> tied_;

  Point position_;
  Point scale_{1, 1};
  double rotation_ = 0;
  Anchor anchor_ = Anchor::centre;

  double alpha_ = 1;
  bool visible_ = true;
  Color color_;
  std::shared_ptr<Stencil> stencil_;
  Rect mask_area_;
  std::optional<Rect> clip_;

  TouchSignal touch_;
  Signal<void()> tap_;
};

}  // namespace quorin::engine
