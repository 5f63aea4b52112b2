/*
 * Builds one recovery step on the small panel: the fields first, then a send control that hands
 * the panel itself to the callback, which reads the texts from it.
 */
#include "screens/entry/recovery_panel.h"

namespace quorin::entry {

namespace {

constexpr double send_aspect = 302.0 / 72;

}  // namespace

RecoveryPanel::RecoveryPanel(Stage& stage, ui::Kit& kit, const Handle<Group>& below,
                             const std::vector<Field>& fields, Control control, Send send, std::string label)
    : Panel(stage, kit, small_panel, below, std::move(label)) {
  add_fields(fields);
  // With the area 0.6 H high the control is 0.42 H wide and about 0.1 H high, which fits the room
  // Panel keeps for it.
  const double width = 0.7 * area_.height;
  Handle<Node> sender;
  if (control == Control::button) {
    sender = add_menu_button("send_forgot", width, send_aspect);
  } else {
    sender = ui::add_or_stand_in(
        kit, *this, [this] { return add_image("images/menu/send_forgot.png"); }, {width, width / send_aspect},
        languages_("main_menu", "send_forgot_button"), label_);
  }
  set_send_control(*sender, width, [this, send = std::move(send)] { send(*this); });
}

}  // namespace quorin::entry
