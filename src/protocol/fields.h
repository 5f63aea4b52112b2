// Moves a record to or from JSON. A record lists its keys once, and that list serves both directions:
//
//   struct Friend {
//     int id = 0;
//     std::string name;
//     bool online = false;
//
//     void fields(Fields& f) {
//       f("id", id);
//       f.optional("name", name);
//       f("online", as_number(online));
//     }
//   };
//
// Reading is lenient about form (a number sent as text, an empty list for an empty object) and throws an
// Error that names the key for anything else.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorin::protocol {

// A truth value in one of its other spellings. Any spelling is read, but for the text one; the wrapper
// chooses the one written.
struct Flag {
  enum class Spelling { boolean, text, number };
  bool& value;
  Spelling spelling;
};

// "true" or "false", as in `result`, and nothing else: any other value throws an Undecided error.
inline Flag as_text(bool& value) {
  return {value, Flag::Spelling::text};
}

// 1 or 0.
inline Flag as_number(bool& value) {
  return {value, Flag::Spelling::number};
}

class Fields {
 public:
  static Fields reader(const nlohmann::json& node) { return {&node, nullptr, nullptr, "p"}; }
  static Fields writer(nlohmann::json& node) { return {nullptr, &node, nullptr, "p"}; }

  bool reading() const { return in_ != nullptr; }

  // A key that must be there.
  template <class T>
  void operator()(std::string_view key, T&& member) {
    at(key).value(member);
  }

  // A key that is there only when the member has a value.
  template <class T>
  void operator()(std::string_view key, std::optional<T>& member) {
    if (reading() && has(key)) member.emplace();
    if (member) at(key).value(*member);
  }

  // A key that is always written, but whose absence leaves the member at its default.
  template <class T>
  void optional(std::string_view key, T&& member) {
    if (!reading() || has(key)) at(key).value(member);
  }

  // While reading: whether the key is there and not null.
  bool has(std::string_view key) const;
  // While reading: whether the key holds a JSON boolean, for the few keys whose spelling has a meaning.
  bool has_boolean(std::string_view key) const;
  // While reading: the node as JSON text.
  std::string text() const;

  // The node itself. A record that travels as something other than an object calls one of these.
  void value(int& number);
  void value(std::int64_t& number);
  void value(double& number);
  void value(std::string& text);
  void value(bool& truth) { value(Flag{truth, Flag::Spelling::boolean}); }
  void value(Flag flag);

  template <class T>
  void value(std::vector<T>& list) {
    list.resize(open_list(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) element(i).value(list[i]);
  }

  // An object whose keys are numbers. A list is read as if its keys were 1, 2, 3...; nulls are gaps.
  template <class T>
  void value(std::map<int, T>& map) {
    open_object();
    for (const int key : numbered_keys()) map[key];
    for (auto& [key, entry] : map) numbered(key).value(entry);
  }

  template <class T>
  void value(T& member) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(member);
      value(number);
      member = static_cast<T>(number);
    } else {
      open_object();
      member.fields(*this);
    }
  }

  // Throws an Error saying that this node is not `what`.
  [[noreturn]] void expected(std::string_view what) const;

 private:
  Fields(const nlohmann::json* in, nlohmann::json* out, const Fields* parent, std::string_view key)
      : in_(in), out_(out), parent_(parent), key_(key) {}

  Fields at(std::string_view key) const;
  Fields element(std::size_t index) const;
  Fields numbered(int key) const;
  void open_object() const;
  std::size_t open_list(std::size_t written_size) const;
  std::vector<int> numbered_keys() const;
  double read_number(double limit) const;
  double read_whole_number(double limit) const;
  std::string path() const;

  const nlohmann::json* in_;
  nlohmann::json* out_;
  const Fields* parent_;
  std::string_view key_;
};

}  // namespace quorin::protocol
