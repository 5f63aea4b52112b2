// A bare connection of a test's own to the server of a world, which reads only when asked.
#pragma once

#include <algorithm>

#include "driver/world.h"
#include "protocol/frame.h"
#include "protocol/link.h"
#include "protocol/login.h"

namespace quorin::test {

// A connection of the test's own. It never reads unless asked: what the server sends it piles up there.
class Raw {
 public:
  explicit Raw(World& world, std::string address = "10.0.0.66")
      : server_(world.server), id_(server_.connect(std::move(address))) {}

  void send(const auto& record) { send_bytes(protocol::frame(protocol::Message::of(record).text())); }
  void send_bytes(std::string_view bytes) { server_.receive(id_, bytes); }

  // The new guest's id.
  int guest() {
    send(protocol::NewAccount{{.ver = "1.2.5"}});
    for (const protocol::Message& message : read())
      if (message.name() == protocol::reply::AuthUser::reply)
        return message.as<protocol::reply::AuthUser>().user_id;
    return 0;
  }
  void log_in(const std::string& login, const std::string& password) {
    protocol::Login message;
    message.ver = "1.2.5";
    message.login_data = {login, password};
    send(message);
  }
  void register_as(const std::string& login, const std::string& password) {
    protocol::NewAccount message{{.ver = "1.2.5"}};
    message.data = {login, login.substr(0, login.find('@')), password, true};
    send(message);
  }

  // Everything that the server has let out so far.
  std::vector<protocol::Message> read() {
    frames_.feed(server_.take_output(id_));
    std::vector<protocol::Message> messages;
    while (const auto body = frames_.next()) messages.push_back(protocol::Message::parse(*body));
    return messages;
  }

  bool open() const { return server_.is_open(id_); }

 private:
  server::Server& server_;
  server::ConnectionId id_;
  protocol::FrameReader frames_;
};

inline bool admitted(const std::vector<protocol::Message>& replies) {
  return std::ranges::any_of(replies, [](const protocol::Message& message) {
    return message.name() == protocol::reply::AuthUser::reply &&
           message.as<protocol::reply::AuthUser>().result;
  });
}

}  // namespace quorin::test
