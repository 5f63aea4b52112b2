/*
 * Builds an Input in one of two forms and passes text and listeners on to its field. With `DEBUG`
 * set the node is a grey rectangle and `field` stays empty, so both setters then do nothing.
 */
#include "ui/input.h"

#include "ui/kit.h"

namespace quorin::ui {

void Input::set_text(std::string_view text) const {
  if (field) field->set_text(text);
}

void Input::on_edit(std::function<void(engine::EditPhase)> listener) const {
  if (field) field->on_edit(std::move(listener));
}

Input add_input(Kit& kit, Node& owner, const Rect& area, InputStyle style) {
  if (kit.config.DEBUG) {
    const auto grey = static_cast<std::uint8_t>(kit.random.between(1, 255));
    auto stand_in = owner.stage().fields().add_rect(area, {grey, grey, grey});
    owner.tie(stand_in);
    return {.node = stand_in, .input_y = stand_in->y()};
  }
  auto field = engine::add_text_field(owner, area.size());
  field->set_font_size(area.height * core::text_input_size_koef)
      .set_keyboard(style.keyboard)
      .set_secure(style.secure);
  field->move_to(area.centre());
  // Read after the move: KeyboardShift later puts the field back at this y.
  return {field, field, field->y()};
}

}  // namespace quorin::ui
