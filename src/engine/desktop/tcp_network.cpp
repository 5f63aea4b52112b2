/*
 * Opens TCP connections whose reads and writes then return at once. Look-up and connecting share
 * one deadline, and the socket turns non-blocking only after both. Bytes that the system won't
 * take yet queue in unsent_ and are offered again on the next read or write, so a caller has to
 * keep calling one of them. Failures meet in sound_: once it drops to false, the connection counts
 * as closed for good.
 */
#include "engine/desktop/tcp_network.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <future>
#include <stdexcept>
#include <thread>

namespace quorin::engine::desktop {
namespace {

using asio::ip::tcp;

constexpr std::size_t most_unsent = 1 << 20;  // A peer that lets this much pile up has stopped reading.

using Deadline = std::chrono::steady_clock::time_point;
using Addresses = std::vector<tcp::endpoint>;

// The system's look-up cannot be interrupted, so one that takes too long is left to end on its own thread.
Addresses resolve(const std::string& host, int port, Deadline deadline) {
  // Host and port are captured by copy, as the thread may outlive this call. A packaged_task's
  // future does not wait in its destructor, as one from std::async would, so a late look-up can be
  // abandoned.
  std::packaged_task<Addresses()> look_up([host, port] {
    asio::io_context context;
    asio::error_code error;
    const auto found = tcp::resolver(context).resolve(host, std::to_string(port), error);
    return Addresses(found.begin(), found.end());
  });
  auto answer = look_up.get_future();
  std::thread thread(std::move(look_up));
  const bool in_time = answer.wait_until(deadline) == std::future_status::ready;
  if (in_time) thread.join();
  else thread.detach();
  return in_time ? answer.get() : Addresses{};
}

// Asio writes with MSG_NOSIGNAL, so a closed peer is an error here and never a SIGPIPE.
class TcpSocket : public Socket {
 public:
  bool connect(const std::string& host, int port, Millis timeout) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    const Addresses addresses = resolve(host, port, deadline);

    asio::async_connect(socket_, addresses,
                        [this](asio::error_code failure, const auto&) { sound_ = !failure; });
    // Past the deadline the handler has not run, so sound_ is still false. An empty address list
    // reaches the handler as an error.
    context_.run_until(deadline);
    if (!sound_) return false;
    asio::error_code error;
    return !socket_.set_option(tcp::no_delay(true), error) && !socket_.non_blocking(true, error);
  }

  void write(std::string_view bytes) override {
    if (sound_) unsent_ += bytes;
    flush();
    if (!sound_) throw std::runtime_error("the connection is closed");
  }

  std::string read(std::size_t limit) override {
    flush();
    asio::error_code error;
    // Asks for at least one byte even when none is waiting, since only a real read reveals that
    // the peer has closed.
    std::string bytes(std::min(limit, std::max<std::size_t>(socket_.available(error), 1)), '\0');
    bytes.resize(socket_.read_some(asio::buffer(bytes), error));
    note(error);
    return bytes;
  }

  bool is_open() const override { return sound_; }

  std::string local_address() const override {
    asio::error_code error;
    return socket_.local_endpoint(error).address().to_string();
  }

 private:
  void flush() {
    asio::error_code error;
    while (sound_ && !unsent_.empty() && !error)
      unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    note(error);
    if (unsent_.size() > most_unsent) sound_ = false;
  }

  // would_block only means that nothing can move right now; end of file counts as a break.
  void note(asio::error_code error) {
    if (error && error != asio::error::would_block) sound_ = false;
  }

  asio::io_context context_;
  tcp::socket socket_{context_};
  bool sound_ = false;
  std::string unsent_;
};

}  // namespace

std::unique_ptr<Socket> TcpNetwork::connect(const std::string& host, int port, Millis timeout) {
  auto socket = std::make_unique<TcpSocket>();
  return socket->connect(host, port, timeout) ? std::move(socket) : nullptr;
}

}  // namespace quorin::engine::desktop
