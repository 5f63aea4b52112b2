// What support and the bot write.
#pragma once

#include <string_view>

namespace quorin::server {

// In both languages, as the player has not yet shown which he speaks.
inline constexpr std::string_view support_greeting =
    "Hello! Tell us what went wrong. / Здравствуйте! Расскажите, что случилось.";

// These answer in the language of `heard`. The bot takes its lines in turn.
std::string_view support_answer(std::string_view heard);
std::string_view bot_answer(std::string_view heard, int turn);

}  // namespace quorin::server
