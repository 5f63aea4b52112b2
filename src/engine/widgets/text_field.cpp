#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/host/renderer.h"
#include "engine/host/utf8.h"
#include "engine/scene/stage.h"

namespace quorin::engine {
namespace {

constexpr Color paper{252, 249, 240};
constexpr Color ink{30, 30, 44};
constexpr Color resting_border{96, 104, 128};
constexpr Color editing_border{245, 176, 48};
constexpr Color selection_color{150, 196, 255};
constexpr Millis blink_period = 530;
constexpr double caret_width = 2;

}  // namespace

TextField::TextField(Stage& stage, Size size) : Group(stage), frame_(Rect::around({}, size)) {
  const double padding = std::min(size.height / 4, size.width / 8);
  inside_ = Rect::around({}, {size.width - 2 * padding, size.height});

  box_ = add_rect(frame_, paper, size.height / 6);
  auto window = add_group();
  window->set_clip(inside_);
  line_ = window->add_group();
  line_->set_x(inside_.left());
  selection_ = line_->add_rect({}, selection_color);
  label_ = line_->add_text("", size.height / 2, ink);
  label_->place(Anchor::left, 0, 0);
  caret_ = line_->add_rect({}, ink);
  refresh();

  on_touch([this](const Touch& touch) {
    follow_finger(touch);
    return true;
  });
}

TextField& TextField::set_text(std::string_view text) {
  editor_.set_text(text);
  draft_.clear();
  refresh();
  return *this;
}

TextField& TextField::set_font_size(double size) {
  label_->set_font_size(size);
  refresh();
  return *this;
}

TextField& TextField::set_secure(bool secure) {
  secure_ = secure;
  refresh();
  return *this;
}

TextField& TextField::set_keyboard(KeyboardType keyboard) {
  keyboard_ = keyboard;
  return *this;
}

Listener TextField::on_edit(std::function<void(EditPhase)> listener) {
  return edits_.connect(lifetime(), std::move(listener));
}

bool TextField::editing() const {
  return stage().keyboard_focus.get() == this;
}

void TextField::begin_editing() {
  if (editing()) return;
  dismiss_keyboard(stage());
  stage().keyboard_focus = *this;
  refresh();
  edits_.emit(EditPhase::began);
}

void TextField::end_editing() {
  if (!editing()) return;
  stage().keyboard_focus = {};
  draft_.clear();
  refresh();
  edits_.emit(EditPhase::ended);
}

void TextField::handle(const EditEvent& event) {
  using enum EditEvent::Key;
  if (!draft_.empty()) return;  // The input method has the keys.
  if (event.key == enter) {
    edits_.emit(EditPhase::submitted);
    return end_editing();
  }

  const std::string before = text();
  if ((event.key == copy || event.key == cut) && !secure_ && !editor_.selection().empty()) {
    stage().device().set_clipboard(editor_.selection());
    if (event.key == cut) editor_.insert("");
  }
  if (event.key == paste) editor_.insert(stage().device().clipboard());
  editor_.press(event);
  refresh();
  if (text() != before) edits_.emit(EditPhase::editing);
}

void TextField::handle(const TextEvent& event) {
  draft_ = event.composing ? printable(event.text) : "";
  if (!event.composing) editor_.insert(event.text);
  refresh();
  if (!event.composing) edits_.emit(EditPhase::editing);
}

// A finger puts the caret down, and selects as it moves.
void TextField::follow_finger(const Touch& touch) {
  if (touch.began()) take_focus();
  if (touch.over() || !has_focus()) return;

  const double x = line_->from_screen(touch.position).x;
  std::size_t offset = 0;
  while (offset < text().size()) {
    const std::size_t next = next_character(text(), offset);
    if (x < (x_of(offset) + x_of(next)) / 2) break;
    offset = next;
  }
  editor_.move_caret(offset, touch.moved());
  refresh();
  begin_editing();
}

void TextField::refresh() {
  label_->set_text(shown(std::string(text()).insert(editor_.caret(), draft_)));
  box_->set_stroke(2, editing() ? editing_border : resting_border);

  // A draft is marked the way a selection is.
  const double draft_width = width_of(draft_);
  const double from = x_of(draft_.empty() ? editor_.selection_start() : editor_.caret());
  const double to = draft_.empty() ? x_of(editor_.selection_end()) : from + draft_width;
  selection_->resize({to - from, label_->height()}).place(Anchor::left, from, 0).set_visible(editing());

  const double caret_x = x_of(editor_.caret()) + draft_width;
  caret_->resize({caret_width, label_->height()}).place(Anchor::left, caret_x, 0);
  restart_blinking();

  // Slide the line no more than it takes to keep the caret in view.
  const double room = std::max(inside_.width - caret_width, 0.0);
  const double slid = std::min(inside_.left() - line_->x(), std::max(label_->width() - room, 0.0));
  line_->set_x(inside_.left() - (editing() ? std::clamp(slid, caret_x - room, caret_x) : 0));
}

void TextField::restart_blinking() {
  caret_->set_visible(editing());
  blinking_.cancel();
  if (editing()) blinking_ = every(blink_period, [this] { caret_->set_visible(!caret_->visible()); });
}

std::string TextField::shown(std::string_view text) const {
  if (!secure_) return std::string(text);
  std::string dots;
  for (std::size_t at = 0; at < text.size(); at = next_character(text, at)) dots += "•";
  return dots;
}

double TextField::width_of(std::string_view text) const {
  return stage().renderer().measure(shown(text), {stage().font, label_->font_size()}).width;
}

double TextField::x_of(std::size_t offset) const {
  return width_of(std::string_view(text()).substr(0, offset));
}

Handle<TextField> add_text_field(Node& owner, Size size) {
  if (!owner.alive()) throw_stale_handle();
  auto field = owner.stage().fields().add<TextField>(size);
  owner.tie(field);
  return field;
}

TextField* edited_field(const Stage& stage) {
  return static_cast<TextField*>(stage.keyboard_focus.get());
}

void dismiss_keyboard(const Stage& stage) {
  if (TextField* field = edited_field(stage)) field->end_editing();
}

}  // namespace quorin::engine
