/*
 * Reads the downloader's text lists into keys and versions, writes versions back as text and
 * compares them. The functions keep no state, and lines that don't fit the format are dropped
 * without an error.
 */
#include "screens/entry/picture_lists.h"

#include <fmt/core.h>

#include "core/lib.h"

namespace quorin::entry {
namespace {

constexpr std::size_t shortest_version_line = 5;

// Only a whole part ".." is refused, so "a..b/c.png" passes. A zero byte is refused because a C
// path would end there.
bool stays_inside(const std::string& key) {
  return !core::in_array(core::explode("/", key), "..") && key.find('\0') == std::string::npos;
}

bool is_whole_number(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Orders whole numbers of any length.
std::pair<std::size_t, std::string_view> magnitude(std::string_view digits) {
  // For all zeros the search gives npos, which the minimum cuts to the length, so "000" equals
  // "0". Comparing lengths first puts "9" before "10".
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  return {digits.size(), digits};
}

}  // namespace

bool is_picture(std::string_view name) {
  return name.ends_with(".png") || name.ends_with(".gif") || name.ends_with(".jpg");
}

std::vector<std::string> parse_pictures(std::string_view listing) {
  std::vector<std::string> keys;
  std::string folder;
  for (const std::string& raw : core::explode("\n", listing)) {
    const std::string line(core::trimmed(raw));
    // Cuts the leading "./" and the final colon: "./menu:" has 7 characters, so 4 are taken from
    // position 2, giving "menu".
    if (line.starts_with("./")) folder = line.substr(2, line.size() - 3);
    else if (std::string key = fmt::format("{}/{}", folder, line); is_picture(line) && stays_inside(key))
      keys.push_back(std::move(key));
  }
  return keys;
}

Versions parse_versions(std::string_view lines) {
  Versions versions;
  for (const std::string& line : core::explode("\n", lines)) {
    const std::size_t space = line.find(' ');
    // The length counts the whole line, so "a/b 1" just passes. A repeated key keeps its last
    // version.
    if (space != std::string::npos && line.size() >= shortest_version_line)
      versions[line.substr(0, space)] = core::trimmed(std::string_view(line).substr(space));
  }
  return versions;
}

std::string format_versions(const Versions& versions) {
  std::string lines;
  for (const auto& [key, version] : versions) lines.append(key).append(" ").append(version).append("\n");
  return lines;
}

bool is_older(std::string_view version, std::string_view other) {
  if (is_whole_number(version) && is_whole_number(other)) return magnitude(version) < magnitude(other);
  return version < other;
}

}  // namespace quorin::entry
