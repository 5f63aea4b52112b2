// SVG with parameters, palette names, includes and lettering. art/README.md describes the language.
#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>

#include "baker/size.h"

namespace quorin::art {

// A parameter's value, which a recipe may give as text or as a number.
struct Value {
  Value(const char* value = "") : text(value) {}
  Value(std::string value) : text(std::move(value)) {}
  Value(std::string_view value) : text(value) {}
  Value(int value) : text(std::to_string(value)) {}
  Value(double value) : text(fmt::format("{:g}", value)) {}

  std::string text;
};

using Params = std::map<std::string, Value, std::less<>>;

// The markup that includes "folder/file" or "folder/file#part". Values may hold formulas, such as "$gold".
std::string include(std::string_view name, const Params& params = {});

class Templates {
 public:
  // The inside of an element, and what its opening tag says.
  struct Element {
    std::string_view body;
    Params attributes;
  };

  explicit Templates(std::string art_folder);

  // A whole SVG document, with nothing left to expand.
  std::string document(Size size, std::string_view markup, const Params& params = {});

  const std::string& read(const std::string& path);
  const Element& find(const std::string& name);
  bool has(const std::string& name);
  const Params& palette() const { return palette_; }

 private:
  std::string folder_;
  Params palette_;
  std::map<std::string, std::string> files_;
  std::map<std::string, Element> elements_;
};

}  // namespace quorin::art
