#include "core/server_link.h"

#include "core/config.h"
#include "engine/runtime.h"
#include "protocol/error.h"

namespace quorin::core {
namespace {

constexpr Millis connect_timeout = 3000;
constexpr Millis first_reply_timeout = 10'000;
constexpr Millis poll_period = 100;
constexpr std::size_t read_portion = 16'384;

}  // namespace

bool ServerLink::open(Lifetime owner, Action on_failure) {
  if (new_main_stage_flag_) close();
  return keep_open(std::move(owner), std::move(on_failure));
}

bool ServerLink::keep_open(Lifetime owner, Action on_failure) {
  if (!is_open()) connection();
  if (!has_address()) {
    on_failure();
    return false;
  }
  start_poll();
  first_reply_timer_.replace(runtime_.scheduler.after(std::move(owner), first_reply_timeout,
                                                      [this, on_failure = std::move(on_failure)] {
                                                        close();
                                                        ip = no_address;
                                                        on_failure();
                                                      }));
  return true;
}

void ServerLink::connection() {
  close();
  reader_ = {};
  client_ = runtime_.host.network.connect(config_.host, config_.port_listten, connect_timeout);
  ip = client_ ? client_->local_address() : std::string(no_address);
}

void ServerLink::start_poll() {
  if (!sockget_timer_.pending())
    sockget_timer_ = runtime_.scheduler.after(scope_, poll_period, [this] { sockget(); });
}

void ServerLink::reset() {
  sockget_timer_.cancel();
  first_reply_timer_.cancel();
  close();
  new_main_stage_flag_ = true;
}

void ServerLink::send(const protocol::Message& message) {
  const std::string bytes = protocol::frame(message.text());
  if (!client_) throw std::runtime_error("the connection is closed");
  client_->write(bytes);
}

void ServerLink::sockget() try {
  start_poll();
  if (const auto reply = read_reply()) reply_arrived.emit(*reply);
} catch (const protocol::Error& error) {
  sockget_timer_.cancel();
  first_reply_timer_.cancel();
  receive_error.emit(error.what());
}

// At most one; what has arrived of the next waits in the reader.
std::optional<protocol::Message> ServerLink::read_reply() {
  if (!client_) return std::nullopt;
  std::optional<std::string> body;
  while (!(body = reader_.next())) {
    const std::string bytes = client_->read(read_portion);
    if (bytes.empty()) return std::nullopt;
    reader_.feed(bytes);
  }
  first_reply_timer_.cancel();

  auto message = protocol::Message::parse(*body);
  if (!message.is_reply()) throw protocol::Error("the message's status is not 1");
  return message;
}

}  // namespace quorin::core
