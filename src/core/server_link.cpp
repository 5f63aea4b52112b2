#include "core/server_link.h"

#include <utility>

#include "core/config.h"
#include "engine/runtime.h"
#include "protocol/error.h"
#include "protocol/link.h"

namespace quorin::core {
namespace {

constexpr Millis connect_timeout = 3000;
// How long an awaited answer may stop coming; a slow link takes longer over a long one, but never stops.
constexpr Millis longest_silence = ServerLink::answer_patience;
constexpr Millis poll_period = 100;
constexpr std::size_t read_portion = 16'384;
// What is read ahead of the replies handed on, one a run, whether still in frames or cut out of them, in
// bytes and in replies. Beyond it, the rest waits with the system.
constexpr std::size_t most_read_ahead = 1 << 20;
constexpr std::size_t most_waiting = 1000;

}  // namespace

bool ServerLink::open(Lifetime owner, std::string_view answer, Action on_failure) {
  if (new_main_stage_flag_) close();
  return keep_open(std::move(owner), answer, std::move(on_failure));
}

bool ServerLink::keep_open(Lifetime owner, std::string_view answer, Action on_failure) {
  if (!is_open()) connection();
  if (!has_address()) {
    on_failure();
    return false;
  }
  start_poll();
  await_answer(std::move(owner), answer, std::move(on_failure));
  return true;
}

void ServerLink::connection() {
  close();
  client_ = runtime_.host.network.connect(config_.host, config_.port_listten, connect_timeout);
  ip = client_ ? client_->local_address() : std::string(no_address);
}

void ServerLink::close() {
  end_attempt();
  client_.reset();
  reader_ = {};
  arrivals_.clear();
  arrived_bytes_ = 0;
  keep_alive_.reset();
  part_arrived_at_.reset();
}

void ServerLink::start_poll() {
  if (!sockget_timer_.pending())
    sockget_timer_ = runtime_.scheduler.after(scope_, poll_period, [this] { sockget(); });
}

void ServerLink::reset() {
  sockget_timer_.cancel();
  close();
  new_main_stage_flag_ = true;
}

void ServerLink::send(const protocol::Message& message) {
  const std::string bytes = protocol::frame(message.text());
  if (!client_) throw std::runtime_error("the connection is closed");
  client_->write(bytes);
}

void ServerLink::sockget() {
  start_poll();
  if (!client_) return;
  take_what_arrived();
  hand_on();
}

// All that the system holds, so that nothing waits behind what was already there.
void ServerLink::take_what_arrived() {
  while (client_ && reader_.buffered() + arrived_bytes_ < most_read_ahead &&
         arrivals_.size() < most_waiting) {
    const std::string bytes = client_->read(read_portion);
    if (bytes.empty()) break;
    const bool under_way = reader_.buffered() > 0;
    reader_.feed(bytes);
    bool whole = false;
    try {
      while (const auto body = reader_.next()) {
        arrived(*body);
        whole = true;
      }
    } catch (const protocol::Error& error) {
      return connection_lost(error.what());
    }
    if (under_way || reader_.buffered() > 0) part_arrived(!under_way || whole);
  }
}

bool ServerLink::frame_coming_within(Millis span) const {
  const Millis now = runtime_.host.clock.steady();
  const bool overdue = reader_.buffered() > 0 && now - frame_began_at_ >= longest_wait;
  return part_arrived_at_ && now - *part_arrived_at_ < span && !overdue;
}

void ServerLink::arrived(const std::string& body) {
  Arrival arrival;
  try {
    arrival.reply = protocol::Message::parse(body);
    if (!arrival.reply->is_reply()) arrival.error = "the message's status is not 1";
  } catch (const protocol::Error& error) {
    arrival.error = error.what();
  }
  if (arrival.error.empty() && arrival.reply->name() == protocol::reply::CheckConnection::reply) {
    keep_alive_ = std::move(arrival.reply);
  } else {
    arrival.size = body.size();
    arrived_bytes_ += arrival.size;
    arrivals_.push_back(std::move(arrival));
  }
}

// The newest keep-alive and at most one other reply.
void ServerLink::hand_on() {
  if (auto keep_alive = std::exchange(keep_alive_, {})) reply_arrived.emit(*keep_alive);
  if (arrivals_.empty()) {
    if (client_ && !client_->is_open()) connection_lost("the connection is closed");
    return;
  }
  const Arrival next = std::move(arrivals_.front());
  arrivals_.pop_front();
  arrived_bytes_ -= next.size;
  if (next.error.empty() && next.reply) {
    const std::string name = next.reply->name();
    if (attempt_ && (name == attempt_->answer || name == protocol::reply::ServerError::reply)) end_attempt();
    reply_arrived.emit(*next.reply);
  } else {
    // The popup of the receive error speaks for an answer that was awaited.
    end_attempt();
    sockget_timer_.cancel();
    receive_error.emit(next.error);
  }
}

void ServerLink::connection_lost(std::string_view reason) {
  if (attempt_) return attempt_failed();
  close();
  lost.emit(reason);
}

void ServerLink::await_answer(Lifetime owner, std::string_view answer, Action on_failure) {
  attempt_ = Attempt{std::move(owner), answer, std::move(on_failure)};
  wait_timer_.replace(runtime_.scheduler.after(attempt_->owner, longest_wait, [this] { attempt_failed(); }));
  answer_coming();
}

// Perhaps the answer, on its way. Whole frames that answer nothing say nothing of it.
void ServerLink::part_arrived(bool frame_began) {
  const Millis now = runtime_.host.clock.steady();
  part_arrived_at_ = now;
  if (frame_began) frame_began_at_ = now;
  if (reader_.buffered() > 0) answer_coming();
}

void ServerLink::answer_coming() {
  if (attempt_)
    silence_timer_.replace(
        runtime_.scheduler.after(attempt_->owner, longest_silence, [this] { attempt_failed(); }));
}

void ServerLink::end_attempt() {
  silence_timer_.cancel();
  wait_timer_.cancel();
  attempt_.reset();
}

void ServerLink::attempt_failed() {
  const auto attempt = std::exchange(attempt_, {});
  close();
  ip = no_address;
  if (attempt && attempt->owner.alive()) attempt->on_failure();
}

}  // namespace quorin::core
