/*
 * Builds buttons, pictures and backdrops so that a failure costs only their looks. The helpers try
 * the real thing first, and on an exception report the label and add a plain substitute, so the
 * caller gets a node to place either way. The controls that act all pass through add_acting(),
 * which relies on add_or_plate() for the catching and sees to it that button and plate do the same
 * action.
 */
#include "ui/view.h"

#include <algorithm>

namespace quorin::ui {

Handle<Button> add_button(Group& parent, const std::string& name) {
  return parent.add<Button>(name + ".png", name + "_pressed.png");
}

namespace {

// On a plate, so that it shows on any background.
Handle<Group> add_plate(Group& parent, Size size, const std::string& word, double text_size) {
  auto plate = parent.add_group();
  plate->add_rect(Rect::around({}, size), stand_in_color.faded(0.8), 0.2 * std::min(size.width, size.height));
  auto text = plate->add_text(word, text_size);
  // A long word is made small enough to be read whole.
  const double room = 0.9 * size.width;
  // Taking the width to grow with the font size, a word 120 wide at size 30 on a plate 100 wide
  // has room for 90 and is set to 22.5.
  if (text->width() > room) text->set_font_size(text_size * room / text->width());
  text->emboss().limit(room);
  return plate;
}

// What `make` adds or, where a picture of it is missing, the plate, its word `text_size` high.
Handle<Node> add_or_plate(Kit& kit, Group& parent, const std::function<Handle<Node>()>& make, Size size,
                          const std::string& word, double text_size, const std::string& label) {
  try {
    return make();
  } catch (...) {
    kit.errors.report(label);
  }
  return add_plate(parent, size, word, text_size);
}

// The button that `make` adds, `size` wide, or the plate that stands in for it, either doing `action`.
Handle<Node> add_acting(Kit& kit, Group& parent, const std::function<Handle<Button>()>& make, Size size,
                        const std::string& word, double text_size, const Action& action,
                        const std::string& label) {
  // Sizing and wiring belong to the attempt too: if either throws, the plate takes over.
  const auto button = [&]() -> Handle<Node> {
    auto made = make();
    made->fit_width(size.width);
    if (action) made->on_click(action);
    return made;
  };
  auto control = add_or_plate(kit, parent, button, size, word, text_size, label);
  // The cast tells the two outcomes apart. A button got its action above and must not get it
  // twice; the plate is a plain group and gets it here.
  if (action && !dynamic_cast<Button*>(control.get())) control->on_release(action);
  return control;
}

}  // namespace

void build_each(Kit& kit, std::string_view label, std::initializer_list<Action> parts) {
  for (const Action& part : parts) {
    // The try is inside the loop, so an exception ends only its own part. Parts run in the order
    // given, and a later one must not rely on what an earlier one builds.
    try {
      part();
    } catch (...) {
      kit.errors.report(label);
    }
  }
}

Handle<Node> add_or_stand_in(Kit& kit, Group& parent, const std::function<Handle<Node>()>& make, Size size,
                             const std::string& word, const std::string& label) {
  return add_or_plate(kit, parent, make, size, word, 0.5 * size.height, label);
}

Handle<Node> add_button_or_stand_in(Kit& kit, Group& parent, const std::string& name, double width,
                                    double aspect, const std::string& word, const Action& action,
                                    const std::string& label) {
  // Only the plate uses the height: 120 wide with an aspect of 3 makes it 40 high, with a word of
  // size 20.
  return add_button_or_stand_in(kit, parent, name + ".png", name + "_pressed.png", {width, width / aspect},
                                word, action, label);
}

Handle<Node> add_button_or_stand_in(Kit& kit, Group& parent, const std::string& normal,
                                    const std::string& pressed, Size size, const std::string& word,
                                    const Action& action, const std::string& label) {
  return add_acting(
      kit, parent, [&] { return parent.add<Button>(normal, pressed); }, size, word, 0.5 * size.height, action,
      label);
}

Handle<Node> add_backdrop(Kit& kit, Group& parent, std::string_view path, const Rect& area,
                          const std::string& label, double corner) {
  try {
    return parent.add_image(path, area);
  } catch (...) {
    kit.errors.report(label);
  }
  // The corner radius applies to this box alone; the picture is added without it.
  return parent.add_rect(area, stand_in_color, corner);
}

Handle<Node> add_worded_control(Kit& kit, Group& parent, const std::string& picture, Size size,
                                const Action& action, const std::string& label, const std::string& word) {
  // One picture serves for both states, so the control looks the same while it is held.
  return add_button_or_stand_in(kit, parent, picture, picture, size, word, action, label);
}

Handle<Node> add_close_control(Kit& kit, Group& parent, const std::string& name, double width,
                               const Action& on_close, const std::string& label) {
  // The single letter is set larger than other words: a width of 50 gives an X of size 40, which
  // is shrunk only if it is wider than 45.
  return add_acting(
      kit, parent, [&] { return add_button(parent, name); }, {width, width}, "X", 0.8 * width, on_close,
      label);
}

}  // namespace quorin::ui
