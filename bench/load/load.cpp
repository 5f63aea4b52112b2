// The program `quorin-load`: a crowd of raw clients against a running `quorin-server`.
//
// Each player connects and plays as a new guest, spread over the first second; once in, half of them fight
// the first campaign level and the others talk in the chat. Each takes one frame from its connection every
// 100 ms, as the client does. At the end it prints how long the slowest login took, and how old the oldest
// keep-alive was when a player read it.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "load/attacks.h"
#include "load/gate_attacks.h"
#include "load/raw.h"
#include "protocol/battle.h"
#include "protocol/chat.h"
#include "protocol/login.h"

namespace {

using asio::ip::tcp;
using namespace std::chrono;
using quorin::load::address;
using quorin::load::guest;
using quorin::load::now_ms;
using quorin::protocol::Message;
namespace protocol = quorin::protocol;
namespace reply = protocol::reply;
namespace request = protocol::request;

struct Settings {
  int players = 500;
  std::int64_t spread_ms = 1000;
  std::int64_t seconds = 60;
  std::int64_t line_ms = 10'000;  // How often a talker sends a line.
  int idle = 0;                   // Connections opened first, which never say anything.
};

struct Figures {
  int admitted = 0;
  int refused = 0;
  int battles = 0;
  std::int64_t slowest_login_ms = 0;
  std::vector<std::int64_t> logins_ms;
  std::int64_t oldest_keep_alive_ms = 0;
  long keep_alives = 0;
  long lines_heard = 0;
  int lost = 0;  // Connections that the server closed.
};

class Player {
 public:
  explicit Player(int number) : number_(number) {}

  void connect(asio::io_context& context, const tcp::endpoint& server) {
    started_ms_ = now_ms();
    try {
      // Each from an address of its own, as players are.
      line_.emplace(context, server, address(1, number_ / 250, 1 + number_ % 250));
    } catch (const std::system_error& error) {
      throw std::runtime_error("cannot connect: " + error.code().message());
    }
    line_->send(guest(started_ms_));
  }

  bool connected() const { return line_.has_value(); }

  // Takes what has arrived, and reads one frame of it, every 100 ms.
  void turn(const Settings& settings, Figures& figures) {
    if (!connected() || gone_) return;
    if (!line_->pump(16 * 1024)) {
      gone_ = true;
      ++figures.lost;
      return;
    }
    const std::int64_t now = now_ms();
    if (now >= next_read_ms_) {
      next_read_ms_ = now + quorin::load::read_ms;
      if (const auto message = line_->next()) read(*message, now, figures);
    }
    if (admitted_ && !fighter() && now >= next_line_ms_) {
      next_line_ms_ = now + settings.line_ms;
      line_->send(Message::of(request::SendMessage{fmt::format("line {} of {}", ++lines_, number_), 1}));
    }
  }

 private:
  bool fighter() const { return number_ % 2 == 0; }

  void read(const Message& message, std::int64_t now, Figures& figures) {
    const std::string name = message.name();
    if (name == reply::AuthUser::reply) return admit(message.as<reply::AuthUser>().result, now, figures);
    if (name == reply::CheckConnection::reply) {
      figures.oldest_keep_alive_ms = std::max(
          figures.oldest_keep_alive_ms, now - message.as<reply::CheckConnection>().new_time.value_or(now));
      ++figures.keep_alives;
    } else if (name == reply::SetOponent::reply) {
      ++figures.battles;
    } else if (name == reply::SendMessage::reply) {
      ++figures.lines_heard;
    }
  }

  void admit(bool admitted, std::int64_t now, Figures& figures) {
    if (!admitted) {
      ++figures.refused;
      return;
    }
    admitted_ = true;
    ++figures.admitted;
    figures.logins_ms.push_back(now - started_ms_);
    figures.slowest_login_ms = std::max(figures.slowest_login_ms, now - started_ms_);
    line_->send(Message::of(request::LoadFirst5Messages{}));
    if (fighter()) line_->send(Message::of(request::MakeRequest{protocol::BattleType::campaign, 1, 0}));
    next_line_ms_ = now + number_ % 1000;
  }

  std::optional<quorin::load::Line> line_;
  int number_;
  std::int64_t started_ms_ = 0;
  std::int64_t next_read_ms_ = 0;
  std::int64_t next_line_ms_ = 0;
  int lines_ = 0;
  bool admitted_ = false;
  bool gone_ = false;
};

int run(int argc, char** argv) {
  Settings settings;
  CLI::App command("A crowd of players against a running quorin-server.", "quorin-load");
  quorin::load::Target target;
  command.add_option("--host", target.host)->capture_default_str();
  command.add_option("--port", target.port)->capture_default_str();
  command.add_option("--players", settings.players)->capture_default_str();
  command.add_option("--spread", settings.spread_ms, "Milliseconds over which they connect")
      ->capture_default_str();
  command.add_option("--seconds", settings.seconds, "How long they play after the last has connected")
      ->capture_default_str();
  command.add_option("--line-every", settings.line_ms, "Milliseconds between a talker's lines")
      ->capture_default_str();
  command.add_option("--idle", settings.idle, "Silent connections opened before the players")
      ->capture_default_str();
  quorin::load::Attack demand;
  std::string attack;
  command.add_option("--attack", attack,
                     std::string("An attack instead of the crowd: ") + quorin::load::attacks +
                         "; or hoard, search, talk: one attacker against a battler and a probe");
  command
      .add_option("--attackers", demand.connections, "The attacker's connections, for hoard, search and talk")
      ->capture_default_str();
  command.add_option("--fill", demand.fill, "Guests made first, for the searches")->capture_default_str();
  command.add_option("--server-pid", target.server_pid, "The server's, to read its memory");
  command.add_option("--data-dir", target.data_dir, "The server's, to read the letters it mails");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  }
  if (attack == "hoard" || attack == "search" || attack == "talk") {
    demand.name = attack;
    demand.target = target;
    demand.seconds = settings.seconds;
    return quorin::load::attack(demand);
  }
  if (!attack.empty()) return quorin::load::attack(attack, target);

  asio::io_context context;
  const tcp::endpoint server = target.endpoint();
  std::vector<tcp::socket> idle;
  for (int n = 0; n < settings.idle; ++n) idle.emplace_back(context).connect(server);
  std::vector<std::unique_ptr<Player>> players;
  for (int n = 0; n < settings.players; ++n) players.push_back(std::make_unique<Player>(n));

  Figures figures;
  const std::int64_t began = now_ms();
  const std::int64_t end = began + settings.spread_ms + settings.seconds * 1000;
  for (std::int64_t now = began; now < end; now = now_ms()) {
    for (int n = 0; n < settings.players; ++n) {
      if (!players[n]->connected() && now - began >= settings.spread_ms * n / settings.players)
        players[n]->connect(context, server);
    }
    for (const auto& player : players) player->turn(settings, figures);
    std::this_thread::sleep_for(milliseconds(5));
  }

  std::ranges::sort(figures.logins_ms);
  const auto median = figures.logins_ms.empty() ? 0 : figures.logins_ms[figures.logins_ms.size() / 2];
  const auto closed = std::ranges::count_if(idle, [](tcp::socket& socket) {
    char byte;
    asio::error_code error;
    socket.non_blocking(true, error);
    socket.read_some(asio::buffer(&byte, 1), error);
    return error == asio::error::eof;
  });
  fmt::print("players {}, logged in {}, refused {}, lost {}; idle connections {}, closed by the server {}\n",
             settings.players, figures.admitted, figures.refused, figures.lost, settings.idle, closed);
  fmt::print("login: median {} ms, slowest {} ms\n", median, figures.slowest_login_ms);
  fmt::print("battles {}, chat lines heard {}, keep-alives read {}\n", figures.battles, figures.lines_heard,
             figures.keep_alives);
  fmt::print("oldest keep-alive when read: {} ms\n", figures.oldest_keep_alive_ms);
  return figures.admitted == settings.players && figures.lost == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try { return run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "quorin-load: %s\n", error.what());
  return 2;
}
