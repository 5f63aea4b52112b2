// The one connection to the game server: opening it, writing frames, and the poll that reads them.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "core/ledger.h"
#include "core/vocabulary.h"
#include "engine/host/network.h"
#include "protocol/frame.h"
#include "protocol/message.h"

namespace quorin::core {

struct Config;

class ServerLink {
 public:
  // `ip` after a connect that failed.
  static constexpr std::string_view no_address = "0.0.0.0";
  // How long a login's answer may stop coming. A screen that waits for an answer, with nothing to press
  // meanwhile, waits no longer for the whole of it.
  static constexpr Millis answer_patience = 10'000;
  // How long a login waits for its answer at most, however slowly it keeps coming: the longest frame over a
  // link of 2 KB a second.
  static constexpr Millis longest_wait = 60'000;

  ServerLink(engine::Runtime& runtime, const Config& config) : runtime_(runtime), config_(config) {}

  // Writes a request or the login message. Throws when it is too long or there is no sound connection.
  template <class Record>
  void send_request_to_server(Record record) {
    send(protocol::Message::of(std::move(record)));
  }

  // What a login, registration or recovery does first: connects if need be, and starts the poll.
  // When the connect fails it calls `on_failure` and answers false. Only the reply named `answer`, or the
  // server's refusal, answers the request that follows: a server that does not answer within
  // `longest_wait`, or that sends nothing of it for `answer_patience`, whatever else it sends meanwhile,
  // counts as a failed connect, as does a connection lost before the answer. `on_failure` is then called
  // later, if `owner` lives.
  bool open(Lifetime owner, std::string_view answer, Action on_failure);
  // The same for a request that belongs on the connection of the one before, while that is open.
  bool keep_open(Lifetime owner, std::string_view answer, Action on_failure);

  // Closes the connection there is, and tries for a new one.
  void connection();
  // Whether the last connect succeeded and has not been forgotten.
  bool has_address() const { return ip && *ip != no_address; }
  // Without a word; what has arrived on it and not been handed on goes with it, and nothing waits for an
  // answer on it any more.
  void close();

  // Runs the poll in 100 ms and from then on, unless it runs.
  void start_poll();
  // Stops the poll and closes the connection; every later login opens a new one.
  void reset();

  // Whether part of a frame has come within `span`, unless that frame has been under way for `longest_wait`.
  // A long reply on a slow link holds back the keep-alives behind it, but its bytes say as much as they
  // would.
  bool frame_coming_within(Millis span) const;

  // Absent before the first connect and when forgotten; else `no_address` or the connection's local address.
  std::optional<std::string> ip;

  // What waits for the server's answer on the connection, in the order in which it was asked.
  Ledger awaited;

  Signal<void(const protocol::Message&)> reply_arrived;
  // Something other than a reply arrived. The poll has stopped.
  Signal<void(std::string_view reason)> receive_error;
  // The connection in use is gone: the system reports it closed (after the replies that came whole before it
  // have been handed on), or what came on it can no longer be cut into frames. An answer awaited on it fails
  // instead, as for a silent server.
  Signal<void(std::string_view reason)> lost;

 private:
  // A whole body, or why it is none.
  struct Arrival {
    std::optional<protocol::Message> reply;
    std::string error;
    std::size_t size = 0;  // Of the body.
  };
  struct Attempt {
    Lifetime owner;
    std::string_view answer;
    Action on_failure;
  };

  void send(const protocol::Message& message);
  bool is_open() const { return has_address() && client_ && client_->is_open(); }
  void sockget();
  void take_what_arrived();
  void arrived(const std::string& body);
  void hand_on();
  void connection_lost(std::string_view reason);
  void await_answer(Lifetime owner, std::string_view answer, Action on_failure);
  void part_arrived(bool frame_began);
  void answer_coming();
  void end_attempt();
  void attempt_failed();

  engine::Runtime& runtime_;
  const Config& config_;
  Scope scope_;
  std::unique_ptr<engine::Socket> client_;
  protocol::FrameReader reader_;
  std::deque<Arrival> arrivals_;
  std::size_t arrived_bytes_ = 0;  // The bodies of `arrivals_`.
  // On the steady clock: the last bytes of a frame that did not arrive whole, and when the frame under way
  // began.
  std::optional<Millis> part_arrived_at_;
  Millis frame_began_at_ = 0;
  // Only the newest keep-alive says anything; it is handed on before the replies that wait.
  std::optional<protocol::Message> keep_alive_;
  bool new_main_stage_flag_ = false;
  Task sockget_timer_;
  std::optional<Attempt> attempt_;
  Task silence_timer_;
  Task wait_timer_;
};

}  // namespace quorin::core
