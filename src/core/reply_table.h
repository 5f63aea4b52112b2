// Which function handles which reply.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/handle.h"
#include "engine/time/scheduler.h"
#include "protocol/message.h"

namespace quorin::core {

class ReplyTable {
 public:
  using Handler = std::function<void(const protocol::Message&)>;

  // The reply is named by the record that the handler takes.
  template <class Reply>
  void on(std::function<void(const Reply&)> handler) {
    on(Reply::reply,
       [handler = std::move(handler)](const protocol::Message& message) { handler(message.as<Reply>()); });
  }

  template <class Object, class Owner, class Reply>
  void on(Object& object, void (Owner::*handler)(const Reply&)) {
    on<Reply>([&object, handler](const Reply& reply) { (object.*handler)(reply); });
  }

  // For whichever screen the handle holds when the reply comes; without one the reply is dropped.
  template <class Screen, class Reply>
  void on(const engine::Handle<Screen>& screen, void (Screen::*handler)(const Reply&)) {
    on<Reply>([&screen, handler](const Reply& reply) {
      if (screen) (screen.get()->*handler)(reply);
    });
  }

  // Each of these with `unread`, which runs when the reply cannot be read, or has no screen to go to: what
  // waits for the reply must not wait for good. The reply is then reported as usual.
  template <class Reply>
  void on(std::function<void(const Reply&)> handler, engine::Action unread) {
    on(Reply::reply,
       [handler = std::move(handler), unread = std::move(unread)](const protocol::Message& message) {
         std::optional<Reply> reply;
         try {
           reply = message.as<Reply>();
         } catch (...) {
           unread();
           throw;
         }
         handler(*reply);
       });
  }

  template <class Object, class Owner, class Reply>
  void on(Object& object, void (Owner::*handler)(const Reply&), engine::Action unread) {
    on<Reply>([&object, handler](const Reply& reply) { (object.*handler)(reply); }, std::move(unread));
  }

  template <class Screen, class Reply>
  void on(const engine::Handle<Screen>& screen, void (Screen::*handler)(const Reply&),
          engine::Action unread) {
    on<Reply>(
        [&screen, handler, unread](const Reply& reply) {
          if (screen) (screen.get()->*handler)(reply);
          else unread();
        },
        unread);
  }

  void on(std::string_view name, Handler handler) { handlers_[std::string(name)] = std::move(handler); }

  const std::map<std::string, Handler>& handlers() const { return handlers_; }

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace quorin::core
