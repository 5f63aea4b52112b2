/*
 * Prints each failure on the console and then sends it to the server, opening a connection first
 * where the caller allows it. The text of a caught exception is read while the caller's catch
 * block is still running. What send() throws stays inside it and leaves only a console line.
 */
#include "core/error_report.h"

#include <fmt/core.h>

#include "core/activity.h"
#include "core/console.h"
#include "core/server_link.h"
#include "engine/host/utf8.h"
#include "engine/runtime.h"
#include "protocol/link.h"

namespace quorin::core {
namespace {

// A connect holds the game up, so a failure that repeats every frame must not try one every time.
constexpr Millis pause_after_failed_connect = 60'000;
constexpr std::size_t longest_error = 2000;

}  // namespace

void ErrorReport::report(std::string_view label) {
  send_client_error_to_server(label, engine::current_error());
}

void ErrorReport::report_if_connected(std::string_view label) {
  send(label, engine::current_error());
}

void ErrorReport::send_client_error_to_server(std::string_view label, std::string_view error) {
  connect_if_needed();
  send(label, error);
}

void ErrorReport::connect_if_needed() {
  // An address or a recent failure rules a connect out: after one that yields no address at 10,000
  // on the scheduler's clock, the next is tried from 70,000 on.
  if (link_.has_address() || runtime_.scheduler.now() < next_connect_) return;
  link_.connection();
  if (!link_.has_address()) next_connect_ = runtime_.scheduler.now() + pause_after_failed_connect;
}

void ErrorReport::send(std::string_view label, std::string_view error) try {
  error = engine::whole_characters(error, longest_error);
  print_r(runtime_.host, fmt::format("{}{}: {}", console_prefix, label, error));
  activity_.progress_bar(false);
  link_.send_request_to_server(
      protocol::request::MakeClientsErrorLogs{std::string(error), std::string(label)});
} catch (...) {
  print_r(runtime_.host, "The report could not be sent.");
}

}  // namespace quorin::core
