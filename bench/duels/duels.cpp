// The program `quorin-duels`: how a new player fares against the server's bots.
//
// Each duel is a whole server of its own, in memory and on a clock of its own, seeded with the duel's
// number. A new guest logs in, ends the tutorial as a winner and asks for a campaign level, or for an
// ordinary battle, which the sparring bot takes. The scripted newcomer plays it: a card whenever one is
// ready, or nothing at all. For each opponent it prints how often the steady player won, how long his
// battles lasted and whether his hand ran dry, and how long an idle one held out.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>

#include "newcomer.h"
#include "protocol/frame.h"
#include "protocol/login.h"
#include "protocol/tutorial.h"
#include "server/realm.h"
#include "server/server.h"

namespace {

namespace protocol = quorin::protocol;
namespace server = quorin::server;
namespace battle = quorin::server::battle;
namespace request = protocol::request;
using protocol::Message;

constexpr std::int64_t start_ms = 1'800'000'000'000;
constexpr std::int64_t step_ms = 100;
constexpr std::int64_t most_ms = 10 * 60 * 1000;  // Far more than a login and a battle take.

struct Settings {
  int seeds = 40;
  int idle_seeds = 10;
  double look_seconds = 1;
  int card_level = 1;
  std::vector<int> levels;  // 0 is the ordinary battle.
};

class Guest {
 public:
  Guest(server::Server& server, std::int64_t& now) : server_(server), now_(now), id_(server.connect()) {}

  void send(const Message& message) { server_.receive(id_, protocol::frame(message.text())); }

  // Advances the clock by a step, and returns what came.
  std::vector<Message> step() {
    server_.advance(now_ += step_ms);
    frames_.feed(server_.take_output(id_));
    std::vector<Message> came;
    while (const auto body = frames_.next()) came.push_back(Message::parse(*body));
    return came;
  }

  int log_in() {
    send(Message::of(protocol::NewAccount{{.ver = std::string(server::client_version)}}));
    while (now_ < start_ms + most_ms)
      for (const Message& message : step())
        if (message.name() == protocol::reply::AuthUser::reply)
          return message.as<protocol::reply::AuthUser>().user_id;
    throw std::runtime_error("the guest was not let in");
  }

 private:
  server::Server& server_;
  std::int64_t& now_;
  server::ConnectionId id_;
  protocol::FrameReader frames_;
};

battle::Newcomer::Result duel(const Settings& settings, int level, bool idle, std::uint32_t seed) {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "quorin-duels";
    std::filesystem::create_directories(path);
    return path.string();
  }();
  std::int64_t now = start_ms;
  server::Server server(
      {.data_dir = folder, .in_memory = true, .hashing = server::Hashing::quick, .seed = seed}, now);
  Guest guest(server, now);
  const int user_id = guest.log_in();
  guest.send(Message::of(request::TutorialEnd{.user_id = user_id}));

  // As if he had won the levels before this one, and combined copies of his cards to raise them.
  server::Realm& realm = server.realm();
  server::Account account = realm.accounts.get(user_id);
  account.company_level = std::max(account.company_level, level);
  realm.accounts.save(account);
  for (const auto& card : realm.holdings.collection(user_id).cards_array.cards)
    if (const auto copy = realm.holdings.find_card(user_id, card.real_id); copy && card.in_deck)
      realm.holdings.set_level(*copy, settings.card_level);

  guest.send(Message::of(level == 0 ? request::MakeRequest{}
                                    : request::MakeRequest{protocol::BattleType::campaign, level}));
  battle::Newcomer newcomer({.look_seconds = settings.look_seconds, .idle = idle, .seed = seed});
  while (!newcomer.result()) {
    if (now > start_ms + most_ms) throw std::runtime_error("the battle did not end");
    for (const Message& message : guest.step()) newcomer.hear(message, now);
    for (const Message& move : newcomer.act(now)) guest.send(move);
  }
  return *newcomer.result();
}

std::string clock(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

template <class Value>
Value median(std::vector<Value> values) {
  std::ranges::sort(values);
  return values.empty() ? Value{} : values[values.size() / 2];
}

std::string row(const Settings& settings, int level) {
  using Result = battle::Newcomer::Result;
  std::vector<Result> steady, idle;
  for (int seed = 1; seed <= settings.seeds; ++seed) steady.push_back(duel(settings, level, false, seed));
  for (int seed = 1; seed <= settings.idle_seeds; ++seed) idle.push_back(duel(settings, level, true, seed));

  const auto lengths = [](const std::vector<Result>& results) {
    std::vector<int> seconds;
    for (const Result& result : results) seconds.push_back(result.seconds);
    return seconds;
  };
  std::vector<double> left_when_dry;
  for (const Result& result : steady)
    if (result.dry_after) left_when_dry.push_back(300 - *result.dry_after);
  const auto won = [](const std::vector<Result>& results) {
    return std::ranges::count(results, true, &Result::won);
  };
  const auto spread = [&](const std::vector<Result>& results) {
    if (results.empty()) return std::string();
    const std::vector<int> seconds = lengths(results);
    return fmt::format("{} ({} to {})", clock(median(seconds)), clock(std::ranges::min(seconds)),
                       clock(std::ranges::max(seconds)));
  };

  return fmt::format("| {} | {}/{} | {} | {} | {} | {}/{} | {} |",
                     level == 0 ? std::string("hub") : fmt::format("{}", level), won(steady), steady.size(),
                     spread(steady), left_when_dry.size(),
                     left_when_dry.empty() ? std::string() : clock(median(left_when_dry)), won(idle),
                     idle.size(), spread(idle));
}

int run(int argc, char** argv) {
  Settings settings;
  CLI::App command("A scripted newcomer against the server's bots.", "quorin-duels");
  command.add_option("--seeds", settings.seeds, "Duels of the steady player against each opponent")
      ->capture_default_str();
  command.add_option("--idle-seeds", settings.idle_seeds, "Duels of the idle player against each")
      ->capture_default_str();
  command.add_option("--look", settings.look_seconds, "Seconds between two looks at the hand")
      ->capture_default_str();
  command.add_option("--card-level", settings.card_level, "The level of the starting deck's cards")
      ->capture_default_str();
  command.add_option("--levels", settings.levels,
                     "Campaign levels to play, 0 for the hub's bot; all unless told");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  }
  if (settings.levels.empty())
    for (int level = 0; level <= battle::campaign_levels; ++level) settings.levels.push_back(level);

  fmt::print("A card every {} s at most, cards of level {}; {} steady and {} idle duels each\n\n",
             settings.look_seconds, settings.card_level, settings.seeds, settings.idle_seeds);
  fmt::print(
      "| level | steady won | battle: median (shortest to longest) | hand ran dry | median time left "
      "then | idle won | idle held out |\n|---|---|---|---|---|---|---|\n");
  for (const int level : settings.levels) fmt::print("{}\n", row(settings, level));
  return 0;
}

}  // namespace

int main(int argc, char** argv) try { return run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "quorin-duels: %s\n", error.what());
  return 2;
}
