#include "core/ledger.h"

#include <algorithm>

namespace quorin::core {

Ledger::Kind::~Kind() {
  std::erase(ledger_.turns_, this);
}

void Ledger::Kind::leave(std::size_t nth) {
  auto& turns = ledger_.turns_;
  for (auto turn = turns.begin(); turn != turns.end(); ++turn) {
    if (*turn == this && nth-- == 0) {
      turns.erase(turn);
      return;
    }
  }
}

// The turn goes first: whatever the kind does with its refusal may ask anew.
void Ledger::refused() {
  if (turns_.empty()) return;
  Kind* const oldest = turns_.front();
  turns_.pop_front();
  oldest->refused();
}

}  // namespace quorin::core
