/*
 * Plays the deck editor through taps, drags and answers on a phone, letting the world run on after
 * steps whose effects take time. A place given to a test is an index into `faces()`, which walks
 * the editor's nodes afresh on every call, so it holds good only until the screen changes.
 */
#include "screens/collection/collector.h"

#include "server/realm.h"

namespace quorin::test {
namespace {

constexpr Millis reply_time = 350;

void gather_faces(const Group& group, std::vector<Handle<ui::CardFace>>& found) {
  for (const auto& child : group.children()) {
    if (!child->visible()) continue;
    if (auto* face = dynamic_cast<ui::CardFace*>(child.get())) {
      // The centre decides: a card cut by the screen's edge still counts, one mostly beyond it
      // does not.
      if (group.stage().area().contains(face->screen_bounds().centre())) found.emplace_back(*face);
    } else if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      gather_faces(*inner, found);
    }
  }
}

}  // namespace

void Collector::log_in(const std::vector<int>& extra, int silver) {
  phone.log_in([&](server::Account& account) {
    account.silver = silver;
    for (const int kind : extra) world.server.realm().holdings.add_card(account.id, kind, 1);
  });
}

void Collector::open_editor() {
  phone.tap("main/editor.png");
  world.run(200);
}

void Collector::choose_tab(const std::string& name) {
  // The tab is tapped whichever state its picture shows, so an active one can be chosen again.
  phone.tap(name + (phone.sees(name + "_active.png") ? "_active.png" : "_not_active.png"));
}

void Collector::swipe_left() {
  const Point from = faces().back()->screen_bounds().at({0.5, 0.25});
  phone.drag(from, {from.x - 0.15 * phone.display.width, from.y}, 150);
  world.run(1000);
}

std::vector<Handle<ui::CardFace>> Collector::faces() const {
  std::vector<Handle<ui::CardFace>> found;
  gather_faces(editor(), found);
  return found;
}

void Collector::tap_card(std::size_t place) {
  const Point point = faces().at(place)->screen_bounds().at({0.5, 0.3});
  phone.finger(engine::Phase::began, point);
  phone.finger(engine::Phase::ended, point);
  if (editor().cards->upgrade_page()) world.run(reply_time);
}

void Collector::tap(const Node& node) {
  phone.tap(node.screen_bounds().centre());
}

void Collector::answer(Answer button) {
  phone.answer(button);
  world.run(reply_time);
}

// Read straight from the realm, not from what the phone was sent.
protocol::EditorRecord Collector::on_server() {
  return world.server.realm().holdings.collection(phone.user().user_id);
}

}  // namespace quorin::test
