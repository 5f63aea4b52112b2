// The figures in which one kind of battle looks and handles differently from another. The defaults are the
// duel's.
#pragma once

#include <optional>

namespace quorin::battle {

struct Style {
  // A health bar keeps this much fill, in points, however low the health.
  double hp_line_stub = 1;
  double hp_line_outline = 1;

  // Whether the field is dragged by its sky too, or only by its ground.
  bool drags_by_sky = true;
  // How far the field moves, in points, each time a card is moved at a screen's edge. Without it the field
  // glides for as long as the card is held there.
  std::optional<double> edge_nudge;

  // A warrior card is over a road right of the screen's width divided by this. Kept as a divisor, so that a
  // finger exactly on that line is found on it.
  double roads_begin_divisor = 6;
  // A share of the screen's width: a hand card's picture. Without it the hand fills the height between the
  // top bar and the bottom panel.
  std::optional<double> hand_card_width;

  // Where the queue closes up to when a warrior is born: this share of the bottom panel's width from its
  // left edge. Without it the waiting cards take the places of those before them.
  std::optional<double> queue_closing_margin = 0.045;
  // The gap between two magic cards, in points. Without it each card lies on its own place.
  std::optional<double> magic_card_gap = 2;
};

}  // namespace quorin::battle
