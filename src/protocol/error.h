// What is thrown when bytes or values are not what the protocol allows.
#pragma once

#include <stdexcept>

namespace quorin::protocol {

// Its text names keys and never quotes values: errors are printed and reported, and values may be secrets.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A `result` that is neither "true" nor "false". Such a reply does nothing, so it is passed over unreported.
class Undecided : public Error {
 public:
  using Error::Error;
};

}  // namespace quorin::protocol
