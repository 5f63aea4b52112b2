// The envelopes: a request is {m, f, p}, a reply {s: 1, f, p}, and the login message is a bare record.
//
// A request record declares `static constexpr RequestName request`, a reply record
// `static constexpr std::string_view reply`. Requests live in `protocol::request`, replies in
// `protocol::reply`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/fields.h"

namespace quorin::protocol {

enum class Area {
  account = 0,
  editor = 1,
  battle = 2,
  clans = 3,
  users = 4,
  chat = 5,
  messages = 6,
  shop = 7,
  tutorial = 8,
  error_report = 10,
  history = 12,
  rating = 13,
};

struct RequestName {
  Area area;
  std::string_view name;
};

// Base of the requests and replies that carry nothing.
struct NoFields {
  void fields(Fields&) {}
};

// One JSON message, received or about to be sent.
class Message {
 public:
  // Throws an Error unless `body` is a JSON object of sane depth.
  static Message parse(std::string_view body);

  // Wraps a record in the envelope that it declares.
  template <class Record>
  static Message of(Record record) {
    Message message;
    if constexpr (requires { Record::request; }) message.open_request(Record::request).value(record);
    else if constexpr (requires { Record::reply; }) message.open_reply(Record::reply).value(record);
    else Fields::writer(*message.json_).value(record);
    return message;
  }

  // The record inside the envelope. Throws an Error when it has the wrong shape.
  template <class Record>
  Record as() const {
    constexpr bool enveloped = requires {
      Record::request;
    }
    || requires {
      Record::reply;
    };
    Record record{};
    Fields::reader(*(enveloped ? &parameters() : json_.get())).value(record);
    return record;
  }

  // Whether `s` is the number 1.
  bool is_reply() const;
  // `m`, which the login message and replies lack.
  std::optional<Area> area() const;
  // `f`; empty when there is none.
  std::string name() const;

  // The JSON text. Bytes that are not UTF-8 become U+FFFD.
  std::string text() const;

 private:
  Message();
  Fields open_request(RequestName request);
  Fields open_reply(std::string_view reply);
  const nlohmann::json& parameters() const;

  std::shared_ptr<nlohmann::json> json_;
};

}  // namespace quorin::protocol
