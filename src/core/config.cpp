/*
 * Fills a Config from KEY=VALUE texts. A table ties each key to a member, and the type of that
 * member selects the parse overload that reads the value. The build's own settings go through
 * set() like any single assignment, so they are checked alike.
 */
#include "core/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <variant>

#include "core/lib.h"

namespace quorin::core {
namespace {

struct Setting {
  std::string_view key;
  std::variant<std::string Config::*, int Config::*, bool Config::*> member;
};

// A key missing here is unknown to set() and keys(); a member of a new type also needs an
// alternative in Setting and a parse overload.
constexpr Setting settings[] = {
    {"host", &Config::host},
    {"port_listten", &Config::port_listten},
    {"_DEBUG", &Config::DEBUG},
    {"_AUDIO", &Config::AUDIO},
    {"_LOAD", &Config::LOAD},
    {"_CLIENT_VERSION", &Config::CLIENT_VERSION},
    {"debug_login", &Config::debug_login},
    {"debug_pass", &Config::debug_pass},
    {"debug_mailbox", &Config::debug_mailbox},
    {"debug_word", &Config::debug_word},
    {"debug_recovery_mail", &Config::debug_recovery_mail},
    {"debug_recovery_code", &Config::debug_recovery_code},
    {"debug_new_pass", &Config::debug_new_pass},
    {"app_store_url", &Config::app_store_url},
    {"google_play_url", &Config::google_play_url},
    {"image_host", &Config::image_host},
    {"push_host", &Config::push_host},
    {"push_sender", &Config::push_sender},
    {"probe_url", &Config::probe_url},
    {"legacy_credentials_file", &Config::legacy_credentials_file},
};

bool parse(std::string_view text, std::string& value) {
  value = text;
  return true;
}

// The whole text must be a number from 1 to 65535: "80x" stops at the x and is refused, as are an
// empty text and 65536.
bool parse(std::string_view text, int& port) {
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && stop == text.data() + text.size() && port > 0 && port < 65536;
}

bool parse(std::string_view text, bool& flag) {
  flag = text == "true" || text == "1";
  return flag || text == "false" || text == "0";
}

}  // namespace

Config Config::of_build() {
  Config config;
  // The list is split at single spaces, so no value can hold one; doubled spaces give empty parts,
  // which are skipped.
  for (const std::string& assignment : explode(" ", QUORIN_SETTINGS)) {
    if (!assignment.empty()) config.set(assignment);
  }
  return config;
}

std::vector<std::string_view> Config::keys() {
  std::vector<std::string_view> all;
  for (const Setting& setting : settings) all.push_back(setting.key);
  return all;
}

void Config::set(std::string_view assignment) {
  // Only the first sign splits, so "probe_url=a?b=c" gives the value "a?b=c".
  const std::size_t sign = assignment.find('=');
  if (sign == std::string_view::npos) throw std::invalid_argument("a setting is given as KEY=VALUE");
  const std::string_view key = assignment.substr(0, sign);
  const auto* setting = std::ranges::find(settings, key, &Setting::key);
  if (setting == std::end(settings)) throw std::invalid_argument(fmt::format("there is no setting {}", key));
  const auto assign = [&](auto member) { return parse(assignment.substr(sign + 1), this->*member); };
  if (!std::visit(assign, setting->member))
    throw std::invalid_argument(fmt::format("that is no value for {}", key));
}

}  // namespace quorin::core
