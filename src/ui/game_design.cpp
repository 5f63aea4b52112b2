/*
 * Creates the parts of window-like screens and assembles the standard blue window from them. Most
 * creating methods hand a small lambda to build(), which picks the parent group, places the result
 * and reports exceptions. create_group() sets the default parent for later calls, so it comes
 * first in create_blue_interface(). There the close control is made before the line and the title,
 * because both are laid out from its bounds.
 */
#include "ui/game_design.h"

#include "core/server_link.h"
#include "protocol/users.h"

namespace quorin::ui {
namespace {

constexpr Color dimming{0, 0, 100, 125};

// The pointer may lead into text itself, so it is good only while that string lives and is
// unchanged.
const char* title_or_default(const std::string& text) {
  return text.empty() ? "Title" : text.c_str();
}

}  // namespace

// What every creating method does: make the object in its group, place it, and report a failure.
template <class Make>
auto GameDesignClass::build(const char* method, const Placement& at, Anchor anchor, Make make) {
  // Takes its type from what make returns, without calling it, and starts as an empty handle for
  // the case where make throws.
  decltype(make(*this)) object;
  try {
    // The group in the record comes first, then unit, then the view itself, which is the parent
    // until a first group exists.
    object = make(at.group ? *at.group : unit ? *unit : *this);
    // The starting place is the parent's origin. change_object() then moves only the coordinates
    // that were given, so {.y = 50} leaves x as this call set it.
    object->place(at.reference_point.value_or(anchor), 0, 0);
    change_object(object, at);
  } catch (...) {
    errors_.report(std::string("GameDesignClass:") + method);
  }
  return object;
}

void GameDesignClass::delete_object(const Handle<Node>& object) {
  object.remove();
}

void GameDesignClass::clear_group(const Handle<Group>& group) {
  if (group) group->clear();
}

void GameDesignClass::change_object(const Handle<Node>& object, const Placement& at) {
  // An empty handle is let through quietly, so callers may pass on the result of a creation that
  // failed.
  if (!object) return;
  if (at.reference_point) object->set_anchor(*at.reference_point);
  object->set_scale(at.x_scale.value_or(object->x_scale()), at.y_scale.value_or(object->y_scale()));
  object->move_to(at.x.value_or(object->x()), at.y.value_or(object->y()));
}

Handle<Group> GameDesignClass::create_group(const Placement& at) {
  last_group_ = build("create_group", at, Anchor::top_left, [](Group& parent) { return parent.add_group(); });
  // unit stays with the first group, while last_group_ moves on with each call and is the default
  // home of new lists.
  if (!unit) unit = last_group_;
  return last_group_;
}

Handle<Shape> GameDesignClass::bg_not_toch(const Placement& at) {
  return build("bg_not_toch", at, Anchor::top_left, [this](Group& parent) {
    auto veil = parent.add_rect(kit_.metrics.screen, dimming);
    // Keeps touches on the veil from reaching what lies beneath it.
    veil->swallow_touches();
    return veil;
  });
}

Handle<Shape> GameDesignClass::create_rect(std::optional<Size> size, Color color, double alpha,
                                           const Placement& at) {
  return build("create_rect", at, Anchor::top_left, [&](Group& parent) {
    auto rect = parent.add_rect(Rect::around({}, size.value_or(Size{W, H})), color);
    rect->set_alpha(alpha);
    return rect;
  });
}

Handle<Image> GameDesignClass::create_image(std::string_view file_name, const Placement& at) {
  return build("create_image", at, Anchor::top_left,
               [&](Group& parent) { return parent.add_image(file_name); });
}

Handle<Button> GameDesignClass::create_button(std::string_view default_file, std::string_view over_file,
                                              Action func, const Placement& at) {
  return build("create_button", at, Anchor::top_left, [&](Group& parent) {
    auto button = parent.add<Button>(default_file, over_file);
    if (func) button->on_click(std::move(func));
    return button;
  });
}

Handle<Button> GameDesignClass::create_close_button_cross(const Placement& at) {
  return build("create_close_button_cross", at, Anchor::centre,
               [](Group& parent) { return add_button(parent, "images/game/settings/set_close"); });
}

Handle<Image> GameDesignClass::create_blue_fon(const Placement& at) {
  return build("create_blue_fon", at, Anchor::centre, [](Group& parent) {
    auto window = parent.add_image("images/menu/blue_fon.png");
    window->swallow_touches();
    return window;
  });
}

Handle<Image> GameDesignClass::create_horizontal_line_type1(const Placement& at) {
  return build("create_horizontal_line_type1", at, Anchor::centre,
               [](Group& parent) { return parent.add_image("images/game/settings/line.png"); });
}

Handle<Text> GameDesignClass::create_title(const TitleRecord& record) {
  return build("create_title", record.at, Anchor::centre, [&](Group& parent) {
    auto text = parent.add_text(title_or_default(record.txt), record.txt_size);
    // With a width of 0 the text is neither wrapped nor limited, and the height is ignored.
    if (record.width > 0) text->wrap(record.width).limit(record.width, record.height);
    return text;
  });
}

Handle<Text> GameDesignClass::create_embossed_text(const TitleRecord& record) {
  return build("create_embossed_text", record.at, Anchor::centre, [&](Group& parent) {
    auto text = parent.add_text(title_or_default(record.txt), record.txt_size);
    text->emboss();
    return text;
  });
}

Input GameDesignClass::create_input(const InputRecord& record, core::ServerLink& link) try {
  // The parent is the view itself, so a group given in the record has no effect here.
  Input input = add_input(kit_, *this, Rect::around({}, {record.width, record.height}), record.style);
  if (input.field && record.size) input.field->set_font_size(*record.size);
  if (!input.field)
    input.node->on_tap([&link] { link.send_request_to_server(protocol::request::UserSearching{"ejydch"}); });
  change_object(input.node, record.at);
  // Read after the move, so that it holds the final position.
  input.input_y = input.node->y();
  return input;
} catch (...) {
  errors_.report("GameDesignClass:create_input");
  return {};
}

Handle<engine::ScrollView> GameDesignClass::create_newTableView(const ListRecord& record) try {
  auto mask_group = (record.group ? record.group : last_group_)->add_group();
  auto list = mask_group->add<engine::ScrollView>(record.frame);
  // The mask sits on the surrounding group, not on the list, so it stays still while the content
  // scrolls. Without a mask_area it is derived from background and line, so the blue window has to
  // be built first.
  mask_group->set_mask(record.mask_file, record.mask_area ? *record.mask_area : below_line());
  return list;
} catch (...) {
  errors_.report("GameDesignClass:create_newTableView");
  return {};
}

void GameDesignClass::create_blue_interface(const std::string& title_txt, const Action& on_close) {
  const core::Metrics& m = kit_.metrics;
  create_group({.y = m.header_bg_height});
  bg_not_toch();

  // Laid out by the screen's measures, not by the pictures, any of which may be missing.
  const Rect window =
      Rect::around({W / 2, (H - m.header_bg_height) / 2}, {0.98 * W, H - 1.2 * m.header_bg_height});
  background = create_blue_fon({.x = window.centre().x, .y = window.centre().y});
  if (background) background->stretch(window.width, window.height);

  add_close_control(window, on_close);
  const Rect cross = close_control ? close_control->bounds() : Rect{};

  frame = window;
  // Three quarters of the cross's height below its middle: for a cross 40 high centred at y 60,
  // the line lies at 90.
  line_y = cross.centre().y + 0.75 * cross.height;
  line = create_horizontal_line_type1({.x = W / 2, .y = line_y});
  if (line) line->stretch(0.96 * window.width, line->height());

  title = create_title({.txt = title_txt, .txt_size = 1.2 * m.header_text_size});
  if (title) {
    title->place(Anchor::left, window.left() + 2 * m.header_step, cross.centre().y);
    // Ends the title where the cross begins, so that a long one cannot run under it.
    title->limit(cross.left() - title->x());
  }
}

void GameDesignClass::add_close_control(const Rect& window, const Action& on_close) try {
  close_control = ui::add_close_control(kit_, unit ? *unit : *this, "images/game/settings/set_close",
                                        0.08 * H, on_close, "GameDesignClass:create_close_button_cross");
  if (auto* button = dynamic_cast<Button*>(close_control.get())) close_button = *button;
  const Size size = close_control->bounds().size();
  close_control->move_to(window.right() - 0.8 * size.width, window.top() + 0.8 * size.height);
  kit_.back_key.push(close_control);
} catch (...) {
  errors_.report("GameDesignClass:create_blue_interface");
}

Rect GameDesignClass::below_line() const {
  // Wider than the window and centred on the screen: for a background 980 wide and W 1000 it is
  // 1176 wide and starts at -88. The height is what remains of the background below the line.
  const double width = 1.2 * background->width();
  return {(W - width) / 2, line->y(), width, background->height() - line->y()};
}

}  // namespace quorin::ui
