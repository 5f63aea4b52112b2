/*
 * Lists past battles by pages: create_history() makes the empty list, history_request() asks for
 * what follows the rows already there, and history_response() appends it. The list has to exist
 * before the first request, which sends its row count.
 */
#include "screens/community/records/history.h"

#include <fmt/core.h>

namespace quorin::community {

void HistoryClass::create_history() try {
  create_window(languages_("history", "history"));
  list_ = add_list(line_y, "HistoryClass:history_onRowRender");
} catch (...) {
  errors_.report("HistoryClass:create_history");
}

void HistoryClass::history_request(int user_id) try {
  game_.link.send_request_to_server(protocol::request::HistoryRequest{user_id, list_->row_count()});
  // Comes after the send, so that a send that throws leaves no answer awaited.
  asked_.asked(*this);
} catch (...) {
  errors_.report("HistoryClass:history_request");
}

void HistoryClass::history_response(const protocol::reply::HistoryResponse& reply) try {
  // After earlier pages an empty one changes nothing, since the note is only for a list without
  // rows.
  if (reply.data.empty()) return list_->note_if_empty(languages_("history", "no_played_battles"));
  const int me = game_.USER.user_id;
  for (const protocol::HistoryRecord& battle : reply.data) {
    const std::string& outcome = languages_("history", battle.winner == me ? "result_win" : "result_loose");
    // Numbers run on across pages: after 20 rows the next is 21.
    list_->append({
        .left =
            fmt::format("{}. {} / {} / {}", list_->row_count() + 1, battle.user_name, battle.timef, outcome),
        .on_tap = profile_opener(battle.user_id, battle.user_name),
    });
  }
  list_->end_page(reply.row_ends, languages_("history", "more"), [this, me] { history_request(me); });
} catch (...) {
  errors_.report("HistoryClass:history_response");
}

}  // namespace quorin::community
