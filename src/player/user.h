// USER: the record of the logged-in player. It is filled by the login reply and outlives a reset.
#pragma once

#include "protocol/login.h"

namespace quorin::player {

struct User {
  static User logged_in(const protocol::LoginReply& reply, std::int64_t now);

  bool in_battle() const { return in_battle_id.value_or(0) != 0; }

  // With `login` and `clan_name` unescaped.
  protocol::Header header;
  int user_id = 0;
  bool guest = false;
  bool rating_on = true;
  int tutorial_battle_flag = 0;
  int tutorial_shop_flag = 0;
  std::vector<protocol::AchiveRecord> achive;
  bool read_message = true;  // False once the player has opened the conversation with support.

  protocol::ShopRecord shop;
  protocol::EditorRecord editor;       // The working copy of the collection,
  protocol::EditorRecord temp_editor;  // and the one last saved.
  int max_cards_in_deck = 0;
  std::string identifier;  // Of the last store transaction that was forwarded.

  // The battle still open on the server, or 0; absent before the first login.
  std::optional<int> in_battle_id;
  int battle_status = 0;
  std::vector<int> used_magic;  // The kinds cast in this battle, in order.

  // The server's clock at its last keep-alive.
  std::optional<std::int64_t> ping_time;
};

}  // namespace quorin::player
