// The pieces that quorin-load's players and attacks are made of: a raw connection from an address of its own,
// a battler who reads as the client does, a request timed to its answer, the clock and the server's memory.
#pragma once

#include <asio.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/frame.h"
#include "protocol/link.h"

namespace quorin::load {

// The version of the client that the players claim, which the server lets in.
inline constexpr const char* client_version = "1.2.5";

inline constexpr std::int64_t read_ms = 100;         // The client takes one frame this often.
inline constexpr std::int64_t given_up_ms = 10'000;  // A request unanswered this long has failed.

// The server under load.
struct Target {
  std::string host = "127.0.0.1";
  std::uint16_t port = 21089;
  int server_pid = 0;    // For its memory; none when 0.
  std::string data_dir;  // The server's, for the letters it mails.

  asio::ip::tcp::endpoint endpoint() const { return {asio::ip::make_address(host), port}; }
};

// The wall clock, in milliseconds.
std::int64_t now_ms();

// 127.a.b.c: on loopback every such address is the machine's own, and to the server a player of its own.
std::string address(int a, int b, int c);

// A new guest's login; `online_time` is the client's clock, which the client sends along.
protocol::Message guest(std::int64_t online_time = 0);

// One raw connection to the server from a local address of its own.
class Line {
 public:
  Line(asio::io_context& context, const asio::ip::tcp::endpoint& server, const std::string& from);

  // Writes them all, in one go.
  void send(const std::vector<protocol::Message>& messages);
  void send(const protocol::Message& message);
  void send_bytes(const std::string& bytes);

  // Takes what has arrived, up to `most` bytes; false once the server has closed the line.
  bool pump(std::size_t most = std::numeric_limits<std::size_t>::max());
  // The next whole frame taken.
  std::optional<protocol::Message> next();
  // Pumps as much and drops what it took.
  void drain(std::size_t most = std::numeric_limits<std::size_t>::max());

  bool open() const { return open_; }

 private:
  asio::ip::tcp::socket socket_;
  protocol::FrameReader frames_;
  bool open_ = true;
};

// Waits for the first reply of that name, for as long as a client would.
std::optional<protocol::Message> await(Line& line, std::string_view name);

// One request at a time on a line, timed from its asking to its answer.
class Timed {
 public:
  explicit Timed(std::string_view answer) : answer_(answer) {}

  void ask(std::int64_t now) { asked_ms_ = now; }
  bool waiting() const { return asked_ms_.has_value(); }
  // Waited for as long as a client would.
  bool overdue(std::int64_t now) const { return asked_ms_ && now - *asked_ms_ >= given_up_ms; }
  void forget() { asked_ms_.reset(); }

  struct Answer {
    protocol::Message message;
    std::int64_t took_ms;
  };
  // Reads every frame taken on the line: the answer to the request, if it was among them.
  std::optional<Answer> answer(Line& line, std::int64_t now);

 private:
  std::string answer_;
  std::optional<std::int64_t> asked_ms_;
};

// A new guest in a battle with the bot, who reads a frame every 100 ms as the client does, and notes the
// longest time between two keep-alives that it read.
class Battler {
 public:
  Battler(asio::io_context& context, const asio::ip::tcp::endpoint& server, const std::string& from);

  // Takes what has arrived, and reads a frame if one is due.
  void turn(std::int64_t now);
  // Takes up to `most` bytes and reads one frame now, for a caller who keeps the pace itself.
  void read(std::int64_t now, std::size_t most);
  // Reads all that has arrived at once, as a client does before it is shown the screen.
  void read_all(std::int64_t now);
  // Counts the gaps from now on, as if a keep-alive had just been read.
  void count_from(std::int64_t now) { last_ms_ = now; }

  // The longest gap, counting the one still open at `now`.
  std::int64_t longest_gap_ms(std::int64_t now) const;
  bool fighting() const { return fighting_; }
  bool open() const { return line_.open(); }

 private:
  void handle(const protocol::Message& message, std::int64_t now);

  Line line_;
  std::int64_t began_ms_;
  std::int64_t next_read_ms_ = 0;
  std::optional<std::int64_t> last_ms_;
  std::int64_t longest_gap_ms_ = 0;
  bool fighting_ = false;
};

// The server's resident memory now and the most that it has held, in KB; 0 when it cannot be read.
struct Memory {
  long now_kb = 0;
  long peak_kb = 0;
};
Memory memory(int pid);

}  // namespace quorin::load
