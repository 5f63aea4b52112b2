/*
 * Makes a sprite that is placed, turned and sent off by its own constructor, so creating it is
 * firing it. On arrival it removes itself, then calls on_arrival if there is one.
 */
#include "screens/battle/scene/shot.h"

#include <cmath>
#include <numbers>

#include "engine/scene/stage.h"
#include "screens/battle/scene/sheets.h"

namespace quorin::battle {
namespace {

constexpr double points_a_second = 350;

}  // namespace

Shot::Shot(Stage& stage, const engine::ImageSheet& sheet, ShotRecord record)
    : Sprite(stage, sheet, {whole_sheet(sheet, "shot", 1000, true)}) {
  const Point way = record.shot_end - record.shot_begin;
  fit_width(record.shot_scale * stage.area().width).move_to(record.shot_begin);
  set_rotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi);
  play("shot");
  // The speed is the same at every distance: 700 points take 2000 ms.
  animate({.time = std::lround(1000 * way.length() / points_a_second),
           .x = record.shot_end.x,
           .y = record.shot_end.y,
           .on_complete = [this, on_arrival = std::move(record.on_arrival)] {
             remove();
             if (on_arrival) on_arrival();
           }});
}

}  // namespace quorin::battle
