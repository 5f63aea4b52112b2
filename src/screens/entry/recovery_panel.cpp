#include "screens/entry/recovery_panel.h"

namespace quorin::entry {

RecoveryPanel::RecoveryPanel(Stage& stage, ui::Kit& kit, const Handle<Group>& below,
                             const std::vector<Field>& fields, Control control, Send send)
    : Panel(stage, kit, small_panel, below) {
  add_fields(fields);
  Handle<Node> sender;
  if (control == Control::button)
    sender = ui::add_button(*this, languages_.picture("images/menu", "send_forgot"));
  else sender = add_image("images/menu/send_forgot.png");
  set_send_control(*sender, 0.7 * area_.height, [this, send = std::move(send)] { send(*this); });
}

}  // namespace quorin::entry
