#include "ui/progress_bar.h"

#include <algorithm>

namespace quorin::ui {
namespace {

constexpr Size mask_picture{288, 34};
constexpr double mask_overhang = 1.09;

}  // namespace

void ProgressBarClass::create(double scale, const std::string& folder) try {
  const double width = scale * W;
  create_group();
  back = create_image(folder + "/progress_bar_back.png");
  green = create_image(folder + "/progress_bar_green.png");
  front = create_image(folder + "/progress_bar_front.png");

  const Point centre = front->fit_width(width).bounds().centre();
  back->fit_width(width).place(Anchor::centre, centre);
  green->fit_width(width).place(Anchor::right, 0, centre.y);
  unit->set_mask(
      folder + "/progress_bar_mask.png",
      Rect::around(centre, {mask_overhang * width, width * mask_picture.height / mask_picture.width}));
} catch (...) {
  errors_.report("ProgressBarClass:create");
}

void ProgressBarClass::change_value(double fraction) try {
  // Written so that 0 of 0 is an empty bar too.
  green->set_x(fraction > 0 ? std::min(fraction, 1.0) * back->width() : 0);
} catch (...) {
  errors_.report("ProgressBarClass:change_value");
}

}  // namespace quorin::ui
