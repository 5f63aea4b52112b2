// The formulas of a template: names, arithmetic, colours and gradients.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quorin::art {

// What a document keeps in its <defs>, by id.
using Definitions = std::map<std::string, std::string>;

using Lookup = std::function<std::string(std::string_view name)>;

// Works out "w / 2 - 4", "mix(gold, ink, 0.3)" or "vertical(sky, white)". A gradient is put into
// `definitions` and gives the paint that refers to it.
std::string evaluate(std::string_view formula, const Lookup& lookup, Definitions& definitions);

double to_number(std::string_view text);

}  // namespace quorin::art
