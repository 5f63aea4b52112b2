#include "load/attacks.h"

#include <fmt/core.h>

#include <asio.hpp>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "protocol/battle.h"
#include "protocol/chat.h"
#include "protocol/frame.h"
#include "protocol/link.h"
#include "protocol/login.h"
#include "protocol/users.h"

namespace quorin::load {
namespace {

using asio::ip::tcp;
using namespace std::chrono;
using protocol::Message;
namespace reply = protocol::reply;
namespace request = protocol::request;

std::int64_t now_ms() {
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// In MB; 0 when it cannot be read.
long rss(int pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6)) / 1024;
  return 0;
}

// A guest on a connection of its own, bound to an address of loopback.
class Guest {
 public:
  Guest(asio::io_context& context, const tcp::endpoint& server, const std::string& address)
      : socket_(context) {
    socket_.open(tcp::v4());
    socket_.bind({asio::ip::make_address(address), 0});
    socket_.connect(server);
    socket_.set_option(tcp::no_delay(true));
    send(Message::of(protocol::NewAccount{{.online_time = now_ms(), .device = "win", .ver = "1.2.5"}}));
    socket_.non_blocking(true);
  }

  void send(const Message& message) { send_bytes(protocol::frame(message.text())); }
  void send_bytes(const std::string& bytes) {
    asio::error_code error;
    socket_.non_blocking(false, error);
    socket_.send(asio::buffer(bytes), 0, error);
    socket_.non_blocking(true, error);
  }

  // Takes what has arrived; one frame of it, as the client does every 100 ms, or all with `all`.
  std::vector<Message> read(bool all) {
    char received[64 * 1024];
    asio::error_code error;
    const std::size_t count = socket_.read_some(asio::buffer(received), error);
    if (error == asio::error::eof) gone = true;
    frames_.feed({received, count});
    std::vector<Message> messages;
    while (const auto body = frames_.next()) {
      messages.push_back(Message::parse(*body));
      if (!all) break;
    }
    return messages;
  }

  bool gone = false;

 private:
  tcp::socket socket_;
  protocol::FrameReader frames_;
};

std::string attacker_address(int n) {
  return fmt::format("127.{}.{}.{}", 100 + n / 62500, n / 250 % 250, n % 250 + 1);
}

}  // namespace

int attack(const Attack& attack) {
  asio::io_context context;
  const tcp::endpoint server(asio::ip::make_address(attack.host), attack.port);
  fmt::print("server memory before: {} MB\n", rss(attack.server_pid));

  // Guests for the searches to walk, from many addresses and at a pace the door lets through.
  for (int n = 0; n < attack.fill; ++n) {
    Guest guest(context, server, fmt::format("127.50.{}.{}", n / 250 % 250, n % 250 + 1));
    for (const std::int64_t end = now_ms() + 2000; now_ms() < end && guest.read(true).empty();)
      std::this_thread::sleep_for(milliseconds(1));
  }
  if (attack.fill > 0)
    fmt::print("made {} guests; server memory {} MB\n", attack.fill, rss(attack.server_pid));

  // The attacker's guests come in first, 200 a second, so that what is measured is the attack and not the
  // door.
  std::vector<std::unique_ptr<Guest>> attackers;
  for (int n = 0; n < attack.connections; ++n) {
    attackers.push_back(std::make_unique<Guest>(context, server, attacker_address(n)));
    if (n % 20 == 19) std::this_thread::sleep_for(milliseconds(100));
  }
  std::this_thread::sleep_for(milliseconds(2000));
  for (const auto& attacker : attackers) attacker->read(true);

  Guest battler(context, server, "127.0.0.2"), probe(context, server, "127.0.0.3");
  std::this_thread::sleep_for(milliseconds(1000));
  battler.read(true);
  probe.read(true);
  battler.send(Message::of(request::MakeRequest{protocol::BattleType::campaign, 1, 0}));
  for (int n = 0; n < 5; ++n) probe.send(Message::of(request::SendMessage{fmt::format("hello {}", n), 1}));

  std::string burst;  // 480 requests, 28 KB.
  for (int n = 0; n < 480; ++n) burst += protocol::frame(Message::of(request::LoadFirst5Messages{}).text());

  std::int64_t last_keep_alive = now_ms(), largest_gap = 0, slowest_answer = 0, asked = 0;
  int unanswered = 0;
  long peak = 0;
  std::int64_t longest_turn = 0;  // Of this program's own: the figures are no finer.
  const std::int64_t began = now_ms(), end = began + attack.seconds * 1000;
  for (std::int64_t now = began, turn = 0; now < end; now = now_ms(), ++turn) {
    for (const Message& message : battler.read(false)) {
      if (message.name() == reply::CheckConnection::reply) {
        largest_gap = std::max(largest_gap, now - last_keep_alive);
        last_keep_alive = now;
      }
    }
    for (const Message& message : probe.read(true)) {
      if (message.name() == reply::ShowUserInfoResponse::reply && asked) {
        slowest_answer = std::max(slowest_answer, now - asked);
        asked = 0;
      }
    }
    if (asked && now - asked > 10'000) ++unanswered, asked = 0;
    if (!asked && turn % 10 == 0) {
      asked = now;
      probe.send(Message::of(request::UserInfo{.id = 3}));
    }
    for (std::size_t n = 0; n < attackers.size(); ++n) {
      Guest& attacker = *attackers[n];
      if (attack.name == "hoard") {
        if (turn == 20) attacker.send_bytes(burst);  // And never reads again.
      } else if (attack.name == "search") {
        attacker.read(true);
        for (int twice = 0; twice < 2; ++twice) attacker.send(Message::of(request::UserSearching{"guest"}));
      } else if (attack.name == "talk") {
        attacker.read(true);
        if ((turn + static_cast<std::int64_t>(n) * 7) % 15 == 0)
          attacker.send(Message::of(request::SendMessage{fmt::format("line {} of {}", turn, n), 1}));
      }
    }
    if (turn % 10 == 0) peak = std::max(peak, rss(attack.server_pid));
    longest_turn = std::max(longest_turn, now_ms() - now);
    std::this_thread::sleep_until(system_clock::time_point(milliseconds(began + (turn + 1) * 100)));
  }
  largest_gap = std::max(largest_gap, now_ms() - last_keep_alive);
  attackers.clear();
  std::this_thread::sleep_for(milliseconds(3000));
  fmt::print("attack {} with {} connections for {} s\n", attack.name, attack.connections, attack.seconds);
  fmt::print("battler's largest gap between keep-alives: {} ms\n", largest_gap);
  fmt::print("probe's slowest answer: {} ms, unanswered in 10 s: {}\n", slowest_answer, unanswered);
  fmt::print("longest turn of the measuring loop: {} ms\n", longest_turn);
  fmt::print("server memory at most during: {} MB, 3 s after the attackers left: {} MB\n", peak,
             rss(attack.server_pid));
  return 0;
}

}  // namespace quorin::load
