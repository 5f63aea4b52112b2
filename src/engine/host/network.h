// TCP connections and HTTP requests.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/clock.h"

namespace quorin::engine {

// An open connection; destroying it closes it. Neither call waits.
class Socket {
 public:
  virtual ~Socket() = default;

  // Throws when the connection is broken.
  virtual void write(std::string_view bytes) = 0;
  // What has arrived, up to `limit` bytes; nothing from a broken connection.
  virtual std::string read(std::size_t limit) = 0;
  // False once a read or a write has found it broken.
  virtual bool is_open() const = 0;
  virtual std::string local_address() const = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  // Waits up to `timeout`; null when no connection came of it.
  virtual std::unique_ptr<Socket> connect(const std::string& host, int port, Millis timeout) = 0;
};

struct HttpRequest {
  std::string url;
  Millis timeout = 30'000;
  std::vector<std::string> headers;  // Each "Name: value".
};

struct HttpResponse {
  int status = 0;  // 0 when no whole answer arrived.
  std::string body;

  bool answered() const { return status != 0; }
  bool ok() const { return status / 100 == 2; }
};

class Http {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;

  // `done` is called from a later `poll`, once.
  virtual void get(const HttpRequest& request, Done done) = 0;
  virtual void poll() = 0;
};

}  // namespace quorin::engine
