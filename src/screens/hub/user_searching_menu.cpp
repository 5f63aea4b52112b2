/*
 * Sends a search at each edit that leaves text in the field, and turns a reply into a list of
 * names below it. The constructor fixes the room for that list, and each reply replaces the list
 * as a whole.
 */
#include "screens/hub/user_searching_menu.h"

#include "protocol/escape.h"
#include "screens/hub/name_list.h"
#include "ui/cover.h"
#include "ui/screens/community_screens.h"

namespace quorin::hub {

UserSearchingMenu::UserSearchingMenu(Stage& stage, const ui::Game& game, const Rect& area)
    : View(stage, game.kit), link_(game.link), screens_(game.screens) {
  add_image("images/game/shop/block_bg.png", area)->swallow_touches();

  const double text_size = kit_.metrics.header_text_size;
  const double margin = 5 * kit_.metrics.header_step;
  const Rect field{area.left() + margin, area.top() + margin, 0.6 * area.width, 1.5 * text_size};
  // From the field down to one margin above the panel's bottom: in a panel 600 high with a margin
  // of 50 and a field 30 high, it starts at 80 and is 470 high.
  results_area_ = {field.left(), field.bottom(), field.width, area.bottom() - margin - field.bottom()};

  const ui::Input input = ui::add_input(kit_, *this, field);
  kit_.fields.enrol(input.node);
  ui::hide_while_covered(input, *this);
  // The handler keeps its own copy of input, which is a local here.
  input.on_edit([this, input](engine::EditPhase phase) {
    if (phase == engine::EditPhase::editing && !input.text().empty())
      link_.send_request_to_server(protocol::request::UserSearching{input.text()});
  });

  auto back = add_text(languages_("settings", "return_btn"), text_size);
  back->place(Anchor::right, area.right() - margin, field.centre().y).on_release([this] { remove(); });
  kit_.back_key.push(back);
}

void UserSearchingMenu::user_searching_response(const protocol::reply::UserSearchingResponse& reply) {
  std::vector<ListedName> names;
  names.reserve(reply.data.size());
  for (const auto& user : reply.data) names.push_back({user.user_id, protocol::unescape(user.user_name)});
  results_.remove();
  results_ = add_name_list(*this, results_area_, kit_.metrics.header_text_size, names, [this](int id) {
    // The text fields are hidden before the profile opens.
    kit_.fields.make_textField_not_visible();
    screens_.community->ShowUserProfile(id, std::nullopt);
  });
}

}  // namespace quorin::hub
