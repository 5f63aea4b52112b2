#include "screens/community/records/record_window.h"

#include "ui/screens/community_screens.h"

namespace quorin::community {

void RecordWindow::create_window(const std::string& caption) {
  create_blue_interface(caption, [this] { close(); });
}

Handle<Image> RecordWindow::add_separator(double y) {
  auto separator = create_horizontal_line_type1({.x = W / 2, .y = y});
  separator->stretch(line->width(), line->height());
  return separator;
}

Handle<RecordList> RecordWindow::add_list(double top, std::string label) {
  const Rect window = background->bounds();
  const Rect frame{window.left(), top, window.width, 0.97 * (window.bottom() - top)};
  return unit->add<RecordList>(kit_, frame, std::move(label));
}

Action RecordWindow::profile_opener(int user_id, std::string name) const {
  return [community = game_.screens.community, user_id, name = std::move(name)] {
    community->ShowUserProfile(user_id, name);
  };
}

}  // namespace quorin::community
