/*
 * Gives the record windows their common frame, separators, list and tap action. The windows call
 * create_window() before they add anything else.
 */
#include "screens/community/records/record_window.h"

#include "ui/screens/community_screens.h"

namespace quorin::community {

void RecordWindow::create_window(const std::string& caption) {
  // close() is virtual, so a window that overrides it is closed its own way.
  create_blue_interface(caption, [this] { close(); });
}

double RecordWindow::add_separator(double y) {
  // Without a line the y is still returned, so the layout can go on from it.
  if (auto separator = create_horizontal_line_type1({.x = W / 2, .y = y}))
    separator->stretch(0.96 * frame.width, separator->height());
  return y;
}

Handle<RecordList> RecordWindow::add_list(double top, std::string label) {
  const Rect& window = frame;
  const Rect frame{window.left(), top, window.width, 0.97 * (window.bottom() - top)};
  return unit->add<RecordList>(kit_, frame, std::move(label));
}

Action RecordWindow::profile_opener(int user_id, std::string name) const {
  // Captures no `this`, so the action does not depend on this window.
  return [community = game_.screens.community, user_id, name = std::move(name)] {
    community->ShowUserProfile(user_id, name);
  };
}

}  // namespace quorin::community
