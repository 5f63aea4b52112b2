// A form on the start screen: labelled fields, a button that sends them, and a close button in the corner.
#pragma once

#include "ui/view.h"

namespace quorin::entry {

struct PanelShape {
  const char* picture;
  double height;        // Of the screen's.
  double field_height;  // Of the panel's.
};

inline constexpr PanelShape small_panel{"images/menu/login_area.png", 0.6, 0.18};
inline constexpr PanelShape tall_panel{"images/menu/registration_area.png", 0.9, 0.15};

class Panel : public ui::View {
 public:
  // It takes the place of `below`, a panel or the menu, until it is closed.
  Panel(Stage& stage, ui::Kit& kit, PanelShape shape, const Handle<Group>& below);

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

  Handle<Image> picture_;
  Rect area_;

 private:
  void lift_for(const ui::Input& edited, engine::EditPhase phase);
  void show_below(bool shown) const;

  PanelShape shape_;
  Handle<Group> below_;
  std::vector<ui::Input> inputs_;
};

}  // namespace quorin::entry
