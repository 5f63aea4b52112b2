// Pins a record to its literal JSON text, so that client and server cannot agree on a mistake.
#pragma once

#include <gtest/gtest.h>

#include "protocol/message.h"

namespace quorin::protocol {

// `record` is written as `json` (key order aside), and `json` is read back into the same record.
template <class Record>
void expect_wire(const Record& record, std::string_view json) {
  const Message literal = Message::parse(json);
  EXPECT_EQ(Message::of(record).text(), literal.text());
  EXPECT_EQ(Message::of(literal.as<Record>()).text(), literal.text());
}

}  // namespace quorin::protocol
