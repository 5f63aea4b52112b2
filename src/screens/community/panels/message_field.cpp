/*
 * Shares one input between panels: serve() enrols a panel, and a task run each frame shows the
 * field while an enrolled panel is in front at its place. There is no call to sign off; the task
 * drops panels that are hidden or gone, and stops itself when none is left.
 */
#include "screens/community/panels/message_field.h"

#include <algorithm>

#include "ui/cover.h"

namespace quorin::community {
namespace {

constexpr Color stand_in_color{0, 0, 123};
constexpr std::string_view test_text = R"(test line "'[]{}<>,.!? )";

}  // namespace

void MessageField::serve(const Handle<Node>& panel, const Rect& place, const Handle<Node>& send_button) {
  // The first caller's place is kept for good; later ones do not move the field.
  if (!input_.node) {
    input_ = ui::add_input(kit_, *this, place);
    resting_place_ = place.centre();
    if (!input_.field) input_.node->set_color(stand_in_color);
    input_.on_edit([this](engine::EditPhase phase) { chat_fieldHandler(phase); });
  }
  engine::dismiss_keyboard(stage());
  // A panel may come back with a new send button, so its old entry is replaced.
  std::erase_if(clients_, [&](const Client& client) { return client.panel == panel; });
  clients_.push_back({panel, send_button});
  watch_.replace(each_frame([this] { follow_panels(); }));
}

std::optional<std::string> MessageField::take(std::string& last_sent) {
  engine::dismiss_keyboard(stage());
  const std::string text = kit_.config.DEBUG
                               ? std::string(test_text) + std::to_string(kit_.random.between(1, 100))
                               : input_.text();
  // A refused repeat stays in the field, since clearing comes after this test.
  if (text.empty() || text == last_sent) return std::nullopt;
  clear_text();
  return last_sent = text;
}

void MessageField::follow_panels() {
  std::erase_if(clients_, [](const Client& client) { return !client.panel || !client.panel->visible(); });
  // Anything may open over a panel: a popup, a profile card, another panel, the shop.
  input_.node->set_visible(std::ranges::any_of(
      clients_, [this](const Client& client) { return ui::is_in_front(*client.panel, resting_place_); }));
  if (clients_.empty()) watch_.cancel();
}

// While it is edited the field stands above the on-screen keyboard.
void MessageField::chat_fieldHandler(engine::EditPhase phase) try {
  if (phase != engine::EditPhase::began && phase != engine::EditPhase::ended) return;
  // With H 640 and a field 40 high, the centre goes to 320 - 44 = 276, so the lower edge, at 296,
  // is above mid-screen.
  const double y = phase == engine::EditPhase::began ? H / 2 - 1.1 * input_.node->height() : resting_place_.y;
  input_.node->set_y(y);
  for (const Client& client : clients_) {
    if (client.send_button) client.send_button->set_y(y);
  }
} catch (...) {
  errors_.report("chat_fieldHandler");
}

}  // namespace quorin::community
