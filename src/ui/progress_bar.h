// A framed slot into which a green strip slides to show a fraction. Its origin is the frame's top left
// corner.
#pragma once

#include "ui/game_design.h"

namespace quorin::ui {

class ProgressBarClass : public GameDesignClass {
 public:
  using GameDesignClass::GameDesignClass;

  // `scale` is the bar's width as a share of the screen's; `folder` holds its four pictures. It is laid out
  // by that width: a missing slot or strip is a plain box of its size, a missing frame is left out, and
  // without its mask the strip is cut at the frame's edges.
  void create(double scale, const std::string& folder = "images/game/header");
  void change_value(double fraction);

  // The pictures, each empty where it is missing. The bar's own bounds also take in the hidden part of the
  // strip; `frame` is where the frame lies, whether it showed or not.
  Handle<Image> front;
  Handle<Image> back;
  Handle<Image> green;

 private:
  Handle<Node> slot_;
  Handle<Node> strip_;
};

}  // namespace quorin::ui
