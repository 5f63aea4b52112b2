/*
 * Places a send button and a field in the bottom strip of the sheet and leaves the space above to
 * the lines. The places are fixed in the constructor; the button is made anew at each opening and
 * handed, with the field's place, to the shared MessageField, which moves both for the keyboard.
 */
#include "screens/community/panels/writing_panel.h"

namespace quorin::community {
namespace {

constexpr std::string_view folder = "images/game/message";
constexpr std::string_view send_picture = "btn_send1.png";

}  // namespace

WritingPanel::WritingPanel(Stage& stage, const ui::Game& game, const Handle<MessageField>& field)
    : Panel(stage, game), field_(field) {
  // As high as the picture, or as its stand-in.
  Size send{area_.width / 6, area_.width / 18};
  // If the picture cannot be had, the size above stays: 150 by 50 for an area 900 wide.
  try {
    auto sample = add_image(languages_.picture(folder, send_picture));
    send = sample->fit_width(send.width).bounds().size();
    sample.remove();
  } catch (...) {
    errors_.report("WritingPanel");
  }
  const double inset = 1.5 * margin_;  // Clear of the parchment's trim.
  send_place_ = {area_.right() - inset - send.width, area_.bottom() - 2 * inset - send.height, send.width,
                 send.height};

  const double left = area_.left() + inset;
  // The field reaches one margin above and below the button, so both share a centre line: with a
  // margin of 9 and a button of 50 it is 68 high.
  field_place_ = {left, send_place_.top() - margin_, send_place_.left() - margin_ - left,
                  send_place_.height + 2 * margin_};
  add_separator(field_place_.top() - margin_);
}

void WritingPanel::open() {
  Panel::open();
  // Must follow Panel::open, which makes the buttonSend_ passed here.
  field_->serve(*this, field_place_, buttonSend_);
}

void WritingPanel::close() {
  engine::dismiss_keyboard(stage());
  // The field is shared, so a draft left in it would turn up in the next panel.
  field_->clear_text();
  Panel::close();
}

double WritingPanel::add_separator(double y) try {
  auto line = add_image("images/game/message/line.png");
  return line->stretch(0.98 * area_.width, line->height()).move_to(W / 2, y).y();
} catch (...) {
  errors_.report("WritingPanel:add_separator");
  // The wanted y lets the layout go on without the line.
  return y;
}

Rect WritingPanel::lines_window(double top) const {
  return {area_.left() + 2 * margin_, top, area_.width - 4 * margin_, field_place_.top() - margin_ - top};
}

void WritingPanel::add_worded_parts(Group& parent) {
  buttonSend_ = ui::add_worded_control(
      kit_, parent, languages_.picture(folder, send_picture), send_place_.size(),
      [this] { send_typed_text(); }, "WritingPanel", languages_("settings", "up_load"));
  buttonSend_->move_to(send_place_.centre());
}

}  // namespace quorin::community
