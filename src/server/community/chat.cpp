/*
 * Takes in chat lines and replays the latest ones, both in the same reply form. A new line is
 * saved, echoed to its author, relayed to the others and then counted towards achievements.
 */
#include "server/community/chat.h"

#include "server/community/achievements.h"
#include "server/community/calendar.h"
#include "server/community/text.h"

namespace quorin::server {

using namespace protocol;

namespace {

reply::SendMessage chat_line(const Visit& visit, int author, const std::string& text, std::int64_t moment) {
  return {true, for_wire(text), for_wire(visit.name_of(author)), time_text(moment), chat_room, author};
}

}  // namespace

void serve(const Visit& visit, const request::SendMessage& request) {
  const std::string text = one_line(request.text, max_text_length);
  if (text.empty() || request.room != chat_room) return visit.answer(reply::SendMessage{});

  const std::int64_t now = visit.players.now();
  visit.db.run("INSERT INTO chat_lines (author, text, moment) VALUES (?, ?, ?)", visit.me, text, now);
  const reply::SendMessage line = chat_line(visit, visit.me, text, now);
  visit.answer(line);
  visit.relay_to_others(line);
  // Runs after the insert, so the tenth line counts itself and can earn its achievement at once.
  award_achievements(visit, Feat::chat_lines);
}

void serve(const Visit& visit, const request::LoadFirst5Messages&) {
  // The inner query takes the newest five and the outer one restores their order: ids 9 down to 5
  // are sent as 5 to 9.
  Rows row = visit.db.query(
      "SELECT author, text, moment FROM (SELECT * FROM chat_lines ORDER BY id DESC LIMIT 5) ORDER BY id");
  while (row.next()) visit.answer(chat_line(visit, row.number(0), row.text(1), row.wide(2)));
}

}  // namespace quorin::server
