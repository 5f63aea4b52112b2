/*
 * Gives each object in the scene its place, look, touch handling and lifetime. transform maps an
 * object's own coordinates to its parent's; draw applies it on the way down, and pick uses its
 * inverse to bring a point into the object. A child belongs to its group until remove hands it to
 * the stage and ends its life, which also removes what is tied to it. The focus is a single handle
 * on the stage, shared by the nodes and the touch router.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/host/renderer.h"
#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

// The scale that stretches `own` to `wanted`; something without extent keeps its scale of 1.
double ratio(double wanted, double own) {
  return own > 0 ? wanted / own : 1;
}

// The values that a transition can move.
struct Pose {
  Point position;
  Point scale;
  double alpha;
  double rotation;
};

}  // namespace

void throw_stale_handle() {
  throw std::logic_error("a display object was used after its removal, or before its creation");
}

Node::Node(Stage& stage) : stage_(stage) {
  ++stage_.node_count_;
}

Node::~Node() {
  // An object whose constructor failed has never been removed.
  if (!parent_) Node::end_life();
  --stage_.node_count_;
}

// The object passes to the stage before end_life runs on it, so bury must keep it at least until
// this returns. A second call, or one on a node without a parent, does nothing.
void Node::remove() {
  if (!alive() || !parent_) return;
  stage_.bury(parent_->release(*this));
  end_life();
}

void Node::end_life() {
  // Ended before the tied objects go, so that two objects tied to each other do not remove each
  // other endlessly.
  life_.end();
  for (const auto& other : tied_) other.remove();
}

Node& Node::to_front() {
  if (parent_ && alive()) parent_->insert(*this);
  return *this;
}

Node& Node::to_back() {
  if (parent_ && alive()) parent_->insert(*this, 0);
  return *this;
}

Node& Node::set_anchor(Anchor anchor) {
  const Transform before = transform();
  anchor_at(anchor);
  // Puts the position where the new pivot already was, so that the object does not move: unscaled
  // at (200, 100) with its pivot at (0, 0), a new pivot of (-50, -25) gives (150, 75).
  position_ = before(pivot());
  return *this;
}

Node& Node::stretch(double width, double height) {
  const Rect own = own_bounds();
  return set_scale(ratio(width, own.width), ratio(height, own.height));
}

Node& Node::fit_width(double width) {
  return set_scale(ratio(width, own_bounds().width));
}

Node& Node::fit_height(double height) {
  return set_scale(ratio(height, own_bounds().height));
}

Node& Node::fit_inside(double width, double height) {
  const Rect own = own_bounds();
  // The smaller ratio keeps the whole object inside: 200 by 100 in 100 by 100 gives min(0.5, 1),
  // so 100 by 50.
  return set_scale(std::min(ratio(width, own.width), ratio(height, own.height)));
}

Transform Node::transform() const {
  Transform map{.a = scale_.x, .d = scale_.y};
  if (rotation_ != 0) {
    const double angle = rotation_ * std::numbers::pi / 180;
    map = Transform{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)} * map;
  }
  // Makes the pivot land on the position: with scale 2, pivot (10, 0) and position (100, 50), the
  // origin is (80, 50).
  const Point origin = position_ - map(pivot());
  map.tx = origin.x;
  map.ty = origin.y;
  return map;
}

Transform Node::screen_transform() const {
  return parent_ ? parent_->screen_transform() * transform() : transform();
}

Node& Node::set_alpha(double alpha) {
  return change(alpha_, std::clamp(alpha, 0.0, 1.0));
}

bool Node::showing() const {
  return visible_ && alpha_ > 0 && (!parent_ || parent_->showing());
}

void Node::redraw() const {
  if (!stage_.needs_drawing() && showing()) stage_.invalidate();
}

Node& Node::set_mask(std::string_view path, const Rect& area) {
  return change(stencil_, stage_.load_stencil(path)).move_mask(area);
}

Listener Node::on_release(Action action) {
  return on_touch([this, action = std::move(action)](const Touch& touch) {
    // The focus brings the later phases here even when the finger leaves the object. For a
    // synthetic touch it is put back after each phase, hence the separate test below.
    if (touch.began()) take_focus();
    // A finger that only slides in from elsewhere has pressed nothing.
    if (touch.ended() && (has_focus() || touch.synthetic)) action();
    return true;
  });
}

Listener Node::swallow_touches() {
  return on_touch([](const Touch&) { return true; });
}

void Node::take_focus() {
  stage_.focus = *this;
}

void Node::release_focus() {
  if (has_focus()) stage_.focus = {};
}

bool Node::has_focus() const {
  return stage_.focus.get() == this;
}

bool Node::send_synthetic_touch(Phase phase) const {
  // No finger will come to end a focus taken here, and a real finger's must not be lost.
  const Handle<Node> focus = stage_.focus;
  const bool handled = deliver({.phase = phase, .time = stage_.scheduler().now(), .synthetic = true});
  stage_.focus = focus;
  return handled;
}

bool Node::deliver_tap() const {
  tap_.emit();
  return !tap_.empty();
}

Task Node::after(Millis delay, Action action) const {
  return stage_.scheduler().after(life_, delay, std::move(action));
}

Task Node::every(Millis period, Action action) const {
  return stage_.scheduler().every(life_, period, std::move(action));
}

Task Node::each_frame(Action action) const {
  return stage_.scheduler().each_frame(life_, std::move(action));
}

Task Node::animate(Transition to) {
  Action on_complete = std::move(to.on_complete);
  // A delayed transition starts from wherever the object is when its turn comes.
  auto step = [this, to, from = std::optional<Pose>()](double t) mutable {
    if (!from) from = Pose{position_, scale_, alpha_, rotation_};
    if (to.x) set_x(std::lerp(from->position.x, *to.x, t));
    if (to.y) set_y(std::lerp(from->position.y, *to.y, t));
    // Takes the other axis as it is now, so that another transition can move it meanwhile.
    if (to.x_scale) set_scale(std::lerp(from->scale.x, *to.x_scale, t), scale_.y);
    if (to.y_scale) set_scale(scale_.x, std::lerp(from->scale.y, *to.y_scale, t));
    if (to.alpha) set_alpha(std::lerp(from->alpha, *to.alpha, t));
    if (to.rotation) set_rotation(std::lerp(from->rotation, *to.rotation, t));
  };
  return stage_.scheduler().tween(life_, {to.time, to.delay, to.easing}, std::move(step),
                                  std::move(on_complete));
}

void Node::draw(const Canvas& parent) const {
  if (!visible_) return;
  // An alpha of 1 in 255 is how a touch area is made; nobody can see it.
  const Color color = parent.color * color_.faded(alpha_);
  if (color.a <= 1) return;

  Canvas canvas{parent.renderer, parent.transform * transform(), color, parent.visible};
  if (!clip_ && !stencil_) return draw_self(canvas);

  if (clip_) canvas.visible = canvas.visible.intersected(bounding(canvas.transform(*clip_)));
  if (stencil_) canvas.visible = canvas.visible.intersected(bounding(canvas.transform(mask_area_)));
  if (canvas.visible.empty()) return;
  canvas.renderer.clipped(canvas.visible, [&] {
    if (stencil_) canvas.renderer.masked(*stencil_, canvas.transform(mask_area_), [&] { draw_self(canvas); });
    else draw_self(canvas);
  });
}

bool Node::pick(Point point, std::vector<Handle<Node>>& found) {
  // Any alpha above 0 can be picked, unlike in draw, so that nearly clear touch areas work.
  if (!visible_ || alpha_ <= 0) return false;
  const Point own = transform().inverse()(point);
  // Clip and mask are tested first because pick_self already adds children to found. The node
  // itself follows, so children come before their parent.
  if ((clip_ && !clip_->contains(own)) || !shown_through_mask(own) || !pick_self(own, found)) return false;
  found.emplace_back(*this);
  return true;
}

bool Node::shown_through_mask(Point own) const {
  if (!stencil_) return true;
  // An empty area would mean dividing by zero below.
  if (mask_area_.empty() || !mask_area_.contains(own)) return false;
  const Size size = stencil_->size();
  // Scales from the mask area to the stencil: x 35, in an area that starts at 10 and is 50 wide,
  // over a stencil 100 wide, gives 25 / 50 * 100 = 50.
  return stencil_->shows({(own.x - mask_area_.x) / mask_area_.width * size.width,
                          (own.y - mask_area_.y) / mask_area_.height * size.height});
}

}  // namespace quorin::engine
