// `chat_message_input`: the one text field of the chat and of every conversation. It lies above the whole
// scene, so it shows only while one of their panels is what the player sees under it.
#pragma once

#include "ui/view.h"

namespace quorin::community {

class MessageField : public ui::View {
 public:
  using View::View;

  // A panel that has opened offers the field a place; its send button rises and sinks with the field.
  void serve(const Handle<Node>& panel, const Rect& place, const Handle<Node>& send_button);

  // What is to be sent, unless that is nothing or the same as `last_sent`; the field is then emptied.
  std::optional<std::string> take(std::string& last_sent);
  void clear_text() const { input_.set_text(""); }

 private:
  struct Client {
    Handle<Node> panel;
    Handle<Node> send_button;
  };

  void follow_panels();
  void chat_fieldHandler(engine::EditPhase phase);

  ui::Input input_;
  Point resting_place_;
  std::vector<Client> clients_;
  Task watch_;
};

}  // namespace quorin::community
