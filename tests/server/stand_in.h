// The server in a temporary folder, and a bare connection to it.
#pragma once

#include <gtest/gtest.h>

#include "host/headless_host.h"
#include "protocol/frame.h"
#include "protocol/login.h"
#include "server/server.h"

namespace quorin::server {

using protocol::Message;
namespace reply = protocol::reply;
namespace request = protocol::request;

// Refers to the server without owning it, so a Caller must not be used once that server has been
// destroyed; after a restart, make a new one.
class Caller {
 public:
  explicit Caller(Server& server, std::string address = {})
      : server_(server), id_(server.connect(std::move(address))) {}

  std::vector<Message> send_bytes(std::string_view bytes) {
    server_.receive(id_, bytes);
    protocol::FrameReader frames;
    frames.feed(server_.take_output(id_));
    std::vector<Message> replies;
    while (const auto body = frames.next()) replies.push_back(Message::parse(*body));
    return replies;
  }

  std::vector<Message> send(auto record) { return send_bytes(protocol::frame(Message::of(record).text())); }

  // With no reply at all, at(0) throws and ends the test. A reply of another name is recorded as a
  // failure, but its conversion to Reply is still attempted.
  template <class Reply>
  Reply ask(auto record) {
    const Message answer = send(record).at(0);
    EXPECT_EQ(answer.name(), Reply::reply);
    return answer.template as<Reply>();
  }

  reply::RegistrationResponse register_as(const std::string& login, const std::string& nick) {
    protocol::NewAccount message{{.ver = "1.2.5"}};
    message.data = {login, nick, "hunter2", true};
    return ask<reply::RegistrationResponse>(message);
  }

  reply::AuthUser log_in(const std::string& login, const std::string& password = "hunter2") {
    protocol::Login message;
    message.ver = "1.2.5";
    message.login_data = {login, password};
    return ask<reply::AuthUser>(message);
  }

  bool open() const { return server_.is_open(id_); }

 private:
  Server& server_;
  ConnectionId id_;
};

class StandIn : public testing::Test {
 protected:
  std::unique_ptr<Server> start() const {
    return std::make_unique<Server>(Options{.data_dir = folder.root(), .hashing = Hashing::quick},
                                    1'800'000'000'000);
  }

  // The letter ends with the six characters of the code and one more character. In a letter of 50
  // characters, the code is read from index 43 to 48.
  std::string code_for(int id) const {
    const std::string letter = folder.read("mail/" + std::to_string(id) + ".txt").value();
    return letter.substr(letter.size() - 7, 6);
  }

  // The folder must be declared before the server: start() needs its path, and destruction in
  // reverse order lets the server go before its folder does.
  test::TemporaryFolder folder;
  std::unique_ptr<Server> server = start();
};

}  // namespace quorin::server
