/*
 * Reads the text of the pose tables once and hands out copies of their rows, filled up with a
 * caller's values. A line that starts with a letter opens a table and names its columns, and the
 * lines after it are rows of that table.
 */
#include "cards/poses.h"

#include <cctype>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace quorin::art {

Poses::Poses(const std::string& text) {
  std::string table;
  std::vector<std::string> columns;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream stream(line.substr(0, line.find("//")));
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    if (words.empty()) continue;
    if (std::isalpha(static_cast<unsigned char>(words[0][0]))) {
      table = words[0];
      columns.assign(words.begin() + 1, words.end());
      continue;
    }
    // This also rejects a row above the first heading, since there are no columns yet.
    if (words.size() != columns.size()) throw std::runtime_error("a pose does not fit its table: " + line);
    Params& row = tables_[table].emplace_back();
    for (std::size_t i = 0; i < words.size(); ++i) row[columns[i]] = words[i];
  }
}

std::vector<Params> Poses::rows(const std::string& table, const Params& base) const {
  const auto found = tables_.find(table);
  if (found == tables_.end()) throw std::runtime_error("there is no table of poses named " + table);
  std::vector<Params> rows = found->second;
  // `insert` leaves existing keys alone, so a row's own column beats `base`.
  for (Params& row : rows) row.insert(base.begin(), base.end());
  return rows;
}

}  // namespace quorin::art
