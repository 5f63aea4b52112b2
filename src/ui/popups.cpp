#include "ui/popups.h"

#include "ui/view.h"

namespace quorin::ui {
namespace {

constexpr Color dimming{24, 24, 28};

}  // namespace

Handle<Group> Popups::pop_up_menu(const Popup& popup) {
  kit_.sounds.play(kit_.sounds.popup_alert);
  kit_.back_key.android_key_flag = true;
  kit_.fields.make_textField_not_visible();

  const Rect& screen = kit_.metrics.screen;
  pop_up_box = kit_.scene().add_group();
  pop_up_box->add_rect(screen, dimming)->set_alpha(popup.bg_alpha).swallow_touches();

  const Size size{0.6 * screen.width, 0.5 * screen.height};
  auto box = pop_up_box->add_group();
  box->add_image("image_download/popup/bg_pop_up.png", {0, 0, size.width, size.height});
  add_texts(*box, size, popup);
  add_buttons(pop_up_box, *box, size, popup);
  box->place(Anchor::centre, screen.centre());
  return pop_up_box;
}

Handle<Group> Popups::notice(std::string_view title, std::string_view message, Action on_ok) {
  return pop_up_menu(
      {kit_.languages("popup", title), kit_.languages("popup", message), {{Answer::ok, std::move(on_ok)}}});
}

void Popups::close(const Handle<Group>& popup) {
  if (!popup) return;
  kit_.fields.make_textField_visible();
  popup->remove();
  kit_.back_key.android_key_flag = false;
}

void Popups::add_texts(Group& box, Size size, const Popup& popup) const {
  const auto [w, h] = size;
  const Rect band{0.02 * w, 0.02 * w, 0.96 * w, 0.99 * h / 5};
  box.add_text(popup.info, 0.7 * band.height)->limit(0.92 * band.width).move_to(band.centre());

  const Rect area{0.02 * w, h / 5, 0.96 * w, h / 2};
  auto message = box.add_text(popup.question, 0.4 * band.height);
  if (message->width() > 0.8 * area.width) message->wrap(0.9 * area.width, Text::Align::centre);
  message->limit(area.width, 0.9 * area.height).move_to(area.centre());
}

void Popups::add_buttons(const Handle<Group>& layer, Group& box, Size size, const Popup& popup) {
  const double column = size.width / static_cast<double>(popup.buttons.size());
  double x = column / 2;
  for (const auto& [answer, func] : popup.buttons) {
    auto button = add_button(
        box, kit_.languages.picture("image_download/popup", std::to_string(static_cast<int>(answer))));
    button->fit_width(0.3 * size.width);
    button->move_to(x, 0.8 * size.height + 0.2 * button->height());
    button->on_click([this, layer, action = func] {
      kit_.sounds.play(kit_.sounds.popup_cancel);
      close(layer);
      if (action) action();
    });
    x += column;
  }
}

}  // namespace quorin::ui
