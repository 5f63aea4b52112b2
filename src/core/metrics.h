// The measures that every screen lays itself out by. They are fixed at start-up.
#pragma once

#include <string_view>

#include "engine/host/geometry.h"

namespace quorin::core {

inline constexpr std::string_view game_font = "Berlin Sans FB";

// The battlefield's grid, for one screen.
inline constexpr engine::Size bfield{1000, 500};

// A text field's font size, as a share of its height.
inline constexpr double text_input_size_koef = 0.35;

struct Metrics {
  double W;
  double H;

  engine::Rect screen{0, 0, W, H};
  double Wcell = W / bfield.width;
  double Hcell = H / bfield.height;
  double slideDist = W;  // One page of a paged list.

  double header_bg_height = 0.12 * H;
  double header_text_size = 0.07 * H;
  double header_step = 0.01 * W;
};

}  // namespace quorin::core
