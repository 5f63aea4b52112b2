#include "ui/popups.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "ui/view.h"

namespace quorin::ui {
namespace {

constexpr Color dimming{50, 50, 50};
// The longest pause within a double or triple click.
constexpr Millis multi_click_time = 500;

std::vector<Answer> answers_of(const Popup& popup) {
  std::vector<Answer> answers;
  answers.reserve(popup.buttons.size());
  for (const auto& button : popup.buttons) answers.push_back(button.file);
  return answers;
}

}  // namespace

Handle<Group> Popups::pop_up_menu(const Popup& popup) {
  std::erase_if(shown_, [](const Shown& shown) { return !shown.layer; });
  if (auto open = already_open(popup)) return open;
  kit_.sounds.play(kit_.sounds.popup_alert);
  kit_.back_key.android_key_flag = true;
  kit_.fields.make_textField_not_visible();

  const Rect& screen = kit_.metrics.screen;
  pop_up_box = kit_.scene().add_group();
  pop_up_box->add_rect(screen, dimming)->set_alpha(popup.bg_alpha).swallow_touches();
  shown_.push_back({pop_up_box, popup.info, popup.question, answers_of(popup)});
  if (popup.owner) {
    pop_up_box->each_frame([this, layer = pop_up_box, owner = popup.owner] {
      if (!owner) close(layer);
    });
  }

  const Size size{0.6 * screen.width, 0.5 * screen.height};
  auto box = pop_up_box->add_group();
  add_backdrop(kit_, *box, "image_download/popup/bg_pop_up.png", {0, 0, size.width, size.height},
               "pop_up_menu", 12);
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
  popup->remove();
  if (open() > 0) return;
  kit_.fields.make_textField_visible();
  kit_.back_key.android_key_flag = false;
}

// The rest of a double or triple click on the answer was meant for the popup as well: whatever lies under it,
// another popup or the screen, must not take it. The answer's place holds the clicks that follow it, until
// one comes that starts afresh, or none comes for a while.
void Popups::answered(const Handle<Group>& layer, const Rect& place) {
  close(layer);
  auto held = kit_.scene().add_group();
  shown_.push_back({.layer = held, .answered = true});
  const auto release = [held] { held->remove(); };
  auto ends = std::make_shared<Task>(held->after(multi_click_time, release));
  // Seen by nobody, and touched all the same.
  held->add_rect(place, dimming)
      ->set_alpha(0.001)
      .on_touch([held, ends, release](const engine::Touch& touch) {
        if (touch.clicks < 2) {
          release();
          return false;
        }
        if (touch.began()) ends->replace(held->after(multi_click_time, release));
        return true;
      });
}

std::size_t Popups::open() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(shown_, [](const Shown& shown) { return shown.layer && !shown.answered; }));
}

Popups::Popups(Kit& kit) : kit_(kit) {
  kit_.runtime.settled.connect(scope_, [this] { keep_in_front(); });
}

// A screen that a timer or a reply brings on while a popup is open comes up under it: the popup is still the
// only way on.
void Popups::keep_in_front() const {
  const auto last = std::ranges::find_if(shown_ | std::views::reverse,
                                         [](const Shown& shown) { return static_cast<bool>(shown.layer); });
  if (last == std::ranges::end(shown_ | std::views::reverse)) return;
  const Group& scene = kit_.scene();
  if (&scene.child(scene.size() - 1) != last->layer.get()) to_front();
}

void Popups::to_front() const {
  for (const Shown& shown : shown_) {
    if (shown.layer) shown.layer->to_front();
  }
}

// Sixty equal complaints of the server are read once.
Handle<Group> Popups::already_open(const Popup& popup) const {
  if (std::ranges::any_of(popup.buttons, [](const PopupButton& button) { return bool(button.func); }))
    return {};
  const std::vector<Answer> answers = answers_of(popup);
  const auto same = std::ranges::find_if(shown_, [&](const Shown& shown) {
    return !shown.answered && shown.info == popup.info && shown.question == popup.question &&
           shown.answers == answers;
  });
  return same == shown_.end() ? Handle<Group>{} : same->layer;
}

void Popups::add_texts(Group& box, Size size, const Popup& popup) const {
  const auto [w, h] = size;
  const Rect band{0.02 * w, 0.02 * w, 0.96 * w, 0.99 * h / 5};
  box.add_text(popup.info, 0.7 * band.height)->limit(0.92 * band.width).move_to(band.centre());

  // Both are measured from the box's left edge, not from the area's.
  const Rect area{0.02 * w, h / 5, 0.96 * w, h / 2};
  const double message_size = 0.4 * band.height;
  auto message = box.add_text(popup.question, message_size);
  const double one_line = message->width();
  if (one_line <= 0.8 * area.width) {
    message->move_to(area.width / 2, area.top() + area.height / 2);
    return;
  }
  const double text_height = std::ceil(one_line / (0.8 * area.width)) * message_size;
  // A message too long for the area is made smaller rather than run over the title or the buttons.
  const double top = std::max(area.top(), area.top() + (area.height - text_height) / 2);
  message->wrap(0.9 * area.width, Text::Align::centre)
      .limit(0.9 * area.width, std::min(1.2 * text_height, area.bottom() - top))
      .place(Anchor::top_left, 0.06 * area.width, top);
}

void Popups::add_buttons(const Handle<Group>& layer, Group& box, Size size, const Popup& popup) {
  const double column = size.width / static_cast<double>(popup.buttons.size());
  double x = column / 2;
  for (const auto& [answer, func] : popup.buttons) {
    // Set once the button is there.
    auto button = std::make_shared<Handle<Node>>();
    const auto press = [this, layer, button, action = func] {
      kit_.sounds.play(kit_.sounds.popup_cancel);
      answered(layer, (*button)->screen_bounds());
      if (action) action();
    };
    try {
      auto picture = add_button(
          box, kit_.languages.picture("image_download/popup", std::to_string(static_cast<int>(answer))));
      picture->on_click(press);
      *button = picture;
    } catch (...) {
      kit_.errors.report("pop_up_menu");
      *button = add_stand_in(box, answer, 0.3 * size.width);
      (*button)->on_release(press);
    }
    Node& placed = **button;
    placed.fit_width(0.3 * size.width);
    placed.move_to(x, 0.8 * size.height + 0.2 * placed.height());
    x += column;
  }
}

// A button whose picture is missing still shows its word, so that no popup is left without a way out.
Handle<Node> Popups::add_stand_in(Group& box, Answer answer, double width) const {
  auto button = box.add_group();
  const Size size{width, width / 3};
  button->add_rect(Rect::around({}, size), stand_in_color.towards(Color::white, 0.2), 8);
  button
      ->add_text(kit_.languages("popup", "answer_" + std::to_string(static_cast<int>(answer))),
                 0.6 * size.height)
      ->limit(0.9 * size.width);
  return button;
}

}  // namespace quorin::ui
