/*
 * Turns the login reply into the player's record, with names made readable and both collection
 * copies equal, so that no edit is pending.
 */
#include "player/user.h"

#include "protocol/escape.h"

namespace quorin::player {

User User::logged_in(const protocol::LoginReply& reply, std::int64_t now) {
  protocol::Header header = static_cast<const protocol::Header&>(reply);
  header.login = protocol::unescape(header.login);
  if (header.clan_name) header.clan_name = protocol::unescape(*header.clan_name);
  // Members not named here keep their defaults, so `used_magic` starts empty. The names must
  // follow the order in which User declares them.
  return {
      .header = std::move(header),
      .user_id = reply.user_id,
      .guest = reply.guest,
      .rating_on = reply.rating_on,
      .tutorial_battle_flag = reply.tutorial_battle_flag,
      .tutorial_shop_flag = reply.tutorial_shop_flag,
      .achive = reply.achive,
      .shop = reply.shop,
      .editor = reply.editor,
      .temp_editor = reply.editor,
      .max_cards_in_deck = reply.cards_count_in_deck,
      .in_battle_id = reply.in_battle_id,
      .battle_status = reply.battle_status,
      .ping_time = now,
  };
}

}  // namespace quorin::player
