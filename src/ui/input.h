// A place to type: a text field above the scene or, in a debug build, a plain rectangle that stands in for
// one.
#pragma once

#include <string>

#include "core/vocabulary.h"
#include "engine/widgets/text_field.h"

namespace quorin::ui {

struct Kit;

struct InputStyle {
  engine::KeyboardType keyboard = engine::KeyboardType::text;
  bool secure = false;
};

struct Input {
  Handle<Node> node;
  Handle<TextField> field;  // False in a debug build.
  double input_y = 0;       // Where it rests while no keyboard lifts it.

  std::string text() const { return field ? field->text() : ""; }
  void set_text(std::string_view text) const;
  void on_edit(std::function<void(engine::EditPhase)> listener) const;
};

// `area` is on the screen. The input is removed together with `owner`.
Input add_input(Kit& kit, Node& owner, const Rect& area, InputStyle style = {});

}  // namespace quorin::ui
