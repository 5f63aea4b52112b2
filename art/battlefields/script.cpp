/*
 * Turns the text of a scenery into a flat list of steps that callers query by name. `read_script`
 * cuts the text with `split`, decides which lines hold for the section and variant, and passes the
 * rest of each kept line to `read_step`. Values stay as text in a `Step` until `number` or `range`
 * converts them.
 */
#include "script.h"

#include <sstream>
#include <stdexcept>

#include "baker/formula.h"

namespace quorin::art {
namespace {

Step read_step(std::string verb, std::istream& words) {
  Step step{std::move(verb)};
  // Words may come in any order; if two have no equals sign the last becomes the subject, and a
  // repeated name keeps its last value.
  for (std::string word; words >> word;) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) step.subject = word;
    else step.values[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return step;
}

}  // namespace

std::string Step::text(std::string_view name) const {
  const auto found = values.find(name);
  return found == values.end() ? "" : found->second.text;
}

double Step::number(std::string_view name, double otherwise) const {
  return values.contains(name) ? to_number(text(name)) : otherwise;
}

Range Step::range(std::string_view name, Range otherwise) const {
  if (!values.contains(name)) return otherwise;
  const std::string both = text(name);
  // "2..5" gives 2 and 5, while "3" has no dots and gives 3 for both ends.
  const std::size_t dots = both.find("..");
  if (dots == std::string::npos) return {to_number(both), to_number(both)};
  return {to_number(both.substr(0, dots)), to_number(both.substr(dots + 2))};
}

std::vector<Step> read_script(const std::string& script, std::string_view section, int variant) {
  const std::string heading = fmt::format("[{}]", section);
  if (script.find(heading) == std::string::npos) throw std::runtime_error("a scenery has no " + heading);

  std::vector<Step> steps;
  bool wanted = true;
  for (const std::string& line : split(script, '\n')) {
    std::istringstream words(line.substr(0, line.find("//")));
    std::string first;
    if (!(words >> first)) continue;
    // A line "2: verb" sheds its prefix when the variant is 2. For other variants the prefix stays
    // in `first`, and its colon gets the line skipped below.
    if (first == fmt::format("{}:", variant)) words >> first;

    if (first.starts_with('[')) wanted = first == heading;
    else if (wanted && !first.ends_with(':')) steps.push_back(read_step(first, words));
  }
  return steps;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::istringstream stream(text);
  std::vector<std::string> pieces;
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

}  // namespace quorin::art
