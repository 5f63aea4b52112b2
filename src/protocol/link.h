// Messages about the connection itself: the keep-alive, the server's notices and the client's error report.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol::request {

struct MakeClientsErrorLogs {
  static constexpr RequestName request{Area::error_report, "make_clients_error_logs"};
  std::string error_message;
  std::string func_name;

  void fields(Fields& f) {
    f("error_message", error_message);
    f("func_name", func_name);
  }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

// The keep-alive.
struct CheckConnection {
  static constexpr std::string_view reply = "check_connection";
  std::optional<std::int64_t> new_time;  // The server's clock, in milliseconds since the epoch.

  void fields(Fields& f) { f("new_time", new_time); }
};

struct ServerError : NoFields {
  static constexpr std::string_view reply = "server_error";
};

// The next login must open a new connection.
struct SocketDestroy : NoFields {
  static constexpr std::string_view reply = "socket_destroy";
};

// The account was opened on another device.
struct ReconectClient : NoFields {
  static constexpr std::string_view reply = "reconect_client";
};

}  // namespace quorin::protocol::reply
