// The public chat.
#pragma once

#include <map>

#include "protocol/chat.h"
#include "screens/community/panels/transcript.h"
#include "screens/community/panels/writing_panel.h"

namespace quorin::community {

// Shows one room's transcript at a time while the others go on collecting their lines. What is
// typed goes to the room shown.
class ChatPanel : public WritingPanel {
 public:
  // `last_sent` lasts as long as the application.
  ChatPanel(Stage& stage, const ui::Game& game, const Handle<MessageField>& field, std::string& last_sent);

  void open() override;
  void close() override;
  void send_message(const protocol::reply::SendMessage& line);

 private:
  void add_room(int room);
  void buttonChatRoomRelease(int room);
  void send_typed_text() override;
  void draw_line(Group& row, double width, const protocol::reply::SendMessage& line) const;

  std::string& last_sent_;
  // By room number; a room whose tab could not be made is here too.
  std::map<int, Handle<Transcript>> chat_room_group_;
  // The room shown, a key of the map as soon as it has one.
  int room_number_flag_ = 0;
};

}  // namespace quorin::community
