// The private messages: the list of partners, their conversations, and the count of what is unread.
#pragma once

#include <map>

#include "core/reply_table.h"
#include "screens/community/panels/conversation.h"
#include "screens/community/panels/list_panel.h"

namespace quorin::community {

class MessageList : public ListPanel {
 public:
  MessageList(Stage& stage, const ui::Game& game, const Handle<MessageField>& field);

  void open() override;
  void close() override;

  int unreadMessageCount() const { return unreadMessageCount_; }

  // Opens the conversation, with a new last row for a partner who has none. `login` is escaped.
  void start_conversation(int id, const std::string& login);

  void load_private_message_response(const protocol::reply::LoadPrivateMessageResponse& reply);
  void load_private_message_to_user_response(const protocol::reply::LoadPrivateMessageToUserResponse& reply);
  void send_private_message_response(const protocol::reply::SendPrivateMessageResponse& reply);
  void makeMessageReaded_response(const protocol::reply::MakeMessageReadedResponse& reply);

 private:
  struct Partner {
    int id;
    std::string login;  // Unescaped.
    bool isonline;
    std::string datef;
    int unread = 0;  // Until the server has marked them read.
    int unseen = 0;  // Those of them that the envelope and the row still count.
    Handle<Conversation> view;
  };

  void RowRender(Group& row, const Rect& plate, std::size_t index) override;
  Handle<Group> add_unread_mark(Group& row, Point centre, int count) const;
  Partner* find(int id);
  Partner& get(int id);
  void show_or_load(Partner& partner);
  void show_message_to_user(Partner& partner);
  void note_arrival(Partner& partner);
  void load_private_message_to_user_request(int id, const char* request_type);
  void makeMessageReaded(int id);
  core::Awaited& opening(int partner_id);

  Handle<MessageField> field_;
  std::vector<Partner> array_of_interlacutors_;
  Handle<Conversation> open_conversation_;
  std::map<int, core::Awaited> opening_;  // By partner: the loads that are to show their conversation.
  int unreadMessageCount_ = 0;
};

}  // namespace quorin::community
