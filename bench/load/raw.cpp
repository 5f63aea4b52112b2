#include "load/raw.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "protocol/battle.h"
#include "protocol/login.h"

namespace quorin::load {

using asio::ip::tcp;
using namespace std::chrono;
using protocol::Message;
namespace reply = protocol::reply;
namespace request = protocol::request;

std::int64_t now_ms() {
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string address(int a, int b, int c) {
  return fmt::format("127.{}.{}.{}", a, b, c);
}

Message guest(std::int64_t online_time) {
  return Message::of(
      protocol::NewAccount{{.online_time = online_time, .device = "win", .ver = client_version}});
}

Line::Line(asio::io_context& context, const tcp::endpoint& server, const std::string& from)
    : socket_(context) {
  socket_.open(tcp::v4());
  socket_.bind({asio::ip::make_address(from), 0});
  socket_.connect(server);
  socket_.set_option(tcp::no_delay(true));
}

void Line::send(const std::vector<Message>& messages) {
  std::string bytes;
  for (const Message& message : messages) bytes += protocol::frame(message.text());
  send_bytes(bytes);
}

void Line::send(const Message& message) {
  send_bytes(protocol::frame(message.text()));
}

void Line::send_bytes(const std::string& bytes) {
  asio::error_code error;
  asio::write(socket_, asio::buffer(bytes), error);
}

bool Line::pump(std::size_t most) {
  if (!open_) return false;
  asio::error_code error;
  socket_.non_blocking(true, error);
  char received[64 * 1024];
  for (std::size_t taken = 0; taken < most;) {
    const std::size_t count =
        socket_.read_some(asio::buffer(received, std::min(sizeof received, most - taken)), error);
    frames_.feed({received, count});
    taken += count;
    if (error == asio::error::would_block) break;
    if (error) {
      open_ = false;
      break;
    }
  }
  socket_.non_blocking(false, error);
  return open_;
}

std::optional<Message> Line::next() {
  const auto body = frames_.next();
  if (!body) return std::nullopt;
  return Message::parse(*body);
}

void Line::drain(std::size_t most) {
  pump(most);
  while (next()) {
  }
}

std::optional<Message> await(Line& line, std::string_view name) {
  for (const std::int64_t end = now_ms() + given_up_ms; now_ms() < end;) {
    const bool open = line.pump();
    while (auto message = line.next())
      if (message->name() == name) return message;
    if (!open) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return std::nullopt;
}

std::optional<Timed::Answer> Timed::answer(Line& line, std::int64_t now) {
  std::optional<Answer> answer;
  while (auto message = line.next()) {
    if (!asked_ms_ || message->name() != answer_) continue;
    answer = Answer{std::move(*message), now - *asked_ms_};
    asked_ms_.reset();
  }
  return answer;
}

Battler::Battler(asio::io_context& context, const tcp::endpoint& server, const std::string& from)
    : line_(context, server, from), began_ms_(now_ms()) {
  line_.send(guest(began_ms_));
}

void Battler::turn(std::int64_t now) {
  line_.pump();
  if (now < next_read_ms_) return;
  next_read_ms_ = now + read_ms;
  if (const auto message = line_.next()) handle(*message, now);
}

void Battler::read(std::int64_t now, std::size_t most) {
  line_.pump(most);
  if (const auto message = line_.next()) handle(*message, now);
}

void Battler::read_all(std::int64_t now) {
  line_.pump();
  while (const auto message = line_.next()) handle(*message, now);
}

void Battler::handle(const Message& message, std::int64_t now) {
  if (message.name() == reply::AuthUser::reply && message.as<reply::AuthUser>().result)
    line_.send(Message::of(request::MakeRequest{protocol::BattleType::campaign, 1, 0}));
  if (message.name() == reply::SetOponent::reply) fighting_ = true;
  if (message.name() == reply::CheckConnection::reply) {
    if (last_ms_) longest_gap_ms_ = std::max(longest_gap_ms_, now - *last_ms_);
    last_ms_ = now;
  }
}

std::int64_t Battler::longest_gap_ms(std::int64_t now) const {
  return std::max(longest_gap_ms_, now - last_ms_.value_or(began_ms_));
}

Memory memory(int pid) {
  if (pid == 0) return {};
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  Memory memory;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) memory.now_kb = std::stol(line.substr(6));
    if (line.starts_with("VmHWM:")) memory.peak_kb = std::stol(line.substr(6));
  }
  return memory;
}

}  // namespace quorin::load
