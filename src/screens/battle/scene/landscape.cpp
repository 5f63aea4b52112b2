/*
 * Builds the scenery from one map's picture folder, adding the backdrops first and the scrolling
 * ground last. The scroll view is handed two of the backdrops and moves them whenever it moves
 * itself. The constructor's pictures are also kept in one list, through which they can all be
 * mirrored.
 */
#include "screens/battle/scene/landscape.h"

#include <fmt/core.h>

namespace quorin::battle {
namespace {

// With the ground at x = -W, the near layer stands at -0.4 W and the far one at -W / 15.
constexpr double near_parallax = 0.4;
constexpr double far_parallax = 1.0 / 15;

}  // namespace

Landscape::Landscape(Stage& stage, ui::Kit& kit, const protocol::BattleMap& map, Backdrops sizes)
    : View(stage, kit), folder_(fmt::format("images/game/battle/bg/{}/", map.type)) {
  const auto if_fitted = [&](double width) {
    return sizes == Backdrops::fitted ? std::optional(width) : std::nullopt;
  };
  add_backdrop("4.jpg", if_fitted(W > 1024 ? 2 * W : W));
  const auto far = add_backdrop(fmt::format("{}.3.png", map.third), 1.3 * W);
  const auto near = add_backdrop(fmt::format("{}.2.png", map.second), if_fitted(W > 1023 ? 2 * W : 1.8 * W));

  scroll = add<ScrollViewX>(kit);
  scroll->add_parallax(far, far_parallax);
  scroll->add_parallax(near, near_parallax);
  pictures_.push_back(add_ground_picture(*scroll, fmt::format("{}.1.png", map.first)));
}

void Landscape::mirror_pictures() {
  for (const auto& picture : pictures_) picture->mirror();
}

// The picture is not entered in pictures_, so mirror_pictures() does not reach one that a caller
// adds.
Handle<Image> Landscape::add_ground_picture(Group& parent, const std::string& file) const {
  return parent.add_image(folder_ + file, {0, H / 3, 2 * W, 2 * H / 3});
}

Handle<Group> Landscape::add_backdrop(const std::string& file, std::optional<double> width) {
  const auto layer = add_group();
  const auto picture = pictures_.emplace_back(layer->add_image(folder_ + file));
  if (width) picture->fit_width(*width);
  // The position depends on the final size, so this has to follow fit_width().
  picture->move_to(picture->width() / 2, picture->height() / 2);
  return layer;
}

}  // namespace quorin::battle
