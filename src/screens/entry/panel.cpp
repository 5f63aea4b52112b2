/*
 * Builds a form in the middle of the screen that hides whatever it was opened over and shows it
 * again on closing. The constructor measures the picture into area_, and the field and button
 * layout both work from that, so derived panels add their content once this constructor is done.
 * Input nodes are shown and hidden one by one, besides the group they belong to.
 */
#include "screens/entry/panel.h"

namespace quorin::entry {
namespace {

// Shares of the screen's height.
constexpr double label_size = 0.055;
constexpr double label_room = 0.075;
constexpr double top_margin = 0.03;
constexpr double send_room = 0.155;
constexpr double bottom_margin = 0.032;

}  // namespace

using engine::EditPhase;

Panel::Panel(Stage& stage, ui::Kit& kit, PanelShape shape, const Handle<Group>& below, std::string label)
    : View(stage, kit), label_(std::move(label)), shape_(shape), below_(below) {
  const double height = shape.height * H;
  picture_ = ui::add_or_stand_in(
      kit, *this, [&] { return add_image(shape.picture); }, {shape.aspect * height, height}, "", label_);
  area_ = picture_->fit_height(height).move_to(kit.metrics.screen.centre()).bounds();

  auto close_button = ui::add_close_control(
      kit, *this, "images/game/main/close", 0.1 * H, [this] { close(); }, label_);
  close_button->place(Anchor::bottom_right, W, H);
  kit.back_key.push(close_button);
  show_below(false);
}

void Panel::close() {
  remove();
  show_below(true);
}

// Shares the height left between the top margin and the send control equally among the fields, and
// centres each label with its field in its row. In the small panel, 0.6 H high, two fields get
// (0.6 - 0.185) / 2 = 0.2075 H each; label room and field take 0.075 + 0.108 = 0.183 H, which
// leaves about 0.012 H above and below.
void Panel::add_fields(const std::vector<Field>& fields) {
  const Size size{0.9 * area_.width, shape_.field_height * area_.height};
  const double row_height =
      (area_.height - (top_margin + send_room) * H) / static_cast<double>(fields.size());
  double top = area_.top() + top_margin * H + (row_height - label_room * H - size.height) / 2;

  for (const Field& field : fields) {
    const Rect place{(W - size.width) / 2, top + label_room * H, size.width, size.height};
    add_text(languages_("main_menu", field.label), label_size * H)
        ->limit(size.width)
        .place(Anchor::bottom_left, place.x, place.y);

    const ui::Input input = inputs_.emplace_back(ui::add_input(kit_, *this, place, field.style));
    // After a popup only the fields of the top panel come back.
    kit_.fields.enrol(input.node, [this] { return visible(); });
    if (field.on_edit)
      input.on_edit([input, listener = field.on_edit](EditPhase phase) { listener(input, phase); });
    top += row_height;
  }
  // A lone field is never lifted.
  if (inputs_.size() > 1)
    inputs_.back().on_edit([this](EditPhase phase) { lift_for(inputs_.back(), phase); });
}

void Panel::set_send_control(Node& control, double width, Action send) {
  control.fit_width(width).place(Anchor::bottom, W / 2, area_.bottom() - bottom_margin * H);
  // The order matters: listeners that store a text when editing has ended must run before `send`
  // reads what they stored, as with the recovery address and the registration data.
  control.on_release([this, send = std::move(send)] {
    engine::dismiss_keyboard(stage());
    send();
  });
}

Handle<Node> Panel::add_menu_button(const std::string& name, double width, double aspect,
                                    const Action& action) {
  return ui::add_button_or_stand_in(kit_, *this, languages_.picture("images/menu", name), width, aspect,
                                    languages_("main_menu", name + "_button"), action, label_);
}

// The list stops one short of the end because the last input is the edited one, passed on its own.
void Panel::lift_for(const ui::Input& edited, EditPhase phase) {
  if (phase == EditPhase::began)
    kit_.keyboard_shift.create_bg_for_input(*this, edited, {inputs_.begin(), inputs_.end() - 1});
  if (phase == EditPhase::ended) kit_.keyboard_shift.delete_bg_for_input();
}

// The cast gives null when the menu lies below, and then the group alone is switched. A panel
// below needs its inputs switched too.
void Panel::show_below(bool shown) const {
  engine::dismiss_keyboard(stage());
  below_->set_visible(shown);
  if (const auto* panel = dynamic_cast<const Panel*>(below_.get())) {
    for (const ui::Input& input : panel->inputs_) input.node->set_visible(shown);
  }
}

}  // namespace quorin::entry
