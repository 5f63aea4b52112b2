#include "screens/community/community.h"

namespace quorin::community {

void Community::remove_panels() {
  panels.remove_all();
  records.end_banners();
}

// None before the list is built.
int Community::unreadMessageCount() const {
  return panels.messages ? panels.messages->unreadMessageCount() : 0;
}

// The partner's profile card gives way to the conversation.
void Community::create_private_message(int user_id, const std::string& user_name) {
  records.close_profile(user_id);
  panels.create_private_message(user_id, user_name);
}

void Community::add_bot_as_interlacutor_response(const protocol::reply::AddBotAsInterlacutorResponse& reply) {
  if (reply.result) create_private_message(reply.id, reply.name);
}

}  // namespace quorin::community
