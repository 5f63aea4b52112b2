// Which function handles which reply.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "core/server_link.h"
#include "engine/scene/handle.h"
#include "engine/time/scheduler.h"
#include "protocol/error.h"
#include "protocol/message.h"

namespace quorin::core {

// A request that has gone out and is not answered yet. Replies do not say what they answer, so a reply that
// comes while none is awaited answers nothing. One that comes late still answers; but nothing is held back
// for it once it is overdue.
class Awaited {
 public:
  void asked() { ++unanswered_; }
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
    return true;
  }

 private:
  int unanswered_ = 0;
  Millis last_asked_ = 0;
};

// Requests of a few kinds, each answered by one reply, in the order in which they went out: a refusal may
// stand for the answer of any kind, so only the order tells what it answers.
template <class Kind>
class AwaitedInOrder {
 public:
  void asked(Kind kind) { waiting_.push_back(kind); }
  // Whether the reply answers the oldest request, which is of that kind; it is used up then. A reply for
  // another kind answers nothing.
  bool answered(Kind kind) {
    if (waiting_.empty() || waiting_.front() != kind) return false;
    waiting_.pop_front();
    return true;
  }
  // The oldest request is refused, whatever its kind.
  void refused() {
    if (!waiting_.empty()) waiting_.pop_front();
  }

 private:
  std::deque<Kind> waiting_;
};

// Requests of one kind, each with the window that asked it, oldest first. Replies come in the order of their
// requests, so each answers the oldest one: it is for that window, and for none if that window is gone, even
// when another of its kind has opened since.
template <class Asker>
class Askers {
 public:
  void asked(Asker& asker) { askers_.emplace_back(asker); }
  // The window that the oldest request is for, which is answered now; none when that window is gone or
  // nothing was awaited.
  Asker* answered() {
    if (askers_.empty()) return nullptr;
    Asker* asker = askers_.front().get();
    askers_.pop_front();
    return asker;
  }
  // A refusal does not say which request it answers. Those of windows that are gone are forgotten, so that
  // none of them takes the answer of a window that still waits.
  void refused() {
    std::erase_if(askers_, [](const engine::Handle<Asker>& asker) { return !asker; });
  }

 private:
  std::deque<engine::Handle<Asker>> askers_;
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
