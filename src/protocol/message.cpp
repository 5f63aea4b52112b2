#include "protocol/message.h"

#include <nlohmann/json.hpp>

#include "protocol/error.h"

namespace quorin::protocol {
namespace {

constexpr int max_depth = 32;

}  // namespace

Message::Message() : json_(std::make_shared<nlohmann::json>(nlohmann::json::object())) {}

Message Message::parse(std::string_view body) {
  const auto limit_depth = [](int depth, auto, auto&) {
    if (depth > max_depth) throw Error("the message is nested too deeply");
    return true;
  };
  // The parser's own exceptions quote the text that they choked on, which may hold a password.
  Message message;
  *message.json_ = nlohmann::json::parse(body, limit_depth, /*allow_exceptions=*/false);
  if (!message.json_->is_object()) throw Error("the message is not a JSON object");
  return message;
}

bool Message::is_reply() const {
  const auto s = json_->find("s");
  return s != json_->end() && *s == 1;
}

std::optional<Area> Message::area() const {
  const auto m = json_->find("m");
  if (m == json_->end() || !m->is_number_unsigned() || *m > 255) return std::nullopt;
  return static_cast<Area>(m->get<int>());
}

std::string Message::name() const {
  const auto f = json_->find("f");
  return f != json_->end() && f->is_string() ? f->get<std::string>() : std::string();
}

std::string Message::text() const {
  return json_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Fields Message::open_request(RequestName request) {
  (*json_)["m"] = static_cast<unsigned>(request.area);
  (*json_)["f"] = request.name;
  return Fields::writer((*json_)["p"]);
}

Fields Message::open_reply(std::string_view reply) {
  (*json_)["s"] = 1;
  (*json_)["f"] = reply;
  return Fields::writer((*json_)["p"]);
}

const nlohmann::json& Message::parameters() const {
  static const nlohmann::json none = nlohmann::json::object();
  const auto p = json_->find("p");
  return p == json_->end() || p->is_null() ? none : *p;
}

}  // namespace quorin::protocol
