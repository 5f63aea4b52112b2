// A projectile on its way. What it does to health is not its business: it only tells when it has arrived.
#pragma once

#include "core/vocabulary.h"
#include "engine/scene/sprite.h"

namespace quorin::battle {

struct ShotRecord {
  Point shot_begin;
  Point shot_end;
  double shot_scale;  // Its width as a share of the screen's.
  Action on_arrival;
};

class Shot : public Sprite {
 public:
  Shot(Stage& stage, const engine::ImageSheet& sheet, ShotRecord record);
};

}  // namespace quorin::battle
