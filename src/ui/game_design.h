// The base of the window-like screens: creating methods that each take one record, and the standard blue
// window.
//
// A method that fails reports it and returns an empty handle; the screen goes on with the next.
#pragma once

#include <optional>

#include "engine/widgets/scroll_view.h"
#include "ui/input.h"
#include "ui/view.h"

namespace quorin::core {
class ServerLink;
}

namespace quorin::ui {

// Where an object goes. What is not given stays as it is.
struct Placement {
  Handle<Group> group;  // `unit` when empty.
  std::optional<Anchor> reference_point;
  std::optional<double> x_scale, y_scale, x, y;
};

struct TitleRecord {
  std::string txt;  // "Title" when empty.
  double txt_size = 14;
  double width = 0;  // Wraps to it, unless 0.
  double height = 0;
  Placement at;
};

struct InputRecord {
  double width = 100;
  double height = 50;
  InputStyle style;
  std::optional<double> size;  // Of the font.
  Placement at;                // On the screen, in no group.
};

struct ListRecord {
  Rect frame;
  std::string mask_file = "images/game/main/mask.png";
  std::optional<Rect> mask_area;  // The blue window below its line, unless given.
  Handle<Group> group;            // The group made last, unless given.
};

class GameDesignClass : public View {
 public:
  using View::View;

  void delete_self() { remove(); }
  void delete_object(const Handle<Node>& object);
  void clear_group(const Handle<Group>& group);
  void change_object(const Handle<Node>& object, const Placement& at);

  // The first group made becomes `unit`.
  Handle<Group> create_group(const Placement& at = {});
  Handle<Shape> bg_not_toch(const Placement& at = {});
  Handle<Shape> create_rect(std::optional<Size> size = {}, Color color = Color::white, double alpha = 0.01,
                            const Placement& at = {});
  // Rectangles, images and buttons are placed by their top left corner, the rest by their centre.
  Handle<Image> create_image(std::string_view file_name, const Placement& at = {});
  Handle<Button> create_button(std::string_view default_file, std::string_view over_file, Action func = {},
                               const Placement& at = {});
  Handle<Button> create_close_button_cross(const Placement& at = {});
  Handle<Image> create_blue_fon(const Placement& at = {});
  Handle<Image> create_horizontal_line_type1(const Placement& at = {});
  Handle<Text> create_title(const TitleRecord& record);
  Handle<Text> create_embossed_text(const TitleRecord& record);
  // The rectangle of a debug build sends a test search over `link` when it is tapped.
  Input create_input(const InputRecord& record, core::ServerLink& link);
  Handle<engine::ScrollView> create_newTableView(const ListRecord& record);

  // Fills the handles below, and gives the back key and the cross `on_close`. Each part is built on its own,
  // so that whatever fails, the window can still be closed.
  void create_blue_interface(const std::string& title_txt, const Action& on_close);

  Handle<Group> unit;  // In the blue window it begins just below the top bar.
  Handle<Image> background;
  Handle<Button> close_button;
  Handle<Image> line;
  Handle<Text> title;
  // The cross, or what stands in for it when its picture is missing.
  Handle<Node> close_control;
  // Where the window and its line lie in `unit`, whether their pictures showed or not.
  Rect frame;
  double line_y = 0;

 private:
  template <class Make>
  auto build(const char* method, const Placement& at, Anchor anchor, Make make);
  Rect below_line() const;
  void add_close_control(const Rect& window, const Action& on_close);

  Handle<Group> last_group_;
};

}  // namespace quorin::ui
