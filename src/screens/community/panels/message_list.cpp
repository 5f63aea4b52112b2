/*
 * Keeps the partners in the order of their rows, the index of a row being the index in the vector,
 * and redraws the list after each change. A conversation is loaded when it is first wanted; the
 * answer builds its view, which is then kept and shown again without a request. Server replies and
 * taps find a partner by id. Each partner's `unseen` is part of the total on the hub's envelope,
 * so the two are raised and lowered together.
 */
#include "screens/community/panels/message_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "protocol/escape.h"
#include "ui/screens/hub_screens.h"

namespace quorin::community {
namespace {

namespace reply = protocol::reply;
using Load = protocol::request::LoadPrivateMessagesToUser;

const std::string folder = "images/game/message/";
constexpr Color date_color{102, 102, 102};
constexpr Millis mark_fade_time = 1000;
constexpr Millis reading_time = 5000;
constexpr Millis badge_delay = 7000;

}  // namespace

MessageList::MessageList(Stage& stage, const ui::Game& game, const Handle<MessageField>& field)
    : ListPanel(stage, game, {"have_no_privat_messages", 0.8}, message_text_size * game.kit.metrics.H),
      field_(field) {}

void MessageList::open() try {
  Panel::open();
  // Must follow Panel::open, which brings the panel to the front and would cover the top bar.
  game_.screens.hub->headerToFront();
} catch (...) {
  errors_.report("show_message");
}

void MessageList::close() try {
  play_closing_sound();
  Panel::close();
} catch (...) {
  errors_.report("message_return_button_listner");
}

void MessageList::RowRender(Group& row, const Rect& plate, std::size_t index) try {
  const Partner& partner = array_of_interlacutors_.at(index);
  const double y = plate.centre().y;
  const Rect light = Rect::around({0.04 * W, y}, {text_size_ / 2, text_size_ / 2});
  row.add_image(folder + (partner.isonline ? "online.png" : "offline.png"), light);

  // The login and the date each keep to their side of the mark.
  const double left = light.right() + 0.02 * W;
  const double right = plate.right() - 0.04 * W;
  // Room kept free on each side of the plate's centre: at a text size of 20, the login and the
  // date both stop 24 short of it.
  const double mark_reach = 1.2 * text_size_;
  row.add_text(partner.login, text_size_, Color::black)
      ->limit(plate.centre().x - mark_reach - left, plate.height)
      .place(Anchor::left, left, y);
  row.add_text(languages_("messages", "last") + partner.datef, 0.8 * text_size_, date_color)
      ->limit(right - plate.centre().x - mark_reach, plate.height)
      .place(Anchor::right, right, y);

  const auto mark =
      partner.unseen > 0 ? add_unread_mark(row, plate.centre(), partner.unseen) : Handle<Group>();
  // The id is kept, not the partner: the vector may grow or be reordered before the tap, and a
  // reference would then be stale or name another partner.
  row.on_tap([this, mark, id = partner.id] {
    if (mark) mark->animate({.time = mark_fade_time, .alpha = 0});
    show_or_load(get(id));
  });
} catch (...) {
  errors_.report("RowRender");
}

Handle<Group> MessageList::add_unread_mark(Group& row, Point centre, int count) const {
  auto mark = row.add_group();
  const Rect bubble = mark->add_image(folder + "new_message.png")->fit_height(1.5 * text_size_).bounds();
  mark->add_text(fmt::format("+{}", count), 0.8 * text_size_)
      ->limit(0.85 * bubble.width)
      .set_y(-0.13 * bubble.height);
  mark->move_to(centre);
  return mark;
}

// A list that was refused must not keep the hub covered for good.
void MessageList::load_private_message_response(const reply::LoadPrivateMessageResponse& reply) try {
  game_.screens.hub->end_loading_process();
  if (!reply.result) return;
  for (const protocol::Interlocutor& row : reply.data) {
    Partner* partner = find(row.user_id);
    if (!partner) partner = &array_of_interlacutors_.emplace_back();
    const auto counted = reply.unread.find(row.user_id);
    // A partner missing from `unread` has nothing unread, and a negative count is taken as 0. The
    // old view is carried over below, so a conversation already built survives a reload of the
    // list.
    const int unread = counted == reply.unread.end() ? 0 : std::max(counted->second, 0);
    *partner = {row.user_id,  protocol::unescape(row.user_login), row.isonline, row.datef, unread, unread,
                partner->view};
  }
  show_rows(array_of_interlacutors_.size());
  if (reply.unread_count > 0)
    game_.screens.hub->create_message_notification(unreadMessageCount_ = reply.unread_count);
} catch (...) {
  errors_.report("load_private_message_response");
}

void MessageList::start_conversation(int id, const std::string& login) {
  if (!find(id)) {
    const engine::Date today = engine::local_date(kit_.wall_clock());
    // Today's date stands in for that of a last message, without padding: 5.3.2024 for the fifth
    // of March. The new partner is shown as online.
    array_of_interlacutors_.push_back(
        {id, protocol::unescape(login), true, fmt::format("{}.{}.{}", today.day, today.month, today.year)});
    show_rows(array_of_interlacutors_.size());
  }
  show_or_load(get(id));
}

void MessageList::show_or_load(Partner& partner) {
  if (partner.view) return show_message_to_user(partner);
  // Marks the load as asked for, so that its answer may come to the front.
  opening(partner.id).asked();
  load_private_message_to_user_request(partner.id, Load::open);
}

core::Awaited& MessageList::opening(int partner_id) {
  return opening_.try_emplace(partner_id, game_.link.awaited).first->second;
}

// A second load of one conversation brings its view up to date. One to be shown at once that the player did
// not ask for changes nothing, as it would come up over whatever he is doing.
void MessageList::load_private_message_to_user_response(
    const reply::LoadPrivateMessageToUserResponse& reply) try {
  if (!reply.result) return;
  Partner& partner = get(reply.user_id);
  // The ask is looked at just for loads that are to open; a silent load leaves it untouched.
  if (reply.isOpen && !opening(partner.id).answered()) return;
  if (!partner.view) {
    partner.view =
        kit_.scene().add<Conversation>(game_, field_, partner.id, partner.login, [this] { open(); });
    tie(partner.view);
  }
  partner.view->show_lines(reply.data);
  if (reply.isOpen) show_message_to_user(partner);
  else if (reply.receiver_id != game_.USER.user_id) note_arrival(partner);
} catch (...) {
  errors_.report("load_private_message_to_user_response");
}

void MessageList::show_message_to_user(Partner& partner) try {
  // The same conversation opened again must not give way to itself.
  if (open_conversation_ && open_conversation_->is_open() && open_conversation_ != partner.view)
    open_conversation_->give_way();
  open_conversation_ = partner.view;
  partner.view->open();

  if (partner.unread != 0) after(reading_time, [this, id = partner.id] { makeMessageReaded(id); });
  // `unseen` leaves the total at once, while `unread` waits for the server to confirm: of a total
  // of 5 with 3 unseen, 2 remain. The exchange zeroes `unseen`, so opening again takes nothing
  // more off.
  unreadMessageCount_ = std::max(unreadMessageCount_ - std::exchange(partner.unseen, 0), 0);
  // The count is read when the delay ends, so messages that come meanwhile are in it.
  after(badge_delay, [this] { game_.screens.hub->create_message_notification(unreadMessageCount_); });
  show_rows(array_of_interlacutors_.size());
} catch (...) {
  errors_.report("show_message_to_user");
}

void MessageList::send_private_message_response(const reply::SendPrivateMessageResponse& reply) try {
  if (!reply.result) return;
  const int id = reply.line.user_id;
  auto& partners = array_of_interlacutors_;
  if (!find(id)) partners.push_back({id, protocol::unescape(reply.user_name), reply.isonline, reply.datef});

  const auto place = std::ranges::find(partners, id, &Partner::id);
  // Brings the partner to the top and keeps the order of the rest: A, B, C becomes C, A, B for a
  // message with C. Pointers taken before this no longer fit.
  std::rotate(partners.begin(), place, place + 1);
  show_rows(partners.size());

  Partner& partner = partners.front();
  // Without a view the line is not added here: the conversation is loaded unshown instead, and the
  // answer builds the view.
  if (!partner.view) return load_private_message_to_user_request(id, Load::notopen);
  partner.view->add_line(reply.line);
  if (reply.line.receiver_id == game_.USER.user_id) note_arrival(partner);
} catch (...) {
  errors_.report("send_private_message_response");
}

// A message for the player is read at once if he is looking, and counted if not.
void MessageList::note_arrival(Partner& partner) {
  // `view` must exist by now; both callers see to that.
  if (partner.view->is_open()) return makeMessageReaded(partner.id);
  ++partner.unread;
  ++partner.unseen;
  game_.screens.hub->create_message_notification(++unreadMessageCount_);
  show_rows(array_of_interlacutors_.size());
}

void MessageList::makeMessageReaded_response(const reply::MakeMessageReadedResponse& reply) try {
  if (!reply.result) return;
  get(reply.user_id).unread = 0;
  // Panels::create_private_message lowers this flag when a conversation with "support" is started.
  game_.USER.read_message = true;
} catch (...) {
  errors_.report("makeMessageReaded_response");
}

void MessageList::load_private_message_to_user_request(int id, const char* request_type) try {
  game_.link.send_request_to_server(Load{id, request_type});
} catch (...) {
  errors_.report("load_private_message_to_user_request");
}

void MessageList::makeMessageReaded(int id) try {
  game_.link.send_request_to_server(protocol::request::MakeMessageReaded{id});
} catch (...) {
  errors_.report("makeMessageReaded");
}

MessageList::Partner* MessageList::find(int id) {
  // The pointer is good only until the vector grows or is reordered.
  const auto found = std::ranges::find(array_of_interlacutors_, id, &Partner::id);
  return found == array_of_interlacutors_.end() ? nullptr : &*found;
}

MessageList::Partner& MessageList::get(int id) {
  Partner* partner = find(id);
  if (!partner) throw std::runtime_error(fmt::format("there is no conversation with {}", id));
  return *partner;
}

}  // namespace quorin::community
