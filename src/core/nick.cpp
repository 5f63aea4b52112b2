/*
 * Shortens nicks to a size limit without leaving a broken escape at the end.
 */
#include "core/nick.h"

#include "engine/host/utf8.h"
#include "protocol/escape.h"

namespace quorin::core {

std::string cut_nick(std::string_view nick) {
  constexpr std::size_t longest = 16;
  constexpr std::size_t escape_size = 3;
  const std::string_view cut = engine::whole_characters(nick, longest);
  const std::size_t last_escape = cut.rfind('%');
  // For fifteen letters and "%41", the cut ends at "%", and 15 + 3 > 16 drops it. A "%" that
  // starts no valid escape stays.
  const bool splits_escape =
      last_escape != std::string_view::npos && last_escape + escape_size > cut.size() &&
      protocol::unescape(nick.substr(last_escape, escape_size)).size() == 1 && cut != nick;
  return std::string(splits_escape ? cut.substr(0, last_escape) : cut);
}

std::string nick_from_email(std::string_view email) {
  const std::size_t at_sign = email.find('@');
  return at_sign == std::string_view::npos ? "" : cut_nick(protocol::escape(email.substr(0, at_sign)));
}

}  // namespace quorin::core
