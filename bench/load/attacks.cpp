#include "load/attacks.h"

#include <fmt/core.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "load/raw.h"
#include "protocol/chat.h"
#include "protocol/users.h"

namespace quorin::load {
namespace {

using asio::ip::tcp;
using namespace std::chrono;
using protocol::Message;
namespace reply = protocol::reply;
namespace request = protocol::request;

// What an attacker or the probe takes from its connection in a turn of the measuring loop.
constexpr std::size_t turn_bytes = 64 * 1024;

// A guest on a connection of its own, bound to an address of loopback.
std::unique_ptr<Line> new_guest(asio::io_context& context, const tcp::endpoint& server,
                                const std::string& from) {
  auto line = std::make_unique<Line>(context, server, from);
  line->send(guest(now_ms()));
  return line;
}

std::string attacker_address(int n) {
  return address(100 + n / 62500, n / 250 % 250, n % 250 + 1);
}

long rss_mb(int pid) {
  return memory(pid).now_kb / 1024;
}

}  // namespace

int attack(const Attack& attack) {
  asio::io_context context;
  const tcp::endpoint server = attack.target.endpoint();
  fmt::print("server memory before: {} MB\n", rss_mb(attack.target.server_pid));

  // Guests for the searches to walk, from many addresses and at a pace the door lets through.
  for (int n = 0; n < attack.fill; ++n) {
    const auto guest = new_guest(context, server, address(50, n / 250 % 250, n % 250 + 1));
    for (const std::int64_t end = now_ms() + 2000; now_ms() < end;) {
      guest->pump(turn_bytes);
      if (guest->next()) break;
      std::this_thread::sleep_for(milliseconds(1));
    }
  }
  if (attack.fill > 0)
    fmt::print("made {} guests; server memory {} MB\n", attack.fill, rss_mb(attack.target.server_pid));

  // The attacker's guests come in first, 200 a second, so that what is measured is the attack and not the
  // door.
  std::vector<std::unique_ptr<Line>> attackers;
  for (int n = 0; n < attack.connections; ++n) {
    attackers.push_back(new_guest(context, server, attacker_address(n)));
    if (n % 20 == 19) std::this_thread::sleep_for(milliseconds(100));
  }
  std::this_thread::sleep_for(milliseconds(2000));
  for (const auto& attacker : attackers) attacker->drain(turn_bytes);

  // The battler asks for his battle once he is in.
  Battler battler(context, server, address(0, 0, 2));
  const auto probe = new_guest(context, server, address(0, 0, 3));
  std::this_thread::sleep_for(milliseconds(1000));
  battler.read_all(now_ms());
  probe->drain(turn_bytes);
  for (int n = 0; n < 5; ++n) probe->send(Message::of(request::SendMessage{fmt::format("hello {}", n), 1}));

  std::string burst;  // 480 requests, 28 KB.
  for (int n = 0; n < 480; ++n) burst += protocol::frame(Message::of(request::LoadFirst5Messages{}).text());

  Timed profile(reply::ShowUserInfoResponse::reply);
  std::int64_t slowest_answer = 0;
  int unanswered = 0;
  long peak = 0;
  std::int64_t longest_turn = 0;  // Of this program's own: the figures are no finer.
  const std::int64_t began = now_ms(), end = began + attack.seconds * 1000;
  battler.count_from(began);
  for (std::int64_t now = began, turn = 0; now < end; now = now_ms(), ++turn) {
    battler.read(now, turn_bytes);
    probe->pump(turn_bytes);
    if (const auto answer = profile.answer(*probe, now))
      slowest_answer = std::max(slowest_answer, answer->took_ms);
    if (profile.overdue(now)) ++unanswered, profile.forget();
    if (!profile.waiting() && turn % 10 == 0) {
      profile.ask(now);
      probe->send(Message::of(request::UserInfo{.id = 3}));
    }
    for (std::size_t n = 0; n < attackers.size(); ++n) {
      Line& attacker = *attackers[n];
      if (attack.name == "hoard") {
        if (turn == 20) attacker.send_bytes(burst);  // And never reads again.
      } else if (attack.name == "search") {
        attacker.drain(turn_bytes);
        for (int twice = 0; twice < 2; ++twice) attacker.send(Message::of(request::UserSearching{"guest"}));
      } else if (attack.name == "talk") {
        attacker.drain(turn_bytes);
        if ((turn + static_cast<std::int64_t>(n) * 7) % 15 == 0)
          attacker.send(Message::of(request::SendMessage{fmt::format("line {} of {}", turn, n), 1}));
      }
    }
    if (turn % 10 == 0) peak = std::max(peak, rss_mb(attack.target.server_pid));
    longest_turn = std::max(longest_turn, now_ms() - now);
    std::this_thread::sleep_until(system_clock::time_point(milliseconds(began + (turn + 1) * 100)));
  }
  const std::int64_t largest_gap = battler.longest_gap_ms(now_ms());
  attackers.clear();
  std::this_thread::sleep_for(milliseconds(3000));
  fmt::print("attack {} with {} connections for {} s\n", attack.name, attack.connections, attack.seconds);
  fmt::print("battler's largest gap between keep-alives: {} ms\n", largest_gap);
  fmt::print("probe's slowest answer: {} ms, unanswered in 10 s: {}\n", slowest_answer, unanswered);
  fmt::print("longest turn of the measuring loop: {} ms\n", longest_turn);
  fmt::print("server memory at most during: {} MB, 3 s after the attackers left: {} MB\n", peak,
             rss_mb(attack.target.server_pid));
  return 0;
}

}  // namespace quorin::load
