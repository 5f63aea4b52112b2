#include "engine/widgets/alert.h"

#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

constexpr Color paper{244, 244, 248};
constexpr Color ink{28, 28, 36};
constexpr Color accent{36, 104, 200};

}  // namespace

Alert::Alert(Stage& stage, std::string_view title, std::string_view message, std::string_view button)
    : Group(stage) {
  const double unit = stage.area().height / 100;
  const double text_width = 68 * unit;
  add_rect(stage.area(), {0, 0, 0, 110})->swallow_touches();

  auto box = add_group();
  auto heading = box->add_text(title, 4.6 * unit, ink);
  heading->limit(text_width).place(Anchor::top, 0, 3 * unit);
  auto body = box->add_text(message, 3.6 * unit, ink);
  body->wrap(text_width, Text::Align::centre).limit(text_width, 56 * unit);
  body->place(Anchor::top, 0, heading->bounds().bottom() + 2 * unit);

  const Rect key{-14 * unit, body->bounds().bottom() + 3 * unit, 28 * unit, 8 * unit};
  box->add_rect(key, accent, 1.5 * unit)->on_release([this] { remove(); });
  box->add_text(button, 4 * unit)->move_to(key.centre());

  box->add_rect({-38 * unit, 0, 76 * unit, key.bottom() + 3 * unit}, paper, 2 * unit)->to_back();
  box->place(Anchor::centre, stage.area().centre());
}

}  // namespace quorin::engine
