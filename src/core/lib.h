// Small helpers for numbers, texts and lists.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::core {

// "HH:MM:SS"
std::string SecondsToClock(double seconds);

double roundTo(double number, int decimals = 2);

// An amount as the top bar shows it: 999, 1k, 12.3k.
std::string cut_money(double amount);

// A whole number without a decimal point, any other with as many digits as it needs, up to 14.
std::string number_text(double number);

// Without the white space at its ends.
std::string_view trimmed(std::string_view text);

std::vector<std::string> explode(std::string_view separator, std::string_view text);
std::string implode(std::string_view separator, const std::vector<std::string>& parts);

bool in_array(const auto& values, const auto& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

template <class Map>
std::vector<typename Map::key_type> array_indexes(const Map& map) {
  std::vector<typename Map::key_type> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// Whether `values` holds something that `taken` lacks.
bool exist_free_element(const auto& values, const auto& taken) {
  return !std::all_of(values.begin(), values.end(),
                      [&](const auto& value) { return in_array(taken, value); });
}

}  // namespace quorin::core
