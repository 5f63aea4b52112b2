/*
 * Evaluates a formula by recursive descent, computing as it reads and building no tree. `sum`
 * calls `product`, which calls `term`, and `term` returns to `sum` for brackets and arguments.
 * Values travel as text and become numbers or colours where an operation asks for them, so a
 * colour can pass through untouched. Gradients also leave an element in the caller's definitions.
 */
#include "baker/formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "baker/fingerprint.h"

namespace quorin::art {
namespace {

using Arguments = std::vector<std::string>;
using Rgb = std::array<int, 3>;

// Light is warm and shade is cool, which keeps two-tone shapes from going grey.
constexpr std::string_view sunlight = "#fffbe8";
constexpr std::string_view shade = "#150f2e";

// Keeps six significant digits, and since each operation goes through here, steps round too: 1 / 3
// * 3 gives 0.999999.
std::string to_text(double number) {
  return fmt::format("{:g}", number);
}

Rgb to_rgb(std::string_view colour) {
  unsigned bits = 0;
  // Comparing the end pointer rejects a partial match: "#12345g" has the right length, but reading
  // stops at the "g".
  if (colour.size() != 7 || colour[0] != '#' ||
      std::from_chars(colour.begin() + 1, colour.end(), bits, 16).ptr != colour.end()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour like #rrggbb", colour));
  }
  const int value = static_cast<int>(bits);
  // "#150f2e" gives 21, 15 and 46. The shift binds tighter than the mask.
  return {value >> 16, value >> 8 & 0xff, value & 0xff};
}

// A share of 0 gives `from` and 1 gives `to`; shares beyond that range are clamped. Halfway from
// #000000 to #ffffff each channel is 127.5, which rounds to 128 and gives #808080.
std::string mix(std::string_view from, std::string_view to, std::string_view share) {
  const Rgb a = to_rgb(from), b = to_rgb(to);
  const double t = std::clamp(to_number(share), 0.0, 1.0);
  const auto channel = [&](int i) { return std::lround(std::lerp(a[i], b[i], t)); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

std::string fade(std::string_view colour, std::string_view opacity) {
  const auto [red, green, blue] = to_rgb(colour);
  return fmt::format("rgba({},{},{},{})", red, green, blue, opacity);
}

// Reads one formula, once: `rest_` is the unread tail of the caller's text and shrinks as signs
// and words are taken. The text, the lookup and the definitions are borrowed and must outlive the
// parser.
class Parser {
 public:
  Parser(std::string_view formula, const Lookup& lookup, Definitions& definitions)
      : rest_(formula), lookup_(lookup), definitions_(definitions) {}

  std::string whole() {
    std::string value = sum();
    skip_spaces();
    // Catches what no rule consumed: "2 3" ends with "3" left over.
    if (!rest_.empty()) throw std::runtime_error(fmt::format("unexpected \"{}\"", rest_));
    return value;
  }

 private:
  // Looping, rather than recursing on the right, groups from the left: 10 - 4 - 3 is 3, not 9.
  // Without an operator the text is returned unconverted, which lets colours and paints through.
  std::string sum() {
    for (std::string value = product();;) {
      if (take('+')) value = to_text(to_number(value) + to_number(product()));
      else if (take('-')) value = to_text(to_number(value) - to_number(product()));
      else return value;
    }
  }

  std::string product() {
    for (std::string value = term();;) {
      if (take('*')) value = to_text(to_number(value) * to_number(term()));
      else if (take('/')) value = to_text(to_number(value) / to_number(term()));
      else return value;
    }
  }

  std::string term() {
    // The minus takes one term, so it binds tighter than the operators: -2 * 3 is (-2) * 3.
    if (take('-')) return to_text(-to_number(term()));
    if (take('(')) return arguments().front();
    const std::string_view name = word();
    // The bracket is looked for before the name is resolved, so a function's name never reaches
    // the lookup. `name` views the formula's own text and stays valid while the arguments are
    // read.
    if (take('(')) return call(name, arguments());
    // Words that start with a letter are names; others, such as "0.3" or "#566072", stand for
    // themselves.
    return std::isalpha(static_cast<unsigned char>(name[0])) ? lookup_(name) : std::string(name);
  }

  // Expects the opening bracket to be taken already. At least one value is required, so "min()"
  // fails with a missing value.
  Arguments arguments() {
    Arguments values{sum()};
    while (take(',')) values.push_back(sum());
    if (!take(')')) throw std::runtime_error("a bracket is not closed");
    return values;
  }

  // Fixed functions match on name and count together, so min(1, 2, 3) falls through to the error
  // at the end. The gradients take one colour or more.
  std::string call(std::string_view name, const Arguments& a) {
    const auto is = [&](std::string_view function, std::size_t count) {
      return name == function && a.size() == count;
    };
    if (is("min", 2)) return to_text(std::min(to_number(a[0]), to_number(a[1])));
    if (is("max", 2)) return to_text(std::max(to_number(a[0]), to_number(a[1])));
    if (is("mix", 3)) return mix(a[0], a[1], a[2]);
    if (is("light", 2)) return mix(a[0], sunlight, a[1]);
    if (is("dark", 2)) return mix(a[0], shade, a[1]);
    if (is("fade", 2)) return fade(a[0], a[1]);
    // SVG's linear gradient runs from left to right by default. Setting x2 to 0 and y2 to 1 turns
    // it downwards; y2 alone makes it diagonal.
    if (name == "vertical") return gradient("linearGradient", R"(x2="0" y2="1")", a);
    if (name == "horizontal") return gradient("linearGradient", "", a);
    if (name == "diagonal") return gradient("linearGradient", R"(y2="1")", a);
    if (name == "radial") return gradient("radialGradient", "", a);
    throw std::runtime_error(fmt::format("no function {} of {} arguments", name, a.size()));
  }

  std::string gradient(std::string_view element, std::string_view direction, const Arguments& colours) {
    std::string stops;
    // Three colours get the offsets 0, 0.5 and 1. The lower bound of 1 keeps a single colour from
    // dividing zero by zero.
    const double last = std::max(1.0, static_cast<double>(colours.size() - 1));
    for (int i = 0; const std::string& colour : colours) {
      stops += fmt::format(R"(<stop offset="{:g}" stop-color="{}"/>)", i++ / last, colour);
    }
    // The id comes from the content, so equal gradients share one definition. The letter in front
    // is needed because a fingerprint may start with a digit, which an XML id may not.
    const std::string id = "g" + fingerprint(fmt::format("{}{}{}", element, direction, stops));
    definitions_[id] = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, direction, stops);
    return "url(#" + id + ")";
  }

  // Skips no blanks itself; `term` tries `take` first, which does so even when the sign is not
  // there.
  std::string_view word() {
    const auto end = std::ranges::find_if_not(
        rest_, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
    const std::string_view found(rest_.begin(), end);
    if (found.empty()) throw std::runtime_error("a value is missing");
    rest_.remove_prefix(found.size());
    return found;
  }

  bool take(char sign) {
    skip_spaces();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // When nothing but blanks is left the search gives npos, which the minimum cuts down to the
  // remaining length.
  void skip_spaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \n"), rest_.size())); }

  std::string_view rest_;
  const Lookup& lookup_;
  Definitions& definitions_;
};

}  // namespace

std::string evaluate(std::string_view formula, const Lookup& lookup, Definitions& definitions) try {
  return Parser(formula, lookup, definitions).whole();
} catch (const std::runtime_error& error) {
  // Puts the formula in front of the message, as in "${w +}: a value is missing".
  throw std::runtime_error(fmt::format("${{{}}}: {}", formula, error.what()));
}

double to_number(std::string_view text) {
  double number = 0;
  // The whole text has to be a number, so "12px" is refused rather than read as 12.
  if (text.empty() || std::from_chars(text.begin(), text.end(), number).ptr != text.end()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

}  // namespace quorin::art
