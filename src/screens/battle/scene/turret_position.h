// A build spot: its marker, and its part as the drop target of turret cards. Its origin is its centre.
#pragma once

#include "ui/view.h"

namespace quorin::battle {

class Battlefield;

class TurretPosition : public ui::View {
 public:
  TurretPosition(Stage& stage, ui::Kit& kit, Battlefield& field, int position_number);

  // For the rest of the battle.
  void delete_position() { clear(); }
  bool is_free() const { return static_cast<bool>(ground_); }

 private:
  void light(bool on);
  void show_range(double cells);

  Handle<Shape> ground_;
  Handle<Image> off_light_;
  Handle<Image> on_light_;
  Handle<Shape> radius_;
};

}  // namespace quorin::battle
