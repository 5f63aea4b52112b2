// The Network on Asio.
#pragma once

#include "engine/host/network.h"

namespace quorin::engine::desktop {

class TcpNetwork : public Network {
 public:
  std::unique_ptr<Socket> connect(const std::string& host, int port, Millis timeout) override;
};

}  // namespace quorin::engine::desktop
