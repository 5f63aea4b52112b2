// A real listening socket on the loopback address, driven by the test one call at a time.
#pragma once

#include <string>
#include <string_view>

namespace quorin::test {

class Loopback {
 public:
  Loopback();
  Loopback(const Loopback&) = delete;
  Loopback& operator=(const Loopback&) = delete;
  ~Loopback();

  int port() const { return port_; }

  // Takes the next connection in place of the present one; whether one came within `wait` milliseconds.
  bool accept(int wait = 5000);
  // Waits for some bytes; none when the other side has closed.
  std::string receive() const;
  // Returns once the other side's system has them.
  void send(std::string_view bytes) const;
  // In an orderly way, or by a reset.
  void hang_up(bool abruptly = false);

 private:
  int listener_;
  int connection_ = -1;
  int port_;
};

}  // namespace quorin::test
