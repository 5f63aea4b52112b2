/*
 * Builds the common frame hidden, then shows and hides it. open() refills the worded parts through
 * the derived class, hides the kit's text fields, registers the cross with the back key and shows
 * the panel; close() undoes the last three. An override of open() that needs a worded part must
 * call this one first.
 */
#include "screens/community/panels/panel.h"

namespace quorin::community {
namespace {

constexpr Color backdrop{22, 38, 55};

Rect panel_area(const core::Metrics& m, double tabs_height) {
  // With W 500, H 1000, a top bar of 100 and tabs of 90, the centre is at y 595 and the height is
  // 810, so the sheet runs from 190, just under the tabs, to 1000.
  const Point centre{m.W / 2, (m.H + m.header_bg_height + tabs_height) / 2};
  return Rect::around(centre, {0.98 * m.W, m.H - m.header_bg_height - 0.02 * m.W - 0.08 * m.H});
}

}  // namespace

// chat_bttn_height_ is declared before area_, so it is already set when area_ is computed from it.
Panel::Panel(Stage& stage, const ui::Game& game)
    : View(stage, game.kit), game_(game), area_(panel_area(game.kit.metrics, chat_bttn_height_)) {
  const double top = kit_.metrics.header_bg_height;
  add_rect({0, top, W, H - top}, backdrop)->swallow_touches();
  ui::add_backdrop(kit_, *this, "images/game/main/lining.png", area_, "Panel");

  // Added before the cross to lie beneath it, but sized after it, as its width depends on the
  // cross's.
  auto wider_target = add_rect({}, Color::transparent);
  close_button_ = ui::add_close_control(
      kit_, *this, "images/game/main/close", 0.1 * H, [this] { close(); }, "close_button");
  close_button_->fit_inside(0.1 * H, area_.top() - top);
  close_button_->move_to(area_.right() - close_button_->width(), (top + area_.top()) / 2);
  wider_target->resize({close_button_->width() + 2 * (W - area_.width), area_.top() - top})
      .move_to(close_button_->position());
  wider_target->on_release([this] { close(); });

  worded_parts_ = add_group();
  hide();
}

void Panel::open() {
  worded_parts_->clear();
  add_worded_parts(*worded_parts_);
  worded_parts_->to_front();
  kit_.fields.make_textField_not_visible();
  kit_.back_key.push(close_button_);
  show().to_front();
}

void Panel::close() {
  hide();
  kit_.back_key.remove(close_button_);
  kit_.fields.make_textField_visible();
}

void Panel::play_closing_sound() const {
  sounds_.play_sound("sound/cancel/cancel_2.mp3", core::interface_channel, 0, 1,
                     core::Sounds::Loading::streamed);
}

}  // namespace quorin::community
