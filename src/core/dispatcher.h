// The queue of replies, handled in the order of their arrival, one a frame.
#pragma once

#include <deque>

#include "core/reply_table.h"
#include "core/vocabulary.h"

namespace quorin::core {

class ErrorReport;
class ServerLink;

class Dispatcher {
 public:
  Dispatcher(engine::Scheduler& scheduler, ServerLink& link, ErrorReport& errors);

  // A reply that has no entry here is dropped.
  ReplyTable f;

 private:
  void Execution();

  ErrorReport& errors_;
  Scope scope_;
  std::deque<protocol::Message> GlobalStack_;
};

}  // namespace quorin::core
