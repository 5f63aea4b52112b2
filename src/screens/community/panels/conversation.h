// The private messages exchanged with one partner.
#pragma once

#include "protocol/private_messages.h"
#include "screens/community/panels/transcript.h"
#include "screens/community/panels/writing_panel.h"

namespace quorin::community {

// The text unit of the private messages, as a share of the screen's height.
inline constexpr double message_text_size = 0.74 / 12;

class Conversation : public WritingPanel {
 public:
  // `login` is the partner's, unescaped.
  Conversation(Stage& stage, const ui::Game& game, const Handle<MessageField>& field, int partner,
               std::string login, Action on_close);

  void open() override;
  void close() override;
  // For another conversation: without a sound, and without leading to the list.
  void give_way() { WritingPanel::close(); }

  void show_lines(const std::vector<protocol::MessageLine>& lines);
  void add_line(const protocol::MessageLine& line);

 private:
  void send_typed_text() override;
  void RowRender_private(Group& row, double width, const protocol::MessageLine& line) const;

  const int partner_;
  const std::string login_;
  const Action on_close_;
  std::string antispam_;
  Handle<Transcript> list_;
};

}  // namespace quorin::community
