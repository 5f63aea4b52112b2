// The platform's in-app store.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quorin::engine {

struct Transaction {
  using Field = std::optional<std::string>;

  std::string state;  // "purchased", "restored", "refunded", "cancelled", "failed" or a store's own word.
  Field identifier;
  Field product_identifier;
  Field receipt;
  Field date;
  Field original_identifier;
  Field original_receipt;
  Field original_date;
  Field error_type;
  Field error_string;
};

class Store {
 public:
  enum class Kind { none, apple, google };
  using Listener = std::function<void(const Transaction&)>;

  virtual ~Store() = default;

  virtual Kind available() const = 0;
  virtual void init(Kind kind, Listener listener) = 0;
  // Until it is finished, the store reports a transaction again at every start.
  virtual void finish(const Transaction& transaction) = 0;
};

}  // namespace quorin::engine
