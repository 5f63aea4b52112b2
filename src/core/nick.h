// The rules for a player's nick, which registration and the guest's conversion share.
#pragma once

#include <string>
#include <string_view>

namespace quorin::core {

// Its first 16 bytes, less a character or a "%XX" escape that the cut would split.
std::string cut_nick(std::string_view nick);

// The escaped part of an e-mail address before its at sign, cut; empty when there is no at sign.
std::string nick_from_email(std::string_view email);

}  // namespace quorin::core
