/*
 * Runs one drag at a time over a list of registered targets. doDrag stores the drag and listens to
 * its proxy; each move then looks for the target under the finger, and the end of the touch
 * settles the drop. A target becomes the current one when the finger enters it, but it counts for
 * `mark` only if its dragEnter handler calls acceptDragDrop.
 */
#include "screens/battle/scene/drag_manager.h"

#include <array>
#include <limits>

#include "engine/scene/group.h"

namespace quorin::battle {

void DragManager::register_(DropTarget target) {
  registered_.push_back(std::make_shared<const DropTarget>(std::move(target)));
}

void DragManager::unregister(const Handle<Node>& display) {
  std::erase_if(registered_, [&](const Target& target) { return display_of(*target) == display; });
}

void DragManager::doDrag(const Drag& drag, const Touch& began) {
  drag_ = drag;
  drop_target_.reset();
  drag_.proxy->move_to(began.position + drag_.offset).take_focus();
  tell_all(&DropTarget::dragStart);
  listener_.cancel();
  listener_ = drag_.proxy->on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

std::optional<int> DragManager::mark() const {
  if (!drop_target_ || !drop_target_accept_ || !display_of(*drop_target_)) return {};
  return drop_target_->id;
}

void DragManager::outline_targets(Group& overlay) const {
  constexpr std::array colors{Color::white,       Color::red,         Color{0, 255, 0},   Color{0, 0, 255},
                              Color{255, 255, 0}, Color{0, 255, 255}, Color{255, 0, 255}, Color::black};
  // `turn` advances only for targets still on the screen, so the colours follow on without gaps
  // and the ninth frame is white again.
  for (std::size_t turn = 0; const Target& target : registered_) {
    const Handle<Node> display = display_of(*target);
    if (!display) continue;
    const Color color = colors[turn++ % colors.size()];
    overlay.add_rect(display->screen_bounds(), color.faded(0.3))->set_stroke(2, color);
  }
}

void DragManager::touch(const Touch& touch) {
  if (touch.moved()) move_to(touch.position);
  else if (touch.over()) finish(touch.ended());
}

void DragManager::move_to(Point finger) {
  if (drag_.let_moving) drag_.proxy->move_to(finger + drag_.offset);

  const Target hit = hit_at(finger);
  // Over and exit go to the old target, so this must come before `drop_target_` changes.
  if (mark()) tell(*drop_target_, hit == drop_target_ ? &DropTarget::dragOver : &DropTarget::dragExit);
  if (hit == drop_target_) return;
  drop_target_ = hit;
  // Cleared before dragEnter, which may set it. A target that does not accept is not asked again
  // until the finger has left it and come back.
  drop_target_accept_ = false;
  if (hit) tell(*hit, &DropTarget::dragEnter);
}

void DragManager::finish(bool dropped) {
  // This tests whether there is a mark, not its value, so a target with id 0 can take the drop.
  const bool taken = dropped && mark();
  if (taken) tell(*drop_target_, &DropTarget::dragDrop);
  drop_target_.reset();
  tell_all(&DropTarget::dragStop);
  listener_.cancel();

  // A cancelled touch leaves the proxy where it is. So does a drag whose origin is its own proxy,
  // as with DraggedCard, which finds its own way home.
  if (dropped && !taken && drag_.origin && drag_.proxy && drag_.origin != drag_.proxy)
    drag_.proxy->animate({.time = ANIMATE_TIME_SLOW, .x = drag_.origin->x(), .y = drag_.origin->y()});
}

// In a crowd the player means the target whose middle is nearest.
DragManager::Target DragManager::hit_at(Point finger) const {
  Target nearest;
  double least = std::numeric_limits<double>::infinity();
  const auto consider = [&](const Target& target) {
    if (!target || target->drag_type != drag_.drag_type || !display_of(*target)) return;
    const Rect box = display_of(*target)->screen_bounds();
    const double distance = (box.centre() - finger).length();
    // With the finger in two boxes, their middles 30 and 12 points away, the second wins. At equal
    // distances the one considered first stays, which favours the current target.
    if (!box.contains(finger) || distance >= least) return;
    nearest = target;
    least = distance;
  };
  consider(drop_target_);
  for (const Target& target : registered_) consider(target);
  return nearest;
}

Handle<Node> DragManager::display_of(const DropTarget& target) const {
  const auto part = target.parts.find(DISPLAY_PROPERTY_);
  return target.display || part == target.parts.end() ? target.display : part->second;
}

void DragManager::tell(const DropTarget& target, DropTarget::Handler DropTarget::*handler) const {
  if (display_of(target) && target.*handler) (target.*handler)({target, drag_.format, drag_.data});
}

void DragManager::tell_all(DropTarget::Handler DropTarget::*handler) const {
  // The loop runs over a copy, because a handler that registers or unregisters a target changes
  // `registered_`.
  for (const Target& target : std::vector(registered_))
    if (target->drag_type == drag_.drag_type) tell(*target, handler);
}

}  // namespace quorin::battle
