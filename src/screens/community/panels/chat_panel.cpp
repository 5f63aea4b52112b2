/*
 * Runs the public chat with one transcript for each room, of which only that of
 * `room_number_flag_` is visible. Typed text goes to the server for that room and is not drawn on
 * sending; lines are drawn when they arrive through `send_message`. Each goes to the transcript of
 * the room it names, even if that is hidden.
 */
#include "screens/community/panels/chat_panel.h"

#include "protocol/escape.h"
#include "ui/screens/community_screens.h"

namespace quorin::community {
namespace {

constexpr double chat_text_size =
    0.03;  // Of the screen's height. That is the time's; the words are twice as large.
constexpr double widest_login = 0.35;  // Of the line.
constexpr Color time_color{0, 125, 0};
constexpr Color login_color{0, 0, 125};

}  // namespace

ChatPanel::ChatPanel(Stage& stage, const ui::Game& game, const Handle<MessageField>& field,
                     std::string& last_sent)
    : WritingPanel(stage, game, field), last_sent_(last_sent) {
  for (const int room : game.USER.header.rooms) {
    // A room listed twice would otherwise get a second transcript in place of its first.
    if (!chat_room_group_.contains(room)) add_room(room);
  }
  add_separator(area_.top() + margin_);
}

// Only the first room's tab shows. Without its picture the room has no tab, but it has its lines.
void ChatPanel::add_room(int room) {
  constexpr std::string_view picture = "images/game/main/tab_clear.png";
  // Must be read before the transcript is stored below, or no room would count as the first and
  // all would start hidden.
  const bool first = chat_room_group_.empty();
  if (first) room_number_flag_ = room;

  try {
    auto tab = add<Button>(picture, picture);
    // Tabs are set half a width apart: with two rooms already there and a tab 80 wide, the offset
    // is 2 * 80 / 2 = 80.
    const double offset =
        static_cast<double>(chat_room_group_.size()) * tab->fit_height(chat_bttn_height_).width() / 2;
    tab->place(Anchor::bottom_left, 0.02 * W + offset, area_.top() + 1).set_visible(first);
    tab->on_click([this, room] { buttonChatRoomRelease(room); });
  } catch (...) {
    errors_.report("ChatPanel:add_room");
  }

  chat_room_group_[room] = add<Transcript>(lines_window(area_.top() + 1.5 * margin_));
  chat_room_group_[room]->set_visible(first);
}

void ChatPanel::open() try {
  sounds_.play(sounds_.button_click);
  field_->clear_text();
  WritingPanel::open();
  // Without rooms the flag is still 0 and `at` would throw.
  if (!chat_room_group_.empty()) chat_room_group_.at(room_number_flag_)->show_end();
} catch (...) {
  errors_.report("chat_opened");
}

void ChatPanel::close() try {
  sounds_.play(sounds_.popup_close);
  WritingPanel::close();
} catch (...) {
  errors_.report("chat_closed");
}

void ChatPanel::buttonChatRoomRelease(int room) {
  // A tap on the room already shown keeps the unsent text; changing rooms discards it.
  if (room == room_number_flag_) return;
  room_number_flag_ = room;
  field_->clear_text();
  for (const auto& [id, lines] : chat_room_group_) lines->set_visible(id == room);
}

void ChatPanel::send_typed_text() try {
  const auto text = field_->take(last_sent_);
  if (!text) return;
  game_.link.send_request_to_server(protocol::request::SendMessage{*text, room_number_flag_});
  // Counted on sending, without waiting for the reply; if the send throws, the count stays.
  ++game_.USER.header.chat_mess_count;
} catch (...) {
  errors_.report("buttonChatSend");
}

void ChatPanel::send_message(const protocol::reply::SendMessage& line) try {
  if (!line.result)
    return kit_.runtime.show_alert(languages_("popup", "error"), languages_("popup", "message_not_send"),
                                   "OK");
  // The row's drawing keeps its own copy of the line, as the reply may be gone when it runs. A
  // room without a transcript makes `at` throw, and the line is reported and dropped.
  chat_room_group_.at(line.room)->append(
      [this, line](Group& row, double width) { draw_line(row, width, line); });
  chat_room_group_.at(room_number_flag_)->show_end();
} catch (...) {
  errors_.report("send_message");
}

void ChatPanel::draw_line(Group& row, double width, const protocol::reply::SendMessage& line) const {
  const double size = chat_text_size * H;
  auto words = row.add_text("", 2 * size, Color::black);
  // The words are added empty at first: their height gives the middle line for the time and login,
  // while their own width is known only once the login is placed.
  const double middle = words->height() / 2;
  const double time_width = time_column_width(stage(), size);
  row.add_text(line.time, size, time_color)->limit(time_width, 2 * middle).place(Anchor::left, 0, middle);

  auto login = row.add_text(" [" + protocol::unescape(line.user_login) + "]: ", 2 * size, login_color);
  login->limit(widest_login * width, 2 * middle).place(Anchor::left, time_width, middle);
  // The text field is hidden before the author's profile opens.
  login->on_release([this, author = line.user_id] {
    kit_.fields.make_textField_not_visible();
    game_.screens.community->ShowUserProfile(author, "");
  });

  // The words get what the login leaves: in a row 600 wide with a login ending at 200, they wrap
  // at 400 and start at 200.
  const double left = login->bounds().right();
  words->wrap(width - left).set_text(protocol::unescape(line.text)).place(Anchor::top_left, left, 0);
}

}  // namespace quorin::community
