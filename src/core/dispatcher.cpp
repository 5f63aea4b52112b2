/*
 * Queues each arriving reply that has a handler and runs at most one handler a frame.
 */
#include "core/dispatcher.h"

#include "core/error_report.h"
#include "core/server_link.h"

namespace quorin::core {

Dispatcher::Dispatcher(engine::Scheduler& scheduler, ServerLink& link, ErrorReport& errors)
    : errors_(errors) {
  link.reply_arrived.connect(scope_, [this](const protocol::Message& reply) {
    if (f.handlers().contains(reply.name())) GlobalStack_.push_back(reply);
  });
  scheduler.each_frame(scope_, [this] { Execution(); });
}

void Dispatcher::Execution() {
  if (GlobalStack_.empty()) return;
  // The reply leaves the queue before its handler runs, so one that throws is reported and not
  // tried again; the local object still gives the name for the report.
  const protocol::Message reply = std::move(GlobalStack_.front());
  GlobalStack_.pop_front();
  try {
    f.handlers().at(reply.name())(reply);
  } catch (...) {
    errors_.report_if_connected(reply.name());
  }
}

}  // namespace quorin::core
