/*
 * Each conversation between two players is stored twice, one copy per side: owner is the player
 * whose copy it is, partner the other end, and sender whichever of them spoke. Sending goes
 * through deliver, which writes one side and shows the line to its owner, and is then called again
 * as the other player. Support and the bot keep no copy, so their answers are written straight
 * into the player's. Lists and unread counts are drawn from the owner's rows alone.
 */
#include "server/community/private_messages.h"

#include <algorithm>

#include "protocol/frame.h"
#include "protocol/users.h"
#include "server/community/calendar.h"
#include "server/community/staff_lines.h"
#include "server/community/text.h"

namespace quorin::server {

using namespace protocol;

namespace {

constexpr int max_partners_listed = 200;
constexpr int max_lines_loaded = 200;
constexpr std::size_t room_for_lines = max_body_size - 1000;  // The rest is for the envelope.

int receiver_of(const Visit& visit, int partner, int sender) {
  // For player 7 talking with 9, a line sent by 9 is received by 7, and a line sent by 7 is
  // received by 9.
  return sender == partner ? visit.me : partner;
}

MessageLine message_line(const Visit& visit, int partner, int sender, std::string_view text,
                         std::int64_t moment) {
  return {partner, for_wire(text), time_text(moment), sender, receiver_of(visit, partner, sender)};
}

// Adds a message to the visiting player's side of a conversation and shows it to him.
void deliver(const Visit& visit, int partner, int sender, std::string_view text) {
  // One moment serves both the stored row and the line shown, so the message carries the same time
  // when it is loaded again.
  const std::int64_t now = visit.players.now();
  // A line starts unread only if the partner wrote it; the player's own are read from the start.
  visit.db.run(
      "INSERT INTO private_messages (owner, partner, sender, text, moment, unread) VALUES (?,?,?,?,?,?)",
      visit.me, partner, sender, text, now, sender == partner);
  const MessageLine line = message_line(visit, partner, sender, text, now);
  const reply::SendPrivateMessageResponse shown{.result = true,
                                                .line = line,
                                                .user_name = for_wire(visit.name_of(partner)),
                                                .isonline = visit.is_online(partner),
                                                .datef = date_text(now),
                                                .receiver_name = for_wire(visit.name_of(line.receiver_id)),
                                                .sender_name = for_wire(visit.name_of(sender))};
  // Another's words wait like a chat line: they are kept, and a busy line hears of them when it loads them.
  if (sender == partner) visit.relay(visit.me, shown);
  else visit.answer(shown);
}

int messages_from(const Visit& visit, int partner) {
  // The numbered parameters let partner be bound once and used twice. Only the partner's own lines
  // count, not what the player wrote to him.
  return visit.db.number(
      "SELECT count(*) FROM private_messages WHERE owner = ?1 AND partner = ?2 AND sender = ?2", visit.me,
      partner);
}

// As many of the latest lines as fit a frame, oldest first.
std::vector<MessageLine> latest_lines(const Visit& visit, int partner) {
  std::vector<MessageLine> lines;
  std::size_t size = 0;
  // Newest first, so that whatever does not fit is the oldest.
  Rows row = visit.db.query(
      "SELECT sender, text, moment FROM private_messages WHERE owner = ? AND partner = ? ORDER BY id DESC "
      "LIMIT ?",
      visit.me, partner, max_lines_loaded);
  while (row.next()) {
    MessageLine line = message_line(visit, partner, row.number(0), row.text(1), row.wide(2));
    // The encoded line is measured rather than the raw text, since the ids, the time and any
    // escaping take up room as well.
    size += Message::of(line).text().size() + 1;
    // Stopping here, instead of skipping the long line and trying older ones, leaves no gap in the
    // conversation.
    if (size > room_for_lines) break;
    lines.push_back(std::move(line));
  }
  std::ranges::reverse(lines);
  return lines;
}

}  // namespace

void serve(const Visit& visit, const request::LoadPrivateMessages&) {
  reply::LoadPrivateMessageResponse list;
  list.result = true;
  // Beside max(id), SQLite takes the plain columns from the row that has it: the last message.
  Rows row = visit.db.query(
      "SELECT partner, sender, moment, sum(unread), max(id) AS last FROM private_messages WHERE owner = ? "
      "GROUP BY partner ORDER BY last DESC LIMIT ?",
      visit.me, max_partners_listed);
  while (row.next()) {
    const int partner = row.number(0);
    const int sender = row.number(1);
    list.data.push_back({partner, for_wire(visit.name_of(partner)), receiver_of(visit, partner, sender),
                         sender, visit.is_online(partner), date_text(row.wide(2))});
    // Partners with nothing unread get no entry in the map. With 2 unread from one and 3 from
    // another the total is 5; conversations beyond the limit are not in it.
    if (const int unread = row.number(3)) {
      list.unread[partner] = unread;
      list.unread_count += unread;
    }
  }
  visit.answer(list);
}

void serve(const Visit& visit, const request::LoadPrivateMessagesToUser& request) {
  const int partner = request.user_id;
  if (!visit.exists(partner)) return visit.answer(reply::LoadPrivateMessageToUserResponse{});

  const bool last_is_unread = visit.db.number(
      "SELECT unread FROM private_messages WHERE owner = ? AND partner = ? ORDER BY id DESC LIMIT 1",
      visit.me, partner);
  // Loading leaves the unread marks as they are; MakeMessageReaded is what clears them.
  visit.answer(reply::LoadPrivateMessageToUserResponse{.result = true,
                                                       .user_id = partner,
                                                       .data = latest_lines(visit, partner),
                                                       .isOpen = request.request_type == request.open,
                                                       .receiver_id = last_is_unread ? partner : visit.me});
}

void serve(const Visit& visit, const request::SendPrivateMessage& request) {
  const int partner = request.receiver_id;
  const std::string text = one_line(request.text, max_text_length);
  // The sender named in the request must be the visiting player, so nobody can write under
  // another's id.
  if (text.empty() || request.sender_id != visit.me || partner == visit.me || !visit.exists(partner))
    return visit.answer(reply::SendPrivateMessageResponse{});

  // The player's own line is stored before any answer, which gives it the lower id and keeps the
  // two in order.
  deliver(visit, partner, visit.me, text);
  // The count given to the bot is taken before its answer is stored, so it is 0 for the first one.
  // Between players, 7 writing to 9 leaves a read row with owner 7 and partner 9, then an unread
  // one with owner 9 and partner 7, both with sender 7.
  if (partner == support_user_id) deliver(visit, partner, partner, support_answer(text));
  else if (partner == bot_user_id)
    deliver(visit, partner, partner, bot_answer(text, messages_from(visit, partner)));
  else deliver(visit.as(partner), visit.me, visit.me, text);
}

void serve(const Visit& visit, const request::MakeMessageReaded& request) {
  visit.db.run("UPDATE private_messages SET unread = 0 WHERE owner = ? AND partner = ? AND unread", visit.me,
               request.user_id);
  // The result says whether the user exists, not whether any line was still unread.
  visit.answer(reply::MakeMessageReadedResponse{visit.exists(request.user_id), request.user_id});
}

void serve(const Visit& visit, const request::AddBotAsInterlacutor& request) {
  visit.name_the_bot(request.name);
  visit.answer(reply::AddBotAsInterlacutorResponse{true, bot_user_id, for_wire(visit.name_of(bot_user_id))});
}

// The player has called on support. If he left without a word, support speaks first.
void serve(const Visit& visit, const request::CheckSupportMessage&) {
  // The greeting is itself a message from support, so a second call counts it and stays silent.
  if (messages_from(visit, support_user_id) == 0)
    deliver(visit, support_user_id, support_user_id, support_greeting);
}

}  // namespace quorin::server
