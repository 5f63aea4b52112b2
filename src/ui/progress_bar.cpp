#include "ui/progress_bar.h"

#include <algorithm>

namespace quorin::ui {
namespace {

constexpr double picture_aspect = 576.0 / 62;  // Width to height, of the frame, the slot and the strip.
constexpr Size mask_picture{288, 34};
constexpr double mask_overhang = 1.09;
const std::string label = "ProgressBarClass:create";

}  // namespace

void ProgressBarClass::create(double scale, const std::string& folder) try {
  const double width = scale * W;
  create_group();
  frame = {0, 0, width, width / picture_aspect};
  const Point centre = frame.centre();
  // The picture `name`, or its stand-in, over the frame's rectangle about (0, 0).
  const auto add_part = [&](const char* name, Handle<Image>& picture) {
    return add_or_stand_in(
        kit_, *unit, [&] { return picture = unit->add_image(folder + name, Rect::around({}, frame.size())); },
        frame.size(), "", label);
  };
  slot_ = add_part("/progress_bar_back.png", back);
  slot_->move_to(centre);
  strip_ = add_part("/progress_bar_green.png", green);
  strip_->place(Anchor::right, 0, centre.y);
  // The mask shapes the strip's ends; the frame's edges cut it whether the mask is there or not.
  unit->set_clip(frame);
  build_each(kit_, label,
             {[&] { front = unit->add_image(folder + "/progress_bar_front.png", frame); },
              [&] {
                unit->set_mask(folder + "/progress_bar_mask.png",
                               Rect::around(centre, {mask_overhang * width,
                                                     width * mask_picture.height / mask_picture.width}));
              }});
} catch (...) {
  errors_.report(label);
}

void ProgressBarClass::change_value(double fraction) try {
  // Written so that 0 of 0 is an empty bar too.
  strip_->set_x(fraction > 0 ? std::min(fraction, 1.0) * slot_->width() : 0);
} catch (...) {
  errors_.report("ProgressBarClass:change_value");
}

}  // namespace quorin::ui
