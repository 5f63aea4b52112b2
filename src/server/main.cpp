// The program `quorin-server`: the stand-in server behind a TCP port.
#include <fmt/core.h>

#include <malloc.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <asio.hpp>
#include <filesystem>
#include <list>
#include <random>
#include <thread>

#include "server/server.h"

namespace {

using asio::ip::tcp;
using namespace quorin::server;
using namespace std::chrono;

constexpr milliseconds tick{10};
// How often the heap may be handed back to the system after connections have gone.
constexpr milliseconds trim_every{1000};

std::int64_t now_ms() {
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void print_line(std::string_view line) {
  std::fputs(fmt::format("{}\n", line).c_str(), stdout);
  std::fflush(stdout);
}

struct Peer {
  tcp::socket socket;
  ConnectionId id;
  std::string unsent;

  // Moves what bytes can move without waiting; whether the connection lives on. A client whose replies
  // wait is not read from: what else it sends waits in its own socket.
  bool exchange(Server& server) {
    asio::error_code error;
    if (server.takes_input(id)) {
      char received[16 * 1024];
      server.receive(id, {received, socket.read_some(asio::buffer(received), error)});
      if (error && error != asio::error::would_block) return false;
      error = {};
    }

    if (unsent.empty()) unsent = server.take_output(id);
    if (unsent.empty()) return server.is_open(id);
    unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
    return !error || (error == asio::error::would_block && server.is_open(id));
  }
};

// Until SIGTERM or SIGINT. One thread looks at every socket each tick, which is plenty for a stand-in.
void serve(Server& server, const tcp::endpoint& address) {
  asio::io_context context;
  asio::signal_set signals(context, SIGINT, SIGTERM);
  signals.async_wait([&](asio::error_code, int) { context.stop(); });

  tcp::acceptor acceptor(context);
  try {
    acceptor = tcp::acceptor(context, address);
  } catch (const asio::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on port {}: {}", address.port(), error.code().message()));
  }
  acceptor.non_blocking(true);
  print_line(
      fmt::format("Listening on {}:{}", address.address().to_string(), acceptor.local_endpoint().port()));

  bool gone = false;  // Since the heap was last trimmed.
  auto trimmed = steady_clock::now();
  for (std::list<Peer> peers; !context.stopped(); context.run_for(tick)) {
    // Everyone who is waiting comes in at once; the server closes a connection that does not log in soon.
    for (asio::error_code error; !error;) {
      tcp::socket socket = acceptor.accept(error);
      if (error || socket.non_blocking(true, error) || socket.set_option(tcp::no_delay(true), error))
        continue;
      const auto peer = socket.remote_endpoint(error);
      if (!error) peers.push_back({std::move(socket), server.connect(peer.address().to_string())});
      error = {};
    }
    server.advance(now_ms());
    peers.remove_if([&](Peer& peer) {
      if (peer.exchange(server)) return false;
      server.disconnect(peer.id);
      gone = true;
      return true;
    });
    // What departed connections held goes back to the heap in pieces, which the allocator keeps unless told.
    if (gone && steady_clock::now() - trimmed >= trim_every) {
      malloc_trim(0);
      gone = false;
      trimmed = steady_clock::now();
    }
  }
}

int run(int argc, char** argv) {
  Options options{
      .seed = std::random_device()(),
      // Each strong hash takes 64 MB, and more than a few at once slow each other and the loop beside them.
      .hashing_threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 2U, 4U)),
      .log = print_line};
  std::string bind = "127.0.0.1";
  std::uint16_t port = 21089;

  CLI::App command("A stand-in game server for Quorin.", "quorin-server");
  command.add_option("--port", port, "0 takes a free one")->capture_default_str();
  command.add_option("--bind", bind, "The address to listen on")->capture_default_str();
  command.add_option("--data-dir", options.data_dir, "Where the accounts and the mail are kept")
      ->type_name("DIR")
      ->required();
  command.add_flag("--verbose", options.verbose, "Print the name of every request");
  command.add_option("--hashing-threads", options.hashing_threads, "Threads that hash passwords, 64 MB each")
      ->capture_default_str();
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  }

  asio::error_code error;
  const auto address = asio::ip::make_address(bind, error);
  if (error) throw std::invalid_argument("--bind takes an IP address");
  std::filesystem::create_directories(options.data_dir);
  std::signal(SIGPIPE, SIG_IGN);  // The reader of the log may go first.

  Server server(options, now_ms());
  serve(server, {address, port});
  return 0;
}

}  // namespace

int main(int argc, char** argv) try { return run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "quorin-server: %s\n", error.what());
  return 1;
}
