// Failures are reported to the server, and the game goes on:
//
//   void Warrior::draw_damage() try {
//     ...
//   } catch (...) { errors_.report("Warrior:draw_damage"); }
#pragma once

#include <string_view>

#include "core/vocabulary.h"

namespace quorin::core {

class Activity;
class ServerLink;

class ErrorReport {
 public:
  // Every report is also a line on the console that begins so, and goes on with the label and a colon.
  static constexpr std::string_view console_prefix = "Error in ";

  ErrorReport(engine::Runtime& runtime, ServerLink& link, Activity& activity)
      : runtime_(runtime), link_(link), activity_(activity) {}

  // Inside a catch block. None of these throws: a report that cannot be sent is lost.
  void report(std::string_view label);
  // Opens no connection.
  void report_if_connected(std::string_view label);

  void send_client_error_to_server(std::string_view label, std::string_view error);

 private:
  void connect_if_needed();
  void send(std::string_view label, std::string_view error);

  engine::Runtime& runtime_;
  ServerLink& link_;
  Activity& activity_;
  Millis next_connect_ = 0;
};

}  // namespace quorin::core
