// A phone's line to the world's server, on which a test listens and can speak.
#pragma once

#include <vector>

#include "engine/host/network.h"
#include "protocol/message.h"

namespace quorin::test {

class World;

class Wire : public engine::Network {
 public:
  explicit Wire(World& world) : world_(world) {}

  std::unique_ptr<engine::Socket> connect(const std::string& host, int port, engine::Millis timeout) override;

  // Bytes that arrive after whatever the server has sent so far.
  void inject(std::string_view bytes);
  // Whether the client has read everything that has arrived.
  bool drained() const;
  // The bytes that have arrived and that the client has yet to read.
  std::size_t waiting() const;
  // Breaks the open connection.
  void cut();

  std::vector<protocol::Message> sent;
  std::vector<std::string> received;  // From the server.
  int connects = 0;
  int open_sockets = 0;
  // The test plays the server: nothing reaches the real one, and of its replies only the keep-alives get
  // through.
  bool scripted = false;
  // While set, what the server sends stays on its way.
  bool delaying = false;
  // A slow link carries no more than this to the phone; 0 for no limit.
  std::size_t bytes_per_second = 0;
  // Used in place of the world's server.
  engine::Network* elsewhere = nullptr;

 private:
  class Line;

  World& world_;
  Line* line_ = nullptr;
};

}  // namespace quorin::test
