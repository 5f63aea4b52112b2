// The screen between battles: four large buttons, and a bar of small ones along the bottom.
#pragma once

#include "ui/screens/feature.h"
#include "ui/view.h"

namespace quorin::hub {

class Hub;

class HubScreen : public ui::View {
 public:
  HubScreen(Stage& stage, const ui::Game& game, Hub& hub) : View(stage, game.kit), game_(game), hub_(hub) {}

  void create();
  void hide_registration_button() const { registration_button_.remove(); }

 private:
  void add_bottom_bar(const Rect& bar);
  Handle<Node> add_bottom_button(const Rect& bar, int place, const char* name, Action action);
  void add_large_buttons(double bottom);
  void play();
  void open_soon(Action open);

  const ui::Game game_;
  Hub& hub_;
  Handle<Node> registration_button_;
  Task opening_;
};

}  // namespace quorin::hub
