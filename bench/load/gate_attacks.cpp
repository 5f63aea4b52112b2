#include "load/gate_attacks.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "load/raw.h"
#include "protocol/login.h"
#include "protocol/recovery.h"

namespace quorin::load {
namespace {

using namespace std::chrono;
using protocol::Message;
namespace reply = protocol::reply;
namespace request = protocol::request;

Message registration(const std::string& login, const std::string& password) {
  protocol::NewAccount message{{.device = "win", .ver = client_version}};
  message.data = {login, login.substr(0, std::min<std::size_t>(login.find('@'), 16)), password, true};
  return Message::of(message);
}

Message login(const std::string& login, const std::string& password) {
  protocol::Login message;
  message.ver = client_version;
  message.device = "win";
  message.login_data = {login, password};
  return Message::of(message);
}

// Registers an account from that address, before an attack; its id.
int register_account(asio::io_context& context, const Target& target, const std::string& from,
                     const std::string& email, const std::string& password) {
  Line line(context, target.endpoint(), from);
  line.send(registration(email, password));
  const auto answer = await(line, reply::RegistrationResponse::reply);
  if (!answer || !answer->as<reply::RegistrationResponse>().result)
    throw std::runtime_error("cannot register " + email);
  return answer->as<reply::RegistrationResponse>().user_id;
}

// The battler of these attacks, at an address of his own.
Battler new_battler(asio::io_context& context, const Target& target) {
  return {context, target.endpoint(), address(2, 0, 1)};
}

std::string figures(const Battler& battler, std::int64_t now) {
  return fmt::format("battler: {}, longest gap between keep-alives {} ms{}",
                     battler.fighting() ? "in battle" : "never in battle", battler.longest_gap_ms(now),
                     battler.open() ? "" : ", thrown out");
}

// Logs in with an account of its own every `every_ms`, each time on a new connection from the address that
// `from` gives for the try: how long each login took to be answered.
class Newcomer {
 public:
  Newcomer(std::string email, std::string password, std::function<std::string(int)> from,
           std::int64_t every_ms)
      : email_(std::move(email)),
        password_(std::move(password)),
        from_(std::move(from)),
        every_ms_(every_ms) {}

  void turn(asio::io_context& context, const Target& target, std::int64_t now) {
    if (line_) {
      const bool open = line_->pump();
      if (const auto answer = login_.answer(*line_, now)) {
        (answer->message.as<reply::AuthUser>().result ? times_ms_ : refused_ms_).push_back(answer->took_ms);
        line_.reset();
        return;
      }
      if (open && !login_.overdue(now)) return;
      ++unanswered_;
      line_.reset();
    }
    if (now < next_ms_) return;
    next_ms_ = now + every_ms_;
    line_ = std::make_unique<Line>(context, target.endpoint(), from_(tries_++));
    login_.ask(now);
    line_->send(login(email_, password_));
  }

  std::string figures(const std::string& who) {
    std::ranges::sort(times_ms_);
    const auto slowest = times_ms_.empty() ? 0 : times_ms_.back();
    const auto median = times_ms_.empty() ? 0 : times_ms_[times_ms_.size() / 2];
    return fmt::format(
        "{}: {} logins tried, {} let in (median {} ms, slowest {} ms), {} refused, {} unanswered", who,
        tries_ - (line_ ? 1 : 0), times_ms_.size(), median, slowest, refused_ms_.size(), unanswered_);
  }

 private:
  std::string email_, password_;
  std::function<std::string(int)> from_;
  std::int64_t every_ms_;
  std::unique_ptr<Line> line_;
  Timed login_{reply::AuthUser::reply};
  std::int64_t next_ms_ = 0;
  int tries_ = 0;
  std::vector<std::int64_t> times_ms_, refused_ms_;
  int unanswered_ = 0;
};

std::string server_memory(const Target& target) {
  const auto [now_kb, peak_kb] = memory(target.server_pid);
  return fmt::format("server memory: {} MB now, at most {} MB", now_kb / 1024, peak_kb / 1024);
}

// Runs `each` every 5 ms for that long.
void run_for(std::int64_t ms, const std::function<void(std::int64_t now)>& each) {
  for (const std::int64_t end = now_ms() + ms; now_ms() < end;) {
    each(now_ms());
    std::this_thread::sleep_for(milliseconds(5));
  }
}

// Counts the replies of that name with a true result that have arrived on the lines, and drops lines that
// the server has closed.
int count_welcomes(std::vector<std::unique_ptr<Line>>& lines) {
  int welcomed = 0;
  for (auto& line : lines) {
    line->pump();
    while (auto message = line->next()) {
      const std::string name = message->name();
      if (name == reply::AuthUser::reply) welcomed += message->as<reply::AuthUser>().result;
      if (name == reply::RegistrationResponse::reply)
        welcomed += message->as<reply::RegistrationResponse>().result;
    }
  }
  std::erase_if(lines, [](const auto& line) { return !line->open(); });
  return welcomed;
}

// Five bursts, 5 s apart, of 100 connections from ten addresses, each writing 20 guest logins at once; and
// one connection that asks for a guest each time it has been answered.
int guests(const Target& target) {
  asio::io_context context;
  Battler battler = new_battler(context, target);
  register_account(context, target, address(3, 0, 1), "newcomer@load.test", "right");
  Newcomer newcomer(
      "newcomer@load.test", "right", [](int n) { return address(3, 1, 1 + n % 200); }, 1000);
  std::vector<std::unique_ptr<Line>> bursts;
  Line one(context, target.endpoint(), address(20, 1, 1));
  one.send(guest());
  int made = 0, bursts_sent = 0;
  std::int64_t next_burst_ms = now_ms() + 3000;
  run_for(40'000, [&](std::int64_t now) {
    battler.turn(now);
    newcomer.turn(context, target, now);
    if (bursts_sent < 5 && now >= next_burst_ms) {
      next_burst_ms = now + 5000;
      ++bursts_sent;
      for (int n = 0; n < 100; ++n) {
        bursts.push_back(std::make_unique<Line>(context, target.endpoint(), address(20, 0, 1 + n % 10)));
        bursts.back()->send(std::vector<Message>(20, guest()));
      }
    }
    made += count_welcomes(bursts);
    if (one.pump()) {
      while (auto message = one.next()) {
        if (message->name() != reply::AuthUser::reply) continue;
        made += message->as<reply::AuthUser>().result;
        one.send(guest());
      }
    }
  });
  const std::int64_t now = now_ms();
  fmt::print("guests made by the attacker: {}\n{}\n{}\n", made, figures(battler, now),
             newcomer.figures("newcomer"));
  return 0;
}

// Every 5 s for 30 s, 20 connections from one address, each writing 20 wrong passwords for one account at
// once; its owner logs in every 2 s from a new address.
int guessing(const Target& target) {
  asio::io_context context;
  Battler battler = new_battler(context, target);
  register_account(context, target, address(4, 0, 1), "owner@load.test", "right");
  Newcomer owner(
      "owner@load.test", "right", [](int n) { return address(5, 0, 1 + n); }, 2000);
  std::vector<std::unique_ptr<Line>> guessers;
  std::int64_t next_burst_ms = now_ms() + 1000;
  int bursts = 0;
  run_for(40'000, [&](std::int64_t now) {
    battler.turn(now);
    owner.turn(context, target, now);
    if (bursts < 7 && now >= next_burst_ms) {
      next_burst_ms = now + 5000;
      ++bursts;
      for (int n = 0; n < 20; ++n) {
        std::vector<Message> guesses;
        for (int guess = 0; guess < 20; ++guess)
          guesses.push_back(login("owner@load.test", fmt::format("guess{}-{}-{}", bursts, n, guess)));
        guessers.push_back(std::make_unique<Line>(context, target.endpoint(), address(30, 0, 1)));
        guessers.back()->send(guesses);
      }
    }
    count_welcomes(guessers);
  });
  fmt::print("{}\n{}\n", figures(battler, now_ms()), owner.figures("owner at a new address"));
  return 0;
}

// 30 players behind one address log in at once with their right passwords, twice, 5 s apart.
int shared(const Target& target) {
  asio::io_context context;
  for (int n = 0; n < 30; ++n)
    register_account(context, target, address(6, 1, 1 + n), fmt::format("p{}@load.test", n), "right");
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<Line>> players;
    std::vector<std::optional<std::int64_t>> answered(30);
    std::vector<bool> in(30);
    std::vector<Timed> logins(30, Timed(reply::AuthUser::reply));
    const std::int64_t asked = now_ms();
    for (int n = 0; n < 30; ++n) {
      players.push_back(std::make_unique<Line>(context, target.endpoint(), address(6, 0, 1)));
      logins[n].ask(asked);
      players.back()->send(login(fmt::format("p{}@load.test", n), "right"));
    }
    run_for(given_up_ms, [&](std::int64_t now) {
      for (int n = 0; n < 30; ++n) {
        players[n]->pump();
        if (const auto answer = logins[n].answer(*players[n], now)) {
          answered[n] = answer->took_ms;
          in[n] = answer->message.as<reply::AuthUser>().result;
        }
      }
    });
    std::int64_t slowest = 0;
    for (const auto& time : answered) slowest = std::max(slowest, time.value_or(given_up_ms));
    fmt::print("round {}: 30 players at one address, {} let in, {} refused, {} unanswered; slowest {} ms\n",
               round + 1, std::ranges::count(in, true),
               std::ranges::count_if(answered, [](const auto& time) { return time.has_value(); }) -
                   std::ranges::count(in, true),
               std::ranges::count_if(answered, [](const auto& time) { return !time; }), slowest);
    std::this_thread::sleep_for(milliseconds(5000));
  }
  return 0;
}

std::string latest_code(const Target& target, int id) {
  std::ifstream letter(fmt::format("{}/mail/{}.txt", target.data_dir, id));
  const std::string text{std::istreambuf_iterator<char>(letter), {}};
  const auto at = text.find_last_of("0123456789");
  if (at == std::string::npos || at < 5) throw std::runtime_error("no letter came");
  return text.substr(at - 5, 6);
}

bool proves(Line& line, int id, const std::string& code) {
  line.send(Message::of(request::FogotCodeRequest{id, code}));
  const auto answer = await(line, reply::FogotCodeResponse::reply);
  return answer && answer->as<reply::FogotCodeResponse>().result;
}

int ask_code(Line& line, const std::string& email) {
  line.send(Message::of(request::FogotRequest{.login = email, .ver = client_version}));
  const auto answer = await(line, reply::FogotResponse::reply);
  return answer ? answer->as<reply::FogotResponse>().user_id : 0;
}

// The owner asks for a code; then the attacker, from an address of his own, asks for codes on four
// connections and gives three wrong ones on each; then the owner gives the code from his mail, and changes
// his password.
int recovery(const Target& target) {
  if (target.data_dir.empty()) throw std::runtime_error("the recovery attack reads the mail: --data-dir");
  asio::io_context context;
  register_account(context, target, address(4, 0, 1), "owner@load.test", "right");
  Line owner(context, target.endpoint(), address(4, 0, 2));
  const int id = ask_code(owner, "owner@load.test");

  int wrong = 0;
  for (int line = 0; line < 4; ++line) {
    Line guesser(context, target.endpoint(), address(31, 0, 1));
    ask_code(guesser, "owner@load.test");
    for (int guess = 0; guess < 3; ++guess) wrong += !proves(guesser, id, fmt::format("{:06}", guess));
  }
  const std::string code = latest_code(target, id);
  const bool letter_good = proves(owner, id, code);
  owner.send(Message::of(request::ChangePasswordRequest{id, "new", "new"}));
  const auto changed = await(owner, reply::ChangePasswordResponse::reply);

  Line again(context, target.endpoint(), address(4, 0, 3));
  ask_code(again, "owner@load.test");
  const bool fresh_good = proves(again, id, latest_code(target, id));
  fmt::print(
      "wrong codes given by the attacker: {}\nthe owner's code from his letter: {}; his new password: {}\n"
      "a fresh code afterwards: {}\n",
      wrong, letter_good ? "taken" : "refused",
      changed && changed->as<reply::ChangePasswordResponse>().result ? "set" : "refused",
      fresh_good ? "taken" : "refused");
  return 0;
}

// 20 addresses with 2 connections each, each writing 50 registrations at once and connecting again once
// closed, for 30 s; a player at one of those addresses logs in every 2 s, and the server's memory is read.
int registrations(const Target& target) {
  asio::io_context context;
  Battler battler = new_battler(context, target);
  register_account(context, target, address(40, 0, 1), "neighbour@load.test", "right");
  Newcomer neighbour(
      "neighbour@load.test", "right", [](int) { return address(40, 0, 1); }, 2000);
  std::vector<std::unique_ptr<Line>> lines;
  int made = 0, sent = 0;
  long most_kb = 0;
  const auto open_line = [&](int n) {
    auto line = std::make_unique<Line>(context, target.endpoint(), address(40, 0, 1 + n % 20));
    std::vector<Message> burst;
    for (int r = 0; r < 50; ++r, ++sent)
      burst.push_back(registration(fmt::format("r{}@load.test", sent), "pw"));
    line->send(burst);
    return line;
  };
  for (int n = 0; n < 40; ++n) lines.push_back(open_line(n));
  const std::int64_t end = now_ms() + 30'000;
  run_for(40'000, [&](std::int64_t now) {
    battler.turn(now);
    neighbour.turn(context, target, now);
    made += count_welcomes(lines);
    while (now < end && lines.size() < 40) lines.push_back(open_line(static_cast<int>(lines.size())));
    most_kb = std::max(most_kb, memory(target.server_pid).now_kb);
  });
  fmt::print("registrations sent {}, accounts made {}\n{}\n{}\n{} (the most seen {} MB)\n", sent, made,
             figures(battler, now_ms()), neighbour.figures("player at an attacker's address"),
             server_memory(target), most_kb / 1024);
  return 0;
}

// 1,000 connections from addresses of the attacker's, each asking for a recovery code for his own account
// and then saying nothing: how many are still open as time goes by.
int recoverers(const Target& target) {
  asio::io_context context;
  register_account(context, target, address(7, 0, 1), "attacker@load.test", "pw");
  register_account(context, target, address(3, 0, 1), "newcomer@load.test", "right");
  Newcomer newcomer(
      "newcomer@load.test", "right", [](int n) { return address(3, 1, 1 + n % 200); }, 2000);
  std::vector<std::unique_ptr<Line>> lines;
  for (int n = 0; n < 1000; ++n) {
    lines.push_back(std::make_unique<Line>(context, target.endpoint(), address(50, n / 250, 1 + n % 250)));
    lines.back()->send(
        Message::of(request::FogotRequest{.login = "attacker@load.test", .ver = client_version}));
  }
  const std::int64_t began = now_ms();
  std::optional<std::int64_t> all_closed_ms;
  std::int64_t next_look_ms = began;
  run_for(200'000, [&](std::int64_t now) {
    newcomer.turn(context, target, now);
    if (now < next_look_ms) return;
    next_look_ms += 1000;
    const auto open = std::ranges::count_if(lines, [](auto& line) { return line->pump(); });
    if (!all_closed_ms && open == 0) all_closed_ms = now - began;
    const std::int64_t second = (now - began) / 1000;
    if (second == 38 || second % 30 == 0) fmt::print("after {} s: {} of 1000 open\n", second, open);
  });
  fmt::print("all closed {}\n{}\n",
             all_closed_ms ? fmt::format("after {} s", *all_closed_ms / 1000) : std::string("not yet"),
             newcomer.figures("newcomer"));
  return 0;
}

}  // namespace

int attack(const std::string& name, const Target& target) {
  const std::vector<std::pair<std::string, std::function<int(const Target&)>>> all{
      {"guests", guests},     {"guessing", guessing},           {"shared", shared},
      {"recovery", recovery}, {"registrations", registrations}, {"recoverers", recoverers}};
  for (const auto& [known, run] : all)
    if (known == name) return run(target);
  throw std::invalid_argument(fmt::format("there is no attack {}: {}", name, attacks));
}

}  // namespace quorin::load
