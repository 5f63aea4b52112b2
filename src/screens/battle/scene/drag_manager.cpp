#include "screens/battle/scene/drag_manager.h"

#include <array>
#include <limits>

#include "engine/scene/group.h"

namespace quorin::battle {
namespace {

void tell(const DropTarget& target, Action DropTarget::*handler) {
  if (target.display && target.*handler) (target.*handler)();
}

}  // namespace

void DragManager::register_(DropTarget target) {
  registered_.push_back(std::make_shared<const DropTarget>(std::move(target)));
}

void DragManager::unregister(const Handle<Node>& display) {
  std::erase_if(registered_, [&](const Target& target) { return target->display == display; });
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
  if (!drop_target_ || !drop_target_accept_ || !drop_target_->display) return {};
  return drop_target_->id;
}

void DragManager::outline_targets(Group& overlay) const {
  constexpr std::array colors{Color::white, Color{0, 255, 0}, Color::red, Color{0, 255, 255},
                              Color{255, 0, 255}};
  for (const Target& target : registered_) {
    if (!target->display) continue;
    const Color color = colors[static_cast<std::size_t>(target->drag_type)];
    overlay.add_rect(target->display->screen_bounds(), color.faded(0.3))->set_stroke(2, color);
  }
}

void DragManager::touch(const Touch& touch) {
  if (touch.moved()) move_to(touch.position);
  else if (touch.over()) finish(touch.ended());
}

void DragManager::move_to(Point finger) {
  if (drag_.let_moving) drag_.proxy->move_to(finger + drag_.offset);

  const Target hit = hit_at(finger);
  if (mark()) tell(*drop_target_, hit == drop_target_ ? &DropTarget::dragOver : &DropTarget::dragExit);
  if (hit == drop_target_) return;
  drop_target_ = hit;
  drop_target_accept_ = false;
  if (hit) tell(*hit, &DropTarget::dragEnter);
}

void DragManager::finish(bool dropped) {
  const bool taken = dropped && mark();
  if (taken) tell(*drop_target_, &DropTarget::dragDrop);
  drop_target_.reset();
  tell_all(&DropTarget::dragStop);
  listener_.cancel();

  if (dropped && !taken && drag_.origin && drag_.proxy && drag_.origin != drag_.proxy)
    drag_.proxy->animate({.time = ANIMATE_TIME_SLOW, .x = drag_.origin->x(), .y = drag_.origin->y()});
}

// In a crowd the player means the target whose middle is nearest.
DragManager::Target DragManager::hit_at(Point finger) const {
  Target nearest;
  double least = std::numeric_limits<double>::infinity();
  const auto consider = [&](const Target& target) {
    if (!target || !target->display || target->drag_type != drag_.drag_type) return;
    const Rect box = target->display->screen_bounds();
    const double distance = (box.centre() - finger).length();
    if (!box.contains(finger) || distance >= least) return;
    nearest = target;
    least = distance;
  };
  consider(drop_target_);
  for (const Target& target : registered_) consider(target);
  return nearest;
}

void DragManager::tell_all(Action DropTarget::*handler) const {
  for (const Target& target : std::vector(registered_))
    if (target->drag_type == drag_.drag_type) tell(*target, handler);
}

}  // namespace quorin::battle
