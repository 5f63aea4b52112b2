#include "screens/hub/user_account.h"

#include "core/nick.h"
#include "protocol/escape.h"
#include "ui/cover.h"

namespace quorin::hub {
namespace {

using engine::EditPhase;
using protocol::escape;

constexpr double text_scale = 1.2;  // Of the top bar's text size.

}  // namespace

void UserAccountClass::create_account_stage() try {
  create_blue_interface(languages_("settings", "create_acc"), [this] { close(); });

  add_row(loginField_, 0, "login", {.keyboard = engine::KeyboardType::email});
  add_row(nickField_, 1, "nick", {});
  add_row(pwdField_, 2, "pass", {.secure = true});

  const core::Metrics& m = kit_.metrics;
  create_title(
      {.txt = languages_("settings", "up_load"),
       .txt_size = text_scale * m.header_text_size,
       .at = {.reference_point = Anchor::bottom, .x = W / 2, .y = frame.bottom() - 2 * m.header_step}})
      ->on_release([this] { send_acc_data_button_listner(); });
} catch (...) {
  errors_.report("UserAccountClass:create_account_stage");
}

void UserAccountClass::close() {
  engine::dismiss_keyboard(stage());
  delete_self();
}

void UserAccountClass::add_row(ui::Input& input, int row, const char* label, ui::InputStyle style) {
  const core::Metrics& m = kit_.metrics;
  // Laid out by the window's measures, which hold whether its pictures showed or not.
  const Rect& window = frame;
  const Size cross = close_control->bounds().size();
  const double text_size = text_scale * m.header_text_size;
  const double input_height = (window.height - close_control->y() - text_size - 3 * cross.height) / 4;
  const double gap = cross.height / 4;
  const double y = line_y + 0.75 * cross.width + gap + row * (input_height + gap);
  const double width = window.width / 2 - 4 * m.header_step;

  input = create_input({.width = width,
                        .height = input_height,
                        .style = style,
                        .at = {.x = W / 2 + window.width / 4, .y = unit->y() + y}},
                       link_);
  kit_.fields.enrol(input.node);
  ui::hide_while_covered(input, *this);
  input.on_edit([this, &input](EditPhase phase) { create_account_fieldHandler(input, phase); });

  create_title({.txt = languages_("settings", label) + " :",
                .txt_size = text_size,
                .at = {.reference_point = Anchor::right, .x = W / 2 - 2 * m.header_step, .y = y}})
      ->limit(width);
}

// The login is above the keyboard as it is.
void UserAccountClass::create_account_fieldHandler(const ui::Input& input, EditPhase phase) try {
  if (phase == EditPhase::began && &input != &loginField_) {
    const ui::Input& other = &input == &pwdField_ ? nickField_ : pwdField_;
    kit_.keyboard_shift.create_bg_for_input(unit, input, {other, loginField_});
  } else if (phase == EditPhase::ended) {
    kit_.keyboard_shift.delete_bg_for_input();
    take_fields();
  }
} catch (...) {
  errors_.report("UserAccountClass:create_account_fieldHandler");
}

// An empty field leaves what was taken from it before.
void UserAccountClass::take_fields() {
  if (const std::string email = loginField_.text(); !email.empty()) {
    account_data_.login = escape(email);
    if (account_data_.nick.empty() && nickField_.text().empty())
      nickField_.set_text(protocol::unescape(core::nick_from_email(email)));
  }
  if (!nickField_.text().empty()) take_nick();
  if (const std::string password = pwdField_.text(); !password.empty()) account_data_.pwd = escape(password);
}

// The field keeps plain text, or the next pass would escape the nick a second time.
void UserAccountClass::take_nick() {
  const std::string whole = escape(nickField_.text());
  account_data_.nick = core::cut_nick(whole);
  if (account_data_.nick != whole) nickField_.set_text(protocol::unescape(account_data_.nick));
}

// While the server has not answered, a second request could only be refused, for the login that the first
// has just taken; and once the account is converted there is nothing left to send.
void UserAccountClass::send_acc_data_button_listner() try {
  const Millis now = kit_.runtime.scheduler.now();
  if (conversion_.open(now) || !USER_.guest) return;
  if (kit_.config.DEBUG) make_up_test_account();
  if (account_data_.login.empty() || account_data_.nick.empty() || account_data_.pwd.empty()) {
    kit_.popups.notice("error", "error_fill_fields");
    return;
  }
  link_.send_request_to_server(protocol::request::SetUserAccount{account_data_});
  conversion_.asked(now);
} catch (...) {
  errors_.report("UserAccountClass:send_acc_data_button_listner");
}

void UserAccountClass::make_up_test_account() {
  const std::string number = std::to_string(kit_.random.between(1, 100));
  account_data_.login = escape(number + kit_.config.debug_mailbox);
  account_data_.nick = escape(number + kit_.config.debug_word);
  account_data_.pwd = escape(kit_.config.debug_new_pass);
}

}  // namespace quorin::hub
