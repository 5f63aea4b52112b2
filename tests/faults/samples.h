// Sound messages for the fuzzers to spoil, as JSON texts.
#pragma once

#include <string>
#include <vector>

namespace quorin::test {

// Those that the protocol's tests pin, and the large ones as the stand-in server makes them.
const std::vector<std::string>& sample_replies();
// With the login messages.
const std::vector<std::string>& sample_requests();

}  // namespace quorin::test
