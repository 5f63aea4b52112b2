/*
 * Turns markup with parameters into one finished SVG document. Templates reads files on demand,
 * caches them and cuts them into named elements, while an Expansion, made anew for each document,
 * walks the text and replaces formulas and special tags, calling itself for whatever they hold.
 * Names are looked up through a chain of scopes from the innermost include out to the palette. The
 * body must be expanded before the definitions are gathered, because its text shows which ones it
 * needs. Elements are views into the cached file texts, so those texts must stay in place as long
 * as the elements.
 */
#include "baker/templates.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "baker/files.h"
#include "baker/formula.h"
#include "baker/lettering.h"

namespace quorin::art {
namespace {

using Element = Templates::Element;

constexpr auto npos = std::string_view::npos;
// Includes may nest 32 deep; the 33rd level throws, which stops a part that includes itself from
// recursing without end.
constexpr int deepest_include = 32;
constexpr const char* shared_definitions = "shared/defs#";

// Removes and returns what precedes `mark`, and drops the mark.
std::string_view take_until(std::string_view& text, std::string_view mark) {
  // The result and the rest both point into the caller's text, so nothing is copied. A missing
  // mark throws and leaves `text` as it was.
  const std::size_t at = text.find(mark);
  if (at == npos) throw std::runtime_error(fmt::format("no {} after \"{}\"", mark, text.substr(0, 40)));
  const std::string_view taken = text.substr(0, at);
  text.remove_prefix(at + mark.size());
  return taken;
}

// May return an empty name. The unsigned char matters because isalnum is undefined for negative
// values, which bytes beyond ASCII can give.
std::string_view take_name(std::string_view& text) {
  const auto end =
      std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  const std::string_view name(text.begin(), end);
  text.remove_prefix(name.size());
  return name;
}

// Removes the element that `text` starts with. It must not hold another of its own name.
Element take_element(std::string_view& text) {
  text.remove_prefix(1);
  const std::string closing = fmt::format("</{}>", take_name(text));
  Element element;
  while (true) {
    // At the end of the text the search gives npos, and removing more than the size is undefined,
    // hence the min. An unfinished tag then throws in take_until.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('/') || text.starts_with('>')) break;
    // The key is all that precedes `="`, so values need double quotes and no space around the
    // equals sign. A `>` within a value does no harm.
    const std::string key(take_until(text, "=\""));
    element.attributes[key] = take_until(text, "\"");
  }
  // For `/>` the taken text is "/", so there is no body. For `>` it is empty, and the body runs to
  // the first closing tag of that name.
  if (take_until(text, ">").empty()) element.body = take_until(text, closing);
  return element;
}

// Names that are not found here are sought in `outer`, so inner values hide outer ones. The outer
// scope is only pointed to and must outlive this one.
struct Scope {
  Params values;
  const Scope* outer = nullptr;

  std::string operator()(std::string_view name) const {
    if (const auto found = values.find(name); found != values.end()) return found->second.text;
    if (!outer) throw std::runtime_error(fmt::format("no parameter or colour is named \"{}\"", name));
    return (*outer)(name);
  }
};

// The making of one document.
class Expansion {
 public:
  explicit Expansion(Templates& templates) : templates_(templates) {}

  // An ordinary tag loses only its `<` to the output before the scan goes on, so formulas in its
  // attributes are found too: in `<rect fill="$gold"/>` the colour replaces `$gold`. Inserted
  // results are not scanned again.
  std::string expand(std::string_view text, const Scope& scope) {
    std::string out;
    for (std::size_t at; (at = text.find_first_of("$<")) != npos;) {
      out += text.substr(0, at);
      text.remove_prefix(at);
      if (text.starts_with('$')) out += take_formula(text, scope);
      else if (text.starts_with("<!--")) take_until(text, "-->");
      else if (text.starts_with("<include")) out += included(take_element(text), scope);
      else if (text.starts_with("<repeat")) out += repeated(take_element(text), scope);
      else if (text.starts_with("<letters")) out += letters(take_element(text), scope);
      else out += take_until(text, "<"), out += '<';
    }
    return out += text;
  }

  // The values of `params`, worked out in `outer`.
  Scope inner(const Params& params, const Scope& outer) {
    Scope scope{{}, &outer};
    // Each value sees only `outer`, never its siblings, so `x="$x"` hands on the outer x.
    for (const auto& [name, value] : params) scope.values[name] = expand(value.text, outer);
    return scope;
  }

  // The gradients made on the way, and the shared filters and patterns that `body` uses.
  std::string definitions(std::string_view body, const Scope& scope) {
    for (std::string_view rest = body; rest.find("url(#") != npos;) {
      take_until(rest, "url(#");
      const std::string id(take_until(rest, ")"));
      // An id already present is a gradient made by a formula or was met earlier in this loop.
      if (definitions_.contains(id)) continue;
      // Ids that the body defines itself, or that the shared file lacks, get an empty entry, so
      // they add nothing and are not looked up again.
      const bool shared = body.find("id=\"" + id + '"') == npos && templates_.has(shared_definitions + id);
      definitions_[id] = shared ? expand(templates_.find(shared_definitions + id).body, scope) : "";
    }
    std::string out;
    for (const auto& [id, definition] : definitions_) out += definition;
    return out;
  }

 private:
  std::string take_formula(std::string_view& text, const Scope& scope) {
    text.remove_prefix(1);
    if (!text.starts_with('{')) return scope(take_name(text));
    // The formula ends at the first `}`, and substr drops the opening brace. The cref spares a
    // copy of the scope.
    return evaluate(take_until(text, "}").substr(1), std::cref(scope), definitions_);
  }

  std::string included(const Element& tag, const Scope& outer) {
    Scope scope = inner(tag.attributes, outer);
    const std::string name = scope("href");
    if (++depth_ > deepest_include) throw std::runtime_error(name + " includes itself");
    // The reference survives the loading of further files during the expansion, as a map does not
    // move its elements.
    const Element& part = templates_.find(name);
    // Counts up through the whole document, so a part included twice can build ids that differ:
    // u1, then u2. The picture itself has u0.
    scope.values["uid"] = "u" + std::to_string(++includes_);
    // The tag's body belongs to the includer, so it is expanded with the includer's names and not
    // the part's.
    if (!tag.body.empty()) scope.values["content"] = expand(tag.body, outer);
    // The part's own attributes are defaults for what the tag left out. They are worked out in
    // alphabetical order within `scope`, so a default may use given values and the defaults before
    // it.
    for (const auto& [key, fallback] : part.attributes) {
      if (!scope.values.contains(key)) scope.values.emplace(key, expand(fallback.text, scope));
    }
    std::string body = expand(part.body, scope);
    --depth_;
    // Asks the tag and not the scope, which would also find the transform of an enclosing include
    // and apply it a second time.
    if (!tag.attributes.contains("transform")) return body;
    return fmt::format(R"(<g transform="{}">{}</g>)", scope("transform"), body);
  }

  std::string repeated(const Element& tag, const Scope& outer) {
    Scope scope = inner(tag.attributes, outer);
    std::string out;
    // A fraction is cut off, and a count of zero or less yields nothing.
    const int count = static_cast<int>(to_number(scope("count")));
    for (int i = 0; i < count; ++i) {
      // Unlike an include's body, this one is expanded in the tag's own scope, where `i` runs from
      // 0 and hides that of an enclosing repeat.
      scope.values["i"] = i;
      out += expand(tag.body, scope);
    }
    return out;
  }

  std::string letters(const Element& tag, const Scope& outer) {
    const Scope scope = inner(tag.attributes, outer);
    // A missing attribute is sought further out, so without a nearer value `w` and `h` are those
    // of the picture.
    const auto number = [&](std::string_view name) { return to_number(scope(name)); };
    return outline({expand(tag.body, outer), scope("font"), number("x"), number("y"), number("w"),
                    number("h"), number("align")});
  }

  Templates& templates_;
  Definitions definitions_;
  int includes_ = 0;
  int depth_ = 0;
};

}  // namespace

std::string include(std::string_view name, const Params& params) {
  std::string tag = fmt::format(R"(<include href="{}")", name);
  for (const auto& [key, value] : params) {
    // take_element ends a value at the next double quote, so one inside would cut it short.
    if (value.text.find('"') != npos) throw std::runtime_error("parameter " + key + " holds a double quote");
    tag += fmt::format(R"( {}="{}")", key, value.text);
  }
  return tag + "/>";
}

Templates::Templates(std::string art_folder) : folder_(std::move(art_folder)) {
  std::istringstream lines(read("palette.txt"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find("//")));
    // A line may hold several pairs of name and colour; what follows `//` is dropped.
    for (std::string name, colour; words >> name >> colour;) {
      if (!palette_.emplace(name, colour).second) throw std::runtime_error(name + " is in the palette twice");
    }
  }
}

std::string Templates::document(Size size, std::string_view markup, const Params& params) {
  Expansion expansion(*this);
  const Scope colours{palette_};
  // The caller's parameters lie inside this scope, so they may use colours, `w` and `h`, or
  // replace them.
  const Scope picture{{{"w", size.width}, {"h", size.height}, {"uid", "u0"}}, &colours};
  const std::string body = expansion.expand(markup, expansion.inner(params, picture));
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                     R"(viewBox="0 0 {} {}" stroke-linejoin="round" stroke-linecap="round" )"
                     R"(color-interpolation-filters="sRGB"><defs>{}</defs>{}</svg>)",
                     size.width, size.height, expansion.definitions(body, picture), body);
}

// Entries are never removed or changed, so the reference, and the views that elements_ keeps into
// it, last as long as this object.
const std::string& Templates::read(const std::string& path) {
  if (!files_.contains(path)) files_.emplace(path, read_file(folder_ + "/" + path));
  return files_.at(path);
}

// The first question about a file loads it and enters all its parts. "a/b" names the whole text of
// a/b.svg, and "a/b#c" its part c.
bool Templates::has(const std::string& name) {
  const std::string file = name.substr(0, name.find('#'));
  if (!elements_.contains(file)) {
    std::string_view text = read(file + ".svg");
    elements_[file] = {text};
    for (std::size_t at; (at = text.find("<part ")) != npos;) {
      text.remove_prefix(at);
      Element part = take_element(text);
      const std::string key = file + "#" + part.attributes["id"].text;
      // What remains are the part's defaults, and its id is not one of them.
      part.attributes.erase("id");
      if (!elements_.emplace(key, std::move(part)).second) throw std::runtime_error(key + " is drawn twice");
    }
  }
  return elements_.contains(name);
}

// Calls has() first because that is what loads the file.
const Element& Templates::find(const std::string& name) {
  if (!has(name)) throw std::runtime_error("there is no " + name);
  return elements_.at(name);
}

}  // namespace quorin::art
