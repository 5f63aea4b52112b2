// Which function handles which reply.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "core/ledger.h"
#include "core/server_link.h"
#include "engine/scene/handle.h"
#include "engine/time/scheduler.h"
#include "protocol/error.h"
#include "protocol/message.h"

namespace quorin::core {

// Requests of one kind that have gone out and are not answered yet. Replies do not say what they answer, so
// a reply that comes while none is awaited answers nothing. One that comes late still answers; but nothing is
// held back for it once it is overdue.
class Awaited : public Ledger::Kind {
 public:
  // `on_refusal` runs when the server refuses one of them, in place of its answer.
  explicit Awaited(Ledger& ledger, Action on_refusal = {})
      : Kind(ledger), on_refusal_(std::move(on_refusal)) {}

  void asked() {
    ++unanswered_;
    enter();
  }
  // The same, for a request that holds the next one back until it is answered: it went out at `now` on the
  // scheduler's clock.
  void asked(Millis now) {
    asked();
    last_asked_ = now;
  }
  // Whether an answer is awaited and not overdue: the server has had `ServerLink::answer_patience` since the
  // last request.
  bool open(Millis now) const { return unanswered_ > 0 && now < last_asked_ + ServerLink::answer_patience; }
  // One answer has come, if one was awaited.
  bool answered() {
    if (unanswered_ == 0) return false;
    --unanswered_;
    leave();
    return true;
  }

 private:
  void refused() override {
    --unanswered_;
    if (on_refusal_) on_refusal_();
  }

  Action on_refusal_;
  int unanswered_ = 0;
  Millis last_asked_ = 0;
};

// Requests each answered by one reply, in the order in which they went out, each with what its answer needs:
// its kind where a reply may answer any of a few, as a refusal does.
template <class Entry>
class AwaitedInOrder : public Ledger::Kind {
 public:
  explicit AwaitedInOrder(Ledger& ledger) : Kind(ledger) {}

  void asked(Entry entry) {
    waiting_.push_back(std::move(entry));
    enter();
  }
  // Whether the reply answers the oldest request, which is `entry`'s kind; it is used up then. A reply for
  // another kind answers nothing.
  bool answered(const Entry& entry) {
    if (waiting_.empty() || !(waiting_.front() == entry)) return false;
    answered_first();
    return true;
  }
  // The oldest request is answered, whatever its kind; none when nothing was awaited.
  std::optional<Entry> answered_first() { return answered_at(waiting_.begin()); }
  // The oldest request that `answers` picks. Those before it are forgotten: their answers came in another
  // shape, which nothing took for them.
  template <class Picks>
  std::optional<Entry> answered_if(const Picks& answers) {
    const auto found = std::ranges::find_if(waiting_, answers);
    if (found == waiting_.end()) return std::nullopt;
    for (auto before = found - waiting_.begin(); before > 0; --before) answered_first();
    return answered_first();
  }
  // Those that `gone` picks are awaited no more: the server will refuse them in a shape that nothing takes.
  template <class Picks>
  void forget(const Picks& gone) {
    for (auto entry = waiting_.begin(); entry != waiting_.end();) {
      if (!gone(*entry)) {
        ++entry;
        continue;
      }
      leave(static_cast<std::size_t>(entry - waiting_.begin()));
      entry = waiting_.erase(entry);
    }
  }
  bool empty() const { return waiting_.empty(); }

 private:
  std::optional<Entry> answered_at(typename std::deque<Entry>::iterator entry) {
    if (entry == waiting_.end()) return std::nullopt;
    leave(static_cast<std::size_t>(entry - waiting_.begin()));
    Entry answered = std::move(*entry);
    waiting_.erase(entry);
    return answered;
  }
  void refused() override { waiting_.pop_front(); }

  std::deque<Entry> waiting_;
};

// Requests for the windows that asked them, oldest first: each answer is for the window of the oldest, and
// for none if that window is gone, even when another of its kind has opened since.
template <class Asker>
class Askers : public AwaitedInOrder<engine::Handle<Asker>> {
 public:
  using AwaitedInOrder<engine::Handle<Asker>>::AwaitedInOrder;

  void asked(Asker& asker) { AwaitedInOrder<engine::Handle<Asker>>::asked(asker); }
  // The window that the oldest request is for, which is answered now; none when that window is gone or
  // nothing was awaited.
  Asker* answered() {
    const auto asker = this->answered_first();
    return asker ? asker->get() : nullptr;
  }
};

class ReplyTable {
 public:
  using Handler = std::function<void(const protocol::Message&)>;
  // Whether what a reply is for is still there: its screen, or the request that it answers.
  using Presence = std::function<bool()>;

  // The reply is named by the record that the handler takes. A `result` that is neither "true" nor "false"
  // answers nothing, and the reply is passed over. Where something waits for the reply, `unread` runs when
  // the reply cannot be read or answers nothing, so that the wait does not last for good; a reply that cannot
  // be read is then reported all the same.
  template <class Reply>
  void on(std::function<void(const Reply&)> handler, engine::Action unread = {}) {
    on(Reply::reply,
       [handler = std::move(handler), unread = std::move(unread)](const protocol::Message& message) {
         if (const auto reply = read<Reply>(message, unread, unread)) handler(*reply);
       });
  }

  template <class Object, class Owner, class Reply>
  void on(Object& object, void (Owner::*handler)(const Reply&), engine::Action unread = {}) {
    on<Reply>([&object, handler](const Reply& reply) { (object.*handler)(reply); }, std::move(unread));
  }

  // For a reply that belongs to a screen or a request: while `present` says that it is gone, the reply is
  // dropped.
  template <class Object, class Owner, class Reply>
  void on(Presence present, Object& object, void (Owner::*handler)(const Reply&),
          engine::Action unread = {}) {
    on<Reply>(
        [present = std::move(present), &object, handler](const Reply& reply) {
          if (present()) (object.*handler)(reply);
        },
        std::move(unread));
  }

  // For the answer to `request`, which it uses up; without one awaited the reply is dropped. One that cannot
  // be read uses it up too, and is reported.
  template <class Object, class Owner, class Reply>
  void on(Awaited& request, Object& object, void (Owner::*handler)(const Reply&)) {
    on(Reply::reply, [&request, &object, handler](const protocol::Message& message) {
      const auto reply = read<Reply>(message, {}, [&request] { request.answered(); });
      if (reply && request.answered()) (object.*handler)(*reply);
    });
  }

  // For the answer to the oldest of `askers`, which it uses up, also when it cannot be read; it goes to the
  // window that asked, if that is still there.
  template <class Asker, class Reply>
  void on(Askers<Asker>& askers, void (Asker::*handler)(const Reply&)) {
    on(Reply::reply, [&askers, handler](const protocol::Message& message) {
      const auto reply = read<Reply>(message, {}, [&askers] { askers.answered(); });
      Asker* const asker = reply ? askers.answered() : nullptr;
      if (asker) (asker->*handler)(*reply);
    });
  }

  // For whichever screen the handle holds when the reply comes; without one the reply is dropped, and
  // `unread` runs.
  template <class Screen, class Reply>
  void on(const engine::Handle<Screen>& screen, void (Screen::*handler)(const Reply&),
          const engine::Action& unread = {}) {
    on<Reply>(
        [&screen, handler, unread](const Reply& reply) {
          if (screen) (screen.get()->*handler)(reply);
          else if (unread) unread();
        },
        unread);
  }

  void on(std::string_view name, Handler handler) { handlers_[std::string(name)] = std::move(handler); }

  const std::map<std::string, Handler>& handlers() const { return handlers_; }

 private:
  // The reply as its record. One whose `result` answers nothing is none, after `undecided`; one that cannot
  // be read throws, after `unreadable`.
  template <class Reply>
  static std::optional<Reply> read(const protocol::Message& message, const engine::Action& undecided,
                                   const engine::Action& unreadable) {
    try {
      return message.as<Reply>();
    } catch (const protocol::Undecided&) {
      if (undecided) undecided();
      return std::nullopt;
    } catch (...) {
      if (unreadable) unreadable();
      throw;
    }
  }

  std::map<std::string, Handler> handlers_;
};

}  // namespace quorin::core
