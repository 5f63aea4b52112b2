/*
 * Turns sample messages into damaged ones, with every decision drawn from Choices. next_bytes()
 * picks a sample, mutated() parses it and spoils a few of its values, and the result is framed for
 * the wire.
 */
#include "faults/mutation.h"

#include <nlohmann/json.hpp>

#include "core/random.h"
#include "protocol/frame.h"

namespace quorin::test {
namespace {

using nlohmann::json;

void collect_values(json& node, std::vector<json*>& values) {
  // The node itself is listed before its children, so a whole message can be replaced as well as a
  // single leaf.
  values.push_back(&node);
  if (!node.is_structured()) return;
  for (json& child : node) collect_values(child, values);
}

json awkward_value(Choices& choices) {
  static const json values =
      json::parse(R"([0, 1, 2, 3, -1, 4, 5, 19, 99, 100, 200, 999, 1000, 2000, 65536, 999999999,
      -999999999, 0.5, 1e-9, 8e15, -8e15, 1e300, "", "0", "1", "true", "false", "../../x", "%00%FF%0A", "🙂",
      null, true, [], {}, [[]], [0], {"1": {}}])");
  if (choices.one_in(12)) return choices.text(40);
  if (choices.one_in(24)) return std::string(3000, 'W');
  return choices.pick(values);
}

void spoil(json& value, Choices& choices) {
  // A filled array gets up to seven more copies of its first element, or else loses one element.
  // An integer may shift by at most 2 and turn into a floating-point number, so 5 can become 3.0
  // to 7.0. Empty containers and the rest are replaced.
  if (value.is_array() && !value.empty() && choices.one_in(2))
    value.insert(value.end(), choices.below(8), json(value.front()));
  else if (value.is_structured() && !value.empty())
    value.erase(std::next(value.begin(), static_cast<int>(choices.below(value.size()))));
  else if (value.is_number_integer() && choices.one_in(3))
    value = value.get<double>() + static_cast<double>(choices.below(5)) - 2;
  else value = awkward_value(choices);
}

}  // namespace

std::string mutated(const std::string& text, Choices& choices) {
  json message = json::parse(text);
  for (std::size_t left = choices.below(4); left > 0; --left) {
    // Collected anew in each pass, because spoiling a value can leave pointers from the pass
    // before dangling.
    std::vector<json*> values;
    // Sparing the envelope most of the time lets the message reach its handler.
    collect_values(message.contains("p") && !choices.one_in(30) ? message["p"] : message, values);
    spoil(*choices.pick(values), choices);
  }
  // Text made from raw bytes may not be valid UTF-8, and dump() would throw on it without the
  // replace handler.
  return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string next_bytes(const std::vector<std::string>& samples, Choices& choices) {
  if (choices.one_in(100)) return choices.text(60);
  const std::string body = choices.one_in(50) ? choices.text(60) : mutated(choices.pick(samples), choices);
  return protocol::frame(body.substr(0, protocol::max_body_size));
}

std::vector<std::uint8_t> random_bytes(std::uint64_t seed, std::size_t count) {
  core::Random random(seed);
  std::vector<std::uint8_t> bytes(count);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.between(0, 255));
  return bytes;
}

}  // namespace quorin::test
