#include "driver/wire.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "driver/world.h"
#include "protocol/frame.h"

namespace quorin::test {

class Wire::Line : public engine::Socket {
 public:
  explicit Line(Wire& wire)
      : wire_(wire), server_(wire.world_.server), id_(server_.connect()), last_read_(clock().steady()) {
    ++wire_.open_sockets;
    wire_.line_ = this;
  }

  ~Line() override {
    server_.disconnect(id_);
    --wire_.open_sockets;
    if (wire_.line_ == this) wire_.line_ = nullptr;
  }

  void write(std::string_view bytes) override {
    if (!is_open()) throw std::runtime_error("the connection is closed");
    wire_.sent.push_back(protocol::Message::parse(bytes.substr(protocol::header_size)));
    if (wire_.world_.reachable && !wire_.scripted) server_.receive(id_, bytes);
  }

  // No further than the end of a frame, so that what is left here is what the client has yet to take.
  std::string read(std::size_t limit) override {
    if (wire_.delaying) return {};
    collect();
    if (const int length = std::atoi(inbox.substr(0, protocol::header_size).c_str()); length > 0) {
      limit = std::min(limit, protocol::header_size + static_cast<std::size_t>(length));
    }
    std::string bytes = inbox.substr(0, std::min(limit, carried()));
    inbox.erase(0, bytes.size());
    if (wire_.bytes_per_second != 0) credit_ -= static_cast<double>(bytes.size());
    return bytes;
  }

  // Where the test plays the server, the real one may hang up on a connection that never logged in to it.
  bool is_open() const override { return !broken && (wire_.scripted || server_.is_open(id_)); }
  std::string local_address() const override { return "127.0.0.1"; }

  void collect() {
    protocol::FrameReader frames;
    frames.feed(server_.take_output(id_));
    while (const auto body = frames.next()) {
      const bool passes = !wire_.scripted || protocol::Message::parse(*body).name() == "check_connection";
      if (!passes || broken || !wire_.world_.reachable) continue;
      inbox += protocol::frame(*body);
      wire_.received.push_back(*body);
    }
  }

  std::string inbox;
  bool broken = false;

 private:
  const VirtualClock& clock() const { return wire_.world_.clock; }

  // What a slow link has carried since the last read: its rate, in a burst of up to a second's worth.
  std::size_t carried() {
    if (wire_.bytes_per_second == 0) return inbox.size();
    const auto rate = static_cast<double>(wire_.bytes_per_second);
    const Millis now = clock().steady();
    credit_ =
        std::min(credit_ + rate * static_cast<double>(now - std::exchange(last_read_, now)) / 1000, rate);
    return static_cast<std::size_t>(credit_);
  }

  Wire& wire_;
  server::Server& server_;
  server::ConnectionId id_;
  Millis last_read_;
  double credit_ = 0;
};

std::unique_ptr<engine::Socket> Wire::connect(const std::string& host, int port, engine::Millis timeout) {
  ++connects;
  if (elsewhere) return elsewhere->connect(host, port, timeout);
  return world_.reachable ? std::make_unique<Line>(*this) : nullptr;
}

void Wire::inject(std::string_view bytes) {
  if (!line_) throw std::logic_error("the phone is not connected");
  line_->collect();
  line_->inbox += bytes;
}

bool Wire::drained() const {
  return waiting() == 0;
}

std::size_t Wire::waiting() const {
  return line_ ? line_->inbox.size() : 0;
}

void Wire::cut() {
  if (line_) line_->broken = true;
}

}  // namespace quorin::test
