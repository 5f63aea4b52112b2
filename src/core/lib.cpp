/*
 * Formats and rounds numbers, and splits, joins and trims texts, without any shared state.
 */
#include "core/lib.h"

#include <fmt/format.h>

#include <cmath>

namespace quorin::core {

std::string SecondsToClock(double seconds) {
  // Negative times show as zero, and hours do not wrap: 360000 seconds give 100:00:00.
  const auto whole = static_cast<long long>(std::clamp(seconds, 0.0, 1e15));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

double roundTo(double number, int decimals) {
  const double shift = std::pow(10.0, decimals);
  return std::floor(number * shift + 0.5) / shift;
}

std::string cut_money(double amount) {
  if (amount <= 999) return number_text(amount);
  double hundreds = 0;
  // 12345 gives 123 hundreds and 0.45 left over, so 12.3k; 12350 leaves 0.5, which rounds up to
  // 12.4k.
  if (std::modf(amount / 100, &hundreds) >= 0.49) ++hundreds;
  return number_text(hundreds / 10) + "k";
}

std::string number_text(double number) {
  return fmt::format("{:.14g}", number);
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  // For blank text npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string> explode(std::string_view separator, std::string_view text) {
  std::vector<std::string> parts;
  // An empty separator would match forever without advancing, so it leaves the text whole. "a,,b"
  // split at commas keeps its empty middle part.
  for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::string implode(std::string_view separator, const std::vector<std::string>& parts) {
  return fmt::format("{}", fmt::join(parts, separator));
}

}  // namespace quorin::core
