// A framed slot into which a green strip slides to show a fraction. Its origin is the frame's top left
// corner.
#pragma once

#include "ui/game_design.h"

namespace quorin::ui {

class ProgressBarClass : public GameDesignClass {
 public:
  using GameDesignClass::GameDesignClass;

  // `scale` is the bar's width as a share of the screen's; `folder` holds its four pictures.
  void create(double scale, const std::string& folder = "images/game/header");
  void change_value(double fraction);

  // The frame. The bar's own bounds also take in the hidden part of the strip.
  Handle<Image> front;
  Handle<Image> back;
  Handle<Image> green;
};

}  // namespace quorin::ui
