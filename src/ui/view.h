// The base of the game's own display objects: a group with the kit at hand.
//
// A screen is a View, made with `parent.add<Screen>(kit, ...)` and held by a Handle. Removing it ends all its
// timers, transitions, listeners, text fields and back-key entries. Its constructor only stores what it is
// given when a failure should leave the part that was built on the screen; a `create` method then builds.
#pragma once

#include "engine/widgets/button.h"
#include "ui/kit.h"

namespace quorin::ui {

class View : public Group {
 public:
  View(Stage& stage, Kit& kit)
      : Group(stage),
        kit_(kit),
        errors_(kit.errors),
        languages_(kit.languages),
        sounds_(kit.sounds),
        W(kit.metrics.W),
        H(kit.metrics.H) {}

 protected:
  Kit& kit_;
  core::ErrorReport& errors_;
  const core::Languages& languages_;
  core::Sounds& sounds_;
  const double W;
  const double H;
};

// What stands in for a picture that is missing: a plain box of this colour.
inline constexpr Color stand_in_color{24, 47, 69};

// Builds each part on its own: one that fails is reported under `label`, and the others are built all the
// same. So a screen stands, and its ways on with it, whatever part of it could not be built.
void build_each(Kit& kit, std::string_view label, std::initializer_list<Action> parts);

// The button of the pictures `name`.png and `name`_pressed.png.
Handle<Button> add_button(Group& parent, const std::string& name);

// What `make` adds or, where a picture of it is missing, a plate of `size` that bears `word`, the failure
// reported under `label`.
Handle<Node> add_or_stand_in(Kit& kit, Group& parent, const std::function<Handle<Node>()>& make, Size size,
                             const std::string& word, const std::string& label);
// The same for the button of the pictures `name`, `width` wide, which does `action` when it is pressed; the
// plate keeps the proportions of the button's pictures, `aspect` in width to height.
Handle<Node> add_button_or_stand_in(Kit& kit, Group& parent, const std::string& name, double width,
                                    double aspect, const std::string& word, const Action& action,
                                    const std::string& label);
// The same for the button of the pictures `normal` and `pressed`, as wide as `size`.
Handle<Node> add_button_or_stand_in(Kit& kit, Group& parent, const std::string& normal,
                                    const std::string& pressed, Size size, const std::string& word,
                                    const Action& action, const std::string& label);

// The picture `path` stretched over `area`, or, where it is missing, a plain box of the stand-in colour with
// corners of that radius, the failure reported under `label`: a backdrop whose loss leaves the rest of its
// screen standing.
Handle<Node> add_backdrop(Kit& kit, Group& parent, std::string_view path, const Rect& area,
                          const std::string& label, double corner = 0);

// A control that stands for a way on: the picture `picture`, as wide as `size`, or, where it is missing,
// `word` on a plate of that size, the failure reported under `label`. Both act on release; the caller places
// it.
Handle<Node> add_worded_control(Kit& kit, Group& parent, const std::string& picture, Size size,
                                const Action& action, const std::string& label, const std::string& word);

// The way out of a screen that lies over others, which no failure may take away: the button of the pictures
// `name`, `width` wide, or, where they are missing, an "X" on a square of that size, the failure reported
// under `label`. Both act on release; the caller places it and gives it to the back key.
Handle<Node> add_close_control(Kit& kit, Group& parent, const std::string& name, double width,
                               const Action& on_close, const std::string& label);

}  // namespace quorin::ui
