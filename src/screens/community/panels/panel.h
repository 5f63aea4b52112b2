// The frame that the chat, the messages and the friends share: a sheet of parchment under the top bar, with a
// close cross. A panel is built once after the login, and from then on only shown and hidden.
#pragma once

#include "engine/widgets/table_view.h"
#include "ui/screens/feature.h"
#include "ui/view.h"

namespace quorin::community {

class Panel : public ui::View {
 public:
  Panel(Stage& stage, const ui::Game& game);

  bool is_open() const { return visible(); }
  virtual void open();
  virtual void close();

 protected:
  // Fills a group, emptied at each opening, with what carries words: the language may have changed.
  virtual void add_worded_parts(Group& parent) = 0;
  // The sound of the two message panels' crosses.
  void play_closing_sound() const;

  const ui::Game game_;
  const double chat_bttn_height_ = 0.09 * H;
  const Rect area_;
  const double margin_ = 0.01 * area_.width;
  Handle<Node> close_button_;
  Handle<Group> worded_parts_;
};

}  // namespace quorin::community
