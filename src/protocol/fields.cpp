#include "protocol/fields.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "protocol/error.h"

namespace quorin::protocol {
namespace {

// Numbers beyond these are refused, which leaves their users room to add them without overflow.
constexpr double int_limit = 1e9;
constexpr double wide_limit = 9e15;

template <class Number>
std::optional<Number> parse_number(const std::string& text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

bool Fields::has(std::string_view key) const {
  const auto found = in_->find(key);
  return found != in_->end() && !found->is_null();
}

bool Fields::has_boolean(std::string_view key) const {
  return has(key) && in_->find(key)->is_boolean();
}

std::string Fields::text() const {
  return in_->dump();
}

void Fields::value(int& number) {
  if (reading()) number = static_cast<int>(read_whole_number(int_limit));
  else *out_ = number;
}

void Fields::value(std::int64_t& number) {
  if (reading()) number = static_cast<std::int64_t>(read_whole_number(wide_limit));
  else *out_ = number;
}

void Fields::value(double& number) {
  if (reading()) number = read_number(wide_limit);
  else if (number == std::trunc(number) && std::abs(number) < wide_limit)
    *out_ = static_cast<std::int64_t>(number);
  else *out_ = number;
}

void Fields::value(std::string& text) {
  if (!reading()) *out_ = text;
  else if (in_->is_string()) text = in_->get<std::string>();
  else if (in_->is_number()) text = in_->dump();
  else expected("a text");
}

void Fields::value(Flag flag) {
  if (!reading()) {
    switch (flag.spelling) {
      case Flag::Spelling::boolean: *out_ = flag.value; break;
      case Flag::Spelling::text: *out_ = flag.value ? "true" : "false"; break;
      case Flag::Spelling::number: *out_ = flag.value ? 1 : 0; break;
    }
  } else if (*in_ == "true" || *in_ == "false") {
    flag.value = *in_ == "true";
  } else if (flag.spelling == Flag::Spelling::text) {
    throw Undecided(fmt::format("{} is neither \"true\" nor \"false\"", path()));
  } else if (in_->is_boolean()) {
    flag.value = in_->get<bool>();
  } else {
    flag.value = read_number(wide_limit) != 0;
  }
}

void Fields::expected(std::string_view what) const {
  throw Error(fmt::format("{} is not {}", path(), what));
}

Fields Fields::at(std::string_view key) const {
  if (!reading()) return {nullptr, &(*out_)[std::string(key)], this, key};
  if (!has(key)) throw Error(fmt::format("{}.{} is missing", path(), key));
  return {&*in_->find(key), nullptr, this, key};
}

Fields Fields::element(std::size_t index) const {
  if (reading()) return {&(*in_)[index], nullptr, this, "[]"};
  return {nullptr, &(*out_)[index], this, "[]"};
}

Fields Fields::numbered(int key) const {
  if (!reading()) return {nullptr, &(*out_)[std::to_string(key)], this, "[]"};
  if (in_->is_array()) return element(static_cast<std::size_t>(key - 1));
  const auto found = in_->find(std::to_string(key));
  if (found == in_->end()) expected("keyed by plain numbers");
  return {&*found, nullptr, this, "[]"};
}

// A list passes for an object that has none of the keys asked for.
void Fields::open_object() const {
  if (!reading()) *out_ = nlohmann::json::object();
  else if (!in_->is_structured()) expected("an object");
}

std::size_t Fields::open_list(std::size_t written_size) const {
  if (!reading()) {
    *out_ = nlohmann::json::array();
    return written_size;
  }
  if (!in_->is_array() && !(in_->is_object() && in_->empty())) expected("a list");
  return in_->size();
}

std::vector<int> Fields::numbered_keys() const {
  std::vector<int> keys;
  if (!reading()) return keys;
  for (const auto& entry : in_->items()) {
    const auto key = parse_number<int>(entry.key());
    if (!key) expected("keyed by numbers");
    if (!entry.value().is_null()) keys.push_back(in_->is_array() ? *key + 1 : *key);
  }
  return keys;
}

double Fields::read_number(double limit) const {
  std::optional<double> number;
  if (in_->is_number()) number = in_->get<double>();
  else if (in_->is_string()) number = parse_number<double>(in_->get_ref<const std::string&>());
  if (!number || !(std::abs(*number) <= limit)) expected("a number in range");
  return *number;
}

double Fields::read_whole_number(double limit) const {
  const double number = read_number(limit);
  if (number != std::trunc(number)) expected("a whole number");
  return number;
}

std::string Fields::path() const {
  if (!parent_) return std::string(key_);
  return fmt::format("{}{}{}", parent_->path(), key_ == "[]" ? "" : ".", key_);
}

}  // namespace quorin::protocol
