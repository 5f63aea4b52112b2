// The base of the record windows: a blue window that its cross and the back key close.
#pragma once

#include "screens/community/records/record_list.h"
#include "ui/game_design.h"
#include "ui/screens/feature.h"

namespace quorin::community {

class RecordWindow : public ui::GameDesignClass {
 public:
  RecordWindow(Stage& stage, const ui::Game& game) : GameDesignClass(stage, game.kit), game_(game) {}

  virtual void close() { remove(); }

 protected:
  void create_window(const std::string& caption);
  // A separator like the one under the title. Returns its y.
  double add_separator(double y);
  // From `top` to the window's lower edge.
  Handle<RecordList> add_list(double top, std::string label);
  // What a tap on a player's row does.
  Action profile_opener(int user_id, std::string name = "") const;

  const ui::Game game_;
};

}  // namespace quorin::community
