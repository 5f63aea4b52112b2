// A panel with lines of text above a row for writing: the chat, and each conversation.
#pragma once

#include "screens/community/panels/message_field.h"
#include "screens/community/panels/panel.h"

namespace quorin::community {

class WritingPanel : public Panel {
 public:
  WritingPanel(Stage& stage, const ui::Game& game, const Handle<MessageField>& field);

  void open() override;
  void close() override;

 protected:
  virtual void send_typed_text() = 0;

  // Returns its y.
  double add_separator(double y);
  // Between `top` and the row for writing.
  Rect lines_window(double top) const;

  Handle<MessageField> field_;

 private:
  void add_worded_parts(Group& parent) override;

  Rect send_place_;
  Rect field_place_;
  Handle<Node> buttonSend_;
};

}  // namespace quorin::community
