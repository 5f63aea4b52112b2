// A form on the start screen: labelled fields, a button that sends them, and a close button in the corner.
#pragma once

#include "ui/view.h"

namespace quorin::entry {

struct PanelShape {
  const char* picture;
  double height;        // Of the screen's.
  double field_height;  // Of the panel's.
  double aspect;        // Of the picture, width to height, for what stands in when it is missing.
};

inline constexpr PanelShape small_panel{"images/menu/login_area.png", 0.6, 0.18, 640.0 / 432};
inline constexpr PanelShape tall_panel{"images/menu/registration_area.png", 0.9, 0.15, 700.0 / 648};

class Panel : public ui::View {
 public:
  // It takes the place of `below`, a panel or the menu, until it is closed. A picture that is missing is
  // reported under `label`, and something plain stands in for it: no part of the panel is lost with it.
  Panel(Stage& stage, ui::Kit& kit, PanelShape shape, const Handle<Group>& below, std::string label);

  // Goes back to what was below.
  virtual void close();

 protected:
  struct Field {
    const char* label;  // Its key in the section "main_menu".
    ui::InputStyle style;
    std::function<void(const ui::Input&, engine::EditPhase)> on_edit;
  };

  // One under the other. Of several, the last lifts the panel above the keyboard while it is edited.
  void add_fields(const std::vector<Field>& fields);
  const ui::Input& input(std::size_t index) const { return inputs_.at(index); }

  // Puts a control at the bottom of the panel. The field being edited is finished before `send` runs.
  void set_send_control(Node& control, double width, Action send);
  // The button of the localised pictures `name` under "images/menu", `width` wide, or a plate that bears the
  // word under `name`_button in the section "main_menu".
  Handle<Node> add_menu_button(const std::string& name, double width, double aspect,
                               const Action& action = {});

  Handle<Node> picture_;
  Rect area_;
  const std::string label_;

 private:
  void lift_for(const ui::Input& edited, engine::EditPhase phase);
  void show_below(bool shown) const;

  PanelShape shape_;
  Handle<Group> below_;
  std::vector<ui::Input> inputs_;
};

}  // namespace quorin::entry
