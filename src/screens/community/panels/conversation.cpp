/*
 * Shows the messages exchanged with one partner and sends him what is typed. Lines come as a whole
 * history through `show_lines` or singly through `add_line`, and both are drawn by
 * `RowRender_private`. Sending draws nothing itself.
 */
#include "screens/community/panels/conversation.h"

#include "protocol/escape.h"

namespace quorin::community {
namespace {

constexpr Color received_time{255, 0, 0};
constexpr Color sent_time{0, 123, 0};

}  // namespace

Conversation::Conversation(Stage& stage, const ui::Game& game, const Handle<MessageField>& field, int partner,
                           std::string login, Action on_close)
    : WritingPanel(stage, game, field),
      partner_(partner),
      login_(std::move(login)),
      on_close_(std::move(on_close)) {
  // Its own backdrop lies just over the plain one.
  const double top = kit_.metrics.header_bg_height;
  insert(*add_image("images/game/main/bg.png", {0, top, W, W}), 1);

  const Rect window = lines_window(area_.top());
  // Uses the member, because the parameter `login` has already been moved from.
  auto title = add_text(login_, message_text_size * H, Color::black);
  title->limit(window.width, 1.5 * message_text_size * H)
      .place(Anchor::top_left, window.left(), area_.top() + margin_);
  // The parts are stacked from the top: the separator goes under the title, and the list starts
  // half a margin below the position that `add_separator` returns.
  list_ = add<Transcript>(lines_window(add_separator(title->bounds().bottom() + 1) + margin_ / 2));
}

void Conversation::open() {
  WritingPanel::open();
  list_->show_end();
}

void Conversation::close() try {
  play_closing_sound();
  WritingPanel::close();
  // Comes last, when the panel is closed; if an earlier step throws, the error is reported and
  // this is not run.
  on_close_();
} catch (...) {
  errors_.report("message_to_user_return_button_listner");
}

void Conversation::show_lines(const std::vector<protocol::MessageLine>& lines) {
  // The history replaces what was shown, so an empty one leaves an empty list.
  list_->clear_lines();
  for (const auto& line : lines) add_line(line);
}

void Conversation::add_line(const protocol::MessageLine& line) {
  // The line is copied into the lambda, since the caller's may not last until the row is drawn.
  list_->append([this, line](Group& row, double width) { RowRender_private(row, width, line); });
  list_->show_end();
}

void Conversation::send_typed_text() try {
  // `antispam_` belongs to this conversation alone, unlike the chat's last text, which is held
  // outside its panel.
  if (const auto text = field_->take(antispam_)) {
    game_.link.send_request_to_server(
        protocol::request::SendPrivateMessage{*text, game_.USER.user_id, partner_});
  }
} catch (...) {
  errors_.report("buttonPrivateMessageSend");
}

void Conversation::RowRender_private(Group& row, double width, const protocol::MessageLine& line) const try {
  const player::User& user = game_.USER;
  const double size = 0.8 * message_text_size * H;
  const double time_width = time_column_width(stage(), size);
  // The colour tells the direction: a line addressed to the player has the received colour, any
  // other the sent one.
  auto time = row.add_text(line.timef, size, line.receiver_id == user.user_id ? received_time : sent_time);
  time->limit(time_width, 1.5 * size).place(Anchor::top_left, 0, 0);

  const std::string& author = line.sender_id == user.user_id ? user.header.login : login_;
  auto words = row.add_text("", size, Color::black);
  words->wrap(0.8 * width)
      .set_text(author + ": " + protocol::unescape(line.text))
      .place(Anchor::top_left, time_width, 0);
} catch (...) {
  errors_.report("RowRender_private");
}

}  // namespace quorin::community
