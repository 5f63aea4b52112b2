// The requests that wait for the server's answer, in the order in which they went out.
#pragma once

#include <cstddef>
#include <deque>

namespace quorin::core {

// Replies do not say what they answer, but the server answers a connection's requests in the order in which
// they came. So a refusal, which may stand for the answer of any request, answers the oldest of all that
// wait; every other reply answers a request of its own kind, and its kind tells which.
class Ledger {
 public:
  // The requests of one kind. The kind keeps what its requests need; the ledger keeps their turns among
  // those of every other kind.
  class Kind {
   public:
    explicit Kind(Ledger& ledger) : ledger_(ledger) {}
    Kind(const Kind&) = delete;
    Kind& operator=(const Kind&) = delete;
    virtual ~Kind();

   protected:
    // A request of this kind has gone out.
    void enter() { ledger_.turns_.push_back(this); }
    // The `nth` oldest request of this kind is answered, or will take no answer.
    void leave(std::size_t nth = 0);
    // Its oldest request was refused: that is all the answer it gets.
    virtual void refused() = 0;

   private:
    friend class Ledger;
    Ledger& ledger_;
  };

  Ledger() = default;
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // The server has refused a request: the oldest that waits, if any does.
  void refused();

 private:
  std::deque<Kind*> turns_;
};

}  // namespace quorin::core
