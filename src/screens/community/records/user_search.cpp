/*
 * Asks the server for players by name while the text is being typed, and lists the answers. An
 * edit sends a request and returns; the reply comes later through user_searching_response, which
 * replaces the rows, and a tap on a row opens that player's profile. The stage has to be created
 * first, since it makes the field and the list that the others use.
 */
#include "screens/community/records/user_search.h"

#include "protocol/escape.h"
#include "ui/cover.h"
#include "ui/screens/community_screens.h"

namespace quorin::community {

void UserSearchClass::create_user_search_stage() try {
  const core::Metrics& m = kit_.metrics;
  create_window(languages_("user_search", "user_search"));

  const Size cross = close_control->bounds().size();
  const double height = (frame.height - close_control->y() - 1.4 * m.header_text_size - 3 * cross.height) / 4;
  const double width = frame.width - title->width() - 1.3 * cross.width - 6 * m.header_step;
  const double middle = line_y + height / 2;
  user_search_input_ = create_input(
      {.width = width, .height = height, .at = {.x = W / 2, .y = unit->y() + middle}}, game_.link);
  user_search_input_.on_edit([this](engine::EditPhase phase) { user_searching_handler(phase); });
  kit_.fields.enrol(user_search_input_.node);
  ui::hide_while_covered(user_search_input_, *this);

  user_search_table_ =
      add_list(add_separator(middle + 0.75 * cross.height), "UserSearchClass:user_searching_response");
} catch (...) {
  errors_.report("UserSearchClass:create_user_search_stage");
}

void UserSearchClass::close() {
  engine::dismiss_keyboard(stage());
  remove();
}

void UserSearchClass::user_searching_handler(engine::EditPhase phase) try {
  if (phase == engine::EditPhase::submitted) engine::dismiss_keyboard(stage());
  const std::string name = user_search_input_.text();
  // Submitting only puts the keyboard away. An emptied field sends nothing, so the rows of the
  // last answer stay.
  if (phase == engine::EditPhase::editing && !name.empty())
    game_.link.send_request_to_server(protocol::request::UserSearching{name});
} catch (...) {
  errors_.report("UserSearchClass:user_searching_handler");
}

void UserSearchClass::user_searching_response(const protocol::reply::UserSearchingResponse& reply) try {
  // A failed reply leaves the present rows alone. A successful one without data clears them and
  // shows the note instead.
  if (!reply.result) return;
  user_search_table_->remove_rows();
  if (reply.data_length < 1) return user_search_table_->note_if_empty(languages_("user_search", "not_found"));
  for (const protocol::NamedUser& user : reply.data) {
    // The id is copied into the action, because `user` refers into the reply and the tap comes
    // after this loop.
    user_search_table_->append({.centre = protocol::unescape(user.user_name),
                                .on_tap = [this, id = user.user_id] { user_searching_onRowTouch(id); }});
  }
} catch (...) {
  errors_.report("UserSearchClass:user_searching_response");
}

void UserSearchClass::user_searching_onRowTouch(int user_id) try {
  kit_.fields.make_textField_not_visible();
  game_.screens.community->ShowUserProfile(user_id, std::nullopt);
} catch (...) {
  errors_.report("UserSearchClass:user_searching_onRowTouch");
}

}  // namespace quorin::community
